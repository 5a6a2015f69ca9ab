// The census export as a secretary opens it from the main window: the side
// menu's "Geração do arquivo do censo inicial" shows the export window on
// the database's only school, and once it closes nothing of the module is
// left behind; "Geração do arquivo do censo final" opens the same window
// for the schools in activity; the import is not offered yet.
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntUIExportacaoCenso.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TEST_F(Inicio, CensoInicialDaJanelaPrincipalAbreAJanelaDeExportacao)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) "
                                                           "VALUES ('ESCOLA CENTRAL', 2)"));
    auto* botao = Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoInicial");
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(Controle<QAction>(JanelaPrincipal(), "ActExportacaoCensoFinal")->isEnabled());
    EXPECT_FALSE(Controle<QAction>(JanelaPrincipal(), "ActImportacaoCenso")->isEnabled());

    bool vista = false;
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
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) "
                                                           "VALUES ('ESCOLA ATIVA', 1)"));
    abrir(QStringLiteral("ESCOLA ATIVA"));
}
