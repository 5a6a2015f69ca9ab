// The chart logic on a real database: grades read as numbers by the usable
// grade rule, class means over the current students only, the existence
// tests, the distribution counts in one grouped query (values with quotes
// counted like any other) and the above/below-average counts.
#include "AjudaTestes.h"
#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsTurmaRegular.h"
#include "SuporteGraficos.h"
#include "UntExcecoes.h"
#include "UntLGGraficos.h"

#include <optional>

// Table of grade texts and what they are worth as numbers. An empty optional means the text is not
// a usable grade, which is different from a grade of zero.
TEST(ValorNota, LeONumeroSoDeUmaNotaUtilizavel)
{
    // Casas is the number of decimal places, passed as text, and the value is rounded to it:
    // "6,66" with one place gives 6.7 and "9.87" with none gives 10. A second comma makes the text
    // unusable, while a second point does not.
    const struct {
        const char* Texto;
        const char* Casas;
        std::optional<double> Esperado;
    } casos[] = {
        {"7.5", "1", 7.5},        {"7,5", "1", 7.5},     {"8", "1", 8.0},
        {"6,66", "1", 6.7},       {"1.234.5", "2", 1.23},  // the first point is the decimal one
        {"-1", "1", std::nullopt}, {"-2", "1", std::nullopt}, {"-2.000", "1", std::nullopt},
        {"", "1", std::nullopt},  {"7,5,1", "1", std::nullopt}, {"A", "1", std::nullopt},
        {"9.87", "0", 10.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        const auto valor = TLGGraficos::ValorNota(QString::fromUtf8(c.Texto), QString::fromUtf8(c.Casas));
        // Presence is compared first and stops the test on a mismatch, so the dereference below
        // happens only when both sides hold a value.
        ASSERT_EQ(valor.has_value(), c.Esperado.has_value());
        if (valor) {
            EXPECT_DOUBLE_EQ(*valor, *c.Esperado);
        }
    }
    // An empty number of places raises an exception rather than falling back to a default, even
    // though the grade itself is valid.
    EXPECT_THROW(TLGGraficos::ValorNota(QStringLiteral("7"), QString()), Excecao) << "year settings not filled";
}

// A missing grade of -1 must give 0 and not -10, and a weight of zero must give 0 and not a
// division by zero.
TEST(Percentual, DeUmPesoZeroOuDeNotaAusenteEZero)
{
    EXPECT_DOUBLE_EQ(TLGGraficos::Percentual(7.5, 10), 75);
    EXPECT_DOUBLE_EQ(TLGGraficos::Percentual(-1, 10), 0);
    EXPECT_DOUBLE_EQ(TLGGraficos::Percentual(7, 0), 0);
}

// The input is already in descending order, with counts from 20 down to 1. The first fifteen keep
// their own slices, and the last five, 5 to 1, add up to 15 in the merged one.
TEST(Fatias, QuinzeMaisFrequentesEOsOutrosSomados)
{
    QList<TValorAgrupamento> valores;
    for (int i = 0; i < 20; ++i)
        valores.append({QStringLiteral("V%1").arg(i), 20 - i});
    const auto fatias = TLGGraficos::Fatias(valores);
    ASSERT_EQ(fatias.size(), 16);
    EXPECT_EQ(fatias.at(14).Rotulo, "V14");
    EXPECT_EQ(fatias.last().Rotulo, "OUTROS (AS)");
    EXPECT_EQ(fatias.last().Quantidade, 5 + 4 + 3 + 2 + 1);
    // The limit is inclusive: a merged slice appears only from the sixteenth value on.
    EXPECT_EQ(TLGGraficos::Fatias(valores.mid(0, 15)).size(), 15) << "exactly 15 values: no others slice";
}

// Fixture for calling the logic directly, with no window. Like the window fixtures it starts
// without students or grades.
class TesteLGGraficos : public TesteGraficos {
protected:
    void SetUp() override
    {
        TesteGraficos::SetUp();
        CriarEscolaPadrao();
        // Comes last because it needs the class that CriarEscolaPadrao has just made. The window
        // tests do not make this call themselves.
        Logica().RecuperarPeriodoAnoTurma(m_turmaA);
    }
};

// Compares the class mean with the grade of a single student over the same rows, since the two
// report missing data differently.
TEST_F(TesteLGGraficos, NotaAlunoEMediaTurmaLeemNotasUtilizaveisDosAlunosAtuais)
{
    const int b1 = m_periodos.at(0), b2 = m_periodos.at(1), b3 = m_periodos.at(2), b4 = m_periodos.at(3);
    const int portugues = m_disciplinas.at(0), matematica = m_disciplinas.at(1);
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turmaA);
    const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turmaA);
    // Diego left class A for class B: his grades no longer count for A.
    const qint64 diego = CriarAluno(QStringLiteral("DIEGO"), m_turmaB);
    // Ana and Bruno have the same grade in the two notations, so the mean is 7.5 only if both are
    // read. Counting Diego's 1.0 as well would give 16 / 3, about 5.33.
    InserirNota(ana, b1, portugues, QStringLiteral("7.5"));
    InserirNota(bruno, b1, portugues, QStringLiteral("7,5"));
    InserirNota(diego, b1, portugues, QStringLiteral("1.0"));
    // Only grades not informed, exempt or null.
    InserirNota(ana, b2, portugues, QStringLiteral("-1"));
    InserirNota(bruno, b2, portugues, QStringLiteral("-2.000"));
    InserirNota(ana, b3, matematica, QVariant());
    // One usable grade beside one that is not: the mean is 9 / 1 = 9. Counting Bruno in the
    // divisor would halve it to 4.5.
    InserirNota(ana, b4, matematica, QStringLiteral("9,0"));
    InserirNota(bruno, b4, matematica, QStringLiteral("-1"));

    // The mean has two distinct empty results: -1 when there is no grade row at all, and 0 when
    // rows exist but none is usable. Callers can tell the cases apart, so keep both values.
    const struct {
        const char* Caso;
        int Periodo, Disciplina;
        double Media;
    } medias[] = {
        {"point and comma alike, the student who left excluded", b1, portugues, 7.5},
        {"only -1 and -2.000", b2, portugues, 0},
        {"only null", b3, matematica, 0},
        {"no grade row", b3, portugues, -1},
        {"unusable grades left out of the count", b4, matematica, 9},
    };
    for (const auto& m : medias) {
        SCOPED_TRACE(m.Caso);
        EXPECT_DOUBLE_EQ(Logica().MediaTurma(m_turmaA, m.Disciplina, m.Periodo), m.Media);
    }

    const auto aluno = Logica().RecuperarAluno(ana);
    ASSERT_NE(aluno, nullptr);
    EXPECT_EQ(aluno->AlunoTurma()->NomeEscola(), "ESCOLA MUNICIPAL CENTRAL");
    // For a single student there is just one empty result: not informed, null and no row all give
    // -1. Percentual turns that -1 into 0.
    const struct {
        int Periodo, Disciplina;
        double Nota;
    } notas[] = {{b1, portugues, 7.5}, {b2, portugues, -1}, {b3, matematica, -1}, {b3, portugues, -1},
                 {b4, matematica, 9}};
    for (const auto& n : notas)
        EXPECT_DOUBLE_EQ(Logica().NotaAluno(*aluno, n.Periodo, n.Disciplina), n.Nota)
            << n.Periodo << "/" << n.Disciplina;
    EXPECT_DOUBLE_EQ(Logica().NotaAluno(*Logica().RecuperarAluno(bruno), b1, portugues), 7.5);
}

// The question is whether a grade row exists, not whether it is usable, so Ana's null grade is
// enough. Diego's grade sits in another period and discipline, so it would show up at once if rows
// of class B leaked into class A.
TEST_F(TesteLGGraficos, ExistemNotasContaLinhasDeNotaNulaEIgnoraOutrasTurmas)
{
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turmaA);
    const qint64 diego = CriarAluno(QStringLiteral("DIEGO"), m_turmaB);
    InserirNota(ana, m_periodos.at(0), m_disciplinas.at(0), QVariant());
    InserirNota(diego, m_periodos.at(1), m_disciplinas.at(1), QStringLiteral("8"));
    EXPECT_TRUE(Logica().ExistemNotasPeriodo(m_turmaA, m_periodos.at(0)));
    EXPECT_FALSE(Logica().ExistemNotasPeriodo(m_turmaA, m_periodos.at(1)));
    EXPECT_TRUE(Logica().ExistemNotasDisciplina(m_turmaA, m_disciplinas.at(0)));
    EXPECT_FALSE(Logica().ExistemNotasDisciplina(m_turmaA, m_disciplinas.at(1)));
    EXPECT_TRUE(Logica().ExistemNotasDisciplina(m_turmaB, m_disciplinas.at(1)));
}

TEST_F(TesteLGGraficos, CarregarTurmasEscolaAcrescentaAsTurmasDaSerieEmOrdemDeNome)
{
    // Only the code is filled in: the call needs no other data of the school and adds the classes
    // to the object it is given.
    TEscola escola;
    escola.SetCodigoEscola(m_escola);
    Logica().CarregarTurmasEscola(escola, m_serie);
    ASSERT_EQ(escola.Turmas()->Quantidade(), 2);
    EXPECT_EQ(escola.Turmas()->Item(0)->Nome(), U8("5º ANO A"));
    EXPECT_EQ(escola.Turmas()->Item(1)->Codigo(), m_turmaB);
    // The list is not cleared first, so repeating the call doubles it from 2 to 4. Use a new
    // TEscola where duplicates would matter.
    Logica().CarregarTurmasEscola(escola, m_serie);
    EXPECT_EQ(escola.Turmas()->Quantidade(), 4) << "a second call appends again";
}

// Five students in two schools, arranged so that each grouping gives different counts depending on
// which schools are selected.
TEST_F(TesteLGGraficos, ContarAgrupamentoNumaConsultaComOValorComoParametro)
{
    // Another school with the same course: only the chosen school counts.
    const int outra = CriarEscola(QStringLiteral("ESCOLA RURAL"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:E, :C)"),
             {{QStringLiteral("E"), outra}, {QStringLiteral("C"), m_curso}});
    const int turmaRural = CriarTurma(outra, m_serie, QStringLiteral("5º ANO RURAL"), m_disciplinas);
    // Creates the student and then fills in the two columns used for grouping. `deficiencia` is a
    // QVariant so that a null can be stored as well as 0 or 1.
    const auto aluno = [&](const QString& nome, int turma, const QString& bairro, const QVariant& deficiencia) {
        const qint64 codigo = CriarAluno(nome, turma);
        Executar(QStringLiteral("UPDATE TABALUNO SET BAIRRO = :B, POSSUIDEFICIENCIA = :D WHERE CODIGOALUNO = :A"),
                 {{QStringLiteral("B"), bairro}, {QStringLiteral("D"), deficiencia}, {QStringLiteral("A"), codigo}});
    };
    aluno(QStringLiteral("ANA"), m_turmaA, QStringLiteral("D'ÁVILA"), 0);
    aluno(QStringLiteral("BIA"), m_turmaA, QStringLiteral("D'ÁVILA"), 1);
    aluno(QStringLiteral("CAIO"), m_turmaB, QStringLiteral("CENTRO"), 0);
    aluno(QStringLiteral("DANI"), m_turmaB, QString(), 0);  // an empty neighbourhood is left out
    aluno(QStringLiteral("EDU"), turmaRural, QStringLiteral("CENTRO"), QVariant());

    // Joins label and count into one string per row, so each comparison below checks the order of
    // the rows along with their contents.
    const auto contar = [&](const char* agrupamento, const QList<int>& escolas) {
        QStringList linhas;
        for (const TValorAgrupamento& v : Logica().ContarAgrupamento(QString::fromUtf8(agrupamento), {m_curso}, escolas))
            linhas << QStringLiteral("%1=%2").arg(v.Rotulo).arg(v.Quantidade);
        return linhas;
    };
    // Rows come by descending count. The student without a neighbourhood has no row, so the total
    // here is 3 of the school's 4 students.
    EXPECT_EQ(contar("BAIRRO", {m_escola}), (QStringList{QStringLiteral("D'ÁVILA=2"), QStringLiteral("CENTRO=1")}));
    // Edu brings CENTRO up to 2, level with D'ÁVILA, and the tie is settled by label.
    EXPECT_EQ(contar("BAIRRO", {m_escola, outra}), (QStringList{QStringLiteral("CENTRO=2"), QStringLiteral("D'ÁVILA=2")}));
    EXPECT_EQ(contar("NECESSIDADES EDUCACIONAIS ESPECIAIS", {m_escola}),
              (QStringList{QStringLiteral("NÃO=3"), QStringLiteral("SIM=1")}));
    EXPECT_EQ(contar("TURNO", {m_escola}), (QStringList{QStringLiteral("MATUTINO=2"), QStringLiteral("VESPERTINO=2")}));
    // Classes of both schools share the same grade, so their students are merged into one row: 4 +
    // 1 = 5.
    EXPECT_EQ(contar("SÉRIE", {m_escola, outra}), QStringList{QStringLiteral("5º ANO=5")});
    EXPECT_TRUE(Logica().ExistemAlunos({m_curso}, {outra}));
    // An empty list of schools means no school, not all of them.
    EXPECT_FALSE(Logica().ExistemAlunos({m_curso}, {}));
    // The grouping name must be one of the known ones. Any other text raises an exception instead
    // of reaching the query as a column name.
    EXPECT_THROW(Logica().ContarAgrupamento(QStringLiteral("NOME; DROP TABLE TABALUNO"), {m_curso}, {m_escola}),
                 Excecao);
}

// Checks the counts without the window, including exempt students, who belong to neither side.
// Results are per student: Ana has 5,5 and 9,0 in the first period and counts once, as below.
TEST_F(TesteLGGraficos, RendimentoContaAbaixoEAcimaComNotasComVirgula)
{
    const int b1 = m_periodos.at(0), b2 = m_periodos.at(1);
    const int portugues = m_disciplinas.at(0), matematica = m_disciplinas.at(1);
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turmaA);
    const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turmaA);
    const qint64 carla = CriarAluno(QStringLiteral("CARLA"), m_turmaA);
    const qint64 davi = CriarAluno(QStringLiteral("DAVI"), m_turmaA);
    InserirNota(ana, b1, portugues, QStringLiteral("5,5"));     // below 6
    InserirNota(ana, b1, matematica, QStringLiteral("9,0"));
    InserirNota(bruno, b1, portugues, QStringLiteral("6,0"));   // exactly the average: above
    InserirNota(carla, b1, portugues, QStringLiteral("10.0"));
    InserirNota(davi, b1, portugues, QStringLiteral("-2.000"));  // exempt: not graded
    InserirNota(carla, b2, matematica, QStringLiteral("4,5"));
    InserirMedia(ana, portugues, QStringLiteral("5,9"));
    InserirMedia(bruno, portugues, QStringLiteral("6.0"));
    InserirMedia(carla, portugues, QStringLiteral("-2.000"));

    // In the first period Davi is exempt, leaving Ana, Bruno and Carla: total 3, below 1. In
    // mathematics Ana's 9,0 and Carla's 4,5 come from different periods and are counted together:
    // total 2, below 1. In the final average Carla is exempt, and 5,9 is below while 6.0 is not:
    // again 2 and 1.
    const struct {
        const char* Caso;
        TRendimento Rendimento;
        int Total, Abaixo;
    } casos[] = {
        {"by period", Logica().RendimentoPeriodo(m_turmaA, b1), 3, 1},
        {"by discipline", Logica().RendimentoDisciplina(m_turmaA, matematica), 2, 1},
        {"final average", Logica().RendimentoMediaFinal(m_turmaA), 2, 1},
        {"period without grades", Logica().RendimentoPeriodo(m_turmaA, m_periodos.at(3)), 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(c.Rendimento.Total, c.Total);
        EXPECT_EQ(c.Rendimento.Abaixo, c.Abaixo);
        // Acima is expected to be whatever is left of the total, so it is also 0 for a period
        // without grades.
        EXPECT_EQ(c.Rendimento.Acima(), c.Total - c.Abaixo);
    }
}
