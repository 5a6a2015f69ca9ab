// The grade and result lookups on a real database: course wording of the
// results in both directions, the grade lookups and the series and period
// questions of the grade windows.
#include "IntTurmasNotas.h"
#include "SuporteNotas.h"
#include "UntLGTurmas.h"
#include "UntModulosNotas.h"

namespace {

// Fixture for the lookups. GoogleTest builds a new object for each test, so codes kept in the
// members belong to one test. Rows a test adds, such as extra courses or grades, go on top of the
// class and student made in SetUp.
class ConsultasNotas : public TesteNotas {
protected:
    // The order follows the keys: the class takes the codes of the series and of its two
    // disciplines, and the student takes the code of the class, so each step needs the one before
    // it.
    void SetUp() override
    {
        TesteNotas::SetUp();
        CriarPrimeiroAno();
        m_turma = CriarTurma(m_serie, QStringLiteral("1º A"), {m_portugues, m_matematica});
        m_aluno = CriarAluno(QStringLiteral("ANA"), m_turma);
    }
    // Gives a result the wording a course uses for it. The caller passes the result's text; its
    // code is looked up first because the wording table is keyed by course and result code.
    void Descrever(int curso, const QString& resultado, const QVariant& descricao)
    {
        const int codigo = Valor(QStringLiteral("SELECT CODIGORESULTADO FROM TABRESULTADO WHERE RESULTADO = :R"),
                                 {{QStringLiteral("R"), resultado}})
                               .toInt();
        // MATCHING on the course and result pair makes this an update when the pair has a row and
        // an insert when it has none, so wording the same result twice replaces the text instead
        // of adding a second row.
        Executar(QStringLiteral("UPDATE OR INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, "
                                "DESCRICAORESULTADO) VALUES (:CURSO, :RESULTADO, :DESCRICAO) MATCHING (CODIGOCURSO, "
                                "CODIGORESULTADO)"),
                 {{QStringLiteral("CURSO"), curso},
                  {QStringLiteral("DESCRICAO"), descricao},
                  {QStringLiteral("RESULTADO"), codigo}});
    }
    // Makes a course count as active. That depends on a school offering it with CURSOATIVO set to
    // 'SIM', so a school is created just for this course and its generated key is taken from
    // RETURNING for the link row.
    void Ativar(int curso)
    {
        const int escola = Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA %1') RETURNING "
                                                   "CODIGOESCOLA")
                                        .arg(curso))
                               .toInt();
        Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (%1, %2, "
                                "'SIM')")
                     .arg(escola)
                     .arg(curso));
    }

    int m_turma = 0;
    qint64 m_aluno = 0;
};

// A result travels to the window as the course's wording and back. A course
// that worded some results and left others empty never lets an empty text
// stand for a result: a CURSANDO student cannot pass as finished.
TEST_F(ConsultasNotas, ResultadoEDescricaoNosDoisSentidos)
{
    // Three kinds of row are prepared: a real wording, an empty one and a NULL one. PROMOVIDO and
    // REP. FREQ. get no row, which is the fourth case the table below covers.
    Descrever(m_curso, QStringLiteral("APROVADO"), QStringLiteral("APTO"));
    Descrever(m_curso, QStringLiteral("CURSANDO"), QString());  // worded as nothing
    Descrever(m_curso, QStringLiteral("REPROVADO"), QVariant());

    // The expected wording of each result. APROVADO becomes APTO; the other four have no usable
    // wording, whether empty, NULL or without a row, and fall back to the result's own text.
    const struct {
        const char* resultado;
        const char* descricao;
    } ida[] = {{"APROVADO", "APTO"}, {"CURSANDO", "CURSANDO"}, {"REPROVADO", "REPROVADO"},
               {"PROMOVIDO", "PROMOVIDO"}, {"REP. FREQ.", "REP. FREQ."}};
    for (const auto& caso : ida) {
        // The wording obtained here is what goes into the reverse lookup, so each case checks a
        // full round trip: APROVADO gives APTO, and APTO must give APROVADO again.
        const QString descricao = Logica().DescricaoResultadoCurso(m_curso, QString::fromUtf8(caso.resultado));
        EXPECT_EQ(descricao, QString::fromUtf8(caso.descricao)) << caso.resultado;
        EXPECT_EQ(Logica().ResultadoPorDescricao(m_curso, descricao), QString::fromUtf8(caso.resultado))
            << "and back: " << caso.descricao;
    }
    EXPECT_EQ(Logica().ResultadoPorDescricao(m_curso, QString()), QString()) << "never the CURSANDO row's empty text";
    EXPECT_EQ(Logica().ResultadoPorDescricao(m_curso, QStringLiteral("REP. FREQ.")), QStringLiteral("REP. FREQ."));
    EXPECT_EQ(Logica().ResultadoPorDescricao(m_curso, QStringLiteral("APTO")), QStringLiteral("APROVADO"));
    // Three matches the results given a row above, including the two without a usable wording. The
    // two results that have no row for this course are not counted.
    EXPECT_EQ(Logica().ListaDescricoesResultadosCurso(m_curso).size(), 3);
}

TEST_F(ConsultasNotas, DescricoesDoResultadoNosCursosAtivos)
{
    // Three courses word the same result differently, but the third is left without an active
    // school link. Its "Apto" must therefore be missing from the joined text, and its name from
    // the list of active courses.
    const int segundo = CriarCurso(QStringLiteral("EJA"));
    const int inativo = CriarCurso(QStringLiteral("ANTIGO"));
    Descrever(m_curso, QStringLiteral("APROVADO"), QStringLiteral("Aprovado"));
    Descrever(segundo, QStringLiteral("APROVADO"), QStringLiteral("Promovido"));
    Descrever(inativo, QStringLiteral("APROVADO"), QStringLiteral("Apto"));
    Ativar(m_curso);
    Ativar(segundo);
    // The wordings are joined with a slash, a space and a carriage return. The comparison is
    // exact, so a change of separator or of course order fails here.
    EXPECT_EQ(Logica().DescricoesResultado(QStringLiteral("APROVADO")), QStringLiteral("Aprovado/ \rPromovido"));
    // The names come in the order the courses were created, not alphabetically: EJA would
    // otherwise stand before ENSINO FUNDAMENTAL.
    EXPECT_EQ(Logica().NomesCursosAtivos(), (QStringList{QStringLiteral("ENSINO FUNDAMENTAL"), QStringLiteral("EJA")}));
    EXPECT_EQ(Logica().CodigoCalendarioCurso(m_curso), m_calendario);
}

TEST_F(ConsultasNotas, DisciplinasAbaixoDaMediaIgnoramIsentoEConceito)
{
    const int conceitos = CriarSerie(m_curso, QStringLiteral("2º ANO"), 2, nullptr, QStringLiteral("CONCEITO"));
    // CriarSerie hands back the code of the series, so the code of one of its periods has to be
    // read from the database; the lowest one will do.
    const int periodoConceito =
        Valor(QStringLiteral("SELECT MIN(CODIGOPERIODOLETIVO) FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = %1")
                  .arg(conceitos))
            .toInt();
    const int arte = CriarDisciplina(m_serie, QStringLiteral("ARTE"), 3, 3);
    InserirNota(m_aluno, m_periodos[0], m_portugues, QStringLiteral("5.500"));   // below 6
    InserirNota(m_aluno, m_periodos[1], m_portugues, QStringLiteral("4.000"));   // again: listed once
    // Ten passes when compared as a number. Compared character by character, 10.000 sorts before 6
    // and Matemática would be listed by mistake.
    InserirNota(m_aluno, m_periodos[0], m_matematica, QStringLiteral("10.000")); // a text above "6"
    // -2.000 is the stored form of an exemption. As a plain number it is below 6, so the lookup
    // has to leave it out explicitly; the same goes for the 1.000 in the concept period below.
    InserirNota(m_aluno, m_periodos[0], arte, QStringLiteral("-2.000"));         // exempt
    InserirNota(m_aluno, periodoConceito, arte, QStringLiteral("1.000"));        // a concept period
    EXPECT_EQ(Logica().DisciplinasAbaixoMedia(m_aluno), QStringList{QStringLiteral("PORTUGUÊS")});

    // Named in the series' order, not by key: one added last but placed first.
    const int historia = CriarDisciplina(m_serie, QStringLiteral("HISTÓRIA"), 0, 3);
    // 3.000 is below the average of 6, so História joins the list. Its order 0 puts it ahead of
    // Português although its key is newer.
    InserirNota(m_aluno, m_periodos[0], historia, QStringLiteral("3.000"));
    EXPECT_EQ(Logica().DisciplinasAbaixoMedia(m_aluno),
              (QStringList{QStringLiteral("HISTÓRIA"), QStringLiteral("PORTUGUÊS")}));
}

TEST_F(ConsultasNotas, PerguntasDeSeriePeriodoEAluno)
{
    EXPECT_EQ(Logica().CodigoTurmaAluno(m_aluno), m_turma);
    EXPECT_EQ(Logica().RecuperarSerieAtual(m_aluno), m_serie);
    // Returns an object, or null when the student has no class, as the student created further
    // down shows. Callers must test the pointer before using it.
    const auto serie = Logica().RecuperarSerieAluno(m_aluno);
    ASSERT_NE(serie, nullptr);
    EXPECT_EQ(serie->Nome(), QStringLiteral("1º ANO"));
    EXPECT_TRUE(Logica().SerieTemDisciplinas(m_aluno));
    EXPECT_TRUE(Logica().SerieTemPeriodosLetivos(m_aluno));
    // Class 0 stands for no class. The series lookups then answer null or false instead of
    // failing.
    const qint64 semTurma = CriarAluno(QStringLiteral("SEM TURMA"), 0);
    EXPECT_EQ(Logica().RecuperarSerieAluno(semTurma), nullptr);
    EXPECT_FALSE(Logica().SerieTemDisciplinas(semTurma));
    EXPECT_EQ(Logica().CodigoTurmaAluno(semTurma + 100), 0) << "no row reads as 0";

    EXPECT_EQ(Logica().CodigoSeriePorNome(m_curso, QStringLiteral("1º ANO")), m_serie);
    EXPECT_EQ(Logica().CodigoDisciplinaPorNome(m_serie, QStringLiteral("MATEMÁTICA")), m_matematica);
    EXPECT_EQ(Logica().NomesPeriodosNormais(m_serie).size(), 4);
    // The codes come back in period order, which the checks below rely on: m_periodos counts from
    // 0 while the orders count from 1, so order 3 is m_periodos[2].
    EXPECT_EQ(Logica().CodigosPeriodosSerie(m_serie), m_periodos);
    EXPECT_EQ(Logica().OrdensPeriodosPorTipo(m_serie, QStringLiteral("RECUPERAÇÃO")), QList<int>{5});
    EXPECT_EQ(Logica().OrdensPeriodosPorTipoAvaliacao(m_serie, QStringLiteral("NORMAL"), QStringLiteral("MÉDIA")),
              (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(Logica().CodigoPeriodoPorOrdem(m_serie, QStringLiteral("3")), m_periodos[2]);
    // An order that is not a number gives 0, the same answer used here for a missing code.
    EXPECT_EQ(Logica().CodigoPeriodoPorOrdem(m_serie, QStringLiteral("x")), 0);
    EXPECT_EQ(Logica().CodigoPeriodoPorNome(m_serie, QStringLiteral("2º BIMESTRE")), m_periodos[1]);
    EXPECT_EQ(Logica().OrdemPeriodo(m_periodos[3]), 4);
    EXPECT_DOUBLE_EQ(Logica().MediaPeriodo(m_serie, 1), 6.0);
    EXPECT_EQ(Logica().UltimoPeriodoComNotas(m_aluno, m_serie), 0);
    // This row holds one absence and no grade, in the third period; the next one holds a grade in
    // the first. The third is still the last period with entries, so absences alone count, and the
    // order of insertion does not matter.
    InserirNota(m_aluno, m_periodos[2], m_portugues, {}, 1);
    InserirNota(m_aluno, m_periodos[0], m_matematica, QStringLiteral("7.000"));
    EXPECT_EQ(Logica().UltimoPeriodoComNotas(m_aluno, m_serie), m_periodos[2]);

    EXPECT_EQ(Logica().MontarGradeSubDisciplinas(m_portugues), nullptr) << "a discipline without items";
    CriarItem(m_portugues, QStringLiteral("LEITURA"));
    const auto itens = Logica().MontarGradeSubDisciplinas(m_portugues);
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens->Celula(0, 1), QStringLiteral("LEITURA"));

    EXPECT_EQ(Logica().AulasDadasPeriodo(m_turma, m_periodos[0], m_portugues), 40);
    // 400 is 40 lessons in each of 5 periods for 2 disciplines.
    EXPECT_EQ(Logica().TotalAulasDadasTurma(m_turma), 400);
    EXPECT_EQ(Logica().RecuperarTurmaRegular(m_turma), nullptr) << "no class logic installed";

    const int otimo = CriarConceito(m_curso, QStringLiteral("O"));
    const int bom = CriarConceito(m_curso, QStringLiteral("B"));
    // Just the second concept is linked to the period, so the course lists both, in creation
    // order, while the period lists B alone.
    Executar(QStringLiteral("INSERT INTO TABCONCEITOSPERIODOSLETIVOS (CODIGOCONCEITO, CODIGOPERIODOLETIVO) VALUES "
                            "(%1, %2)")
                 .arg(bom)
                 .arg(m_periodos[0]));
    EXPECT_EQ(Logica().ConceitosCurso(m_curso), (QStringList{QStringLiteral("O"), QStringLiteral("B")}));
    EXPECT_EQ(Logica().ConceitosPeriodo(m_curso, m_periodos[0]), QStringList{QStringLiteral("B")});
    EXPECT_EQ(Logica().CodigoConceitoPorNome(m_curso, QStringLiteral("O")), otimo);
    EXPECT_EQ(Logica().NomeConceito(bom), QStringLiteral("B"));

    // The record comes as "Name=value" texts in a fixed order, and the code asked for is echoed in
    // the first one.
    const QStringList etapa = Logica().RecuperarSerieEtapa(14);
    ASSERT_EQ(etapa.size(), 6);
    EXPECT_EQ(etapa[0], QStringLiteral("CodigoSerieEtapa=14"));
    EXPECT_TRUE(etapa[2].startsWith(QStringLiteral("Nome=")));
}

// Wired to the class logic, the class lookups load the class, its
// disciplines and its series' periods; the class logic made for a call is
// freed after it.
TEST_F(ConsultasNotas, ConsultasDeTurmaPelaLogicaDasTurmas)
{
    // This must come before the class lookups: without it RecuperarTurmaRegular answers null, as
    // the previous test expects.
    RegistrarModulosNotas();
    const auto turma = Logica().RecuperarTurmaRegular(m_turma);
    ASSERT_NE(turma, nullptr);
    EXPECT_EQ(turma->Nome(), QStringLiteral("1º A"));
    // The count is kept because the next call adds to the list instead of replacing it. Starting
    // from n disciplines, the list must end with n + 2.
    const int disciplinas = turma->Disciplinas()->Quantidade();
    EXPECT_GE(disciplinas, 2) << "loaded in full";
    Logica().RecuperarDisciplinasTurma(*turma);
    EXPECT_EQ(turma->Disciplinas()->Quantidade(), disciplinas + 2) << "the class's two disciplines appended";
    // The class arrives with its periods already loaded, so the list is emptied first; what is
    // checked afterwards can come from RecuperarPeriodosTurma alone.
    turma->PeriodosLetivos()->Limpar();
    Logica().RecuperarPeriodosTurma(*turma);
    // Repeated periods are reduced to their first appearance, so the comparison checks which
    // periods are there and their order, not how often each one occurs.
    QList<int> codigos;
    for (int i = 0; i < turma->PeriodosLetivos()->Quantidade(); ++i)
        if (!codigos.contains(turma->PeriodosLetivos()->Item(i)->Codigo()))
            codigos.append(turma->PeriodosLetivos()->Item(i)->Codigo());
    EXPECT_EQ(codigos, m_periodos) << "the series' periods";
    EXPECT_EQ(TLGTurmas::Instancia(), nullptr);
    // The registration is static and outlives the fixture, so it is removed here; a test that
    // expects no class logic would otherwise depend on the order in which the tests run.
    TurmasNotas::Definir(nullptr);
}

}  // namespace
