#include "BancoTeste.h"

#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "IntDialogos.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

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
