/*
 * Prepares the settings logic around a test database and drives its windows through answers given
 * in advance. SetUp comes first, because it creates the object behind m_config that the other
 * methods use. A handler is queued with Responder, and the call that opens the window then runs
 * it. A test that needs a profile's permissions calls Logar before it opens the settings with
 * Abrir.
 */
#include "JanelaTeste.h"

#include "ClsAplicacao.h"
#include "ClsSenha.h"
#include "EnumModuloConfiguracoes.h"
#include "GradesTeste.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntUIControleAcesso.h"

#include <QApplication>

void JanelaTeste::SetUp()
{
    TesteComBanco::SetUp();
    // The database is built from the program folder's scripts first.
    m_pasta = std::make_unique<TPastaTeste>();
    Senha::SetIteracoes(1000);
    GradesTeste::Registrar();
    m_config = &TLGConfiguracoes::Criar();
    m_config->SetConectado(true);
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
}

void JanelaTeste::TearDown()
{
    // Checked before the cleanup, so a leftover answer is reported by the test that queued it.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    TLGConfiguracoes::Liberar();
    TLGControleAcesso::Destruir();
    RegistroConsultas::Limpar();
    // Destroying the folder object puts the earlier program folder back before the base class
    // takes down its own part.
    m_pasta.reset();
    TesteComBanco::TearDown();
}

QStringList JanelaTeste::TodasAreas()
{
    return EnModuloConfiguracoes::Lista();
}

// The areas become rows with the key "Configurações" and the extra actions follow as given. ORDEM
// counts from 1 across both: two areas and one action get 1, 2 and 3.
void JanelaTeste::Logar(const QStringList& areas, const QList<QPair<QString, QString>>& acoes)
{
    Executar(QStringLiteral("INSERT INTO TABPERFIS (NOME) VALUES ('PERFIL DE TESTE')"));
    const int perfil = Valor(QStringLiteral("SELECT CODIGO FROM TABPERFIS WHERE NOME = 'PERFIL DE TESTE'")).toInt();
    int ordem = 0;
    QList<QPair<QString, QString>> permitidas;
    for (const QString& area : areas)
        permitidas << qMakePair(QStringLiteral("Configurações"), area);
    permitidas << acoes;
    for (const auto& [id, descricao] : permitidas)
        Executar(QStringLiteral("INSERT INTO TABACOESPERFIL (CODIGOPERFIL, IDACAO, DESCRICAOACAO, PERMITIDO, ORDEM) "
                                "VALUES (:PERFIL, :ID, :DESCRICAO, 'SIM', :ORDEM)"),
                 {{QStringLiteral("PERFIL"), perfil},
                  {QStringLiteral("ID"), id},
                  {QStringLiteral("DESCRICAO"), descricao},
                  {QStringLiteral("ORDEM"), ++ordem}});
    Executar(QStringLiteral("INSERT INTO TABCONTASUSUARIOS (NOMEUSUARIO, DATACADASTRO, LOGIN, SENHA, CONTAATIVA, "
                            "CODIGOPERFIL) VALUES ('USUÁRIO DE TESTE', CURRENT_DATE, 'TESTE', :SENHA, 'SIM', :PERFIL)"),
             {{QStringLiteral("SENHA"), Senha::Gerar(QStringLiteral("SENHA"))}, {QStringLiteral("PERFIL"), perfil}});

    // Queued before Create, which opens the login window. The password typed here is the plain
    // text whose generated form was stored with the account.
    Responder<TUIControleAcesso>([](TUIControleAcesso* login) {
        Controle<QLineEdit>(login, "EdtLogin")->setText(QStringLiteral("TESTE"));
        Controle<QLineEdit>(login, "EdtSenha")->setText(QStringLiteral("SENHA"));
        Controle<QAbstractButton>(login, "BbtnOk")->click();
        return login->result();
    });
    ASSERT_NO_THROW(TLGControleAcesso::Create());
    // What the login displayed is dropped, so a test's own message checks start from nothing.
    Dialogos::LimparExibidos();
}

void JanelaTeste::GravarEstabelecimentoCompleto()
{
    Executar(QStringLiteral("UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'EMEF MODELO', "
                            "CODIGOUFEMITENTE = 32, CODIGOMUNICIPIOEMITENTE = 3205309, "
                            "ANOBASECENSOINICIAL = 2024, DATAREFERENCIACENSOINICIAL = '2024-05-29', "
                            "ANOBASECENSOFINAL = 2024, DATAREFERENCIACENSOFINAL = '2024-11-30'"));
    // The UPDATE goes straight to the table, so the settings object would keep the values loaded
    // in SetUp without this second read.
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
}

int JanelaTeste::Abrir(const std::function<int(TUIConfiguracoes*)>& acao)
{
    // Stays -1 when the window never opens and `acao` does not run, which tells that case from a
    // dialog result.
    int resposta = -1;
    Responder<TUIConfiguracoes>([&](TUIConfiguracoes* configuracoes) {
        // Shown and its pending events handled first, so the action finds a visible window.
        configuracoes->show();
        QApplication::processEvents();
        resposta = acao(configuracoes);
        return resposta;
    });
    m_config->ExibirConfiguracoes();
    return resposta;
}

int JanelaTeste::Ok(TUIConfiguracoes* janela)
{
    Controle<QAbstractButton>(janela, "BtnOk")->click();
    // Events that the click left pending are handled before the result is read.
    QApplication::processEvents();
    return janela->result();
}
