// The census export as a secretary opens it from the main window: the side
// menu's "Geração do arquivo do censo inicial" shows the export window on
// the database's only school, and once it closes nothing of the module is
// left behind; "Geração do arquivo do censo final" opens the same window
// for the schools in activity; "Importação dos dados do censo" opens the
// import window, whose logic object stays until another module opens.
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntLGImportacaoCenso.h"
#include "UntUIExportacaoCenso.h"
#include "UntUIImportacaoCenso.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

// The school is inserted with SITUACAO 2 and must still fill the school field here, while the
// final census test expects a school with the same value to be left out. Together the two tests
// fix the difference between the exports.
TEST_F(Inicio, CensoInicialDaJanelaPrincipalAbreAJanelaDeExportacao)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) "
                                                           "VALUES ('ESCOLA CENTRAL', 2)"));
    auto* botao = Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoInicial");
    EXPECT_TRUE(botao->isEnabled());
    // The final export and the import are checked here only for being enabled; the tests that
    // follow open them.
    EXPECT_TRUE(Controle<QAction>(JanelaPrincipal(), "ActExportacaoCensoFinal")->isEnabled());
    EXPECT_TRUE(Controle<QAction>(JanelaPrincipal(), "ActImportacaoCenso")->isEnabled());

    // Set inside the handler, so a click that opens no window fails at the check after it instead
    // of passing with none of the inner expectations run.
    bool vista = false;
    // The handler has to be in place before the click: the checks right after click() expect the
    // window to have been opened, inspected and cancelled by then.
    NaJanela<TUIExportacaoCenso>([&](TUIExportacaoCenso* janela) {
        vista = true;
        EXPECT_EQ(janela->windowTitle(), "Censo escolar");
        EXPECT_EQ(Controle<QLabel>(janela, "LblNomeModulo")->text(), U8("Geração do arquivo do censo inicial"));
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEscola")->text(), "ESCOLA CENTRAL");
        EXPECT_NE(TLGExportacaoCenso::Instancia(), nullptr);
        EXPECT_NE(TLGExportacaoCensoInicial::Instancia(), nullptr);
        Clicar(janela, "BtnCancelar");
    });
    botao->click();
    EXPECT_TRUE(vista);
    EXPECT_EQ(TLGExportacaoCenso::Instancia(), nullptr) << "the coordinator goes with its window";
    EXPECT_EQ(TLGExportacaoCensoInicial::Instancia(), nullptr);
}

TEST_F(Inicio, CensoFinalDaJanelaPrincipalAbreAJanelaSoComEscolasEmAtividade)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) "
                                                           "VALUES ('ESCOLA PARALISADA', 2)"));
    // Opens and cancels the final census window once, expecting the given text in the school
    // field. It is called twice on the same main window, so the second call also shows that the
    // window takes up a school added since the first.
    const auto abrir = [&](const QString& escolaEsperada) {
        bool vista = false;
        NaJanela<TUIExportacaoCenso>([&](TUIExportacaoCenso* janela) {
            vista = true;
            EXPECT_EQ(Controle<QLabel>(janela, "LblNomeModulo")->text(), U8("Geração do arquivo do censo final"));
            EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEscola")->text(), escolaEsperada);
            EXPECT_NE(TLGExportacaoCensoFinal::Instancia(), nullptr);
            Clicar(janela, "BtnCancelar");
        });
        Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoFinal")->click();
        EXPECT_TRUE(vista);
        EXPECT_EQ(TLGExportacaoCensoFinal::Instancia(), nullptr) << "the exporter goes with the window";
    };
    // A paralysed school is not offered for the final census.
    abrir(U8("(SELECIONE UMA ESCOLA CLICANDO NO BOTÃO AO LADO)"));
    // With SITUACAO 1 beside the paralysed school's 2 there is exactly one candidate, so the field
    // names it at once instead of asking for a choice.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) "
                                                           "VALUES ('ESCOLA ATIVA', 1)"));
    abrir(QStringLiteral("ESCOLA ATIVA"));
}

TEST_F(Inicio, ImportacaoDoCensoDaJanelaPrincipalAbreAJanelaDeImportacao)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    auto* botao = Controle<QToolButton>(JanelaPrincipal(), "BtnImportacaoCenso");
    // A disabled QToolButton ignores click(), so the test stops here rather than run on into
    // failures that would hide the cause.
    ASSERT_TRUE(botao->isEnabled());

    bool vista = false;
    NaJanela<TUIImportacaoCenso>([&](TUIImportacaoCenso* janela) {
        vista = true;
        EXPECT_EQ(janela->windowTitle(), "Censo escolar");
        EXPECT_EQ(Controle<QLabel>(janela, "LblNomeModulo")->text(), U8("Importação dos dados do censo escolar"));
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtLocalizacaoArquivoCenso")->text(), QString());
        // Only the lookup by type and object name matters in this line and the next; the returned
        // pointers are not used.
        Controle<QToolButton>(janela, "BtnLocalizarArquivoCenso");
        Controle<QTreeWidget>(janela, "LstEscolas");
        Clicar(janela, "BtnCancelar");
    });
    botao->click();
    EXPECT_TRUE(vista);
    EXPECT_NE(TLGImportacaoCenso::Instancia(), nullptr) << "kept until another module opens";
    // The export window is opened just to make the main window change modules, so its handler
    // cancels at once and lets click() return.
    NaJanela<TUIExportacaoCenso>([](TUIExportacaoCenso* janela) { Clicar(janela, "BtnCancelar"); });
    Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoInicial")->click();
    EXPECT_EQ(TLGImportacaoCenso::Instancia(), nullptr) << "another module frees it";
}
