// The school registration reached as the secretary reaches it: Escolas in the
// main window, Incluir in its query window, the registration dialog filled
// and saved, the new school in the grid.
#include "ClsDialogos.h"
#include "ControleTeste.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGConfiguracoes.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroEscolas.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

// Runs one registration from start to end and reads the outcome from the dialogs and then from the
// grid's data set. The replies to the dialogs are queued before the click that opens them, the
// second from inside the first, and both write into the one list acoes. Its final order shows
// which dialog opened when: the inclusion, then the alteration with the stored name.
TEST_F(Inicio, EscolasIncluirAbreOCadastroEAGradeMostraANovaEscola)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    TLGConfiguracoes::Instancia()->SetFecharJanelas(true);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    auto* consulta = AbrirConsulta(janela, "ActEscolas", "TUIConsultaEscolas");

    QStringList acoes;
    Responder<TUICadastroEscolas>([&](TUICadastroEscolas* cadastro) {
        cadastro->show();
        acoes << Controle<QLabel>(cadastro, "LblAcao")->text();
        Digitar(cadastro, "EdtNome", QStringLiteral("escola do menu"));
        auto* lixo = Controle<QTreeWidget>(cadastro, "LstDestinacaoLixo");
        // Relies on the list being filled by the time the dialog is shown, as topLevelItem(0) is
        // null in an empty tree.
        lixo->topLevelItem(0)->setCheckState(0, Qt::Checked);
        Digitar(cadastro, "EdtSalasFora", QStringLiteral("2"));
        // Saved, the new school opens again for what needs its code.
        Responder<TUICadastroEscolas>([&](TUICadastroEscolas* alteracao) {
            alteracao->show();
            acoes << Controle<QLabel>(alteracao, "LblAcao")->text();
            acoes << Controle<QLineEdit>(alteracao, "EdtNome")->text();
            Clicar(alteracao, "BtnCancelar");
            return alteracao->result();
        });
        // The reply for the reopened dialog has to be queued before this click, because the save
        // opens it before the click returns.
        Clicar(cadastro, "BtnSalvar");
        return cadastro->result();
    });
    Controle<QAction>(consulta, "ActIncluir")->trigger();
    // The name typed in small letters is expected back in capitals, both here and in the grid
    // below.
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("Inclusão"), QStringLiteral("Alteração"),
                                  QStringLiteral("ESCOLA DO MENU")}))
        << Textos().join(QLatin1Char('|')).toStdString();

    TConjuntoDados* dados = consulta->Grade()->Dados();
    // Asked for before rowCount() is read, so that the loop finds the school wherever it is
    // sorted.
    dados->BuscarTodos();
    QStringList nomes;
    for (int i = 0; i < dados->rowCount(); ++i)
        nomes << dados->Valor(i, QStringLiteral("NOME")).toString();
    EXPECT_TRUE(nomes.contains(QStringLiteral("ESCOLA DO MENU"))) << nomes.join(QLatin1Char('|')).toStdString();
}
