// The students from the running program, as a secretary works: the side
// menu's "Alunos" opens the student query window; "Incluir" there opens the
// registration window, "Salvar" saves, and the new student shows in the grid.
#include "SuportePrincipal.h"

#include "ClsConjuntoDados.h"
#include "NxqGradeConsulta.h"
#include "UntLGAlunos.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

// Names in the grid's current rows, or an empty list while the grid has no dataset. The test calls
// it repeatedly while waiting, so that state counts as "not there yet" and not as a failure.
QStringList Nomes(TGradeConsulta* grade)
{
    QStringList nomes;
    TConjuntoDados* dados = grade->Dados();
    if (!dados)
        return nomes;
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        nomes << dados->Valor(i, QStringLiteral("NOME")).toString();
    return nomes;
}

}  // namespace

TEST_F(Inicio, AlunoIncluidoPelaConsultaDoMenuAparecenaGrade)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);

    Controle<QAction>(principal->JanelaPrincipal(), "ActAlunos")->trigger();
    QMdiSubWindow* moldura = principal->JanelaPrincipal()->Area()->activeSubWindow();
    ASSERT_NE(moldura, nullptr);
    QWidget* consulta = moldura->widget();
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->objectName(), QStringLiteral("TUIConsultaAlunos"));
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAlunos");
    EXPECT_EQ(Controle<QComboBox>(consulta, "CboVisoes")->currentText(), QStringLiteral("PADRÃO"));

    // Neither Rejected (0) nor Accepted (1): if the registration window never opens, the value
    // stays -1 and the check below fails.
    int cadastro = -1;
    // Queued before "Incluir" is triggered, because the window is answered while that trigger
    // runs. Capturing by reference is enough, since the locals outlive the trigger.
    Dialogos::EnfileirarAcao([&](QWidget* janela) {
        EXPECT_EQ(janela->objectName(), QStringLiteral("TUICadastroAlunos"));
        janela->show();
        QApplication::processEvents();
        Controle<QLineEdit>(janela, "EdtNome")->setText(QStringLiteral("LUCAS DO MENU"));
        Controle<QLineEdit>(janela, "MskDataNascimento")->setText(QStringLiteral("07/08/2016"));
        Controle<QRadioButton>(janela, "RbtAlunoNaoPossuiDocumento")->click();
        Clicar(janela, "BtnSalvar");
        // The result is read while the window still exists, then handed back as the answer to the
        // dialog.
        cadastro = qobject_cast<QDialog*>(janela)->result();
        return cadastro;
    });
    Controle<QAction>(consulta, "ActIncluir")->trigger();

    EXPECT_EQ(cadastro, int(QDialog::Accepted)) << Mensagens().join(" | ").toStdString();
    // An answer left in the queue would mean that the registration window never asked for it.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    // The grid may show the new row some time after the save, so the names are read again until
    // the student appears or the wait runs out.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Nomes(grade).contains(QStringLiteral("LUCAS DO MENU")); }))
        << Nomes(grade).join(", ").toStdString();
    // Read over another connection, so the row must be committed. The database had no students
    // before, hence exactly 1.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABALUNO")).toInt(), 1);
}
