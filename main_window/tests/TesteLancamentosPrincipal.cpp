// The grade windows reached from the running program: the class query
// window's "Lançar notas" opens the class grade window; a student's
// registration window, altered from the student query window, opens his
// grades, and a discipline of a series by concept opens its descriptive
// assessment. No logical name is held once
// each closes. Each window fits the main area of a 1366×768 screen.
#include "SuportePrincipal.h"
#include "SuporteTela.h"

#include "ClsAjusteConteudo.h"
#include "ClsIconesBotoes.h"

#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "UntDatabaseAccess.h"
#include "UntLGPrincipal.h"
#include "UntLGTurmas.h"
#include "UntUICadastroConceitos.h"
#include "UntUICadastroNotas.h"
#include "UntUICadastroNotasTurma.h"
#include "UntUIConsultaTurmas.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// Seeds one class ready for grades: series 1, assessed by 'CONCEITO', with one 'NORMAL' period,
// one discipline holding one subdiscipline, class 1, and student 1 enrolled in it. The statements
// refer to course 1 and school 1 but insert neither, so SemearEscolaCurso has to run before them.
void Preparar(const QString& banco)
{
    SemearEscolaCurso(banco, {.Avaliacao = true});
    // Rows go in from parent to child: the series before its period and discipline, the class
    // before its student, and last the enrolment, which names both.
    for (const char* sql : {
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM, MODULO, AULASDIA, AVALIACAO, "
             "FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (1, 1, '1º ANO', 1, 'II', 4, 'CONCEITO', '', "
             "'MAIOR_ENTRE_MEDIA_RECUPERACOES')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO) VALUES (1, 1, "
             "'1º BIMESTRE', 'NORMAL', 'CONCEITO')",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (1, 1, "
             "'PORTUGUÊS', 'PRINCIPAL', 1)",
             "INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME) VALUES (1, 1, 'LEITURA')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOSERIE, CODIGOESCOLA, NOME, TURNO) VALUES (1, 1, 1, '1º A', "
             "'MATUTINO')",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (1, 1)",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (1, 'LUCAS DAS NOTAS', "
             "'2016-08-07', 1, 'CURSANDO', 'EM ABERTO', 'NÃO', 'NÃO', 0)",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) VALUES (1, 1, 1, "
             "'MATRICULADO')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

// The main window on the smallest screen, as the program starts it; the
// space its document area gives a window.
QRect AreaPrincipal()
{
    // Both are installed before show() and before the tests open the windows they measure, so the
    // sizes include the effect of the icons and the adjustments.
    IconesBotoes::Instalar();
    AjusteConteudo::Instalar();
    TUIPrincipal* janela = JanelaPrincipal();
    // A maximized state is cleared first, because the geometry set next is that of a normal
    // window.
    janela->setWindowState(Qt::WindowNoState);
    janela->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
    janela->show();
    // The resize and layout events are handled here; read before them, the viewport could still
    // have its earlier size.
    QApplication::processEvents();
    return janela->Area()->viewport()->rect();
}

// Checks both the current name and the nested count, so a level left open by a closed window shows
// even when the name is empty.
bool NenhumaTransacao()
{
    return TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty() &&
           TDatabaseAccess::Instancia()->QuantidadeAninhadas() == 0;
}

}  // namespace

// The checks on the grade window run in the handler given to NaJanela, while trigger() is still at
// work; what follows trigger() sees the state after the window closed.
TEST_F(Inicio, NotasDaTurmaPelaConsultaDeTurmas)
{
    const QString banco = NovoBanco();
    Preparar(banco);
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    const QRect area = AreaPrincipal();
    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    // Waits for the rows, since on an empty grid the index set below would be invalid and no class
    // would be current.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return consulta->Grade()->Modelo()->rowCount() > 0; }));
    consulta->Grade()->setCurrentIndex(consulta->Grade()->Modelo()->index(0, 1));
    // If the window never opens, the expectations in the handler don't run and could not fail;
    // this flag turns that case into a failure.
    bool aberta = false;
    NaJanela<TUICadastroNotasTurma>([&](TUICadastroNotasTurma* j) {
        aberta = true;
        EXPECT_EQ(Tela::ProblemasDialogo(j, area), QStringList());
        // While the window is open the transaction carries its name; the check after trigger()
        // shows it was released.
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("NOTASTURMA"));
        EXPECT_EQ(Controle<QTableWidget>(j, "SgrdNotas")->item(0, TUICadastroNotasTurma::ColAluno)->text(),
                  QStringLiteral("LUCAS DAS NOTAS"));
        Clicar(j, "BtnFechar");
    });
    Controle<QAction>(consulta, "ActLancarNotas")->trigger();
    EXPECT_TRUE(aberta) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(NenhumaTransacao()) << TDatabaseAccess::Instancia()->TransacaoAtual().toStdString();
}

// Three windows open one inside the other: registration, grades, descriptive assessment. Each
// handler is put in place just before the click or signal that opens its window, and the windows
// are cancelled from the innermost outwards.
TEST_F(Inicio, NotasEAvaliacaoDescritivaPeloCadastroDoAluno)
{
    const QString banco = NovoBanco();
    Preparar(banco);
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    const QRect area = AreaPrincipal();
    Controle<QAction>(JanelaPrincipal(), "ActAlunos")->trigger();
    QMdiSubWindow* moldura = JanelaPrincipal()->Area()->activeSubWindow();
    ASSERT_NE(moldura, nullptr);
    QWidget* consulta = moldura->widget();
    ASSERT_EQ(consulta->objectName(), QStringLiteral("TUIConsultaAlunos"));
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAlunos");
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 1; }));
    grade->setCurrentIndex(grade->Modelo()->index(0, 1));
    // Holds the object names in order of opening, so a missing, extra or misplaced window fails
    // the comparison at the end.
    QStringList abertas;
    Dialogos::EnfileirarAcao([&](QWidget* cadastro) {
        abertas << cadastro->objectName();
        cadastro->show();
        QApplication::processEvents();
        NaJanela<TUICadastroNotas>([&](TUICadastroNotas* notas) {
            abertas << notas->objectName();
            EXPECT_EQ(Tela::ProblemasDialogo(notas, area), QStringList());
            // Unlike the class grade window, which has 'NOTASTURMA', this one works under the
            // 'ALUNOS' transaction.
            EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("ALUNOS"));
            NaJanela<TUICadastroConceitos>([&](TUICadastroConceitos* conceitos) {
                abertas << conceitos->objectName();
                EXPECT_EQ(Tela::ProblemasDialogo(conceitos, area), QStringList());
                Clicar(conceitos, "BtnCancelar");
            });
            // Emits the signal by hand in place of a real double click; cell 0,0 lies in the row
            // of the single seeded discipline.
            emit Controle<QTableWidget>(notas, "SgrdNotas")->cellDoubleClicked(0, 0);
            Clicar(notas, "BtnCancelar");
        });
        Clicar(cadastro, "BtnLancar");
        Clicar(cadastro, "BtnCancelar");
        // The button has already closed the dialog, so its own result is passed on as the answer.
        return qobject_cast<QDialog*>(cadastro)->result();
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_EQ(abertas, (QStringList{"TUICadastroAlunos", "TUICadastroNotas", "TUICadastroConceitos"}))
        << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_TRUE(NenhumaTransacao()) << TDatabaseAccess::Instancia()->TransacaoAtual().toStdString();
}
