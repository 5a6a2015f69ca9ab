// A student registered from the running program, as a secretary does it:
// the side menu's "Alunos", the search's "Incluir", the registration window,
// "Salvar", and the new student found by the same search.
#include "SuportePrincipal.h"

#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

TEST_F(Inicio, AlunoIncluidoPeloMenuEEncontradoNaBusca)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);

    int cadastro = -1;
    int encontrados = -1;
    Dialogos::EnfileirarAcao([&](QWidget* busca) {
        EXPECT_EQ(busca->objectName(), QStringLiteral("TUILocalizarAlunos"));
        Dialogos::EnfileirarAcao([&](QWidget* janela) {
            EXPECT_EQ(janela->objectName(), QStringLiteral("TUICadastroAlunos"));
            janela->show();
            QApplication::processEvents();
            Controle<QLineEdit>(janela, "EdtNome")->setText(QStringLiteral("LUCAS DO MENU"));
            Controle<QLineEdit>(janela, "MskDataNascimento")->setText(QStringLiteral("07/08/2016"));
            Controle<QRadioButton>(janela, "RbtAlunoNaoPossuiDocumento")->click();
            Clicar(janela, "BtnSalvar");
            cadastro = qobject_cast<QDialog*>(janela)->result();
            return cadastro;
        });
        Clicar(busca, "BtnIncluir");
        QTest::keyClicks(Controle<QLineEdit>(busca, "EdtParametrosLocalizar"), QStringLiteral("lucas"));
        encontrados = Controle<QTableView>(busca, "DbgLocalizaAluno")->model()->rowCount();
        return int(QDialog::Rejected);
    });
    Controle<QAction>(principal->JanelaPrincipal(), "ActAlunos")->trigger();

    EXPECT_EQ(cadastro, int(QDialog::Accepted)) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(encontrados, 1);
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}
