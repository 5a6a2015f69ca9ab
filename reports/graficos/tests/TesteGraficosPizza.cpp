// The two pies on a real database, on Qt's offscreen platform: the
// distribution's slices (15 at most and "OUTROS (AS)"), its titles, the
// NEE labels, the rendimento counts by period, discipline and final average,
// the marker and percentage toggles, and each window's picture.
#include "AjudaTestes.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsTurmaRegular.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "IntDialogos.h"
#include "JanelasTeste.h"
#include "SuporteGraficos.h"
#include "SuporteImagens.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGGraficos.h"
#include "UntUIGraficoAlunosPorSerie.h"
#include "UntUIGraficoRendimentoAlunos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadioButton>

namespace {

// The slices as "LABEL=value" (the label without its padding).
QStringList Fatias(const TUIGrafico& janela)
{
    // LegendaPizza gives lines such as "D'ÁVILA     = 30". Cutting at the first " = " and trimming
    // both halves yields "D'ÁVILA=30", so tests can compare counts without depending on how wide
    // the longest label happens to be.
    QStringList fatias;
    for (const QString& linha : janela.LegendaPizza())
        fatias << linha.section(QStringLiteral(" = "), 0, 0).trimmed() + QLatin1Char('=') +
                      linha.section(QStringLiteral(" = "), 1).trimmed();
    return fatias;
}

}  // namespace

// Fixture for the pie that counts students by a chosen grouping. It creates the school, course and
// classes but no students: each test adds its own, so the expected counts can be worked out from
// the test body alone.
class TesteDistribuicao : public TesteGraficos {
protected:
    void SetUp() override
    {
        // Both calls must stay in an override: the tests use m_escola, m_curso and m_turmaA
        // without setting them.
        TesteGraficos::SetUp();
        CriarEscolaPadrao();
    }

    // Builds the kind of list the window receives from a selection. The caller gets sole ownership
    // and moves it into SetEscolas, so a fresh list is needed for each call.
    std::unique_ptr<TListaEscolas> Escolas(const QList<int>& codigos)
    {
        auto lista = std::make_unique<TListaEscolas>();
        for (int codigo : codigos) {
            auto escola = std::make_unique<TEscola>();
            escola->SetCodigoEscola(codigo);
            // The name is read from the database because the window prints it in the title line
            // "ESCOLA: ...". The code goes in as a bound parameter.
            escola->SetNome(Valor(QStringLiteral("SELECT NOME FROM TABESCOLA WHERE CODIGOESCOLA = :E"),
                                  {{QStringLiteral("E"), codigo}})
                                .toString());
            lista->Adiciona(std::move(escola));
        }
        return lista;
    }

    // Counterpart of Escolas for courses. The order of the codes matters: the title, the tooltip
    // and CodigosCursos are expected to list the courses in the order given here.
    std::unique_ptr<TListaCursos> Cursos(const QList<int>& codigos)
    {
        auto lista = std::make_unique<TListaCursos>();
        for (int codigo : codigos) {
            auto curso = std::make_unique<TCurso>();
            curso->SetCodigo(codigo);
            curso->SetNome(Valor(QStringLiteral("SELECT NOME FROM TABCURSO WHERE CODIGOCURSO = :C"),
                                 {{QStringLiteral("C"), codigo}})
                               .toString());
            lista->Adiciona(std::move(curso));
        }
        return lista;
    }

    // `quantos` neighbourhoods, the i-th (from 0) lived in by 30 - i students.
    void CriarBairros(int quantos)
    {
        // The counts fall by one per neighbourhood, so no two are equal and the order of the
        // slices by frequency has a single right answer. With 20 neighbourhoods they run from 30
        // down to 11. Keep `quantos` at 30 or less: from i = 30 on the inner loop creates no
        // student.
        for (int i = 0; i < quantos; ++i) {
            // The most frequent value carries an apostrophe, to show it gets through the counting
            // query intact. The others are padded to two digits, so i = 1 gives "BAIRRO 01".
            const QString bairro = i == 0 ? QStringLiteral("D'ÁVILA") : QStringLiteral("BAIRRO %1").arg(i, 2, 10, QLatin1Char('0'));
            for (int n = 0; n < 30 - i; ++n) {
                const qint64 aluno = CriarAluno(QStringLiteral("ALUNO %1 %2").arg(i).arg(n), m_turmaA);
                // CriarAluno is not given a neighbourhood, so it is set afterwards on the row just
                // created.
                Executar(QStringLiteral("UPDATE TABALUNO SET BAIRRO = :B WHERE CODIGOALUNO = :A"),
                         {{QStringLiteral("B"), bairro}, {QStringLiteral("A"), aluno}});
            }
        }
    }
};

// Twenty values exceed the limit of 15 slices, so the five least frequent must be merged. The test
// follows one selection through to the title, slices, legend, log and school codes.
TEST_F(TesteDistribuicao, VinteBairrosDaoQuinzeFatiasEOutros)
{
    CriarBairros(20);
    TUIGraficoAlunosPorSerie janela(Logica(), nullptr);
    janela.SetEscolas(Escolas({m_escola}));
    janela.SetCursos(Cursos({m_curso}));
    // Schools and courses alone do not draw the chart. The title stays empty until a grouping is
    // picked too.
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty()) << "no grouping chosen";
    Escolher(&janela, "CboAgrupamento", QStringLiteral("BAIRRO"));
    // With a single course the first line ends in the year. The school and course lines use the
    // singular form of their prefixes.
    EXPECT_EQ(janela.LinhasTitulo(),
              (QStringList{QStringLiteral("DISTRIBUIÇÃO DE ALUNOS POR BAIRRO - 2026"),
                           QStringLiteral("ESCOLA: ESCOLA MUNICIPAL CENTRAL"), QStringLiteral("CURSO: ENSINO FUNDAMENTAL")}));
    const QStringList fatias = Fatias(janela);
    // Fifteen values plus the merged slice. This is an ASSERT because the checks below index into
    // the list and would read past its end if it were shorter.
    ASSERT_EQ(fatias.size(), 16);
    EXPECT_EQ(fatias.first(), U8("D'ÁVILA=30")) << "a value with an apostrophe is counted";
    // Position 14 is the last value with a slice of its own: 30 - 14 = 16 students.
    EXPECT_EQ(fatias.at(14), "BAIRRO 14=16");
    // The neighbourhoods i = 15 to 19 have 15, 14, 13, 12 and 11 students, so the merged slice
    // holds 65. It stays last although it is larger than any other slice.
    EXPECT_EQ(fatias.last(), QStringLiteral("OUTROS (AS)=%1").arg(15 + 14 + 13 + 12 + 11));
    // The legend lines up: every label padded to the longest.
    const QStringList legenda = janela.LegendaPizza();
    // The longest label is "OUTROS (AS)" with 11 characters. "D'ÁVILA" has 7, so four spaces of
    // padding come before the " = " separator, which makes five spaces in a row.
    EXPECT_TRUE(legenda.first().startsWith(QStringLiteral("D'ÁVILA     = "))) << legenda.first().toStdString();
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO GRÁFICO DE DISTRIBUIÇÃO DE ALUNOS POR BAIRRO"));
    EXPECT_EQ(janela.CodigosEscolas(), QString::number(m_escola));
}

// The boundary of the limit, exactly 15 values, together with a selection of two courses, which
// changes the title. It then checks how the window goes back to an empty chart.
TEST_F(TesteDistribuicao, QuinzeValoresSemOutrosEVariosCursosSemAno)
{
    CriarBairros(15);
    QList<int> periodos, disciplinas;
    const int outroCurso = CriarCurso(QStringLiteral("EJA"), m_escola);
    // The second course gets a grade of its own but no students, so the neighbourhood counts still
    // come from the first course alone. The two lists are only there for the call and are not read
    // afterwards.
    CriarSerie(outroCurso, QStringLiteral("ETAPA I"), periodos, disciplinas);
    TUIGraficoAlunosPorSerie janela(Logica(), nullptr);
    janela.SetEscolas(Escolas({m_escola}));
    janela.SetCursos(Cursos({m_curso, outroCurso}));
    Escolher(&janela, "CboAgrupamento", QStringLiteral("BAIRRO"));
    EXPECT_EQ(Fatias(janela).size(), 15);
    EXPECT_FALSE(Fatias(janela).last().startsWith(QStringLiteral("OUTROS")));
    // With more than one course selected the year is dropped from the first line, and the course
    // line below takes the plural prefix with names joined by "; ".
    EXPECT_EQ(janela.LinhasTitulo().at(0), U8("DISTRIBUIÇÃO DE ALUNOS POR BAIRRO"));
    EXPECT_EQ(janela.LinhasTitulo().at(2), "CURSOS: ENSINO FUNDAMENTAL; EJA");
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtCurso")->toolTip(), "ENSINO FUNDAMENTAL; EJA");
    EXPECT_EQ(janela.CodigosCursos(), QStringLiteral("%1, %2").arg(m_curso).arg(outroCurso));

    // Schools without students of those courses: the chart is cleared.
    janela.SetEscolas(Escolas({CriarEscola(QStringLiteral("ESCOLA NOVA"))}));
    // The grouping is still selected at this point, so the empty title comes from the new school
    // having no students to count.
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty());
    EXPECT_EQ(janela.Pizza()->count(), 0);
    // A null list is a valid argument meaning no selection: the field goes back to its prompt
    // text.
    janela.SetEscolas(nullptr);
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtEscola")->text(), U8("(SELECIONE UMA ESCOLA CLICANDO NO BOTÃO AO LADO)"));
}

// Three students without special needs and one with give 3 of 4 and 1 of 4, which are round
// percentages. The test then walks the marker controls through off, values, percentages and off
// again.
TEST_F(TesteDistribuicao, NecessidadesEspeciaisEMarcadoresEmValorOuPorcentagem)
{
    // The first element is spelled out as std::pair so that the type of the list can be deduced;
    // the remaining braces follow it.
    for (const auto& [nome, deficiencia] : {std::pair{"ANA", 0}, {"BIA", 0}, {"CAIO", 0}, {"DANI", 1}}) {
        const qint64 aluno = CriarAluno(QString::fromLatin1(nome), m_turmaA);
        Executar(QStringLiteral("UPDATE TABALUNO SET POSSUIDEFICIENCIA = :D WHERE CODIGOALUNO = :A"),
                 {{QStringLiteral("D"), deficiencia}, {QStringLiteral("A"), aluno}});
    }
    TUIGraficoAlunosPorSerie janela(Logica(), nullptr);
    janela.SetEscolas(Escolas({m_escola}));
    janela.SetCursos(Cursos({m_curso}));
    Escolher(&janela, "CboAgrupamento", QStringLiteral("NECESSIDADES EDUCACIONAIS ESPECIAIS"));
    // The 0 and 1 stored in the column appear as "NÃO" and "SIM", and counts below ten are shown
    // with two digits.
    EXPECT_EQ(Fatias(janela), (QStringList{QStringLiteral("NÃO=03"), QStringLiteral("SIM=01")}));

    auto* marcador = Controle<QCheckBox>(&janela, "ChkExibeMarcador");
    auto* valores = Controle<QRadioButton>(&janela, "RbtValores");
    auto* porcentagem = Controle<QRadioButton>(&janela, "RbtPorcentagem");
    // Reads the slices afresh on each call, so the same lambda shows the state after each click. A
    // hidden label becomes "-", which keeps one entry per slice and tells a hidden label from a
    // missing slice.
    const auto marcas = [&janela] {
        QStringList lista;
        for (const QPieSlice* s : janela.Pizza()->slices())
            lista << (s->isLabelVisible() ? s->label() : QStringLiteral("-"));
        return lista;
    };
    // The choice between values and percentages is locked while the markers are off, since it
    // decides what they display.
    EXPECT_FALSE(valores->isEnabled());
    EXPECT_FALSE(porcentagem->isEnabled());
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));
    marcador->click();
    EXPECT_TRUE(porcentagem->isEnabled());
    // Turning the markers on starts with plain values, in the same two-digit form as the legend.
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("03"), QStringLiteral("01")}));
    porcentagem->click();
    // Percentages have two decimals and a decimal comma: 3 / 4 gives "75,00%". The legend switches
    // along with the markers, as the next check shows.
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("75,00%"), QStringLiteral("25,00%")}));
    EXPECT_EQ(Fatias(janela), (QStringList{QStringLiteral("NÃO=75,00%"), QStringLiteral("SIM=25,00%")}));
    marcador->click();
    EXPECT_FALSE(valores->isEnabled());
    // Unticking hides the labels again, although the percentage option was the last one chosen.
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("-"), QStringLiteral("-")}));
}

// Draws a good chart first and then forces a failure, to prove that the earlier slices do not
// survive beside the error message.
TEST_F(TesteDistribuicao, UmErroAoMontarEMostradoEOGraficoNaoFicaPelaMetade)
{
    CriarAluno(QStringLiteral("ANA"), m_turmaA);
    TUIGraficoAlunosPorSerie janela(Logica(), nullptr);
    janela.SetEscolas(Escolas({m_escola}));
    janela.SetCursos(Cursos({m_curso}));
    Escolher(&janela, "CboAgrupamento", QStringLiteral("TURNO"));
    // There must be a slice beforehand, otherwise the final count of zero would prove nothing. One
    // student in one class gives exactly one shift.
    ASSERT_EQ(janela.Pizza()->count(), 1);
    // A grouping outside the fixed table is refused by the logic; the
    // window's handler shows the error.
    Controle<QComboBox>(&janela, "CboAgrupamento")->addItem(QStringLiteral("NOME"));
    // Empties the record of shown dialogs, so that the single message expected below can only come
    // from the failing selection.
    Dialogos::LimparExibidos();
    Escolher(&janela, "CboAgrupamento", QStringLiteral("NOME"));
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().contains(QStringLiteral("montar o gráfico"))) << mensagens.first().toStdString();
    EXPECT_EQ(janela.Pizza()->count(), 0) << "no slices of the grouping chosen before";
}

// Fixture for the above/below-average pie: three students of class A with grades in the first
// period and final averages, written with both comma and point. Carla has one good and one bad
// result in each set, which shows that the pie counts students and not grades.
class TesteRendimento : public TesteGraficos {
protected:
    void SetUp() override
    {
        TesteGraficos::SetUp();
        CriarEscolaPadrao();
        const int b1 = m_periodos.at(0);
        const int portugues = m_disciplinas.at(0), matematica = m_disciplinas.at(1);
        const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turmaA);
        const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turmaA);
        const qint64 carla = CriarAluno(QStringLiteral("CARLA"), m_turmaA);
        InserirNota(ana, b1, portugues, QStringLiteral("5,5"));
        InserirNota(bruno, b1, portugues, QStringLiteral("6,0"));
        InserirNota(carla, b1, portugues, QStringLiteral("10"));
        InserirNota(carla, b1, matematica, QStringLiteral("2.5"));
        InserirMedia(ana, portugues, QStringLiteral("7,0"));
        InserirMedia(bruno, portugues, QStringLiteral("7.5"));
        InserirMedia(carla, portugues, QStringLiteral("3,0"));
        InserirMedia(carla, matematica, QStringLiteral("9,0"));
    }
};

// Goes through the three modes of the window on the same data. A student with at least one result
// below 6 in the chosen scope counts once as below, so the slices add up to three students each
// time.
TEST_F(TesteRendimento, PorPeriodoPorDisciplinaEMediaFinal)
{
    TUIGraficoRendimentoAlunos janela(Logica(), nullptr);
    janela.SetTurma(Logica().RecuperarTurma(m_turmaA));
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtSerie")->text(), U8("5º ANO"));
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty()) << "nothing chosen yet";

    // Choosing the mode is enough to draw: the first period is already selected, as the title
    // shows.
    Controle<QRadioButton>(&janela, "RdbPeriodo")->click();
    EXPECT_EQ(janela.LinhasTitulo(),
              (QStringList{QStringLiteral("RENDIMENTO DE ALUNOS - 1º BIMESTRE - 2026"),
                           QStringLiteral("ESCOLA: ESCOLA MUNICIPAL CENTRAL"), QStringLiteral("CURSO: ENSINO FUNDAMENTAL"),
                           QStringLiteral("SÉRIE: 5º ANO"), QStringLiteral("TURMA: 5º ANO A")}));
    // Ana 5,5 and Carla's 2.5 in mathematics are below 6; Bruno's 6,0 is not.
    EXPECT_EQ(Fatias(janela), (QStringList{QStringLiteral("ACIMA DA MÉDIA=01"), QStringLiteral("ABAIXO DA MÉDIA=02")}));
    // "ABAIXO DA MÉDIA" is one character longer than "ACIMA DA MÉDIA", hence one space of padding
    // before the separator.
    EXPECT_TRUE(janela.LegendaPizza().first().startsWith(QStringLiteral("ACIMA DA MÉDIA  = ")));
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO GRÁFICO DE RENDIMENTO DE ALUNOS"));

    // A period without grades clears the chart.
    Escolher(&janela, "CboPeriodo", QStringLiteral("2º BIMESTRE"));
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty());
    EXPECT_EQ(janela.Pizza()->count(), 0);

    Controle<QRadioButton>(&janela, "RdbDisciplina")->click();
    Escolher(&janela, "CboDisciplina", QStringLiteral("PORTUGUÊS"));
    EXPECT_EQ(janela.LinhasTitulo().first(), U8("RENDIMENTO DE ALUNOS - PORTUGUÊS - 2026"));
    // In Portuguese only Ana's 5,5 is below. Carla now counts as above, because her 2.5 belongs to
    // mathematics.
    EXPECT_EQ(Fatias(janela), (QStringList{QStringLiteral("ACIMA DA MÉDIA=02"), QStringLiteral("ABAIXO DA MÉDIA=01")}));

    // The final average: both combo boxes off and empty.
    Controle<QRadioButton>(&janela, "RdbMediaFinal")->click();
    EXPECT_FALSE(Controle<QComboBox>(&janela, "CboDisciplina")->isEnabled());
    EXPECT_EQ(Controle<QComboBox>(&janela, "CboDisciplina")->count(), 0);
    EXPECT_EQ(janela.LinhasTitulo().first(), U8("RENDIMENTO DE ALUNOS - MÉDIA FINAL - 2026"));
    // Carla's 3,0 in Portuguese puts her below despite her 9,0 in mathematics. Counting averages
    // one by one would give three above instead of two.
    EXPECT_EQ(Fatias(janela), (QStringList{QStringLiteral("ACIMA DA MÉDIA=02"), QStringLiteral("ABAIXO DA MÉDIA=01")}));

    janela.SetTurma(nullptr);
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtTurma")->text(), U8("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"));
    EXPECT_TRUE(janela.LinhasTitulo().isEmpty());
}

// Draws both pies with two slices each, so that each picture has more than one colour to show.
TEST_F(TesteRendimento, CadaPizzaDesenhaAsCoresDaPaleta)
{
    TUIGraficoRendimentoAlunos rendimento(Logica(), nullptr);
    rendimento.SetTurma(Logica().RecuperarTurma(m_turmaA));
    Controle<QRadioButton>(&rendimento, "RdbMediaFinal")->click();
    Imagens::Fotografar(rendimento);

    TUIGraficoAlunosPorSerie distribuicao(Logica(), nullptr);
    auto escolas = std::make_unique<TListaEscolas>();
    // Adiciona takes ownership and hands back the added element, so the code can be set in the
    // same statement. Names are left out because no title is checked here.
    escolas->Adiciona(std::make_unique<TEscola>())->SetCodigoEscola(m_escola);
    distribuicao.SetEscolas(std::move(escolas));
    auto cursos = std::make_unique<TListaCursos>();
    cursos->Adiciona(std::make_unique<TCurso>())->SetCodigo(m_curso);
    distribuicao.SetCursos(std::move(cursos));
    Escolher(&distribuicao, "CboAgrupamento", QStringLiteral("TURNO"));
    // This student arrives after the chart was drawn, and nothing tells the window about a change
    // in the database. MontarGrafico has to be called to count again, giving three students in the
    // morning class and one in the afternoon class.
    CriarAluno(QStringLiteral("EDU"), m_turmaB);
    distribuicao.MontarGrafico();
    EXPECT_EQ(Fatias(distribuicao), (QStringList{QStringLiteral("MATUTINO=03"), QStringLiteral("VESPERTINO=01")}));
    Imagens::Fotografar(distribuicao);
}
