// The four bar charts on a real database, on Qt's offscreen platform: their
// series, points, labels and titles as the chart model holds them, the
// "Exibir valores" marks of every series, the JPEG a user saves, the
// report card's chart drawn without a window, each window's picture, and
// the value axis read in percent.
#include "AjudaTestes.h"
#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "ControleTeste.h"
#include "JanelasTeste.h"
#include "SuporteGraficos.h"
#include "SuporteImagens.h"
#include "UntGraficoBoletim.h"
#include "UntLGGraficos.h"
#include "UntUIGraficoAlunos.h"
#include "UntUIGraficoAlunosTurmas.h"
#include "UntUIGraficoTurmas.h"
#include "UntUIGraficoTurmasDisciplinas.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The series as "TITLE: v1 v2 ..." (values rounded to one decimal).
QStringList Series(const TUIGrafico& janela)
{
    // Rounding to one decimal makes the comparison independent of floating-point noise. A bar's
    // colour or selection does not appear in this text, so tests that care about a black bar must
    // look at the bar set itself.
    QStringList linhas;
    for (const QBarSet* serie : janela.Series()) {
        QStringList valores;
        for (int i = 0; i < serie->count(); ++i)
            valores << QString::number(serie->at(i), 'f', 1);
        linhas << serie->label() + QStringLiteral(": ") + valores.join(QLatin1Char(' '));
    }
    return linhas;
}

// Every text the chart has drawn (titles, axis labels, legend), as its scene
// holds it.
QStringList TextosDesenhados(const TUIGrafico& janela)
{
    QStringList textos;
    // The scene mixes bars, lines and texts; the cast keeps the text items and skips the rest.
    for (const QGraphicsItem* item : janela.Vista()->scene()->items())
        if (const auto* texto = dynamic_cast<const QGraphicsTextItem*>(item))
            textos << texto->toPlainText();
    return textos;
}

// Expects the axis to be marked in quarters from 0% to 100%. The list search matches whole texts,
// so "100%" cannot stand in for "0%".
void EsperarEixoEmPorcentagem(const TUIGrafico& janela)
{
    const QStringList textos = TextosDesenhados(janela);
    for (const QString& rotulo : {QStringLiteral("0%"), QStringLiteral("25%"), QStringLiteral("50%"),
                                  QStringLiteral("75%"), QStringLiteral("100%")})
        EXPECT_TRUE(textos.contains(rotulo)) << rotulo.toStdString() << " not among: "
                                             << textos.join(QLatin1Char('|')).toStdString();
    // Searches inside the joined texts, so a doubled sign is caught in any label, not just in the
    // five above.
    EXPECT_FALSE(textos.join(QLatin1Char('|')).contains(QStringLiteral("%%")));
}

}  // namespace

// Sets up grades whose means are easy to follow. Class A, first period: Portuguese (7.5 + 9.5) / 2
// = 8.5, drawn as 85, and mathematics (5 + 7) / 2 = 6, drawn as 60. Second period: Portuguese (8 +
// 6) / 2 = 7, drawn as 70, and mathematics has no usable grade, drawn as 0. Class B has a single 4
// in Portuguese, drawn as 40. The last two periods have no grades. Changing a grade here changes
// the expected values in most tests below.
class TesteGraficosBarras : public TesteGraficos {
protected:
    void SetUp() override
    {
        // The base SetUp must come first: the standard school's course refers to the calendar it
        // inserts.
        TesteGraficos::SetUp();
        CriarEscolaPadrao();
        m_portugues = m_disciplinas.at(0);
        m_matematica = m_disciplinas.at(1);
        const int artes = m_disciplinas.at(2);
        const int b1 = m_periodos.at(0), b2 = m_periodos.at(1);
        m_ana = CriarAluno(QStringLiteral("ANA"), m_turmaA);
        const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turmaA);
        const qint64 caio = CriarAluno(QStringLiteral("CAIO"), m_turmaB);
        InserirNota(m_ana, b1, m_portugues, QStringLiteral("7.5"));
        // Written with a comma where the others use a point, so both decimal separators are
        // covered; the charts must show it as 50.
        InserirNota(m_ana, b1, m_matematica, QStringLiteral("5,0"));
        InserirNota(m_ana, b1, artes, QStringLiteral("10"));  // not graded: in no chart
        InserirNota(m_ana, b2, m_portugues, QStringLiteral("8"));
        InserirNota(m_ana, b2, m_matematica, QStringLiteral("-1"));  // informed, not usable: a black 0
        InserirNota(bruno, b1, m_portugues, QStringLiteral("9.5"));
        InserirNota(bruno, b1, m_matematica, QStringLiteral("7"));
        InserirNota(bruno, b2, m_portugues, QStringLiteral("6"));
        // The only grade in class B. It makes that class present in the first period and absent
        // from the second, and present in Portuguese but absent from mathematics.
        InserirNota(caio, b1, m_portugues, QStringLiteral("4"));
    }

    // Kept as members because they are needed outside SetUp; the other codes stay local.
    qint64 m_ana = 0;
    int m_portugues = 0, m_matematica = 0;
};

TEST_F(TesteGraficosBarras, DesempenhoDoAlunoUmaSeriePorPeriodoComNotas)
{
    TUIGraficoAlunos janela(Logica(), nullptr);
    // With no student chosen, the box holds the prompt instead of a name.
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtAluno")->text(), U8("(SELECIONE UM ALUNO CLICANDO NO BOTÃO AO LADO)"));
    janela.SetAluno(Logica().RecuperarAluno(m_ana));
    EXPECT_EQ(janela.LinhasTitulo(),
              (QStringList{QStringLiteral("DESEMPENHO DO ALUNO - 2026"), QStringLiteral("ESCOLA: ESCOLA MUNICIPAL CENTRAL"),
                           QStringLiteral("CURSO: ENSINO FUNDAMENTAL - SÉRIE: 5º ANO - TURMA: 5º ANO A"),
                           QStringLiteral("ALUNO: ANA -- %1").arg(m_ana)}));
    // The third and fourth periods have no grade: no series.
    EXPECT_EQ(Series(janela), (QStringList{QStringLiteral("1º BIMESTRE: 75.0 50.0"), QStringLiteral("2º BIMESTRE: 80.0 0.0")}));
    // Only graded disciplines are labelled, so ARTES is missing although Ana has a 10 in it.
    EXPECT_EQ(janela.Rotulos(), (QStringList{QStringLiteral("PORTUGUÊS"), QStringLiteral("MATEMÁTICA")}));
    // The second period's set; index 1 within it is mathematics, the grade stored as -1. Its value
    // of 0 alone would look like a real zero, hence the check of the selection and its colour.
    const QBarSet* segundo = janela.Series().at(1);
    EXPECT_EQ(segundo->selectedBars(), QList<int>{1}) << "the grade not informed is a black bar of 0";
    EXPECT_EQ(segundo->selectedColor(), QColor(Qt::black));
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DOS ALUNOS"));

    // A cancelled search clears the student and the title.
    janela.SetAluno(nullptr);
    // Titles and series are checked separately because they are cleared separately.
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty());
    EXPECT_TRUE(janela.Series().isEmpty());
}

TEST_F(TesteGraficosBarras, DesempenhoDaTurmaMediasPorPeriodoEMarcasDeTodasAsSeries)
{
    TUIGraficoTurmas janela(Logica(), nullptr);
    janela.SetTurma(Logica().RecuperarTurma(m_turmaA));
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtEscola")->text(), "ESCOLA MUNICIPAL CENTRAL");
    EXPECT_EQ(janela.LinhasTitulo(),
              (QStringList{QStringLiteral("DESEMPENHO DA TURMA - 2026"), QStringLiteral("ESCOLA: ESCOLA MUNICIPAL CENTRAL"),
                           QStringLiteral("CURSO: ENSINO FUNDAMENTAL - SÉRIE: 5º ANO - TURMA: 5º ANO A")}));
    // Caio's grade (class B) is not in class A's means; the second period's
    // mathematics has rows but none usable: 0.
    EXPECT_EQ(Series(janela), (QStringList{QStringLiteral("1º BIMESTRE: 85.0 60.0"), QStringLiteral("2º BIMESTRE: 70.0 0.0")}));

    // The pointer is taken once and used again after the rebuild below, so the test also relies on
    // the chart keeping the same QBarSeries and replacing only its sets.
    QBarSeries* barras = janela.Barras();
    EXPECT_FALSE(barras->isLabelsVisible());
    Controle<QCheckBox>(&janela, "ChkExibiValores")->click();
    EXPECT_TRUE(barras->isLabelsVisible());
    // Qt replaces @value with the bar's number and keeps the percent sign as it is, so 85 is
    // labelled "85%".
    EXPECT_EQ(barras->labelsFormat(), "@value%");
    // Rebuilt with the box ticked, every new series shows its marks too.
    janela.MontarGrafico();
    EXPECT_TRUE(barras->isLabelsVisible());
    // Still two series: the rebuild replaced the old ones instead of adding to them.
    EXPECT_EQ(janela.Series().size(), 2);
    Controle<QCheckBox>(&janela, "ChkExibiValores")->click();
    EXPECT_FALSE(barras->isLabelsVisible());

    // A click on a legend marker hides its series; another shows it again.
    QBarSet* primeiro = janela.Series().first();
    // A bar series has one legend marker per set, so the first marker belongs to the first set.
    // Emitting its signal stands in for a mouse click.
    QLegendMarker* marcador = janela.Grafico()->legend()->markers(barras).first();
    emit marcador->clicked();
    EXPECT_TRUE(TUIGrafico::Oculta(primeiro));
    // Hiding turns the set transparent and does not remove it, so it stays in the chart and its
    // marker can bring it back.
    EXPECT_EQ(primeiro->color().alpha(), 0);
    EXPECT_FALSE(TUIGrafico::Oculta(janela.Series().at(1)));
    emit marcador->clicked();
    EXPECT_FALSE(TUIGrafico::Oculta(primeiro));
    // The second click must restore the exact palette colour, not just some opaque one.
    EXPECT_EQ(primeiro->color(), TUIGrafico::Paleta().at(0));
}

TEST_F(TesteGraficosBarras, AlunoEmRelacaoATurmaPorPeriodoEPorDisciplina)
{
    TUIGraficoAlunosTurmas janela(Logica(), nullptr);
    auto* cboPeriodo = Controle<QComboBox>(&janela, "CboPeriodo");
    auto* cboDisciplina = Controle<QComboBox>(&janela, "CboDisciplina");
    // Both lists stay disabled until a student is loaded and one of the radio buttons is clicked.
    EXPECT_FALSE(cboPeriodo->isEnabled());
    EXPECT_FALSE(cboDisciplina->isEnabled());
    janela.SetAluno(Logica().RecuperarAluno(m_ana));
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty()) << "no period or discipline chosen yet";

    // One click enables the list, selects its first entry and builds the chart, so no explicit
    // choice is needed before the checks.
    Controle<QRadioButton>(&janela, "RdbPeriodo")->click();
    EXPECT_EQ(cboPeriodo->count(), 4) << "the NORMAL periods only";
    EXPECT_EQ(cboPeriodo->currentText(), U8("1º BIMESTRE"));
    EXPECT_EQ(janela.LinhasTitulo(),
              (QStringList{QStringLiteral("DESEMPENHO DO ALUNO EM RELAÇÃO À TURMA - 2026"),
                           QStringLiteral("ESCOLA: ESCOLA MUNICIPAL CENTRAL - 1º BIMESTRE"),
                           QStringLiteral("CURSO: ENSINO FUNDAMENTAL - SÉRIE: 5º ANO - TURMA: 5º ANO A"),
                           QStringLiteral("ALUNO: ANA")}));
    // The class series comes first. Ana's own grades count in the class mean: 7.5 and 9.5 give 85
    // for the class against her 75.
    EXPECT_EQ(Series(janela), (QStringList{QStringLiteral("TURMA: 85.0 60.0"), QStringLiteral("ALUNO: 75.0 50.0")}));
    // A period in which the student has no grade: titles, no bars at all.
    Escolher(&janela, "CboPeriodo", QStringLiteral("3º BIMESTRE"));
    EXPECT_EQ(janela.LinhasTitulo().size(), 4);
    EXPECT_TRUE(janela.Series().isEmpty());

    Controle<QRadioButton>(&janela, "RdbDisciplina")->click();
    // The two choices exclude each other: picking the discipline disables the period list again.
    EXPECT_FALSE(cboPeriodo->isEnabled());
    EXPECT_EQ(cboDisciplina->currentText(), U8("PORTUGUÊS"));
    EXPECT_EQ(janela.LinhasTitulo().at(1), U8("ESCOLA: ESCOLA MUNICIPAL CENTRAL - DISCIPLINA: PORTUGUÊS"));
    EXPECT_EQ(janela.Rotulos(), (QStringList{QStringLiteral("1º BIMESTRE"), QStringLiteral("2º BIMESTRE"),
                                             QStringLiteral("3º BIMESTRE"), QStringLiteral("4º BIMESTRE")}));
    // The periods without grades stay as zeros here, since the periods are the labels; in the
    // chart by period, the third one gave no bars at all.
    EXPECT_EQ(Series(janela),
              (QStringList{QStringLiteral("TURMA: 85.0 70.0 0.0 0.0"), QStringLiteral("ALUNO: 75.0 80.0 0.0 0.0")}));
    // A discipline without grading: titles without bars.
    Escolher(&janela, "CboDisciplina", QStringLiteral("ARTES"));
    EXPECT_EQ(janela.LinhasTitulo().at(1), "ESCOLA: ESCOLA MUNICIPAL CENTRAL - DISCIPLINA: ARTES");
    EXPECT_TRUE(janela.Series().isEmpty());
}

TEST_F(TesteGraficosBarras, DesempenhoEntreTurmasUmaSeriePorTurmaComNotas)
{
    TUIGraficoTurmasDisciplinas janela(Logica(), nullptr);
    // The school is built by hand with just a code and a name, standing in for the one a search
    // would deliver. SetSerie loads its classes from the code, which is why none are added here.
    auto escola = std::make_unique<TEscola>();
    escola->SetCodigoEscola(m_escola);
    escola->SetNome(QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    janela.SetSerie(Logica().RecuperarSerie(m_serie), std::move(escola));
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtCurso")->text(), "ENSINO FUNDAMENTAL");

    Controle<QRadioButton>(&janela, "RdbPeriodo")->click();
    EXPECT_EQ(janela.LinhasTitulo(),
              (QStringList{QStringLiteral("DESEMPENHO ENTRE AS TURMAS - 2026"),
                           QStringLiteral("ESCOLA: ESCOLA MUNICIPAL CENTRAL - 1º BIMESTRE"),
                           QStringLiteral("CURSO: ENSINO FUNDAMENTAL - SÉRIE: 5º ANO")}));
    // Class B has no mathematics grade but still gets a 0 there: one grade in the period is enough
    // for the series, and every graded discipline then has a bar.
    EXPECT_EQ(Series(janela), (QStringList{QStringLiteral("5º ANO A: 85.0 60.0"), QStringLiteral("5º ANO B: 40.0 0.0")}));
    // Only class A has grades in the second period.
    Escolher(&janela, "CboPeriodo", QStringLiteral("2º BIMESTRE"));
    EXPECT_EQ(Series(janela), QStringList{QStringLiteral("5º ANO A: 70.0 0.0")});

    Controle<QRadioButton>(&janela, "RdbDisciplina")->click();
    Escolher(&janela, "CboDisciplina", QStringLiteral("MATEMÁTICA"));
    // The zero in the second period comes from the unusable -1, the last two from periods without
    // any grade. Class B is left out because the test for grades is now made on the discipline.
    EXPECT_EQ(Series(janela), QStringList{QStringLiteral("5º ANO A: 60.0 0.0 0.0 0.0")})
        << "class B has no mathematics grade";
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO ENTRE AS TURMAS"));
}

TEST_F(TesteGraficosBarras, SalvarGravaUmJPEGQueSeLe)
{
    QTemporaryDir pasta;
    // Given without an extension on purpose: the file is read back further down with ".JPG" added,
    // so the window has to supply it.
    const QString arquivo = pasta.filePath(QStringLiteral("grafico"));
    TUIGraficoTurmas janela(Logica(), nullptr);
    janela.resize(1000, 700);
    // The window is shown so that the chart has a real size and layout when it is saved.
    janela.show();
    janela.SetTurma(Logica().RecuperarTurma(m_turmaA));
    // The answer is registered before the click, because the dialog opens and waits within the
    // click itself.
    Responder<QFileDialog>([&arquivo](QFileDialog* d) {
        EXPECT_EQ(d->objectName(), "DlgSalvaGrafico");
        EXPECT_EQ(d->windowTitle(), U8("Salvar gráfico como..."));
        d->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    Clicar(&janela, "BtnSalvar");
    // Nothing left pending means the dialog did appear. Without this check, the expectations
    // inside the callback could be skipped without notice.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    QImageReader leitor(arquivo + QStringLiteral(".JPG"));
    EXPECT_EQ(leitor.format(), "jpeg");
    const QImage imagem = leitor.read();
    // Stops the test here, since the colour check needs an image that was read.
    ASSERT_FALSE(imagem.isNull()) << leitor.errorString().toStdString();
    EXPECT_TRUE(Imagens::TemCor(imagem, TUIGrafico::Paleta().at(0)));

    // The print preview draws the chart on the page.
    Responder<QPrintPreviewDialog>([](QPrintPreviewDialog* previa) {
        EXPECT_EQ(previa->objectName(), "DlgPreviaGrafico");
        previa->show();
        // Gives the preview the chance to paint its page before it is dismissed; the rejection
        // then ends it without printing.
        QApplication::processEvents();
        return int(QDialog::Rejected);
    });
    Clicar(&janela, "BtnImprimir");
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}

TEST_F(TesteGraficosBarras, GraficoDoBoletimSemJanelaVisivel)
{
    const auto aluno = Logica().RecuperarAluno(m_ana);
    const auto turma = Logica().RecuperarTurma(m_turmaA);
    // Points into the class's own period list, so the class must outlive its use.
    const TPeriodoLetivo* periodo = turma->PeriodosLetivos()->PeriodoPorCodigo(m_periodos.at(0));
    TGraficoBoletim boletim;
    // The last log code is noted beforehand and compared afterwards; an unchanged code shows that
    // no line was written.
    const int linhasLog = UltimoCodigoLog();
    ASSERT_TRUE(boletim.Gerar(*aluno, *turma, *periodo));
    EXPECT_FALSE(boletim.Janela().isVisible());
    EXPECT_FALSE(boletim.Janela().testAttribute(Qt::WA_WState_Visible));
    // The same figures as in the window with the first period chosen, so the card and the screen
    // must agree.
    EXPECT_EQ(Series(boletim.Janela()), (QStringList{QStringLiteral("TURMA: 85.0 60.0"), QStringLiteral("ALUNO: 75.0 50.0")}));
    EXPECT_TRUE(boletim.Janela().Barras()->isLabelsVisible()) << "the card shows the values";
    EXPECT_EQ(UltimoCodigoLog(), linhasLog) << "no log line for the card";

    const QImage imagem = boletim.Imagem();
    // The size equals kLarguraBoletim by kAlturaBoletim; changing those constants means changing
    // the sizes here and at the end of the test.
    EXPECT_EQ(imagem.size(), QSize(700, 415));
    EsperarEixoEmPorcentagem(boletim.Janela());
    EXPECT_TRUE(Imagens::TemCor(imagem, TUIGrafico::Paleta().at(0)));
    EXPECT_TRUE(Imagens::TemCor(imagem, TUIGrafico::Paleta().at(1)));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("aluno.jpg"));
    ASSERT_TRUE(boletim.SalvarJPEG(arquivo));
    // The file is loaded again, which checks both that it is a readable image and that saving did
    // not rescale it.
    EXPECT_EQ(QImage(arquivo).size(), QSize(700, 415));
}

TEST_F(TesteGraficosBarras, CadaJanelaDeBarrasDesenhaAsCoresDaPaleta)
{
    TUIGraficoAlunos alunos(Logica(), nullptr);
    // This window and the next draw as soon as their subject is set; the last two also need a
    // radio button clicked, or there would be no bars to photograph.
    alunos.SetAluno(Logica().RecuperarAluno(m_ana));
    Imagens::Fotografar(alunos);
    TUIGraficoTurmas turmas(Logica(), nullptr);
    turmas.SetTurma(Logica().RecuperarTurma(m_turmaA));
    Imagens::Fotografar(turmas);
    // The value axis of every bar chart reads in percent, one sign each.
    EsperarEixoEmPorcentagem(turmas);
    TUIGraficoAlunosTurmas alunosTurmas(Logica(), nullptr);
    alunosTurmas.SetAluno(Logica().RecuperarAluno(m_ana));
    Controle<QRadioButton>(&alunosTurmas, "RdbPeriodo")->click();
    Imagens::Fotografar(alunosTurmas);
    TUIGraficoTurmasDisciplinas entreTurmas(Logica(), nullptr);
    auto escola = std::make_unique<TEscola>();
    // The code is enough to load the classes. The name is left out because only the picture is
    // checked here, not the titles.
    escola->SetCodigoEscola(m_escola);
    entreTurmas.SetSerie(Logica().RecuperarSerie(m_serie), std::move(escola));
    // The first period is selected by the click, and both classes have grades in it; that gives
    // the two series whose colours Fotografar looks for.
    Controle<QRadioButton>(&entreTurmas, "RdbPeriodo")->click();
    Imagens::Fotografar(entreTurmas);
}
