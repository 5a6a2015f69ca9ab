// The settings kept in the database and the lookups, on a real database
// built from the schema scripts.
#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "JanelaTeste.h"
#include "NxqImpressaoUtils.h"
#include "PastaTeste.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"

#include <gtest/gtest.h>

namespace {

// Drives the settings object through loading, saving, change notification, rollback, the
// disconnected state, lookups and the letterhead built from it. The fixture logs a user in and
// swaps the single settings object for a fresh one marked as connected; m_config points at that
// instance, so a test that frees it must take the pointer again. Tests that save fill the object
// in memory, open a transaction, persist and confirm, then look at the table by SQL, through a new
// settings object or through a listening data source. The permission test runs on JanelaTeste
// instead, because it has to start with nobody logged in.
class ConfiguracoesBanco : public JanelaTeste {
protected:
    void SetUp() override
    {
        JanelaTeste::SetUp();
        // Saving needs a logged user who may see the settings.
        Logar(TodasAreas());
        // A settings object that has read nothing from the database yet.
        TLGConfiguracoes::Liberar();
        m_config = &TLGConfiguracoes::Criar();
        // A new object starts as not connected, and in that state loading, saving and lookups give
        // up without touching the database.
        m_config->SetConectado(true);
    }

    // Changes only the object in memory; a test that needs the values in the table must still
    // persist them.
    void Preencher()
    {
        // The apostrophe and the accents are deliberate: they must survive both the SQL and the
        // character conversion.
        m_config->SetRazaoSocialEmitente(QStringLiteral("EMEF São João D'Ávila"));
        m_config->SetCNPJEmitente(QStringLiteral("11.222.333/0001-81"));
        m_config->SetEnderecoEmitente(QStringLiteral("Rua das Acácias, 100"));
        m_config->SetBairroEmitente(QStringLiteral("Centro"));
        m_config->SetCodigoMunicipioEmitente(3205309);
        m_config->SetCodigoUFEmitente(32);
        m_config->SetCEPEmitente(QStringLiteral("29010-000"));
        m_config->SetTelefoneEmitente(QStringLiteral("(27)33224455"));
        m_config->SetEmailEmitente(QStringLiteral("ESCOLA@EXEMPLO.ORG"));
        m_config->SetNomeSecretaria(QStringLiteral("Secretaria Municipal de Educação"));
        m_config->SetEnderecoSecretaria(QStringLiteral("Av. Principal, 1"));
        m_config->SetBairroSecretaria(QStringLiteral("Praia"));
        // Two ways of saying "no code", 0 and -1. Both are stored as NULL and both read back as 0.
        m_config->SetCodigoMunicipioSecretaria(0);
        m_config->SetCodigoUFSecretaria(-1);
        m_config->SetCEPSecretaria(QString());
        m_config->SetTelefoneSecretaria(QStringLiteral("(27)30001000"));
        // Here 0 is a real value, unlike the codes above, and must reach the table as 0.
        m_config->SetPrazoDevolucaoLivro(0);
        m_config->SetDataValidadeCarteira(QDate(2025, 12, 31));
        m_config->SetAnoBaseCensoInicial(2024);
        m_config->SetDataReferenciaCensoInicial(QDate(2024, 5, 29));
        m_config->SetAnoBaseCensoFinal(0);
        m_config->SetDataReferenciaCensoFinal(QDate());
    }
};

}

TEST_F(ConfiguracoesBanco, BancoNovoTemSoOIdentificador)
{
    // The row already exists in a new database with its other columns NULL, so loading succeeds.
    // NULL turns into empty text, 0 or an invalid date according to the type.
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
    EXPECT_EQ(m_config->IdBanco(), 1);
    EXPECT_TRUE(m_config->RazaoSocialEmitente().isEmpty());
    EXPECT_EQ(m_config->CodigoUFEmitente(), 0);
    EXPECT_FALSE(m_config->DataValidadeCarteira().isValid());
    // Loading must not leave a transaction open behind it; an empty name means there is none.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(ConfiguracoesBanco, GravadasELidasPelosProcedimentos)
{
    Preencher();
    m_config->IniciarTransacao();
    ASSERT_TRUE(m_config->PersistirConfiguracoesBanco());
    m_config->ConfirmarTransacao();

    // Codes, years and dates of 0 or less were stored as NULL; the loan period as 0.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT CODIGOMUNICIPIOSECRETARIA FROM TABCONFIGURACOES")).isNull());
    EXPECT_TRUE(Valor(QStringLiteral("SELECT CODIGOUFSECRETARIA FROM TABCONFIGURACOES")).isNull());
    EXPECT_TRUE(Valor(QStringLiteral("SELECT ANOBASECENSOFINAL FROM TABCONFIGURACOES")).isNull());
    EXPECT_TRUE(Valor(QStringLiteral("SELECT DATAREFERENCIACENSOFINAL FROM TABCONFIGURACOES")).isNull());
    EXPECT_EQ(Valor(QStringLiteral("SELECT PRAZODEVOLUCAOLIVRO FROM TABCONFIGURACOES")).toInt(), 0);
    // toInt() also gives 0 for a NULL, so the line above alone could not tell a stored zero from a
    // missing value.
    EXPECT_FALSE(Valor(QStringLiteral("SELECT PRAZODEVOLUCAOLIVRO FROM TABCONFIGURACOES")).isNull());

    // Drops the values still held in memory, so what is compared below can only have come from the
    // table.
    TLGConfiguracoes::Liberar();
    m_config = &TLGConfiguracoes::Criar();
    m_config->SetConectado(true);
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
    EXPECT_EQ(m_config->IdBanco(), 1);
    EXPECT_EQ(m_config->RazaoSocialEmitente(), QStringLiteral("EMEF São João D'Ávila"));
    EXPECT_EQ(m_config->CNPJEmitente(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(m_config->EnderecoEmitente(), QStringLiteral("Rua das Acácias, 100"));
    EXPECT_EQ(m_config->BairroEmitente(), QStringLiteral("Centro"));
    EXPECT_EQ(m_config->CodigoMunicipioEmitente(), 3205309);
    EXPECT_EQ(m_config->CodigoUFEmitente(), 32);
    EXPECT_EQ(m_config->CEPEmitente(), QStringLiteral("29010-000"));
    EXPECT_EQ(m_config->TelefoneEmitente(), QStringLiteral("(27)33224455"));
    EXPECT_EQ(m_config->EmailEmitente(), QStringLiteral("ESCOLA@EXEMPLO.ORG"));
    EXPECT_EQ(m_config->NomeSecretaria(), QStringLiteral("Secretaria Municipal de Educação"));
    EXPECT_EQ(m_config->EnderecoSecretaria(), QStringLiteral("Av. Principal, 1"));
    EXPECT_EQ(m_config->BairroSecretaria(), QStringLiteral("Praia"));
    EXPECT_EQ(m_config->CodigoMunicipioSecretaria(), 0);
    // Saved as -1: the negative code became NULL and comes back as 0, so this field does not
    // return exactly what was set.
    EXPECT_EQ(m_config->CodigoUFSecretaria(), 0);
    EXPECT_TRUE(m_config->CEPSecretaria().isEmpty());
    EXPECT_EQ(m_config->TelefoneSecretaria(), QStringLiteral("(27)30001000"));
    EXPECT_EQ(m_config->PrazoDevolucaoLivro(), 0);
    EXPECT_EQ(m_config->DataValidadeCarteira(), QDate(2025, 12, 31));
    EXPECT_EQ(m_config->AnoBaseCensoInicial(), 2024);
    EXPECT_EQ(m_config->DataReferenciaCensoInicial(), QDate(2024, 5, 29));
    EXPECT_EQ(m_config->AnoBaseCensoFinal(), 0);
    EXPECT_FALSE(m_config->DataReferenciaCensoFinal().isValid());
}

TEST_F(ConfiguracoesBanco, EventoAtualizaAOrigemDeDadosQueOuve)
{
    TDataAccess da;
    // The source is opened before the save, and nothing below asks it to refresh.
    ASSERT_NE(da.CriaOrigemDados(0, QStringLiteral("CONFIGURACOES"), QStringLiteral("IDBANCO"), QString(),
                                 QStringLiteral("SELECT IDBANCO, RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")),
              nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    ASSERT_EQ(dados->rowCount(), 1);
    // Starting from NULL proves that the name found at the end arrived through the update.
    EXPECT_TRUE(dados->Campo(QStringLiteral("RAZAOSOCIALEMITENTE")).isNull());

    Preencher();
    m_config->IniciarTransacao();
    ASSERT_TRUE(m_config->PersistirConfiguracoesBanco());
    m_config->ConfirmarTransacao();
    // The change need not have arrived when the commit returns, so the condition is handed over to
    // be waited for instead of being checked once.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        return dados->Campo(QStringLiteral("RAZAOSOCIALEMITENTE")).toString() == QStringLiteral("EMEF São João D'Ávila");
    }));
}

TEST_F(ConfiguracoesBanco, FalhaAoGravarDesfazTudoEAvisa)
{
    Preencher();
    m_config->IniciarTransacao();
    // This save succeeds but is not confirmed, so it is still pending when the next one fails.
    ASSERT_TRUE(m_config->PersistirConfiguracoesBanco());
    // A name longer than its column: the save fails and the window's whole
    // transaction is undone, the first save included.
    m_config->SetRazaoSocialEmitente(QString(200, QLatin1Char('X')));
    // A database failure is reported as false, while a missing permission is thrown as an
    // exception.
    EXPECT_FALSE(m_config->PersistirConfiguracoesBanco());
    // The failed save has already closed the transaction, so the test has nothing to cancel.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_TRUE(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).isNull());
}

TEST_F(ConfiguracoesBanco, SemLinhaDeConfiguracoesNaoHaSucesso)
{
    Executar(QStringLiteral("DELETE FROM TABCONFIGURACOES"));
    // The query itself works, so loading returns true even without a row; IdBanco() is what tells
    // the two situations apart.
    EXPECT_TRUE(m_config->CarregarConfiguracoesBanco());
    EXPECT_EQ(m_config->IdBanco(), 0);  // the start-up reports the database as not prepared
    m_config->IniciarTransacao();
    EXPECT_FALSE(m_config->PersistirConfiguracoesBanco());
}

TEST_F(ConfiguracoesBanco, NadaComOBancoAntesDeConectado)
{
    // Only the flag changes. The database is still there and the user still has permission, so the
    // refusals below come from the flag alone.
    m_config->SetConectado(false);
    EXPECT_FALSE(m_config->CarregarConfiguracoesBanco());
    EXPECT_FALSE(m_config->PersistirConfiguracoesBanco());
    EXPECT_EQ(m_config->IdBanco(), 0);
    // Ignored while disconnected: no transaction gets a name.
    m_config->IniciarTransacao();
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_TRUE(m_config->ListarUFs().isEmpty());
}

TEST_F(ConfiguracoesBanco, CidadesNaOrdemEmQueSeLe)
{
    // By character codes "Belo Jardim" would come first.
    const QStringList pe = m_config->ListarMunicipios(QStringLiteral("PE"));
    // Must stop the test on failure: indexOf gives -1 for a missing name, and -1 would pass the
    // comparison below.
    ASSERT_TRUE(pe.contains(QStringLiteral("Belém de Maria")));
    // After the common "Bel", é (U+00E9) has a higher code than o (U+006F), yet it is read as an e
    // and so comes first.
    EXPECT_LT(pe.indexOf(QStringLiteral("Belém de Maria")), pe.indexOf(QStringLiteral("Belo Jardim")));
}

TEST_F(ConfiguracoesBanco, EstadosMunicipiosECEPs)
{
    const QStringList ufs = m_config->ListarUFs();
    // The 26 states plus the Federal District.
    ASSERT_EQ(ufs.size(), 27);
    EXPECT_EQ(ufs.first(), QStringLiteral("AC"));
    EXPECT_EQ(ufs.last(), QStringLiteral("TO"));
    const QStringList es = m_config->ListarMunicipios(QStringLiteral("ES"));
    EXPECT_EQ(es.size(), 78);
    EXPECT_TRUE(es.contains(QStringLiteral("Vitória")));
    EXPECT_LT(es.indexOf(QStringLiteral("Vila Velha")), es.indexOf(QStringLiteral("Vitória")));
    // The argument is compared as one whole value and matches no state; joined into the query
    // text, its OR would have matched every row.
    EXPECT_TRUE(m_config->ListarMunicipios(QStringLiteral("X' OR '1'='1")).isEmpty());
    EXPECT_EQ(m_config->CodigoUF(QStringLiteral("ES")), 32);
    // An unknown state gives 0, the same value that stands for "no code".
    EXPECT_EQ(m_config->CodigoUF(QStringLiteral("XX")), 0);
    EXPECT_EQ(m_config->CodigoUFMunicipio(3205309), 32);
    // The state is part of the search because municipalities in different states can share a name.
    EXPECT_EQ(m_config->CodigoMunicipio(QStringLiteral("Vitória"), 32), 3205309);
    EXPECT_EQ(m_config->CodigoMunicipio(QStringLiteral("VITÓRIA"), 32), 0);  // exactly that name
    EXPECT_EQ(m_config->SiglaUF(32), QStringLiteral("ES"));
    EXPECT_EQ(m_config->NomeMunicipio(3205309), QStringLiteral("Vitória"));

    // A code of 0 or less answers at once, without the database.
    m_config->SetConectado(false);
    EXPECT_TRUE(m_config->SiglaUF(0).isEmpty());
    EXPECT_TRUE(m_config->NomeMunicipio(-1).isEmpty());
    m_config->SetConectado(true);

    // No postal-code range known: any code is accepted (it cannot be checked).
    EXPECT_TRUE(m_config->CEPInicial(3205309).isEmpty());
    EXPECT_TRUE(m_config->CEPValidoMunicipio(3205309, QStringLiteral("29.010-000")));

    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET CEPINICIAL = '29000001', CEPFINAL = '29099999' "
                            "WHERE CODIGOMUNICIPIO = 3205309"));
    // The same code gave an empty text before the UPDATE, so the range is read again and not
    // remembered from the first call.
    EXPECT_EQ(m_config->CEPInicial(3205309), QStringLiteral("29000001"));
    EXPECT_EQ(m_config->CEPFinal(3205309), QStringLiteral("29099999"));
    // Punctuation is dropped before comparing, so "29.010-000" counts as 29010000. Both limits
    // belong to the range: 29000001 and 29099999 pass, while 29000000, one below, and 29100000,
    // one above, do not. A mask without digits counts as blank, and blank is accepted.
    struct Caso {
        const char* cep;
        bool valido;
    } casos[] = {{"29.010-000", true}, {"29000001", true}, {"29099999", true}, {"29000000", false},
                 {"29100-000", false}, {"  .   -   ", true}, {"", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(m_config->CEPValidoMunicipio(3205309, QString::fromLatin1(c.cep)), c.valido) << c.cep;
}

// The logic refuses the save itself, whoever calls it: nobody logged in, or a
// user whose profile permits no settings area. Nothing reaches the database.
TEST_F(JanelaTeste, PersistirRecusaUsuarioSemAreaDasConfiguracoes)
{
    m_config->SetRazaoSocialEmitente(QStringLiteral("EMEF INTRUSA"));
    m_config->IniciarTransacao();
    EXPECT_THROW(m_config->PersistirConfiguracoesBanco(), PermissaoNegadaException) << "nobody logged in";
    // A logged user with an empty set of areas, a different case from having no user at all.
    Logar({});
    // Caught by hand instead of with EXPECT_THROW because the text shown to the user is checked
    // too.
    try {
        m_config->PersistirConfiguracoesBanco();
        ADD_FAILURE() << "saved for a user without a settings area";
    } catch (const PermissaoNegadaException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Este usuário não possui permissão para acessar as configurações do sistema."));
    }
    // Ends the transaction opened above before the table is read.
    m_config->CancelarTransacao();
    EXPECT_TRUE(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).isNull());
}

TEST_F(ConfiguracoesBanco, TimbreDosDocumentosLidoDasConfiguracoes)
{
    // Nothing is persisted here: the letterhead is taken from the settings object in memory.
    Preencher();
    m_config->SetCaminhoLogoEstabelecimento(QStringLiteral("/logos/escola.jpg"));
    const TDadosTimbre dados = ImpressaoUtils::DadosTimbre();
    EXPECT_EQ(dados.Formato, m_config->FormatoTimbre());
    EXPECT_EQ(dados.Estabelecimento.Nome, QStringLiteral("EMEF São João D'Ávila"));
    EXPECT_EQ(dados.Estabelecimento.Logo, QStringLiteral("/logos/escola.jpg"));
    EXPECT_EQ(dados.Entidade.Nome, QStringLiteral("Secretaria Municipal de Educação"));
    // Municipality and state come by their codes.
    EXPECT_EQ(ImpressaoUtils::EnderecoEstabelecimento(),
              QStringLiteral("Rua das Acácias, 100 - Centro - Vitória - ES - 29010-000 - (27)33224455 - "
                             "escola@exemplo.org"));
    // Municipality 0, state -1 and the empty postal code are left out together with their
    // separators.
    EXPECT_EQ(ImpressaoUtils::EnderecoEntidade(), QStringLiteral("Av. Principal, 1 - Praia - (27)30001000"));

    TLGConfiguracoes::Liberar();
    // The instance is gone, so the pointer is cleared; the letterhead must cope with no settings
    // object and give blank names.
    m_config = nullptr;
    EXPECT_TRUE(ImpressaoUtils::DadosTimbre().Estabelecimento.Nome.isEmpty());
    m_config = &TLGConfiguracoes::Criar();
}
