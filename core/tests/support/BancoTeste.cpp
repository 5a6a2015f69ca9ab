#include "BancoTeste.h"

#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsServicosBanco.h"
#include "IntDialogos.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <zlib.h>

namespace BancoTeste {

QString PastaTemporaria()
{
    static QTemporaryDir pasta;
    return pasta.path();
}

namespace {
QString Modelo()
{
    static QString modelo;
    if (modelo.isEmpty()) {
        const QString caminho = PastaTemporaria() + QStringLiteral("/modelo.fdb");
        Esquema::CriarBanco(caminho, CaminhoEsquema());
        modelo = caminho;
    }
    return modelo;
}
}

QString NovoArquivo(const QString& nome)
{
    static int contador = 0;
    const QString destino = PastaTemporaria() + QLatin1Char('/') +
                            (nome.isEmpty() ? QStringLiteral("banco%1.fdb").arg(++contador) : nome);
    QFile::remove(destino);
    if (!QFile::copy(Modelo(), destino))
        throw std::runtime_error("não foi possível copiar o banco modelo");
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return destino;
}

QString BancoPrimeiraVersao(const QString& nome)
{
    static int contador = 0;
    const QString copia = PastaTemporaria() + QStringLiteral("/primeira%1.fbk").arg(++contador);
    {
        gzFile origem = gzopen(VELKOR_BANCO_PRIMEIRA_VERSAO, "rb");
        if (!origem)
            throw std::runtime_error("não foi possível abrir " VELKOR_BANCO_PRIMEIRA_VERSAO);
        QFile destino(copia);
        destino.open(QIODevice::WriteOnly);
        char bloco[65536];
        int lidos = 0;
        while ((lidos = gzread(origem, bloco, sizeof(bloco))) > 0)
            destino.write(bloco, lidos);
        gzclose(origem);
        if (lidos < 0)
            throw std::runtime_error("cópia do banco da primeira versão corrompida");
    }
    const QString destino = PastaTemporaria() + QLatin1Char('/') +
                            (nome.isEmpty() ? QStringLiteral("primeira%1.fdb").arg(contador) : nome);
    QFile::remove(destino);
    ServicosBanco::Restaurar(copia, destino, QStringLiteral("SYSDBA"), QString());
    QFile::remove(copia);
    return destino;
}

void Conectar(const QString& arquivo)
{
    Aplicacao::RedefinirTermino();
    TDatabaseAccess* conexao = TDatabaseAccess::Create();
    ASSERT_TRUE(conexao->Conectar(arquivo, QStringLiteral("SYSDBA"), QStringLiteral("WIN1252"), QString()))
        << "não conectou a " << arquivo.toStdString();
}

void Desconectar()
{
    TDatabaseAccess::Destruir();
    TDatabaseAccess::SetAoPerderConexao({});
    Dialogos::LimparRespostas();
    Dialogos::LimparExibidos();
    Aplicacao::RedefinirTermino();
}

QVariant ValorConfirmado(const QString& arquivo, const QString& sql)
{
    TBancoDados outro;
    outro.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    TComandoSQL comando(&outro);
    comando.SetSQL(sql);
    comando.Executar();
    return comando.Eof() ? QVariant() : comando.Valor(0);
}

QVariant Valor(const QString& sql, const TParametros& parametros)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    return c.Eof() ? QVariant() : c.Valor(0);
}

QVariant Executar(const QString& sql, const TParametros& parametros)
{
    const QVariant valor = Valor(sql, parametros);
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (conexao->TransacaoAtual().isEmpty())
        conexao->Database()->Confirmar();
    return valor;
}

bool EsperarAte(const std::function<bool()>& condicao, int milissegundos)
{
    QDeadlineTimer prazo(milissegundos);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}

void TesteComBanco::SetUp()
{
    m_arquivo = BancoTeste::NovoArquivo();
    BancoTeste::Conectar(m_arquivo);
}

void TesteComBanco::TearDown()
{
    BancoTeste::Desconectar();
}
