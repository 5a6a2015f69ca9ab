// The access-control data access on a real database made from the schema.
#include "SuporteAcesso.h"

#include "ClsArquivoAcoes.h"
#include "ClsBancoDados.h"
#include "ClsContasUsuariosDAO.h"
#include "ClsControleAcessoDAO.h"
#include "ClsPerfisDAO.h"
#include "ClsSenha.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGPerfis.h"

#include <QAbstractItemModel>

using namespace Acesso;

// The tests use the DAOs the way the program does: an object is filled, saved, and then read back
// as a new object or through a helper that looks at the stored row, so an assertion never checks
// only what is in memory. They rely on the starting state that the first test pins down, which is
// one profile, ADMINISTRADOR, and no accounts. Saves and deletes go through the connection shared
// by TDatabaseAccess, so a failed save is also checked for a transaction left open on it.
class DAOAcesso : public TesteAcesso {};

TEST_F(DAOAcesso, BancoNovoTemOAdministradorComTodaAArvore)
{
    TPerfisDAO dao;
    auto perfis = dao.ListarPerfis();
    ASSERT_EQ(perfis->Quantidade(), 1);
    const TPerfil* administrador = perfis->Item(0);
    EXPECT_EQ(administrador->Nome(), "ADMINISTRADOR");
    EXPECT_FALSE(administrador->PermitirAlterarExcluir()) << "the first account's profile cannot be deleted";

    // Every node of the shipped tree, permitted, in tree order.
    const auto arquivo = TLGPerfis::CarregarArquivoAcoes();
    const auto nos = arquivo->TodosOsNos();
    // An assertion that stops the test, because the loop indexes the profile's entries with the
    // size of the tree.
    ASSERT_EQ(administrador->Acoes()->Quantidade(), int(nos.size()));
    for (int i = 0; i < int(nos.size()); ++i) {
        const TAcaoPerfil* acao = administrador->Acoes()->Item(i);
        EXPECT_EQ(acao->IdAcao(), nos[size_t(i)]->ID) << i;
        EXPECT_EQ(acao->Descricao(), nos[size_t(i)]->Descricao) << i;
        EXPECT_TRUE(acao->Permitido()) << i;
    }
    // A profile without an account is the state in which the login asks for the first account to
    // be registered.
    TContasUsuariosDAO contas;
    EXPECT_FALSE(contas.ExistemContas());
}

TEST_F(DAOAcesso, PerfilSalvoDuasVezesNaoDuplicaEMantemAOrdem)
{
    TPerfil perfil;
    perfil.SetNome("SECRETARIA");
    // ObterAcao creates the entry when the profile does not have it yet, and returns the existing
    // one when it does.
    perfil.Acoes()->ObterAcao("Alunos", "Alunos")->SetPermitido(false);
    perfil.Acoes()->ObterAcao("Alunos", "Incluir")->SetPermitido(true);
    perfil.Acoes()->ObterAcao("Escolas", "Escolas")->SetPermitido(true);
    TPerfisDAO dao;
    dao.PersistirPerfil(perfil);
    ASSERT_GT(perfil.Codigo(), 0) << "the new key is set before the entries are written with it";

    // This finds the entry made above and turns it from false to true, while Turmas is new: three
    // entries plus one gives the four expected below, not five.
    perfil.Acoes()->ObterAcao("Alunos", "Alunos")->SetPermitido(true);
    perfil.Acoes()->ObterAcao("Turmas", "Turmas")->SetPermitido(true);
    // The first of these saves has one changed and one added entry to write; the second has
    // nothing new, and must still leave four rows.
    dao.PersistirPerfil(perfil);
    dao.PersistirPerfil(perfil);

    auto lido = dao.RecuperarPerfil(perfil.Codigo());
    EXPECT_EQ(lido->Nome(), "SECRETARIA");
    EXPECT_TRUE(lido->PermitirAlterarExcluir());
    ASSERT_EQ(lido->Acoes()->Quantidade(), 4) << "saving again updates in place";
    const char* ordem[][2] = {{"Alunos", "Alunos"}, {"Alunos", "Incluir"}, {"Escolas", "Escolas"}, {"Turmas", "Turmas"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lido->Acoes()->Item(i)->IdAcao(), ordem[i][0]);
        EXPECT_EQ(lido->Acoes()->Item(i)->Descricao(), ordem[i][1]);
        EXPECT_TRUE(lido->Acoes()->Item(i)->Permitido());
    }
}

TEST_F(DAOAcesso, PerfilSemEntradasENomesComApostrofo)
{
    TPerfisDAO dao;
    TPerfil perfil;
    perfil.SetNome("D'ÁVILA");
    dao.PersistirPerfil(perfil);
    EXPECT_TRUE(dao.RecuperarPerfil(perfil.Codigo())->Acoes()->Vazia());

    // Its own row does not count; another profile with the name does.
    EXPECT_FALSE(dao.PerfilExistente(perfil));
    // Never saved, so it does not carry the code of the stored row, and that row counts as another
    // profile's.
    TPerfil outro;
    outro.SetNome("D'ÁVILA");
    EXPECT_TRUE(dao.PerfilExistente(outro));
    // The accent matters: the name without it is a different name.
    outro.SetNome("D'AVILA");
    EXPECT_FALSE(dao.PerfilExistente(outro));

    EXPECT_EQ(dao.RecuperarPerfil(9999)->Codigo(), 0) << "a profile object, empty, for an unknown code";
}

TEST_F(DAOAcesso, PerfilQueFalhaNaoGuardaNadaEDevolveOCodigo)
{
    TPerfisDAO dao;
    TPerfil perfil;
    perfil.SetNome("PROFESSOR");
    // An action text longer than its column makes the entries fail after the
    // profile row was written.
    perfil.Acoes()->ObterAcao("Alunos", QString(300, 'x'));
    // The code is set between writing the profile row and writing its entries, so on failure it
    // has to go back to 0; otherwise the object would point to a row that does not exist.
    EXPECT_THROW(dao.PersistirPerfil(perfil), Excecao);
    EXPECT_EQ(perfil.Codigo(), 0) << "no code of a row that was undone";
    EXPECT_EQ(CodigoPerfil("PROFESSOR"), 0);
    // An empty name means that no transaction is open, so the failed save ended its own.
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());
}

TEST_F(DAOAcesso, PerfilEmUsoNaoSeExclui)
{
    const int perfil = CriarPerfil("PROFESSOR", {{"Alunos", "Alunos"}});
    CriarConta("MARIA", "X", perfil);
    TPerfisDAO dao;
    // Caught by hand because the kind of error matters: callers can tell a profile in use from
    // other failures only if the foreign key violation is still recognisable in the exception.
    try {
        dao.ExcluirPerfil(perfil);
        FAIL() << "deleted a profile in use";
    } catch (const Excecao& e) {
        EXPECT_TRUE(TBancoDados::EhViolacaoChaveEstrangeira(e)) << e.Mensagem().toStdString();
    }
    EXPECT_EQ(CodigoPerfil("PROFESSOR"), perfil);

    // This profile has an entry of its own but no account, which shows that only accounts block
    // the deletion, not the profile's own entries.
    const int livre = CriarPerfil("LIVRE", {{"Alunos", "Alunos"}});
    dao.ExcluirPerfil(livre);
    EXPECT_EQ(CodigoPerfil("LIVRE"), 0);
}

TEST_F(DAOAcesso, ContaLidaPorLoginComPerfilEPermissoes)
{
    const int perfil = CriarPerfil("PROFESSOR", {{"Turmas", "Turmas"}, {"Turmas", "Aulas dadas"}});
    // The false makes the account inactive. The lookup by login still returns it, which lets the
    // login window answer that the account is inactive instead of that the login is invalid.
    const int codigo = CriarConta("O'NEIL", "X", perfil, false, "JOÃO O'NEIL");
    TContasUsuariosDAO dao;
    EXPECT_TRUE(dao.ExistemContas());
    EXPECT_EQ(dao.RecuperarContaUsuarioPorLogin("NINGUEM"), nullptr);
    EXPECT_EQ(dao.RecuperarContaUsuarioPorLogin("o'neil"), nullptr) << "exact value";
    auto conta = dao.RecuperarContaUsuarioPorLogin("O'NEIL");
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(conta->Codigo(), codigo);
    EXPECT_EQ(conta->NomeUsuario(), U8("JOÃO O'NEIL"));
    EXPECT_EQ(conta->DataCadastro(), TData(2024, 3, 1));
    EXPECT_FALSE(conta->ContaAtiva());
    // A loaded account starts with this flag off, so saving it again leaves the stored password
    // alone.
    EXPECT_FALSE(conta->AlterarSenha());
    EXPECT_TRUE(conta->Senha().startsWith("pbkdf2-sha256$"));
    ASSERT_NE(conta->Perfil(), nullptr);
    EXPECT_EQ(conta->Perfil()->Nome(), "PROFESSOR");
    EXPECT_EQ(conta->Perfil()->Acoes()->Quantidade(), 2);

    // The same login under another code exists; under its own, it does not.
    TContaUsuario outra;
    outra.SetLogin("O'NEIL");
    EXPECT_TRUE(dao.LoginExistente(outra));
    EXPECT_FALSE(dao.LoginExistente(*conta));
    EXPECT_EQ(dao.ListarContasUsuario()->Quantidade(), 1);
    // An unknown account gives a null pointer, whereas an unknown profile gives an empty object
    // with code 0; callers must check each in its own way.
    EXPECT_EQ(dao.RecuperarContaUsuario(codigo + 100), nullptr);
}

TEST_F(DAOAcesso, SenhaSoEGravadaQuandoDefinida)
{
    const int perfil = CodigoPerfil("ADMINISTRADOR");
    CriarConta("ANA", "ANTIGA", perfil);
    const QString armazenada = SenhaArmazenada("ANA");
    TContasUsuariosDAO dao;
    auto conta = dao.RecuperarContaUsuarioPorLogin("ANA");
    conta->SetNomeUsuario("ANA MARIA");
    // Setting the digest is not enough: without SetAlterarSenha(true) the save writes the new name
    // and skips the password, so the stored digest stays equal to the one read before.
    conta->SetSenha(Senha::Gerar("NOVA"));
    dao.PersistirContaUsuario(*conta);
    EXPECT_EQ(SenhaArmazenada("ANA"), armazenada);
    EXPECT_EQ(dao.RecuperarContaUsuarioPorLogin("ANA")->NomeUsuario(), "ANA MARIA");

    conta->SetAlterarSenha(true);
    dao.PersistirContaUsuario(*conta);
    EXPECT_TRUE(Senha::Conferir("NOVA", SenhaArmazenada("ANA")));
}

TEST_F(DAOAcesso, ContaSemPerfilFalhaSemGravarNada)
{
    TContaUsuario conta;
    conta.SetNomeUsuario("SEM PERFIL");
    conta.SetLogin("SEMPERFIL");
    conta.SetDataCadastro(TData(2024, 1, 2));
    TContasUsuariosDAO dao;
    EXPECT_THROW(dao.PersistirContaUsuario(conta), Excecao);
    // The code stays 0, as with a profile that fails to save, so the object does not pass for a
    // stored account.
    EXPECT_EQ(conta.Codigo(), 0);
    EXPECT_EQ(QuantidadeContas(), 0);
}

TEST_F(DAOAcesso, GravarContaAvisaQuemOuveUSUARIOS)
{
    TDataAccess acesso;
    QAbstractItemModel* modelo = acesso.CriaOrigemDados(0, "USUARIOS", "LOGIN", QString(),
                                                        "SELECT LOGIN FROM TABCONTASUSUARIOS");
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->rowCount(), 0);
    CriarConta("BETO", "X", CodigoPerfil("ADMINISTRADOR"));
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    // The model is refreshed by an event and not by the save itself, so the test waits for the row
    // count to go from 0 to 1 instead of comparing at once.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return modelo->rowCount() == 1; }));
}
