// The report option windows as a user fills them: the finders answered as a
// user would, the required fields, the scopes and the pages they print.
#include "AjudaTestes.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "PaginaTeste.h"
#include "SuporteRelatorios.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGEscolas.h"
#include "UntLGRelatorios.h"
#include "UntLGTurmas.h"
#include "UntUIRelatorioAlunosAbaixoMedia.h"
#include "UntUIRelatorioAlunosPendentes.h"
#include "UntUIRelatorioFrequencia.h"
#include "UntUIRelatorioNotasTurma.h"
#include "UntUIRelatorioSituacaoAluno.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The next finder (of any kind) is answered by typing `texto` and "Ok";
// an empty text cancels it.
void Buscar(const QString& texto)
{
    // Queues an answer for a dialog that is not open yet, so call this before the click that opens
    // the finder. The text is copied into the lambda, which runs after this function has returned.
    Responder<QDialog>([texto](QDialog* busca) {
        // Cancelling needs no typing, so the finder is rejected without being shown.
        if (texto.isEmpty())
            return int(QDialog::Rejected);
        busca->show();
        QApplication::processEvents();
        QTest::keyClicks(Controle<QLineEdit>(busca, "EdtParametrosLocalizar"), texto);
        Clicar(busca, "BtnOk");
        // Hands back the result that "Ok" left in the dialog, so the caller sees the same outcome
        // as with a real user.
        return busca->result();
    });
}

// ESCOLA A with the class 1º A of 1º ANO (FUNDAMENTAL, four NORMAL periods)
// where ANA is below the average, and the class SP of a series without a
// NORMAL period.
class JanelasRelatorios : public TesteRelatorios {
protected:
    void SetUp() override
    {
        TesteRelatorios::SetUp();
        // The school finder is the school logic's, which the class logic
        // makes through the registry, as in the program.
        TLGEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
        // Made after the registration above, and held by pointer so that TearDown can release it
        // at a chosen moment instead of at the fixture's destruction.
        m_turmas = std::make_unique<TUsoLogica<TLGTurmas>>();
        const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
        const int curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        QList<int> periodos;
        const int serie = CriarSerie(curso, QStringLiteral("1º ANO"), 1, &periodos);
        const int mat = CriarDisciplina(serie, QStringLiteral("MATEMÁTICA"), 1);
        const int turma = CriarTurma(escola, serie, QStringLiteral("1º A"), {mat});
        // The 40 lessons are the base of the attendance percentage; without them ANA's absences
        // would have nothing to be measured against.
        AulasDadas(turma, periodos[0], mat, 40);
        // CENTRO is the locality the attendance report by localities is expected to print.
        const qint64 ana = CriarAluno(QStringLiteral("ANA"), turma, 1, QStringLiteral("CURSANDO"), 4, QStringLiteral("CENTRO"));
        // A single grade, in the 1st period: low enough for the below-average report, while the
        // periods left without one make ANA pending as well.
        InserirNota(ana, periodos[0], mat, QStringLiteral("5.000"), 4);
        // With 0 NORMAL periods there are no codes worth collecting, hence the null list.
        const int semPeriodos = CriarSerie(curso, QStringLiteral("2º ANO"), 2, nullptr, QStringLiteral("MÉDIA"), 0);
        // The class has no disciplines either, so SP serves both the missing period and the
        // missing discipline cases.
        CriarTurma(escola, semPeriodos, QStringLiteral("SP"), {});
    }
    void TearDown() override
    {
        // The reverse of SetUp: the class logic goes before the registry through which it makes
        // other logics is emptied, and the base fixture goes last. Windows are locals of the
        // tests, so they are already gone by now.
        m_turmas.reset();
        RegistroLogicas::Limpar();
        TesteRelatorios::TearDown();
    }
    // The first * reaches through the unique_ptr, the second through the holder to the logic
    // itself.
    TLGTurmas& Turmas() { return **m_turmas; }

public:
    // The window, shown (its first showing sets it up).
    template <class T>
    std::unique_ptr<T> Abrir()
    {
        // This method is public because the case tables call it through a JanelasRelatorios
        // reference: a test body belongs to a class derived from the fixture, and C++ gives it no
        // protected access through a reference to the base. The windows keep a reference to the
        // shared class logic, so they must not outlive the test.
        auto janela = std::make_unique<T>(Turmas());
        janela->show();
        QApplication::processEvents();
        return janela;
    }

protected:
    void Imprimir(QWidget* janela)
    {
        // Clearing first makes the later checks speak of this click alone, which is why a test can
        // print several times and still expect exactly one opened page.
        Dialogos::LimparExibidos();
        m_abertos.clear();
        Clicar(janela, "BtnImprimir");
    }
    std::unique_ptr<TUsoLogica<TLGTurmas>> m_turmas;
};

}  // namespace

TEST_F(JanelasRelatorios, CampoObrigatorioMostraAMensagemEFocaOCampo)
{
    // Each case leaves a window with one required field missing. Campo is the field's name as the
    // message words it, Foco the object name of the widget that must receive the focus.
    const struct {
        const char* Caso;
        // The lambdas return a pointer to their concrete window, which converts to the QDialog
        // pointer the loop works with.
        std::function<std::unique_ptr<QDialog>(JanelasRelatorios&)> Preparar;
        const char* Campo;
        const char* Foco;
    } casos[] = {
        {"attendance without a class",
         [](JanelasRelatorios& t) { return t.Abrir<TUIRelatorioFrequencia>(); }, "Turma", "EdtTurma"},
        {"by student, a class without a NORMAL period",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioFrequencia>();
             // The class is found, so that requirement is met; having no NORMAL period, it leaves
             // the period list empty, and the period becomes the missing field.
             Buscar(QStringLiteral("SP"));
             Clicar(janela.get(), "BtnLocalizarTurma");
             return janela;
         },
         "Período letivo", "CboPeriodo"},
        {"below the average, school scope without a school",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioAlunosAbaixoMedia>();
             // School and course are both missing here, and the expected message names the school,
             // so this case also fixes the order in which the two are checked.
             Clicar(janela.get(), "RdbEscola");
             return janela;
         },
         "Escola", "EdtEscolaPorEscola"},
        {"below the average, school scope without a course",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioAlunosAbaixoMedia>();
             Clicar(janela.get(), "RdbEscola");
             Buscar(QStringLiteral("ESCOLA A"));
             Clicar(janela.get(), "BtnLocalizarEscolaPorEscola");
             // Checked during the preparation, because the printing that follows clears the
             // messages: choosing a school must not raise one by itself.
             EXPECT_EQ(Mensagens(), QStringList());
             return janela;
         },
         "Curso", "EdtCursoPorEscola"},
        {"below the average, class scope without a class",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioAlunosAbaixoMedia>();
             Clicar(janela.get(), "RdbTurma");
             return janela;
         },
         "Turma", "EdtTurma"},
        {"below the average, all classes without a course",
         [](JanelasRelatorios& t) { return t.Abrir<TUIRelatorioAlunosAbaixoMedia>(); }, "Curso", "EdtCursoPorTurmas"},
        {"pending, class scope without a class",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioAlunosPendentes>();
             Clicar(janela.get(), "RdbTurma");
             return janela;
         },
         "Turma", "EdtTurma"},
        {"pending, all classes without a course",
         [](JanelasRelatorios& t) { return t.Abrir<TUIRelatorioAlunosPendentes>(); }, "Curso", "EdtCursoPorTurmas"},
        {"pending, school scope without a school",
         [](JanelasRelatorios& t) {
             // Same order of checks as in the below-average window: the school is asked for before
             // the course.
             auto janela = t.Abrir<TUIRelatorioAlunosPendentes>();
             Clicar(janela.get(), "RdbEscola");
             return janela;
         },
         "Escola", "EdtEscolaPorEscola"},
        {"class grades without a class",
         [](JanelasRelatorios& t) { return t.Abrir<TUIRelatorioNotasTurma>(); }, "Turma", "EdtTurma"},
        {"class grades by period, a class without a NORMAL period",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioNotasTurma>();
             Buscar(QStringLiteral("SP"));
             Clicar(janela.get(), "BtnLocalizarTurma");
             return janela;
         },
         "Período letivo", "CboPeriodo"},
        {"class grades by discipline, a class without disciplines",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioNotasTurma>();
             // The discipline option is picked before the class, so the discipline is what the
             // window requires; SP has none to offer.
             Clicar(janela.get(), "RdbDisciplina");
             Buscar(QStringLiteral("SP"));
             Clicar(janela.get(), "BtnLocalizarTurma");
             return janela;
         },
         "Disciplina", "CboDisciplina"},
        {"situation, school scope without a school",
         [](JanelasRelatorios& t) { return t.Abrir<TUIRelatorioSituacaoAluno>(); }, "Escola", "EdtEscola"},
        {"situation, all schools without a course",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioSituacaoAluno>();
             // With all schools in scope the school is no longer required, and the course becomes
             // the missing field. The case before this one clicks nothing, as the window starts in
             // the school scope.
             Clicar(janela.get(), "RdbTodasEscolas");
             return janela;
         },
         "Curso", "EdtCursoPorEscolas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Cleared before the preparation too, since one of the cases looks at the messages while
        // it prepares.
        Dialogos::LimparExibidos();
        // Owned by the iteration, so the window is destroyed before the next case opens its own.
        const std::unique_ptr<QDialog> janela = c.Preparar(*this);
        Imprimir(janela.get());
        // Comparing the whole list also proves that one message appears, not one for each empty
        // field.
        EXPECT_EQ(Mensagens(), QStringList(U8("É necessário informar o campo %1.").arg(U8(c.Campo))));
        // focusWidget is null when nothing in the window has had the focus, and the next line
        // dereferences it.
        ASSERT_NE(janela->focusWidget(), nullptr);
        EXPECT_EQ(janela->focusWidget()->objectName(), QString::fromLatin1(c.Foco));
        EXPECT_TRUE(m_abertos.isEmpty());
    }
}

TEST_F(JanelasRelatorios, FrequenciaPreSelecionaOPrimeiroPeriodoEImprimeAlunosELocalidades)
{
    const auto janela = Abrir<TUIRelatorioFrequencia>();
    EXPECT_TRUE(Controle<QRadioButton>(janela.get(), "RbtAlunos")->isChecked());
    // The placeholder is the field's actual text, so "no class chosen" is recognised by this
    // sentence and not by an empty field.
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtTurma")->text(), U8("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"));
    Buscar(U8("1º A"));
    Clicar(janela.get(), "BtnLocalizarTurma");
    // Choosing the class fills in the school and the series as well; the user does not pick them
    // separately.
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtEscola")->text(), QStringLiteral("ESCOLA A"));
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtSerie")->text(), U8("1º ANO"));
    auto* periodos = Controle<QComboBox>(janela.get(), "CboPeriodo");
    ASSERT_EQ(periodos->count(), 4) << "NORMAL periods only";
    EXPECT_EQ(periodos->currentText(), U8("1º BIMESTRE"));

    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    EXPECT_TRUE(Pagina().contains(U8("RELATÓRIO DE FREQUÊNCIA DE ALUNOS - <b>1º BIMESTRE</b>")));
    EXPECT_TRUE(Pagina().contains(U8("Turma:<b>1º A</b>")));
    // The percentage is attendance, not absence: (40 - 4) / 40 = 90%.
    EXPECT_TRUE(Pagina().contains(QStringLiteral(">90%<"))) << "4 absences of 40 lessons";
    EXPECT_TRUE(janela->isVisible()) << "the window stays for another report";

    Clicar(janela.get(), "RbtLocalidades");
    // The report by localities takes no period, so the list is emptied as well as disabled.
    EXPECT_FALSE(periodos->isEnabled());
    EXPECT_EQ(periodos->count(), 0);
    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    EXPECT_TRUE(Pagina().contains(QStringLiteral(">CENTRO<")));

    // Back to students: the periods come back only with a class chosen again.
    Clicar(janela.get(), "RbtAlunos");
    EXPECT_EQ(periodos->count(), 0);
    // The class is still chosen, so the refusal names the period, whose list stayed empty after
    // the switch.
    Imprimir(janela.get());
    EXPECT_EQ(Mensagens(), QStringList(U8("É necessário informar o campo Período letivo.")));

    // A cancelled search forgets the class.
    Buscar(QString());
    Clicar(janela.get(), "BtnLocalizarTurma");
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtTurma")->text(), U8("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"));
    EXPECT_TRUE(Controle<QLineEdit>(janela.get(), "EdtEscola")->text().isEmpty());
    // Class and period are now both missing, and the class is the one asked for.
    Imprimir(janela.get());
    EXPECT_EQ(Mensagens(), QStringList(U8("É necessário informar o campo Turma.")));
}

TEST_F(JanelasRelatorios, AbaixoDaMediaPorTurmaEPorCursoETrocarDeEscopoLimpaAEscolha)
{
    const auto janela = Abrir<TUIRelatorioAlunosAbaixoMedia>();
    EXPECT_TRUE(Controle<QRadioButton>(janela.get(), "RdbTodasTurmas")->isChecked());
    // Only the finder of the selected scope can be used; the class and course buttons swap states
    // with the radio buttons.
    EXPECT_FALSE(Controle<QToolButton>(janela.get(), "BtnLocalizarTurma")->isEnabled());
    Clicar(janela.get(), "RdbTurma");
    EXPECT_TRUE(Controle<QToolButton>(janela.get(), "BtnLocalizarTurma")->isEnabled());
    EXPECT_FALSE(Controle<QToolButton>(janela.get(), "BtnLocalizarCursoPorTurmas")->isEnabled());
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtCursoPorTurmas")->text(),
              U8("(SELECIONE UM CURSO CLICANDO NO BOTÃO AO LADO)"));
    Buscar(U8("1º A"));
    Clicar(janela.get(), "BtnLocalizarTurma");
    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    // Matched as one continuous text, so the order of the parts of the heading and the separators
    // between them are checked too.
    EXPECT_TRUE(Pagina().contains(U8("Escola:<b>ESCOLA A</b> - Curso:<b>FUNDAMENTAL</b> - Série:<b>1º ANO</b> - "
                                     "Turma:<b>1º A</b>")));
    EXPECT_TRUE(Pagina().contains(QStringLiteral("ANO LETIVO DE 2026</font>"))) << "a whole year prints alone";
    EXPECT_TRUE(Pagina().contains(QStringLiteral(">ANA<")));
    // After a successful printing the focus moves to the close button, in contrast with a refusal,
    // which puts it on the missing field.
    EXPECT_EQ(janela->focusWidget()->objectName(), QStringLiteral("BtnFechar"));

    Clicar(janela.get(), "RdbTodasTurmas");
    // Leaving the class scope drops the class and what came with it, so a later printing cannot
    // use a choice that is no longer in view.
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtTurma")->text(), U8("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"));
    EXPECT_TRUE(Controle<QLineEdit>(janela.get(), "EdtSerie")->text().isEmpty());
    Buscar(QStringLiteral("FUNDAMENTAL"));
    Clicar(janela.get(), "BtnLocalizarCursoPorTurmas");
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtCursoPorTurmas")->text(), QStringLiteral("FUNDAMENTAL"));
    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("<b>Todas as turmas</b>")));
}

TEST_F(JanelasRelatorios, SituacaoDeTodasAsEscolasDoCursoEscolhido)
{
    const auto janela = Abrir<TUIRelatorioSituacaoAluno>();
    EXPECT_TRUE(Controle<QRadioButton>(janela.get(), "RdbEscola")->isChecked());
    Clicar(janela.get(), "RdbTodasEscolas");
    Buscar(QStringLiteral("FUNDAMENTAL"));
    Clicar(janela.get(), "BtnLocalizarCursoPorEscolas");
    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("<b>TODAS AS ESCOLAS</b> - Curso:<b>FUNDAMENTAL</b>")));
    // The first cell is the label, so mid(1, 2) takes the count and its percentage. ANA is the one
    // student of the course, hence 1 and 100%.
    EXPECT_EQ(Celulas(Pagina(), QStringLiteral("Total de Alunos")).mid(1, 2), QStringList({"1", "100%"}));
}

TEST_F(JanelasRelatorios, NotasDaTurmaPorPeriodoEPorDisciplina)
{
    const auto janela = Abrir<TUIRelatorioNotasTurma>();
    EXPECT_TRUE(Controle<QRadioButton>(janela.get(), "RdbPeriodo")->isChecked());
    EXPECT_FALSE(Controle<QComboBox>(janela.get(), "CboDisciplina")->isEnabled());
    Buscar(U8("1º A"));
    Clicar(janela.get(), "BtnLocalizarTurma");
    // As in the attendance window, the first period is selected as soon as the class is chosen.
    EXPECT_EQ(Controle<QComboBox>(janela.get(), "CboPeriodo")->currentText(), U8("1º BIMESTRE"));
    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    // Skips the first three cells of the row to reach the marks: the stored 5.000 prints as "5,0",
    // followed by the 4 absences. The class has one discipline, so there is one pair.
    EXPECT_EQ(Celulas(Pagina(), QStringLiteral("ANA")).mid(3), QStringList({"5,0", "4"}));

    Clicar(janela.get(), "RdbDisciplina");
    EXPECT_EQ(Controle<QComboBox>(janela.get(), "CboPeriodo")->count(), 0);
    // The disciplines of the class already chosen appear at once, with no new search, while the
    // period list is emptied.
    EXPECT_EQ(Controle<QComboBox>(janela.get(), "CboDisciplina")->currentText(), U8("MATEMÁTICA"));
    Imprimir(janela.get());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    // By discipline the row has a grade and absences pair for each of the four periods, eight
    // cells in all. The 1st period is filled and the other three give the six blanks.
    EXPECT_EQ(Celulas(Pagina(), QStringLiteral("ANA")).mid(3), QStringList({"5,0", "4", "", "", "", "", "", ""}));
}

TEST_F(JanelasRelatorios, CadaRelatorioNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    // Gives the letterhead logos, so that the pages have image files to refer to beyond the status
    // icons.
    m_documentos->TimbreComLogos();
    // The step shared by the reports of one class; the situation report works on a course and does
    // its own search. In the below-average and pending windows the class scope has to be selected
    // before this runs.
    const auto daTurma = [](QDialog* janela) {
        Buscar(U8("1º A"));
        Clicar(janela, "BtnLocalizarTurma");
    };
    const struct {
        const char* Relatorio;
        std::function<std::unique_ptr<QDialog>(JanelasRelatorios&)> Preparar;
        bool Icones;  // the page marks grades with the status icons
    } casos[] = {
        {"attendance",
         [&](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioFrequencia>();
             daTurma(janela.get());
             return janela;
         },
         false},
        {"below the average",
         [&](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioAlunosAbaixoMedia>();
             Clicar(janela.get(), "RdbTurma");
             daTurma(janela.get());
             return janela;
         },
         false},
        {"pending students",
         [&](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioAlunosPendentes>();
             Clicar(janela.get(), "RdbTurma");
             daTurma(janela.get());
             return janela;
         },
         true},
        {"students' situation",
         [](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioSituacaoAluno>();
             Clicar(janela.get(), "RdbTodasEscolas");
             Buscar(QStringLiteral("FUNDAMENTAL"));
             Clicar(janela.get(), "BtnLocalizarCursoPorEscolas");
             return janela;
         },
         false},
        {"class grades",
         [&](JanelasRelatorios& t) {
             auto janela = t.Abrir<TUIRelatorioNotasTurma>();
             daTurma(janela.get());
             return janela;
         },
         false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Relatorio);
        // Removes the page of the previous report, so the check below cannot pass on an old file.
        QFile::remove(CaminhoExportFile());
        const std::unique_ptr<QDialog> janela = caso.Preparar(*this);
        Imprimir(janela.get());
        ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
        EXPECT_TRUE(PaginaCompleta(CaminhoExportFile()));
        if (caso.Icones) {
            // ANA lacks the grades of three periods, so the pending report is certain to show the
            // error icon. The path is relative to the folder of the page.
            EXPECT_TRUE(Pagina().contains(QStringLiteral("<img src=\"../imagens/Erro.png\"")));
        }
    }
}

TEST_F(JanelasRelatorios, EntradaAbreParaQuemPodeERecusaQuemNaoPode)
{
    // Set inside the window's own handler; without it the test would also pass if no window had
    // opened.
    bool vista = false;
    // Prepared before the call, because the handler has to be in place when the window opens; it
    // also closes the window.
    NaJanela<TUIRelatorioSituacaoAluno>([&](TUIRelatorioSituacaoAluno* janela) {
        vista = true;
        Clicar(janela, "BtnFechar");
    });
    LGRelatorios::AbrirRelatorio(EnModulos::ModuloSituacaoEscolarAlunos, nullptr);
    EXPECT_TRUE(vista);

    // A profile without the reports: refused before any window opens.
    TLGControleAcesso::Destruir();
    // The profile is created with a name and no permissions, which is what the refusals below rest
    // on.
    Acesso::CriarConta(QStringLiteral("MARIA"), QStringLiteral("X"), Acesso::CriarPerfil(QStringLiteral("SECRETARIA")));
    // Without a logged account the refusals could have another cause, so a failed login stops the
    // test here.
    ASSERT_NE(Acesso::Logar(QStringLiteral("MARIA"), QStringLiteral("X")), nullptr);
    Dialogos::LimparExibidos();
    // The five report modules, each refused by an exception, including the one that opened for the
    // first user.
    for (EnModulos::Valores modulo : {EnModulos::ModuloNotasTurma, EnModulos::ModuloFrequencia,
                                      EnModulos::ModuloAlunosPendentes, EnModulos::ModuloAlunosAbaixoMedia,
                                      EnModulos::ModuloSituacaoEscolarAlunos})
        EXPECT_THROW(LGRelatorios::AbrirRelatorio(modulo, nullptr), PermissaoNegadaException) << int(modulo);
    // The exception alone would not tell whether a window had been created before it was thrown.
    EXPECT_TRUE(Acesso::Janelas().isEmpty());
}
