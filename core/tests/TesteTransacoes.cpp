#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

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

TEST_F(Transacoes, GuardaSemConexaoRecusa)
{
    TDatabaseAccess::Destruir();
    EXPECT_THROW(TTransacaoLogica("Qualquer"), DBConnectionException);
}
