// The batch windows of the students as a secretary reaches them from the
// main window: the side menu's "Turmas" opens the class query window, whose
// "Remanejar alunos" opens the relocation window over the chosen class. The
// enrolment and pre-enrolment windows (opened by the student logic) and the
// relocation window fit the smallest screen.
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "ClsTurmaRegular.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGAlunos.h"
#include "UntLGPrincipal.h"
#include "UntLGTurmas.h"
#include "UntUIConsultaTurmas.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIPreMatriculaAlunos.h"
#include "UntUIPrincipal.h"
#include "UntUIRemanejaAlunos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

namespace {

// Builds candidates 1 and 2 in memory, without inserting them into the database. The names are
// long, to fill the windows being measured. Each call makes a new list, since the caller hands its
// ownership on to the window's logic.
std::unique_ptr<TListaAlunosMatricula> DoisCandidatos()
{
    auto lista = std::make_unique<TListaAlunosMatricula>();
    for (int i = 1; i <= 2; ++i) {
        auto candidato = std::make_unique<TAlunoMatricula>();
        candidato->SetCodigoAluno(i);
        candidato->SetNome(QStringLiteral("MARIA EDUARDA DOS SANTOS OLIVEIRA %1").arg(i));
        candidato->SetDataNascimento(QStringLiteral("10/03/2015"));
        lista->Adiciona(std::move(candidato));
    }
    return lista;
}

}  // namespace

// Two parts share one list of problems: first the relocation window opened from the class query
// window, then the enrolment and pre-enrolment windows opened straight from the student logic.
TEST_F(Inicio, RemanejamentoAbrePelaConsultaDeTurmasECabeNaTela)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    for (const char* sql : {
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA CENTRAL')",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO) VALUES (1, '2026', "
             "'CALENDÁRIO', 'BIMESTRAL')",
             "INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1, 'FUNDAMENTAL', 1)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, '1º ANO', 1)",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (1, 1, 1, '1º A')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (2, 1, 1, '1º B')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, MATRICULADO, SITUACAO, RESULTADOFINAL) VALUES "
             "(1, 'JOANA', 1, 'SIM', 'EM ABERTO', 'CURSANDO')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) VALUES "
             "(1, 1, 1, 'MATRICULADO', '2026-02-10')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));

    // As the program installs them at start.
    IconesBotoes::Instalar();
    TUIPrincipal* principal = JanelaPrincipal();
    principal->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
    Controle<QAction>(principal, "ActTurmas")->trigger();
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    TConjuntoDados* dados = consulta->Grade()->Dados();
    // Both seeded classes have to be loaded before the row of '1º A' is looked up.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return dados->rowCount() == 2; }));
    // The row is found by the class name, not by position, so the test does not depend on the
    // order of the grid.
    consulta->Grade()->setCurrentIndex(
        consulta->Grade()->Modelo()->index(dados->Localizar(4, QStringLiteral("1º A"), 100), 1));

    // Gathers the layout problems of each measured window and is checked once at the end, so one
    // run reports them all.
    QStringList problemas;
    bool aberta = false;
    Responder<TUIRemanejaAlunos>([&](TUIRemanejaAlunos* janela) {
        janela->show();
        QApplication::processEvents();
        aberta = true;
        // JOANA is the one student enrolled in '1º A'.
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LstAlunos")->topLevelItemCount(), 1);
        // findText() gives -1 for a missing text, so 0 proves both that '1º B' is offered and that
        // the chosen class does not stand before it.
        EXPECT_EQ(Controle<QComboBox>(janela, "CboTurmaRemanejada")->findText(QStringLiteral("1º B")), 0);
        problemas << Tela::ProblemasDialogo(janela, QRect(0, 0, Tela::kLargura, Tela::kAltura));
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    Controle<QAction>(consulta, "ActRemanejarAlunos")->trigger();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);

    // The student logic's batch windows, as it opens them, on the same screen.
    const bool criou = !TLGAlunos::Instancia();
    TLGAlunos* alunos = TLGAlunos::Criar();
    // Each pass queues its own handler and hands over a fresh list, because the previous one was
    // moved into the call.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        Responder<TUIMatriculaAlunos>([&](TUIMatriculaAlunos* janela) {
            janela->show();
            QApplication::processEvents();
            problemas << Tela::ProblemasDialogo(janela, QRect(0, 0, Tela::kLargura, Tela::kAltura));
            // The cast gives the lambda the int result the handler returns; a rejected window
            // makes AbrirMatricula return false, as expected below.
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(alunos->AbrirMatricula(DoisCandidatos(), tipo));
    }
    Responder<TUIPreMatriculaAlunos>([&](TUIPreMatriculaAlunos* janela) {
        janela->show();
        QApplication::processEvents();
        problemas << Tela::ProblemasDialogo(janela, QRect(0, 0, Tela::kLargura, Tela::kAltura));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(alunos->AbrirPreMatricula(DoisCandidatos()));
    if (criou)
        TLGAlunos::Liberar();
    // No answer left over means that each handler was used, so the enrolment and pre-enrolment
    // windows really opened; they set no flag of their own.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}
