#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsMensagensBanco.h"
#include "ClsTransacaoLogica.h"
#include "LogTeste.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"

#include <ibase.h>

namespace {
int ContarAcoes()
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM TABACOES"));
    c.Executar();
    return c.Campo("N").toInt();
}

void GravarAcao(const QString& texto)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, :A)"));
    c.SetParametro("A", texto);
    c.Executar();
}

// Rows another attachment sees: only what was committed.
int ContarAcoesConfirmadas(const QString& arquivo)
{
    return BancoTeste::ValorConfirmado(arquivo, QStringLiteral("SELECT COUNT(*) FROM TABACOES")).toInt();
}
}

class Transacoes : public TesteComBanco {};

TEST_F(Transacoes, RegrasDoNomeQueDetemAUnidade)
{
    TDataAccess da;
    // Commit or rollback when nobody holds the unit: false, nothing happens.
    EXPECT_FALSE(da.ConfirmaTransacao("Configuracoes"));
    EXPECT_FALSE(da.CancelaTransacao("Configuracoes"));

    // A nested begin of any name has no effect; names ignore ASCII case.
    EXPECT_TRUE(da.IniciaTransacao("Configuracoes"));
    EXPECT_FALSE(da.IniciaTransacao("CONFIGURACOES"));
    EXPECT_FALSE(da.IniciaTransacao("PersistirCargo"));
    GravarAcao("cargo");
    EXPECT_FALSE(da.ConfirmaTransacao("PersistirCargo"));
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 0) << "the inner commit committed nothing";
    EXPECT_TRUE(da.CancelaTransacao("CONFIGURACOES"));
    EXPECT_EQ(ContarAcoes(), 0) << "the outer rollback undid the inner save";
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());

    EXPECT_TRUE(da.IniciaTransacao("acoes"));
    GravarAcao("linha");
    EXPECT_TRUE(da.ConfirmaTransacao("ACOES"));
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 1);
}

TEST_F(Transacoes, RollbackInternoDesfazSoOProprioTrabalho)
{
    TDataAccess da;
    ASSERT_TRUE(da.IniciaTransacao("Externa"));
    GravarAcao("externa");
    EXPECT_FALSE(da.IniciaTransacao("Interna"));
    GravarAcao("interna");
    EXPECT_FALSE(da.CancelaTransacao("interna"));
    EXPECT_EQ(ContarAcoes(), 1) << "only the inner write is undone";
    EXPECT_TRUE(da.ConfirmaTransacao("Externa"));
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 1);
}

TEST_F(Transacoes, TrabalhoSemDonoFicaPendenteAteOProximoCommit)
{
    TDataAccess da;
    GravarAcao("sem dono");
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 0);
    ASSERT_TRUE(da.IniciaTransacao("Qualquer"));
    EXPECT_TRUE(da.ConfirmaTransacao("Qualquer"));
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 1);
}

TEST_F(Transacoes, ErroDoBancoDentroDaGuardaDesfazELiberaONome)
{
    try {
        TTransacaoLogica transacao("PersistirTeste");
        EXPECT_TRUE(transacao.Dono());
        GravarAcao("desfeita");
        TComandoSQL falha(TDatabaseAccess::Instancia()->Database());
        falha.SetSQL("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, NULL)");  // ACAO is NOT NULL
        falha.Executar();
        transacao.Confirmar();
        FAIL() << "the database refused the line";
    } catch (const EErroBanco&) {
    }
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString()) << "the name is free again";
    EXPECT_EQ(ContarAcoes(), 0);

    {
        TTransacaoLogica depois("Outra");
        ASSERT_TRUE(depois.Dono());
        GravarAcao("confirmada");
        depois.Confirmar();
    }
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 1);
}

TEST_F(Transacoes, GuardaInternaEhSavepointEOMesmoNomeNaoEncerraODono)
{
    TTransacaoLogica externa("Configuracoes");
    GravarAcao("externa");
    try {
        TTransacaoLogica interna("PersistirCargo");
        EXPECT_FALSE(interna.Dono());
        GravarAcao("interna");
        throw Excecao("recusado");
    } catch (const Excecao&) {
    }
    EXPECT_EQ(ContarAcoes(), 1) << "only the inner scope's write is undone";
    {
        TTransacaoLogica mesmoNome("CONFIGURACOES");
        GravarAcao("mesmo nome");
        mesmoNome.Confirmar();
    }
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 0) << "the same name inside commits nothing";
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString("CONFIGURACOES"));
    externa.Confirmar();
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 2);
}

// One step calling another of the same name (a list save whose items save
// themselves the same way): each scope is a savepoint of its own, and the
// one that ends is the innermost.
TEST_F(Transacoes, MesmoNomeInternoAninhadoDuasVezesEncerraOEscopoCerto)
{
    struct Caso {
        const char* nome;
        bool confirmaInterno;
        bool confirmaMeio;
        int ficam;  // lines left in the owner's unit
    };
    const Caso casos[] = {
        {"the inner step kept, the middle one abandoned", true, false, 1},
        {"the inner step abandoned, the middle one kept", false, true, 2},
        {"both kept", true, true, 3},
        {"both abandoned", false, false, 1},
    };
    for (const Caso& caso : casos) {
        TTransacaoLogica dono("Dono");
        ASSERT_TRUE(dono.Dono());
        GravarAcao("dono");
        {
            TTransacaoLogica meio("Passo");
            GravarAcao("meio");
            {
                TTransacaoLogica interno("Passo");
                GravarAcao("interno");
                if (caso.confirmaInterno)
                    interno.Confirmar();
            }
            EXPECT_EQ(ContarAcoes(), caso.confirmaInterno ? 3 : 2) << caso.nome << ": the inner scope ended";
            if (caso.confirmaMeio)
                meio.Confirmar();
        }
        EXPECT_EQ(ContarAcoes(), caso.ficam) << caso.nome;
        EXPECT_EQ(TDatabaseAccess::Instancia()->QuantidadeAninhadas(), 0) << caso.nome;
        dono.Cancelar();
        EXPECT_EQ(ContarAcoes(), 0) << caso.nome;
    }
}

TEST_F(Transacoes, SavepointCompiladoUmaVezPorConexaoDesfazCadaVezSoOSeu)
{
    // A nested save begins and ends its savepoint every time; the three
    // statements of a savepoint are compiled once per connection.
    const auto rodada = [this](int vezes) {
        TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
        TComandoSQL gravar(banco);
        gravar.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, :A)"));
        const int linhas = ContarAcoesConfirmadas(m_arquivo);
        TTransacaoLogica dono(QStringLiteral("Externa"));
        gravar.SetParametro("A", QStringLiteral("externa"));
        gravar.Executar();
        const qint64 antes = banco->QuantidadePreparacoes();
        const qint64 savepointsAntes = banco->QuantidadeSavepoints();
        for (int n = 0; n < vezes; ++n) {
            TTransacaoLogica interna(QStringLiteral("Interna"));
            gravar.SetParametro("A", QStringLiteral("interna %1").arg(n));
            gravar.Executar();
            if (n % 2 == 1)
                interna.Confirmar();
        }
        const qint64 compilados = banco->QuantidadePreparacoes() - antes;
        // Each one begun; a kept one released, an undone one rolled back to
        // and released.
        EXPECT_EQ(banco->QuantidadeSavepoints() - savepointsAntes, vezes + vezes / 2 + 2 * (vezes - vezes / 2));
        EXPECT_EQ(ContarAcoes(), linhas + 1 + vezes / 2) << "each undone savepoint took back its own line only";
        dono.Confirmar();
        EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), linhas + 1 + vezes / 2);
        return compilados;
    };
    EXPECT_EQ(rodada(6), 3) << "SAVEPOINT, RELEASE and ROLLBACK TO, compiled once each";
    EXPECT_EQ(rodada(6), 0) << "the same connection compiles none again";

    // A new connection prepares them again, and they work on it.
    BancoTeste::Desconectar();
    BancoTeste::Conectar(m_arquivo);
    EXPECT_EQ(rodada(4), 3);
}

TEST_F(Transacoes, UmComandoSoAbreUnidadeQuandoNenhumaEstaAberta)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    const int linhas = ContarAcoesConfirmadas(m_arquivo);
    const auto gravar = [banco](const QString& texto) {
        TTransacaoLogica umComando(QStringLiteral("UmComando"), TTransacaoLogica::EnEscopo::SoSemUnidade);
        TComandoSQL c(banco);
        c.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, :A)"));
        c.SetParametro("A", texto);
        c.Executar();
        umComando.Confirmar();
        return umComando.Dono();
    };
    // Alone: its own unit, committed.
    EXPECT_TRUE(gravar(QStringLiteral("sozinho")));
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), linhas + 1);
    {
        // Inside a unit: no savepoint, and its work goes with the unit's.
        TTransacaoLogica dono(QStringLiteral("Externa"));
        const qint64 savepoints = banco->QuantidadeSavepoints();
        EXPECT_FALSE(gravar(QStringLiteral("dentro")));
        EXPECT_EQ(banco->QuantidadeSavepoints(), savepoints);
    }
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), linhas + 1) << "the unit was undone, and the call with it";
}

TEST_F(Transacoes, GuardaSemConexaoRecusa)
{
    TDatabaseAccess::Destruir();
    EXPECT_THROW(TTransacaoLogica("Qualquer"), DBConnectionException);
}

// A registration opened from inside another window's unit of work saves for
// good: its unit is its own, committed without the outer unit's pending
// work, and the outer unit, cancelled afterwards, never takes it back. The
// outer unit reads it at once and goes on as it was.
TEST_F(Transacoes, UnidadePropriaDuraQualquerQueSejaODestinoDaExterna)
{
    const struct {
        const char* Caso;
        bool SalvaDentro;     // the nested dialog confirmed
        bool ConfirmaExterna; // the opener confirmed
        QStringList Ficam;    // committed in the end
    } casos[] = {
        {"saved inside, the opener cancelled", true, false, {"SALVA DENTRO"}},
        {"saved inside, the opener confirmed", true, true, {"EXTERNA", "SALVA DENTRO"}},
        {"cancelled inside, the opener confirmed", false, true, {"EXTERNA"}},
    };
    for (const auto& caso : casos) {
        BancoTeste::ExecutarOutraConexao(m_arquivo, QStringLiteral("DELETE FROM TABACOES"));
        TTransacaoLogica externa(QStringLiteral("Finalizacao"));
        ASSERT_TRUE(externa.Dono());
        GravarAcao("externa");
        {
            TUnidadePropria propria;
            EXPECT_TRUE(propria.Separada()) << caso.Caso;
            EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString()) << caso.Caso;
            TTransacaoLogica cadastro(QStringLiteral("Calendarios"));
            EXPECT_TRUE(cadastro.Dono()) << caso.Caso << ": the nested registration holds a unit of its own";
            GravarAcao("salva dentro");
            {
                // Its own steps nest in it as usual (the action-log line).
                TTransacaoLogica log(QStringLiteral("ACOES"));
                EXPECT_FALSE(log.Dono());
                log.Confirmar();
            }
            EXPECT_EQ(ContarAcoes(), 1) << caso.Caso << ": the outer unit's pending line is not in it";
            if (caso.SalvaDentro) {
                cadastro.Confirmar();
                EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 1) << caso.Caso << ": committed alone";
            }
        }
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString("FINALIZACAO")) << caso.Caso;
        EXPECT_EQ(ContarAcoes(), caso.SalvaDentro ? 2 : 1) << caso.Caso << ": the outer unit reads it at once";
        if (caso.ConfirmaExterna)
            externa.Confirmar();
        else
            externa.Cancelar();
        QStringList ficam;
        TBancoDados outra;
        outra.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
        TComandoSQL linhas(&outra);
        linhas.SetSQL(QStringLiteral("SELECT ACAO FROM TABACOES ORDER BY ACAO"));
        for (linhas.Executar(); !linhas.Eof(); linhas.Proximo())
            ficam << linhas.Campo("ACAO").toString();
        EXPECT_EQ(ficam, caso.Ficam) << caso.Caso;
    }
}

// A row the outer unit holds is refused to the nested registration at once,
// in Portuguese and naming that window; nothing waits, and the outer unit
// keeps its work.
TEST_F(Transacoes, UnidadePropriaEmConflitoComAExternaRecusaSemEsperar)
{
    BancoTeste::ExecutarOutraConexao(m_arquivo, QStringLiteral("INSERT INTO TABACOES (ACAO) VALUES ('LINHA')"));
    TTransacaoLogica externa(QStringLiteral("Cursos"));
    Executar(QStringLiteral("UPDATE TABACOES SET ACAO = 'PELA EXTERNA'"));
    try {
        TUnidadePropria propria;
        TTransacaoLogica cadastro(QStringLiteral("Calendarios"));
        Executar(QStringLiteral("UPDATE TABACOES SET ACAO = 'PELA INTERNA'"));
        cadastro.Confirmar();
        ADD_FAILURE() << "the row the outer unit holds was written";
    } catch (const EConflitoBanco& e) {
        EXPECT_EQ(e.Mensagem(), MensagensBanco::ConflitoComUnidadeAberta());
    }
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString("CURSOS"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT ACAO FROM TABACOES")).toString(), QStringLiteral("PELA EXTERNA"));
    externa.Confirmar();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ACAO FROM TABACOES")).toString(), QStringLiteral("PELA EXTERNA"));
}

// Outside any unit the scope puts nothing aside: the name begun inside
// holds the unit as usual.
TEST_F(Transacoes, UnidadePropriaSemUnidadeAbertaNaoMudaNada)
{
    TUnidadePropria propria;
    EXPECT_FALSE(propria.Separada());
    TTransacaoLogica cadastro(QStringLiteral("Calendarios"));
    EXPECT_TRUE(cadastro.Dono());
    GravarAcao("sozinha");
    cadastro.Confirmar();
    EXPECT_EQ(ContarAcoesConfirmadas(m_arquivo), 1);
}

// A registration opened beside a unit of work put aside refers to a record
// that unit made and has not saved (a series for a course still being made):
// the refusal names that window's unsaved record, not a record gone away;
// the outer unit keeps its work and, once it saves, the same write passes.
TEST_F(Transacoes, UnidadePropriaQueSeRefereAoRegistroNaoSalvoDaExternaDizPorque)
{
    TTransacaoLogica externa(QStringLiteral("Cursos"));
    Executar(QStringLiteral("INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (99, 'XX', 'NOVA')"));
    const QString municipio =
        QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (9900001, 99, 'NOVO')");
    try {
        TUnidadePropria propria;
        TTransacaoLogica cadastro(QStringLiteral("Series"));
        Executar(municipio);
        cadastro.Confirmar();
        ADD_FAILURE() << "a record the outer unit has not saved was referred to";
    } catch (const EErroBanco& e) {
        EXPECT_EQ(e.Mensagem(), MensagensBanco::ReferenciaNaoSalvaNaUnidadeAberta());
        ASSERT_NE(TDatabaseAccess::Instancia()->Database()->UltimaRecusa(), nullptr);
        EXPECT_EQ(TDatabaseAccess::Instancia()->Database()->UltimaRecusa()->Erro.Mensagem(),
                  MensagensBanco::ReferenciaNaoSalvaNaUnidadeAberta());
    }
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString("CURSOS"));
    externa.Confirmar();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABUF WHERE CODIGOUF = 99")).toInt(), 1);

    // Without a unit put aside the same refusal keeps the general words.
    try {
        TTransacaoLogica sozinha(QStringLiteral("Series"));
        Executar(QStringLiteral(
            "INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (9900002, 98, 'SEM ESTADO')"));
        ADD_FAILURE() << "a record that does not exist was referred to";
    } catch (const EErroBanco& e) {
        EXPECT_EQ(e.Mensagem(), MensagensBanco::ParaUsuario({isc_foreign_key}));
    }
    TTransacaoLogica depois(QStringLiteral("Series"));
    Executar(municipio);
    depois.Confirmar();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO WHERE CODIGOUF = 99")).toInt(), 1);
}

// What the log says of a refusal. One its caller tries again (a number
// another workstation took, foreseen by its constraint's name) is raised as
// always but is no "Erro do banco de dados" and not the last refusal; the
// same refusal unforeseen, or with another constraint foreseen, or on the
// last try (nothing foreseen), is a real failure and is logged. A row
// another workstation holds is a refused save the user tries again: logged
// as such, not as an error.
class RecusasNoLog : public TesteComBanco {
protected:
    void PrepararArquivo(const QString& arquivo) override
    {
        BancoTeste::ExecutarOutraConexao(
            arquivo, QStringLiteral("CREATE TABLE TESTENUMEROS (N INTEGER NOT NULL, CONSTRAINT UNQTESTENUMEROS_N "
                                    "UNIQUE (N))"));
        BancoTeste::ExecutarOutraConexao(arquivo, QStringLiteral("INSERT INTO TESTENUMEROS (N) VALUES (1)"));
    }
};

TEST_F(RecusasNoLog, NumeroRepetidoPrevistoNaoEhErro)
{
    const struct {
        const char* Caso;
        const char* Prevista;
        bool Erro;
    } casos[] = {
        {"foreseen", "UNQTESTENUMEROS_N", false},
        {"foreseen in other letters", "unqtestenumeros_n", false},
        {"unforeseen", "", true},
        {"another constraint foreseen", "UNQOUTRA", true},
    };
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        banco->EsquecerRecusa();
        TLogTeste log;
        {
            TTransacaoLogica unidade(QStringLiteral("Numeros"));
            const TBancoDados::TRecusaPrevista prevista(banco, QString::fromLatin1(caso.Prevista));
            EXPECT_THROW(Executar(QStringLiteral("INSERT INTO TESTENUMEROS (N) VALUES (1)")), EErroBanco);
            // Tried again with the next number, inside the same unit.
            Executar(QStringLiteral("INSERT INTO TESTENUMEROS (N) VALUES (2)"));
        }
        EXPECT_EQ(log.Comecando(QStringLiteral("Erro do banco de dados")).size(), caso.Erro ? 1 : 0)
            << log.Linhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(banco->UltimaRecusa() != nullptr, caso.Erro);
    }
    // Outside the guard nothing is foreseen any longer.
    TLogTeste log;
    EXPECT_THROW(Executar(QStringLiteral("INSERT INTO TESTENUMEROS (N) VALUES (1)")), EErroBanco);
    EXPECT_EQ(log.Comecando(QStringLiteral("Erro do banco de dados")).size(), 1);
}

TEST_F(RecusasNoLog, GravacaoRecusadaPorOutraEstacaoNaoEhErro)
{
    TBancoDados outra;
    outra.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    outra.IniciarEscrita();
    TComandoSQL dela(&outra);
    dela.SetSQL(QStringLiteral("UPDATE TESTENUMEROS SET N = 10 WHERE N = 1"));
    dela.Executar();

    TLogTeste log;
    const auto salvar = [] {
        TTransacaoLogica unidade(QStringLiteral("Numeros"));
        Executar(QStringLiteral("UPDATE TESTENUMEROS SET N = 20 WHERE N = 1"));
        unidade.Confirmar();
    };
    EXPECT_THROW(salvar(), EConflitoBanco);
    outra.Cancelar();
    salvar();
    EXPECT_EQ(log.Comecando(QStringLiteral("Erro do banco de dados")).size(), 0)
        << log.Linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.Comecando(QStringLiteral("Gravação recusada por outra estação")).size(), 1)
        << log.Linhas().join(QLatin1Char('\n')).toStdString();
}
