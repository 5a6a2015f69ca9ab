// The pending-students report from a real database (the students the
// database lists, the marks read from their grades) and its window.
#include "AjudaTestes.h"
#include "ClsImpressaoRelatorioAlunosPendentes.h"
#include "ClsLogicaUnica.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "SuporteRelatorios.h"
#include "UntCaminhos.h"
#include "UntLGTurmas.h"
#include "UntUIRelatorioAlunosPendentes.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// FUNDAMENTAL (by average): classes 1º A and 1º B of 1º ANO with MATEMÁTICA
// and PORTUGUÊS, two NORMAL periods and a recovery one. ANA is in both
// classes (her grades are the same in each) and lacks MATEMÁTICA of the
// 2nd period; BRUNO has every NORMAL grade; CAIO left 1º A. INFANTIL (by
// concept): PRÉ A with LINGUAGEM (items ORALIDADE and ESCRITA) and ARTE
// (no items); DANI has only ORALIDADE of the 1st period.
class AlunosPendentes : public TesteRelatorios {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the helpers below and m_abertos belong to what it prepares.
        TesteRelatorios::SetUp();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_fundamental = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        // CriarSerie writes the codes of the periods it creates into m_periodos, in order, so
        // indexes 0 and 1 are the two NORMAL ones used below. The last argument is how many NORMAL
        // periods to create.
        const int serie = CriarSerie(m_fundamental, QStringLiteral("1º ANO"), 1, &m_periodos, QStringLiteral("MÉDIA"), 2);
        const int mat = CriarDisciplina(serie, QStringLiteral("MATEMÁTICA"), 1);
        const int por = CriarDisciplina(serie, QStringLiteral("PORTUGUÊS"), 2);
        m_turmaA = CriarTurma(m_escola, serie, QStringLiteral("1º A"), {mat, por});
        m_turmaB = CriarTurma(m_escola, serie, QStringLiteral("1º B"), {mat, por});
        const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turmaA, 1);
        // CriarAluno already placed ANA in 1º A; this second enrolment is what makes one student
        // appear twice on the page.
        Vincular(ana, m_turmaB, 1, QStringLiteral("MATRICULADO"));
        InserirNota(ana, m_periodos[0], mat, QStringLiteral("7.000"));
        // The row exists but its grade is null, so a report that merely looked for a row would
        // mark the 2nd period as done. The first test expects [erro] here.
        InserirNota(ana, m_periodos[1], mat, QVariant(), 2);  // absences only: no grade
        InserirNota(ana, m_periodos[0], por, QStringLiteral("8.000"));
        InserirNota(ana, m_periodos[1], por, QStringLiteral("9.000"));
        const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turmaA, 2);
        // Two periods by two disciplines give four grades, and nothing for the recovery period.
        // His absence from the page therefore also shows that a missing recovery grade does not
        // make a student pending.
        for (int p : {0, 1})
            for (int d : {mat, por})
                InserirNota(bruno, m_periodos[p], d, QStringLiteral("6.000"));
        const qint64 caio = CriarAluno(QStringLiteral("CAIO"), m_turmaA, 3);
        // CAIO has no grades at all, so this second movement in the same class is the one thing
        // that keeps him off the page.
        Vincular(caio, m_turmaA, 3, QStringLiteral("TRANSFERIDO"));

        m_infantil = CriarCurso(QStringLiteral("INFANTIL"));
        QList<int> periodos;
        const int pre = CriarSerie(m_infantil, QStringLiteral("PRÉ"), 1, &periodos, QStringLiteral("CONCEITO"), 2);
        const int linguagem = CriarDisciplina(pre, QStringLiteral("LINGUAGEM"), 1);
        const int arte = CriarDisciplina(pre, QStringLiteral("ARTE"), 2);
        // Inserts one item of a discipline and returns its generated code through RETURNING. The
        // leading :: picks the global Executar whatever members of that name the fixture may
        // inherit.
        const auto item = [](int disciplina, const char* nome, int ordem) {
            return ::Executar(QStringLiteral("INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME) VALUES (:D, "
                                             ":O, :N) RETURNING CODIGOSUBDISCIPLINA"),
                              {{QStringLiteral("D"), disciplina}, {QStringLiteral("O"), ordem},
                               {QStringLiteral("N"), QString::fromUtf8(nome)}})
                .toInt();
        };
        // This code is kept because DANI's mark refers to it; the code of ESCRITA is dropped,
        // since that item stays unmarked in both periods.
        const int oralidade = item(linguagem, "ORALIDADE", 1);
        item(linguagem, "ESCRITA", 2);
        m_turmaPre = CriarTurma(m_escola, pre, QStringLiteral("PRÉ A"), {linguagem, arte});
        const qint64 dani = CriarAluno(QStringLiteral("DANI"), m_turmaPre, 1);
        // Concepts belong to a course, so this one is created for INFANTIL and its code goes into
        // the item mark below, in the place a numeric grade would have.
        const int conceito = ::Executar(QStringLiteral("INSERT INTO TABCONCEITO (CODIGOCURSO, CONCEITO, DESCRICAO) "
                                                       "VALUES (:C, 'B', 'BOM') RETURNING CODIGOCONCEITO"),
                                        {{QStringLiteral("C"), m_infantil}})
                                 .toInt();
        ::Executar(QStringLiteral("INSERT INTO TABSUBNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGOSUBDISCIPLINA, "
                                  "CODIGOCONCEITO) VALUES (:A, :P, :S, :C)"),
                   {{QStringLiteral("A"), dani},
                    {QStringLiteral("P"), periodos[0]},
                    {QStringLiteral("S"), oralidade},
                    {QStringLiteral("C"), conceito}});
    }
    // Does by hand what the options window would do: picks the all-classes scope and gives the
    // course and the year. It does not print, so a test can still add options, such as the items,
    // before calling Imprimir.
    void TodasTurmas(TImpressaoRelatorioAlunosPendentes& r, int curso, const QString& nome)
    {
        r.SetTodasTurmas(true);
        r.SetCodigoCurso(curso);
        r.SetNomeCurso(nome);
        r.SetAnoLetivo(QStringLiteral("2026"));
    }
    // Codes generated by the database, filled by SetUp. GoogleTest builds a new fixture object for
    // each test, so none carries over.
    int m_escola = 0, m_fundamental = 0, m_infantil = 0, m_turmaA = 0, m_turmaB = 0, m_turmaPre = 0;
    QList<int> m_periodos;
};

}  // namespace

TEST_F(AlunosPendentes, MarcasPorDisciplinaEPeriodoNormalEUmAlunoEmDuasTurmas)
{
    TImpressaoRelatorioAlunosPendentes relatorio;
    TodasTurmas(relatorio, m_fundamental, QStringLiteral("FUNDAMENTAL"));
    relatorio.Imprimir();
    // An assertion that stops the test, since everything after it reads the page. The streamed
    // text shows which dialogs the report raised instead of printing.
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    // 1º A then 1º B, ANA under each; absences alone are no grade.
    const qsizetype turmaA = pagina.indexOf(U8("<b>Turma: </b>1º A"));
    const qsizetype turmaB = pagina.indexOf(U8("<b>Turma: </b>1º B"));
    // indexOf gives -1 for a missing text, so this also proves the heading exists before its
    // position is used to cut the page.
    ASSERT_GT(turmaA, 0);
    ASSERT_GT(turmaB, turmaA);
    EXPECT_EQ(pagina.count(QStringLiteral("<b>Nome: </b>ANA")), 2);
    // The slice from one class heading to the next keeps the search inside 1º A, as the same
    // discipline is listed again in 1º B. The cells read as the name, then one mark per NORMAL
    // period: 7.000 gives [ok], the null grade gives [erro].
    EXPECT_EQ(Celulas(pagina.mid(turmaA, turmaB - turmaA), U8("MATEMÁTICA")),
              QStringList({U8("MATEMÁTICA"), "[ok]", "[erro]"}));
    // A discipline with every grade is still listed for a student who is pending in another one.
    EXPECT_EQ(Celulas(pagina.mid(turmaA, turmaB - turmaA), U8("PORTUGUÊS")), QStringList({U8("PORTUGUÊS"), "[ok]", "[ok]"}));
    // With no length given, the slice runs from the 1º B heading to the end of the page.
    EXPECT_EQ(Celulas(pagina.mid(turmaB), U8("MATEMÁTICA")), QStringList({U8("MATEMÁTICA"), "[ok]", "[erro]"}));
    EXPECT_FALSE(pagina.contains(U8(">RECUPERAÇÃO<"))) << "a period of another type has no column";
    EXPECT_FALSE(pagina.contains(QStringLiteral("BRUNO"))) << "his NORMAL grades are all there";
    EXPECT_FALSE(pagina.contains(QStringLiteral("CAIO"))) << "he left the class";
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Alunos Pendentes: </b>1")));
    // SetUp passes no birth date, so this is the one the student helper stores.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Data de Nasc: </b>04/03/2015")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Turmas Pendentes: <b>2</b>")));
    // The total adds up the students of each class, not distinct people: ANA counts once in 1º A
    // and once in 1º B.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Alunos Pendentes: <b>2</b>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Todas as Turmas</b>")));
    EXPECT_EQ(relatorio.TotalAlunos(), 2);
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO RELATÓRIO DE ALUNOS PENDENTES"));
    // Compares the page with a stored reference, so an intended change of layout means updating
    // that reference too.
    CompararComReferencia(QStringLiteral("AlunosPendentes.htm"));

    // Printing again from the same object starts from nothing.
    relatorio.Imprimir();
    // Totals kept from the first printing would give 4 here.
    EXPECT_EQ(relatorio.TotalAlunos(), 2);
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Total de Turmas Pendentes: <b>2</b>")));
}

TEST_F(AlunosPendentes, ItensDasDisciplinasComADisciplinaSemItens)
{
    TImpressaoRelatorioAlunosPendentes relatorio;
    TodasTurmas(relatorio, m_infantil, QStringLiteral("INFANTIL"));
    relatorio.SetImprimirItens(true);
    relatorio.Imprimir();
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Itens da disciplina: LINGUAGEM</b>")));
    // One item of the two, in one period of the two, was marked: the 1st period is [ok] and the
    // 2nd is [erro].
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ORALIDADE")), QStringList({"ORALIDADE", "[ok]", "[erro]"}));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ESCRITA")), QStringList({"ESCRITA", "[erro]", "[erro]"}));
    // ARTE has no items, so a notice takes the place of the item name and the two period cells
    // stay blank instead of showing [erro].
    EXPECT_EQ(Celulas(pagina, U8("Não existem itens cadastrados para a disciplina.")),
              QStringList({U8("Não existem itens cadastrados para a disciplina."), "", ""}));
}

TEST_F(AlunosPendentes, TresEscoposETresMensagensSemPendentes)
{
    // The course gets no series, hence no classes and no students who could be pending.
    const int semPendentes = CriarCurso(QStringLiteral("EJA"));
    // One row per scope and outcome. The message column also decides the outcome: an empty one
    // means a page must be printed, any other text must be the single dialog shown and no page may
    // be written.
    const struct {
        const char* Caso;
        std::function<void(TImpressaoRelatorioAlunosPendentes&)> Escopo;
        const char* Mensagem;  // empty: printed
    } casos[] = {
        {"one class",
         [&](auto& r) {
             // The class code alone defines this scope; no course or school is set.
             r.SetPorTurma(true);
             r.SetCodigoTurma(m_turmaA);
         },
         ""},
        {"a school and a course",
         [&](auto& r) {
             r.SetPorEscola(true);
             r.SetCodigoEscola(m_escola);
             r.SetCodigoCurso(m_infantil);
         },
         ""},
        {"a course without pending students",
         [&](auto& r) {
             r.SetTodasTurmas(true);
             r.SetCodigoCurso(semPendentes);
         },
         "Não existem alunos pendentes para o curso informado."},
        {"another school",
         [&](auto& r) {
             r.SetPorEscola(true);
             // A code that belongs to no school created here. The course does have pending
             // students, so it is the school filter that empties the list.
             r.SetCodigoEscola(m_escola + 100);
             r.SetCodigoCurso(m_fundamental);
         },
         "Não existem alunos pendentes para a escola e curso informados."},
        {"a class without pending students",
         [&](auto& r) {
             r.SetPorTurma(true);
             // A class that does not exist is answered like a class without pending students, with
             // a message and not an error.
             r.SetCodigoTurma(m_turmaA + 100);
         },
         "Não existem alunos pendentes para a turma informada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Dialogs, opened pages and the exported file outlive a case, so they are cleared before
        // the next one; a page left by "one class" would otherwise pass for the output of a later
        // case.
        Dialogos::LimparExibidos();
        m_abertos.clear();
        QFile::remove(CaminhoExportFile());
        // A new object per case, because the cases only switch scope flags on and a reused report
        // would gather several scopes.
        TImpressaoRelatorioAlunosPendentes relatorio;
        c.Escopo(relatorio);
        relatorio.Imprimir();
        const bool imprime = QString::fromUtf8(c.Mensagem).isEmpty();
        EXPECT_EQ(m_abertos.size(), imprime ? 1 : 0);
        EXPECT_EQ(QFile::exists(CaminhoExportFile()), imprime);
        EXPECT_EQ(Mensagens(), imprime ? QStringList() : QStringList(U8(c.Mensagem)));
    }
}

TEST_F(AlunosPendentes, JanelaSoOfereceOsItensComSerieAvaliadaPorConceito)
{
    // Declared before the window so that it is destroyed after it: the window holds a reference to
    // this logic.
    TUsoLogica<TLGTurmas> turmas;
    TUIRelatorioAlunosPendentes janela(*turmas);
    janela.show();
    QApplication::processEvents();
    auto* itens = Controle<QCheckBox>(&janela, "ChkItensDisciplinas");
    EXPECT_FALSE(itens->isEnabled());
    // Prepares the answer to the next dialog, so it has to be called before the click that opens
    // the finder. The text is captured by value because the answer runs after this lambda has
    // returned.
    const auto buscar = [](const QString& texto) {
        Responder<QDialog>([texto](QDialog* busca) {
            busca->show();
            QApplication::processEvents();
            QTest::keyClicks(Controle<QLineEdit>(busca, "EdtParametrosLocalizar"), texto);
            Clicar(busca, "BtnOk");
            return busca->result();
        });
    };
    // INFANTIL has a series assessed by CONCEITO, which is what enables the items box.
    buscar(QStringLiteral("INFANTIL"));
    Clicar(&janela, "BtnLocalizarCursoPorTurmas");
    EXPECT_TRUE(itens->isEnabled());
    // Ticked so that the change of course below has something to undo.
    itens->setChecked(true);
    buscar(QStringLiteral("FUNDAMENTAL"));
    Clicar(&janela, "BtnLocalizarCursoPorTurmas");
    // FUNDAMENTAL is assessed by MÉDIA, so the box is both disabled and unticked; a tick left
    // under a disabled box would be a choice the user could no longer take back.
    EXPECT_FALSE(itens->isEnabled());
    EXPECT_FALSE(itens->isChecked());
    Clicar(&janela, "RdbTurma");
    // The class scope follows the same rule, this time through the series of the chosen class.
    buscar(U8("PRÉ A"));
    Clicar(&janela, "BtnLocalizarTurma");
    EXPECT_TRUE(itens->isEnabled());
    itens->setChecked(true);
    Clicar(&janela, "BtnImprimir");
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Itens da disciplina: LINGUAGEM")));
    EXPECT_TRUE(Pagina().contains(U8("Turma:<b>PRÉ A</b>")));
    // Again from the same window: the class list is rebuilt, not added to.
    Clicar(&janela, "BtnImprimir");
    // DANI is the one pending student of the class; a list that grew on the second printing would
    // give 2.
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Total de Alunos Pendentes: <b>1</b>")));
}
