/*
 * Supplies tests with throwaway Firebird databases and the statements to fill and inspect them. A
 * template file is made once per process and copied for each request; a test then connects the
 * program's single TDatabaseAccess to its copy. Executar, Valor and the helpers built on them use
 * that connection, so Conectar must come first, while ValorConfirmado and ExecutarOutraConexao
 * open a connection of their own. TesteComBanco ties these steps to the start and end of each
 * test.
 */
#include "BancoTeste.h"

#include "ClsAplicacao.h"
#include "ClsEsquema.h"
#include "ClsFirebird.h"
#include "ClsServicosBanco.h"
#include "ClsTransacaoLogica.h"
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
    // Made on the first call and removed with its contents when the program's statics are
    // destroyed.
    static QTemporaryDir pasta;
    return pasta.path();
}

namespace {
// A test's database dies with the test, so a commit need not wait for the
// disk: the template writes asynchronously and every copy inherits it. Most
// of a database test's time was otherwise spent waiting on fsync.
void SemEscritaForcada(const QString& arquivo)
{
    using namespace Firebird;
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        // The builder is not reference counted, so it is disposed by hand on both the normal and
        // the failing path.
        IXpbBuilder* dpb = Fb::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        IAttachment* anexo = nullptr;
        try {
            dpb->insertTag(st, isc_dpb_utf8_filename);
            dpb->insertString(st, isc_dpb_user_name, "SYSDBA");
            // Forced writes are a setting kept in the database file itself, which is why attaching
            // once and detaching is enough for later file copies to carry it.
            dpb->insertInt(st, isc_dpb_force_write, 0);
            anexo = Fb::Provedor()->attachDatabase(st, arquivo.toUtf8().constData(), dpb->getBufferLength(st),
                                                   dpb->getBuffer(st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        anexo->detach(st);
    });
}

QString Modelo()
{
    // Stays empty until the last step has succeeded, so a template whose making threw is not
    // handed out.
    static QString modelo;
    if (modelo.isEmpty()) {
        const QString caminho = PastaTemporaria() + QStringLiteral("/modelo.fdb");
        // Under ctest the run's template is already made from this build's
        // scripts; a test program started by hand builds its own.
        const QString pronto = qEnvironmentVariable("VELKOR_BANCO_MODELO");
        if (!pronto.isEmpty() && QFile::exists(pronto)) {
            if (!QFile::copy(pronto, caminho))
                throw std::runtime_error("não foi possível copiar o banco modelo da execução dos testes");
            // QFile::copy also copies the permissions, and a read-only source would give a file
            // that the attach below could not change.
            QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            Esquema::CriarBanco(caminho, CaminhoEsquema());
        }
        SemEscritaForcada(caminho);
        modelo = caminho;
    }
    return modelo;
}

void ConectarSysdba(TBancoDados& banco, const QString& arquivo)
{
    banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
}
}

QString NovoArquivo(const QString& nome)
{
    static int contador = 0;
    // The counter moves only when no name is given: two unnamed calls give banco1.fdb and
    // banco2.fdb.
    const QString destino = PastaTemporaria() + QLatin1Char('/') +
                            (nome.isEmpty() ? QStringLiteral("banco%1.fdb").arg(++contador) : nome);
    // QFile::copy refuses to overwrite, so a file left by an earlier call with the same name has
    // to go first.
    QFile::remove(destino);
    if (!QFile::copy(Modelo(), destino))
        throw std::runtime_error("não foi possível copiar o banco modelo");
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return destino;
}

QString BancoPrimeiraVersao(const QString& nome)
{
    static int contador = 0;
    // Counts every call, named or not; the unnamed target below reuses the same number, so
    // primeira1.fbk is restored to primeira1.fdb.
    const QString copia = PastaTemporaria() + QStringLiteral("/primeira%1.fbk").arg(++contador);
    {
        gzFile origem = gzopen(VELKOR_BANCO_PRIMEIRA_VERSAO, "rb");
        if (!origem)
            throw std::runtime_error("não foi possível abrir " VELKOR_BANCO_PRIMEIRA_VERSAO);
        // Closed at the end of this block, which flushes the unpacked backup before Restaurar
        // reads it.
        QFile destino(copia);
        destino.open(QIODevice::WriteOnly);
        char bloco[65536];
        int lidos = 0;
        // gzread gives 0 at the end of the data and a negative number on a read error, so the loop
        // ends on both and lidos tells them apart afterwards.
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
    // A failure here returns from Conectar only; in a fixture's SetUp, googletest then skips the
    // test body but still runs TearDown.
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

QVariant ValorConfirmado(const QString& arquivo, const QString& sql, const TParametros& parametros)
{
    // Declared before the command that points to it, so it is destroyed after it.
    TBancoDados outro;
    ConectarSysdba(outro, arquivo);
    TComandoSQL comando(&outro);
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    comando.Executar();
    return comando.Eof() ? QVariant() : comando.Valor(0);
}

void ExecutarOutraConexao(const QString& arquivo, const QString& sql)
{
    TBancoDados outro;
    ConectarSysdba(outro, arquivo);
    outro.ExecutarImediato(sql);
    outro.Confirmar();
}

bool EsperarAte(const std::function<bool()>& condicao, int milissegundos)
{
    QDeadlineTimer prazo(milissegundos);
    // The condition is tested before the deadline on each turn, so it is tried at least once, even
    // with a wait of 0, and an event handled in the last turn still counts.
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is queued; the pause keeps the loop from
        // spinning.
        QThread::msleep(5);
    }
    return true;
}

}

namespace {
TBancoDados* Programa()
{
    return TDatabaseAccess::Instancia()->Database();
}
}

QVariant Executar(const QString& sql, const TParametros& parametros)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    TComandoSQL comando(conexao->Database());
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    comando.Executar();
    // Taken before Fechar. The field count is asked first because a plain UPDATE or INSERT has no
    // output column to read.
    const QVariant valor = comando.QuantidadeCampos() > 0 && !comando.Eof() ? comando.Valor(0) : QVariant();
    comando.Fechar();
    // An empty TransacaoAtual means no unit of work is open, so the commit cannot cut one in half.
    if (conexao->TransacaoAtual().isEmpty())
        conexao->Database()->Confirmar();
    return valor;
}

QVariant Valor(const QString& sql, const TParametros& parametros)
{
    TComandoSQL comando(Programa());
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    comando.Executar();
    const QVariant valor = comando.Eof() ? QVariant() : comando.Valor(0);
    comando.Fechar();
    return valor;
}

QStringList ListaValores(const QString& sql, const TParametros& parametros)
{
    QStringList valores;
    TComandoSQL comando(Programa());
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    for (comando.Executar(); !comando.Eof(); comando.Proximo())
        valores << comando.Valor(0).toString();
    return valores;
}

void PreencherColunas(const QString& tabela, const QString& chave, qint64 codigo,
                      const QMap<QString, QString>& referencias, int variante, const QDate& data, int largura)
{
    TComandoSQL colunas(Programa());
    // The system tables pad names with blanks; without TRIM the comparisons with chave and the
    // referencias keys could fail.
    colunas.SetSQL(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
                                  "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = :TABELA"));
    colunas.SetParametros({{QStringLiteral("TABELA"), tabela}});
    QStringList atribuicoes;
    TParametros valores;
    for (colunas.Executar(); !colunas.Eof(); colunas.Proximo()) {
        const QString coluna = colunas.Valor(0).toString();
        if (coluna == chave || coluna == QLatin1String("NOME"))
            continue;
        // The expression goes into the SQL as text and adds nothing to valores, so it must not
        // come from a value that needs quoting.
        if (referencias.contains(coluna)) {
            atribuicoes << coluna + QStringLiteral(" = ") + referencias.value(coluna);
            continue;
        }
        QVariant valor;
        // These are RDB$FIELD_TYPE codes; whatever is not listed falls to the text case.
        switch (colunas.Valor(1).toInt()) {
        case 7: valor = 1 + variante; break;     // SMALLINT
        case 8: valor = 20 + variante; break;    // INTEGER
        case 16: valor = 300 + variante; break;  // BIGINT
        case 12: valor = data.addDays(variante); break;
        case 261: valor = QStringLiteral("observação %1").arg(variante); break;
        default: {
            int tamanho = colunas.Valor(2).toInt();
            if (largura > 0)
                tamanho = std::min(largura, tamanho);
            // With variante 2, column ENDERECO and tamanho 6, "2ENDERECO" is cut to "2ENDE" and
            // the blank makes "2ENDE ". With tamanho 1 the final cut drops the blank and leaves
            // "2".
            valor = (QStringLiteral("%1%2").arg(variante).arg(coluna).left(std::max(1, tamanho - 1)) + " ").left(tamanho);
        }
        }
        // The size before the append numbers the parameter, so the first one is P0 here and in the
        // line below; appending first would break the pairing.
        atribuicoes << QStringLiteral("%1 = :P%2").arg(coluna).arg(valores.size());
        valores.append({QStringLiteral("P%1").arg(valores.size()), valor});
    }
    valores.append({QStringLiteral("CHAVE"), codigo});
    // Goes through Executar, so it commits at once unless a unit of work is open.
    Executar(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :CHAVE").arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave),
             valores);
}

int Quantidade(const QString& tabela)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
}

qint64 RegistrosLidos()
{
    TTransacaoLogica leitura(QStringLiteral("RegistrosLidos"));
    return Valor(QStringLiteral("SELECT R.MON$RECORD_IDX_READS + R.MON$RECORD_SEQ_READS FROM MON$ATTACHMENTS A "
                                "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                                "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
        .toLongLong();
}

bool TabelaExiste(const QString& tabela)
{
    // The match is exact, so the name must be written as the catalogue stores it, in upper case
    // for unquoted names.
    return Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                 {{QStringLiteral("T"), tabela}})
               .toInt() > 0;
}

bool ProcedimentoExiste(const QString& procedimento)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :P"),
                 {{QStringLiteral("P"), procedimento}})
               .toInt() > 0;
}

void CriarTabelaSeAusente(const QString& tabela, const QString& colunas)
{
    if (!TabelaExiste(tabela))
        Programa()->ExecutarImediato(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, colunas), true);
}

QStringList LinhasLog(int desde)
{
    // The line with code desde is itself excluded: if UltimoCodigoLog gave 41 before a step that
    // logs 42 and 43, passing 41 returns those two.
    return ListaValores(QStringLiteral("SELECT ACAO FROM TABACOES WHERE CODIGOACAO > :D ORDER BY CODIGOACAO"),
                        {{QStringLiteral("D"), desde}});
}

QString UltimaLinhaLog()
{
    return Valor(QStringLiteral("SELECT FIRST 1 ACAO FROM TABACOES ORDER BY CODIGOACAO DESC")).toString();
}

int UltimoCodigoLog()
{
    // MAX over no rows is null; COALESCE turns it into the 0 that LinhasLog takes as its start.
    return Valor(QStringLiteral("SELECT COALESCE(MAX(CODIGOACAO), 0) FROM TABACOES")).toInt();
}

TOutraEstacao::TOutraEstacao(const QString& arquivo)
{
    Banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    // Takes the list from TDatabaseAccess, so this station listens for the same names as the
    // program.
    Banco.RegistrarEventos(TDatabaseAccess::EventosRegistrados());
    connect(&Banco, &TBancoDados::EventoRecebido, this, [this](const QString& nome) { Eventos << nome; });
}

bool TOutraEstacao::Ouviu(const QString& evento)
{
    // Ouviu does not empty Eventos, so a name heard earlier satisfies a later wait at once; clear
    // the list before waiting for a repeat.
    return BancoTeste::EsperarAte([&] { return Eventos.contains(evento); });
}

void TesteComBanco::SetUp()
{
    m_arquivo = BancoTeste::NovoArquivo();
    // Must run before Conectar, while the program does not hold the file. An exception becomes a
    // fatal failure that leaves SetUp unconnected.
    ASSERT_NO_THROW(PrepararArquivo(m_arquivo));
    BancoTeste::Conectar(m_arquivo);
}

void TesteComBanco::TearDown()
{
    BancoTeste::Desconectar();
}

QVariant TesteComBanco::Confirmado(const QString& sql, const TParametros& parametros) const
{
    return BancoTeste::ValorConfirmado(m_arquivo, sql, parametros);
}

int TesteComBanco::ContarConfirmadas(const QString& tabela) const
{
    // The table name is joined into the SQL, since a parameter cannot stand for a name.
    return Confirmado(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}
