/*
 * Prepares and clears the access-control state around each database test and gives the tests their
 * profiles, accounts and logins. Profiles and accounts are saved through the DAOs rather than the
 * logic classes, so they can be made before anyone is logged in. A login is answered in advance:
 * ResponderLogin queues what will be typed, then TLGControleAcesso::Create meets that answer. The
 * control is one shared object, so a test that changes user destroys it before the next login.
 */
#include "SuporteAcesso.h"

#include "ClsContasUsuariosDAO.h"
#include "ClsPerfisDAO.h"
#include "ClsSenha.h"
#include "UntLGControleAcesso.h"
#include "UntUIControleAcesso.h"

void TesteAcesso::SetUp()
{
    TesteComBanco::SetUp();
    Senha::SetIteracoes(1000);
}

void TesteAcesso::TearDown()
{
    TLGControleAcesso::Destruir();
    // A test may have installed a callback that refers to its own local variables; left in place,
    // it could run after they are gone.
    TLGControleAcesso::SetAoAtualizarUsuario({});
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    TesteComBanco::TearDown();
}

void TesteAdministrador::SetUp()
{
    TesteAcesso::SetUp();
    // A fatal failure in SetUp keeps the test body from running without a logged user.
    ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
    // Drops the login window from the record, so a test sees only what it opens itself.
    Dialogos::LimparExibidos();
}

namespace Acesso {

int CriarPerfil(const QString& nome, const TPares& permitidas)
{
    TPerfil perfil;
    perfil.SetNome(nome);
    for (const auto& [id, descricao] : permitidas)
        perfil.Acoes()->ObterAcao(id, descricao)->SetPermitido(true);
    TPerfisDAO dao;
    dao.PersistirPerfil(perfil);
    return perfil.Codigo();
}

int CodigoPerfil(const QString& nome)
{
    return Valor(QStringLiteral("SELECT CODIGO FROM TABPERFIS WHERE NOME = :NOME"), {{QStringLiteral("NOME"), nome}})
        .toInt();
}

int CriarConta(const QString& login, const QString& senha, int codigoPerfil, bool ativa, const QString& nome)
{
    TContaUsuario conta;
    // Without a name, login BIA becomes "USUÁRIO BIA", the text that log expectations spell out.
    conta.SetNomeUsuario(nome.isEmpty() ? QStringLiteral("USUÁRIO ") + login : nome);
    conta.SetLogin(login);
    conta.SetDataCadastro(TData(2024, 3, 1));
    conta.SetContaAtiva(ativa);
    conta.SetSenha(Senha::Gerar(senha));
    conta.SetAlterarSenha(true);
    TPerfisDAO perfis;
    conta.SetPerfil(perfis.RecuperarPerfil(codigoPerfil));
    TContasUsuariosDAO dao;
    dao.PersistirContaUsuario(conta);
    return conta.Codigo();
}

void GravarSenhaArmazenada(const QString& login, const QString& armazenada)
{
    Executar(QStringLiteral("UPDATE TABCONTASUSUARIOS SET SENHA = :S WHERE LOGIN = :L"),
             {{QStringLiteral("S"), armazenada}, {QStringLiteral("L"), login}});
}

QString SenhaArmazenada(const QString& login)
{
    return Valor(QStringLiteral("SELECT SENHA FROM TABCONTASUSUARIOS WHERE LOGIN = :L"), {{QStringLiteral("L"), login}})
        .toString();
}

int QuantidadeContas()
{
    return Quantidade(QStringLiteral("TABCONTASUSUARIOS"));
}

void ResponderLogin(const QString& login, const QString& senha)
{
    // Captured by value, because the window opens after this function has returned.
    Responder<TUIControleAcesso>([login, senha](TUIControleAcesso* janela) {
        Digitar(janela, "EdtLogin", login);
        Digitar(janela, "EdtSenha", senha);
        Clicar(janela, "BbtnOk");
        return janela->result();
    });
}

TLGControleAcesso* Logar(const QString& login, const QString& senha)
{
    ResponderLogin(login, senha);
    TLGControleAcesso* controle = nullptr;
    // If Create throws, the pointer stays null and the caller receives null.
    EXPECT_NO_THROW(controle = TLGControleAcesso::Create());
    EXPECT_NE(controle, nullptr);
    return controle;
}

TLGControleAcesso* LogarAdministrador()
{
    CriarConta(QStringLiteral("ADMIN"), QStringLiteral("SENHA"), CodigoPerfil(QStringLiteral("ADMINISTRADOR")), true,
               QStringLiteral("ADMINISTRADOR DO SISTEMA"));
    return Logar(QStringLiteral("ADMIN"), QStringLiteral("SENHA"));
}

QStringList Janelas()
{
    QStringList nomes;
    for (const auto& exibido : Dialogos::Exibidos())
        if (exibido.Tipo != QLatin1String("mensagem"))
            nomes.append(exibido.Tipo);
    return nomes;
}

}
