/*
 * Tests how SQL commands and stored procedures reach the database: parameter names turned into
 * positions, values converted both ways, errors translated, writes kept pending and statements
 * compiled once. Most tests drive a TComandoSQL or TProcedimento on the connection held by
 * TDatabaseAccess and read results back through it. Where it matters whether data was committed,
 * BancoTeste::ValorConfirmado reads the database file instead. Work left pending on the shared
 * connection stays there until Confirmar or Cancelar, so the order of those calls is part of what
 * is tested.
 */
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsMensagensBanco.h"
#include "ClsProcedimento.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"

#include <QDate>

#include <functional>

#include <ibase.h>

// Names come back in upper case, one entry per placeholder, so :nome and :Nome give NOME twice for
// two question marks. Colons inside the string, the quoted identifier and both kinds of comment
// stay as text; the line break ends the first comment, so the WHERE after it is still translated.
TEST(TraduzirParametros, NomesForaDeLiteraisEComentarios)
{
    const TSQLPosicional r = TraduzirParametros(
        QStringLiteral("SELECT ':X', \"A:B\" FROM T -- :C\nWHERE A = :nome AND B = :Nome /* :D */ OR C=:OUTRO_1"));
    EXPECT_EQ(r.Nomes, QStringList({"NOME", "NOME", "OUTRO_1"}));
    EXPECT_EQ(r.Texto,
              QStringLiteral("SELECT ':X', \"A:B\" FROM T -- :C\nWHERE A = ? AND B = ? /* :D */ OR C=?"));
}

class ComandoSQL : public TesteComBanco {
protected:
    // The commands of a test share this one connection, and with it any transaction still pending.
    TBancoDados* Banco() { return TDatabaseAccess::Instancia()->Database(); }
};

TEST_F(ComandoSQL, TextoAcentuadoIdaEVoltaETipos)
{
    Banco()->ExecutarImediato(QStringLiteral(
        "CREATE TABLE TESTE (ID INTEGER, NOME VARCHAR(30), VALOR NUMERIC(15,2), DATA DATE, OBS BLOB SUB_TYPE 1)"));
    // Firebird makes a new table usable by other statements once its creation is committed, so
    // this comes before the INSERT is run.
    Banco()->Confirmar();
    TComandoSQL ins(Banco());
    ins.SetSQL(QStringLiteral("INSERT INTO TESTE VALUES (:ID, :NOME, :VALOR, :DATA, :OBS)"));
    // Accents, a cedilla, ordinal signs and an apostrophe: the characters most easily spoilt by a
    // wrong character set or by text pasted into the SQL.
    const QString textos[] = {QStringLiteral("João"), QStringLiteral("Ação"), QStringLiteral("ç"),
                              QStringLiteral("Nº 1º"), QStringLiteral("d'Água")};
    int id = 0;
    for (const QString& t : textos) {
        // The ids run from 1 to 5 in array order, so ORDER BY ID lets the reading loop walk the
        // same array.
        ins.SetParametro("ID", ++id);
        ins.SetParametro("NOME", t);
        ins.SetParametro("VALOR", 12.345);
        ins.SetParametro("DATA", QDate(2019, 2, 28));
        // The doubled text differs from NOME, so a mix-up between the two fields would show.
        ins.SetParametro("OBS", t + t);
        ins.Executar();
    }
    TComandoSQL sel(Banco());
    sel.SetSQL(QStringLiteral("SELECT * FROM TESTE ORDER BY ID"));
    sel.Executar();
    for (const QString& t : textos) {
        ASSERT_FALSE(sel.Eof());
        // Asked for in lower case, while the column was created as NOME: field lookup ignores
        // case.
        EXPECT_EQ(sel.Campo("nome").toString(), t);
        EXPECT_EQ(sel.Campo("OBS").toString(), t + t);
        // The column keeps two decimals, so the 12.345 given is stored rounded, as 12.35.
        EXPECT_DOUBLE_EQ(sel.Campo("VALOR").toDouble(), 12.35);
        EXPECT_EQ(sel.Campo("DATA").toDate(), QDate(2019, 2, 28));
        sel.Proximo();
    }
    EXPECT_TRUE(sel.Eof());
    // An unknown field name raises an exception; it is not answered with an empty value.
    EXPECT_THROW(sel.Campo("NAOEXISTE"), Excecao);
}

// Every output type read back as the value it holds, from one row of many
// fields (each at its own place in the row) and a second row of NULLs in
// the same fields.
TEST_F(ComandoSQL, CadaTipoDeCampoLidoComoEraENulosEmCadaUm)
{
    // Each case is one column of the query. The NUMERIC precisions 4, 9 and 18 are stored in
    // integers of different sizes with a scale: -3.25 is held as -325 with two decimals. CHAR
    // values come back padded to full length: "Ação" in CHAR(6) gains two blanks, and "ab" in a
    // three-byte OCTETS field gains a zero byte.
    const struct {
        QString Expressao;
        QVariant Esperado;
    } casos[] = {
        {QStringLiteral("CAST(7 AS SMALLINT)"), 7},
        {QStringLiteral("CAST(-3.25 AS NUMERIC(4,2))"), -3.25},
        {QStringLiteral("CAST(123456 AS INTEGER)"), 123456},
        {QStringLiteral("CAST(12.345 AS NUMERIC(9,3))"), 12.345},
        {QStringLiteral("CAST(9000000000 AS BIGINT)"), qint64(9000000000)},
        {QStringLiteral("CAST(-1234567.891 AS NUMERIC(18,3))"), -1234567.891},
        {QStringLiteral("CAST(1.5 AS DOUBLE PRECISION)"), 1.5},
        {QStringLiteral("CAST(2.5 AS FLOAT)"), 2.5},
        {QStringLiteral("DATE '2024-02-29'"), QDate(2024, 2, 29)},
        {QStringLiteral("TIME '13:45:30.1230'"), QTime(13, 45, 30, 123)},
        {QStringLiteral("TIMESTAMP '2024-02-29 13:45:30'"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30))},
        {QStringLiteral("TRUE"), true},
        {QStringLiteral("CAST('Ação' AS CHAR(6))"), QStringLiteral("Ação  ")},
        {QStringLiteral("CAST('Ação' AS VARCHAR(10))"), QStringLiteral("Ação")},
        {QStringLiteral("CAST('ab' AS VARCHAR(4) CHARACTER SET OCTETS)"), QByteArray("ab")},
        {QStringLiteral("CAST('ab' AS CHAR(3) CHARACTER SET OCTETS)"), QByteArray("ab\0", 3)},
        {QStringLiteral("CAST('Observação' AS BLOB SUB_TYPE TEXT)"), QStringLiteral("Observação")},
        {QStringLiteral("CAST('xy' AS BLOB SUB_TYPE BINARY)"), QByteArray("xy")},
    };
    QStringList valores, nulos;
    for (const auto& caso : casos) {
        valores << caso.Expressao;
        nulos << QStringLiteral("NULL");
    }
    TComandoSQL sel(Banco());
    // The NULLs take their types from the first SELECT of the union, so the second row tests a
    // null in each of the same field types. Column 1 numbers the rows and ORDER BY fixes which
    // comes first.
    sel.SetSQL(QStringLiteral("SELECT 1, %1 FROM RDB$DATABASE UNION ALL SELECT 2, %2 FROM RDB$DATABASE ORDER BY 1")
                   .arg(valores.join(", "), nulos.join(", ")));
    sel.Executar();
    ASSERT_FALSE(sel.Eof());
    for (int i = 0; i < int(std::size(casos)); ++i) {
        // Index 0 is the row number, so case i is read at i + 1.
        const QVariant lido = sel.Valor(i + 1);
        EXPECT_EQ(lido, casos[i].Esperado) << qPrintable(casos[i].Expressao) << " read as "
                                           << qPrintable(lido.toString());
    }
    sel.Proximo();
    ASSERT_FALSE(sel.Eof());
    for (int i = 0; i < int(std::size(casos)); ++i)
        EXPECT_TRUE(sel.Valor(i + 1).isNull()) << qPrintable(casos[i].Expressao);
    sel.Proximo();
    EXPECT_TRUE(sel.Eof());
}

// The face in the text has no code in WIN1252. The command must raise an exception and not store a
// substitute character, and the count of 0 shows that no row was written.
TEST_F(ComandoSQL, CaractereForaDoWin1252NaoGravaNada)
{
    TComandoSQL ins(Banco());
    ins.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(:U, :A)"));
    ins.SetParametro("U", 0);
    ins.SetParametro("A", QStringLiteral("emoji ☺ aqui"));
    EXPECT_THROW(ins.Executar(), Excecao);
    TComandoSQL cont(Banco());
    cont.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM TABACOES"));
    cont.Executar();
    EXPECT_EQ(cont.Campo("N").toInt(), 0);
}

// The input names are read from the procedure itself. INCODIGOUSUARIO is not given, so it goes as
// NULL and is read back as such. PROCPERSISTIRACAO stores the text in capitals, the accented
// letter included.
TEST_F(ComandoSQL, ProcedimentoComParametrosPorNome)
{
    TProcedimento proc(Banco(), QStringLiteral("PROCPERSISTIRACAO"));
    EXPECT_EQ(proc.Entradas(), QStringList({"INCODIGOUSUARIO", "INACAO"}));
    proc.SetParametro("INACAO", QStringLiteral("inclusão de teste"));
    proc.Executar();
    EXPECT_GT(proc.Saida("OUTCODIGOACAO").toInt(), 0);

    proc.SetParametro("INEXISTENTE", 1);
    // SetParametro accepts the unknown name; the refusal comes when the procedure is run.
    EXPECT_THROW(proc.Executar(), Excecao);

    TComandoSQL sel(Banco());
    sel.SetSQL(QStringLiteral("SELECT ACAO, CODIGOUSUARIO FROM TABACOES"));
    sel.Executar();
    EXPECT_EQ(sel.Campo("ACAO").toString(), QStringLiteral("INCLUSÃO DE TESTE"));
    EXPECT_TRUE(sel.Campo("CODIGOUSUARIO").isNull());
}

// "SPX" is too long for SIGLA. Cutting it to "SP" would find São Paulo by mistake, so the run must
// fail instead. The same command then works with a value that fits, which shows that the failure
// leaves it usable.
TEST_F(ComandoSQL, TextoMaiorQueOCampoRecusado)
{
    TComandoSQL sel(Banco());
    sel.SetSQL(QStringLiteral("SELECT * FROM TABUF WHERE SIGLA = :S"));
    sel.SetParametro("S", QStringLiteral("SPX"));
    EXPECT_THROW(sel.Executar(), Excecao);
    sel.SetParametro("S", QStringLiteral("SP"));
    sel.Executar();
    ASSERT_FALSE(sel.Eof());
    EXPECT_EQ(sel.Campo("NOME").toString(), QStringLiteral("São Paulo"));
}

// The refusals a user meets in daily work reach him in Portuguese; the
// server's own text stays available for the log, and nothing is written.
class ErrosBanco : public TesteComBanco {
protected:
    TBancoDados* Banco() { return TDatabaseAccess::Instancia()->Database(); }
};

TEST_F(ErrosBanco, RecusasComunsEmPortugues)
{
    // Pairs a refused statement with the start of the user's message and a fragment of the
    // server's text.
    struct Caso {
        const char* sql;
        const char* inicioMensagem;
        const char* original;
    };
    // The first INSERT repeats the code 35 and the second repeats the abbreviation SP under a new
    // code; the two get different server texts but the same message. The DELETE hits a record
    // others refer to, and the UPDATE makes the name longer than its field.
    const Caso casos[] = {
        {"INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'ZZ', 'Outro')", "Já existe um registro",
         "violation of PRIMARY or UNIQUE KEY"},
        {"INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (99, 'SP', 'Outro')", "Já existe um registro",
         "attempt to store duplicate value"},
        {"DELETE FROM TABUF WHERE SIGLA = 'SP'", "Não foi possível concluir a operação: o registro está vinculado",
         "violation of FOREIGN KEY"},
        {"UPDATE TABUF SET NOME = NOME || ' - um estado cujo nome passa, e muito, dos sessenta caracteres do campo' "
         "WHERE SIGLA = 'SP'",
         "Um dos textos informados é maior", "string right truncation"},
    };
    for (const Caso& c : casos) {
        try {
            // Declared inside the try, so the exception destroys it before the handler runs, and
            // each case starts without the unit of work of the one before.
            TTransacaoLogica transacao("Teste");
            TComandoSQL comando(Banco());
            comando.SetSQL(QString::fromUtf8(c.sql));
            comando.Executar();
            ADD_FAILURE() << "the database accepted " << c.sql;
        } catch (const EErroBanco& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(c.inicioMensagem))) << e.Mensagem().toStdString();
            EXPECT_TRUE(e.MensagemOriginal().contains(QString::fromUtf8(c.original)))
                << e.MensagemOriginal().toStdString();
        }
    }
    // Read from committed data: 27 rows and the old name show that no case left anything behind.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT COUNT(*) FROM TABUF").toInt(), 27);
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT NOME FROM TABUF WHERE SIGLA = 'SP'").toString(),
              QStringLiteral("São Paulo"));

    // The foreign-key refusal is still told apart by the callers that name the record.
    try {
        Banco()->ExecutarImediato("DELETE FROM TABUF WHERE SIGLA = 'SP'");
        ADD_FAILURE();
    } catch (const EErroBanco& e) {
        EXPECT_TRUE(TBancoDados::EhViolacaoChaveEstrangeira(e));
    }
    // The DELETE ran outside a TTransacaoLogica, so its transaction is ended here by hand.
    Banco()->Cancelar();
}

// ParaUsuario works from the error codes alone, so no database is needed. The deadlock code can
// come alone or with a more specific one, and the specific one decides the message; the whole list
// has to be looked at before the general text is chosen.
TEST(MensagensBanco, ConflitosDeBloqueio)
{
    // A nowait update conflict comes under the deadlock code, with its own.
    EXPECT_TRUE(MensagensBanco::ParaUsuario({isc_deadlock, isc_update_conflict}).startsWith(
        QStringLiteral("Este registro está sendo alterado por outro usuário")));
    EXPECT_TRUE(
        MensagensBanco::ParaUsuario({isc_deadlock}).startsWith(QStringLiteral("A operação entrou em conflito")));
    EXPECT_TRUE(
        MensagensBanco::ParaUsuario({isc_lock_timeout}).startsWith(QStringLiteral("O registro continua bloqueado")));
    EXPECT_TRUE(MensagensBanco::ParaUsuario({isc_dsql_error}).isEmpty()) << "other errors keep the server's text";
}

TEST_F(ComandoSQL, ProcedimentoForaDaUnidadeSoLeOuGravaPendente)
{
    Banco()->ExecutarImediato("CREATE PROCEDURE PROCTAMANHO (B BLOB SUB_TYPE 1) RETURNS (N INTEGER) "
                              "AS BEGIN N = CHAR_LENGTH(B); END");
    Banco()->ExecutarImediato("CREATE PROCEDURE PROCGRAVATEXTO (B BLOB SUB_TYPE 1) "
                              "AS BEGIN INSERT INTO TABACOES (ACAO) VALUES (:B); END");
    // Both procedures must be committed before TProcedimento can use them.
    Banco()->Confirmar();

    // A procedure that only reads leaves no write transaction behind; one
    // that writes runs again as a write, kept pending for the next unit of
    // work as any write outside one.
    TProcedimento leitura(Banco(), "PROCTAMANHO");
    leitura.SetParametro("B", QStringLiteral("texto"));
    leitura.Executar();
    // "texto" has 5 characters, which proves that the text reached the procedure as a BLOB.
    EXPECT_EQ(leitura.Saida("N").toInt(), 5);
    EXPECT_FALSE(Banco()->EmEscrita());

    TProcedimento gravacao(Banco(), "PROCGRAVATEXTO");
    gravacao.SetParametro("B", QStringLiteral("pelo procedimento"));
    gravacao.Executar();
    EXPECT_TRUE(Banco()->EmEscrita());
    // The row exists only in the pending transaction, so the committed count is 0; after Confirmar
    // the same kind of read finds it.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT COUNT(*) FROM TABACOES").toInt(), 0);
    Banco()->Confirmar();
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT ACAO FROM TABACOES").toString(), "pelo procedimento");
}

TEST_F(ComandoSQL, PreparacoesContamCadaTextoCompiladoNaoCadaExecucao)
{
    // Counters are compared with their values at the start, since the connection may already have
    // run other statements. The lambda subtracts anew at each call.
    const qint64 preparacoes = Banco()->QuantidadePreparacoes();
    const qint64 execucoes = Banco()->QuantidadeExecucoes();
    const auto compilados = [&] { return Banco()->QuantidadePreparacoes() - preparacoes; };

    TComandoSQL consulta(Banco());
    consulta.SetSQL(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE CODIGOACAO > :C"));
    for (int c = 0; c < 3; ++c) {
        consulta.SetParametro(QStringLiteral("C"), c);
        consulta.Executar();
    }
    EXPECT_EQ(compilados(), 1) << "prepared once, run three times";
    consulta.SetSQL(QStringLiteral("SELECT COUNT(*) FROM TABACOES"));
    consulta.Executar();
    EXPECT_EQ(compilados(), 2) << "another text is compiled again";
    Banco()->ExecutarImediato(QStringLiteral("UPDATE TABACOES SET ACAO = ACAO WHERE 1 = 0"));
    Banco()->ExecutarImediato(QStringLiteral("UPDATE TABACOES SET ACAO = ACAO WHERE 1 = 0"));
    EXPECT_EQ(compilados(), 4) << "an immediate statement is compiled at every run";
    // Three runs of the first text and one of the second make 4. The two immediate statements add
    // to the compilations (1 + 1 + 2 = 4) but not to this counter.
    EXPECT_EQ(Banco()->QuantidadeExecucoes() - execucoes, 4);
    // The updates match no row, yet the transaction they ran in still has to be ended.
    Banco()->Cancelar();
}

TEST_F(ComandoSQL, ValoresPorNomeSobrevivemALimpezaSoComoNomes)
{
    TComandoSQL sel(Banco());
    // A appears twice, so one given value must fill two positions: with A = 3 the first column
    // reads 3 and the third 6.
    sel.SetSQL(QStringLiteral("SELECT CAST(:A AS INTEGER), CAST(:b AS VARCHAR(10)), CAST(:A AS INTEGER) * 2 "
                              "FROM RDB$DATABASE"));
    const auto rodar = [&sel] {
        sel.Executar();
        return QVariantList{sel.Valor(0), sel.Valor(1), sel.Valor(2)};
    };
    const QVariant nulo;
    struct {
        const char* caso;
        std::function<void()> dar;
        QVariantList lidos;
        // The names expected from ParametrosDefinidos, in the order they were first given since
        // the last clearing.
        QStringList definidos;
    } const casos[] = {
        {"both, any case and a colon", [&] { sel.SetParametro("a", 3); sel.SetParametro(":B", "x"); },
         {3, "x", 6}, {"A", "B"}},
        {"cleared, then B only: A goes as NULL", [&] { sel.LimparParametros(); sel.SetParametro("B", "y"); },
         {nulo, "y", nulo}, {"B"}},
        {"A again after the clearing, twice: the last value, listed once",
         [&] { sel.SetParametro("A", 1); sel.SetParametro("a", 5); }, {5, "y", 10}, {"B", "A"}},
        {"a name the text does not use is kept, not bound", [&] { sel.SetParametro("C", 9); },
         {5, "y", 10}, {"B", "A", "C"}},
        {"cleared with nothing given", [&] { sel.LimparParametros(); }, {nulo, nulo, nulo}, {}},
    };
    for (const auto& caso : casos) {
        caso.dar();
        EXPECT_EQ(rodar(), caso.lidos) << caso.caso;
        EXPECT_EQ(sel.ParametrosDefinidos(), caso.definidos) << caso.caso;
        // Parametro also ignores case, and gives a null for B once it has been cleared, just as
        // the column does.
        EXPECT_EQ(sel.Parametro("b"), caso.lidos[1]) << caso.caso;
    }

    // A name first given after the statement was prepared is bound too.
    TComandoSQL tardio(Banco());
    tardio.SetSQL(QStringLiteral("SELECT CAST(:X AS INTEGER), CAST(:Y AS INTEGER) FROM RDB$DATABASE"));
    tardio.SetParametro("X", 1);
    tardio.Executar();
    EXPECT_TRUE(tardio.Valor(1).isNull());
    // Y went as NULL in the first run. Giving it now, without a new SetSQL, must reach the
    // statement already prepared.
    tardio.SetParametro("Y", 2);
    tardio.Executar();
    EXPECT_EQ(tardio.Valor(1), QVariant(2));
}

// A name the procedure does not have blocks each run until LimparParametros removes it. The check
// must follow the current procedure, as a change of name alters which inputs are valid.
TEST_F(ComandoSQL, ProcedimentoRecusaNomeEstranhoSoEnquantoEleEstiverDado)
{
    TProcedimento proc(Banco(), QStringLiteral("PROCPERSISTIRACAO"));
    proc.SetParametro("INACAO", QStringLiteral("primeira"));
    proc.Executar();
    proc.SetParametro("INEXISTENTE", 1);
    EXPECT_THROW(proc.Executar(), Excecao);
    EXPECT_THROW(proc.Executar(), Excecao) << "checked at every run while it is given";
    proc.LimparParametros();
    proc.SetParametro("INACAO", QStringLiteral("segunda"));
    EXPECT_NO_THROW(proc.Executar()) << "cleared, the strange name is gone";

    // Another procedure checks the same slots against its own inputs.
    Banco()->ExecutarImediato("CREATE PROCEDURE PROCDOBRO (B INTEGER) RETURNS (N INTEGER) AS BEGIN N = 2 * B; END");
    // Commits the new procedure and also the two log rows still pending from the successful runs,
    // which is why the committed count at the end finds them.
    Banco()->Confirmar();
    proc.SetNomeProcedimento(QStringLiteral("PROCDOBRO"));
    // INACAO was valid for the previous procedure but is not an input of PROCDOBRO, so the run is
    // refused.
    proc.SetParametro("INACAO", QStringLiteral("terceira"));
    EXPECT_THROW(proc.Executar(), Excecao);
    proc.LimparParametros();
    proc.SetParametro("B", 21);
    proc.Executar();
    EXPECT_EQ(proc.Saida("N").toInt(), 42);
    // Only "primeira" and "segunda" were stored; the refused runs added no row.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT COUNT(*) FROM TABACOES").toInt(), 2);
}
