/*
 * Builds the school records the chart tests run on, straight through SQL. Each helper inserts its
 * rows and, where later rows must refer to them, returns the generated code. The order therefore
 * follows the keys: calendar, school, course, series, class, student, grades. SetUp makes the
 * calendar and the logic object for each test, while CriarEscolaPadrao chains the helpers and
 * leaves the codes in the members.
 */
#include "SuporteGraficos.h"

#include "UntLGGraficos.h"

void TesteGraficos::SetUp()
{
    // The base class comes first because the statements below need its database.
    TesteComBanco::SetUp();
    CriarTabelaSeAusente(QStringLiteral("TABTURMA_DISCIPLINA_PROFESSOR"),
                         QStringLiteral("CODIGOTURMA INTEGER NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, "
                                        "CODIGOSERVIDOR BIGINT, AULASDADAS INTEGER, "
                                        "PRIMARY KEY (CODIGOTURMA, CODIGODISCIPLINA)"));
    // The code is kept for CriarCurso, which ties each course to this calendar. A weight of 10
    // with 60 percent to pass gives the passing grade of 6.
    m_calendario =
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, PERCENTUALAPROVACAO, "
                                "PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES ('2026', 'CALENDÁRIO 2026', 200, 10, "
                                "60, 75, 1) RETURNING CODIGOCALENDARIO"))
            .toInt();
    TLGGraficos::Criar();
}

void TesteGraficos::TearDown()
{
    // Reverse order of SetUp: the logic object goes before the database is taken down.
    TLGGraficos::Liberar();
    TesteComBanco::TearDown();
}

// Dereferences the shared instance, so it may be called only between SetUp and TearDown.
TLGGraficos& TesteGraficos::Logica() const { return *TLGGraficos::Instancia(); }

int TesteGraficos::CriarEscola(const QString& nome)
{
    return Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) VALUES (:NOME, 1) RETURNING CODIGOESCOLA"),
                    {{QStringLiteral("NOME"), nome}})
        .toInt();
}

// Writes two rows: the course itself, and the link that makes the school offer it.
int TesteGraficos::CriarCurso(const QString& nome, int escola)
{
    const int curso = Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES (:NOME, :CAL) "
                                              "RETURNING CODIGOCURSO"),
                               {{QStringLiteral("NOME"), nome}, {QStringLiteral("CAL"), m_calendario}})
                          .toInt();
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:E, :C)"),
             {{QStringLiteral("E"), escola}, {QStringLiteral("C"), curso}});
    return curso;
}

int TesteGraficos::CriarSerie(int curso, const QString& nome, QList<int>& periodos, QList<int>& disciplinas)
{
    // The order number is the count of the course's series plus one, so the first gets 1 and the
    // second 2. The course code appears twice in the statement but is bound once by name.
    const int serie = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA, "
                                              "AVALIACAO, FORMULAMEDIA) VALUES (:CURSO, (SELECT COUNT(*) + 1 FROM "
                                              "TABSERIE WHERE CODIGOCURSO = :CURSO), :NOME, 'II', 4, 'MÉDIA', "
                                              "'(B1+B2+B3+B4)/4#') RETURNING CODIGOSERIE"),
                               {{QStringLiteral("CURSO"), curso}, {QStringLiteral("NOME"), nome}})
                          .toInt();
    // Periods 1 to 4 are NORMAL and the fifth is the recovery, so the code of period p lands at
    // index p - 1. Codes are appended without clearing, so the caller must pass an empty list for
    // these indexes to hold.
    for (int p = 1; p <= 5; ++p)
        periodos << Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, "
                                            "AVALIACAO, PESO, MEDIA) VALUES (:SERIE, :ORDEM, :NOME, :TIPO, 'MÉDIA', "
                                            "10, 6) RETURNING CODIGOPERIODOLETIVO"),
                             {{QStringLiteral("SERIE"), serie},
                              {QStringLiteral("ORDEM"), p},
                              {QStringLiteral("NOME"),
                               p < 5 ? QStringLiteral("%1º BIMESTRE").arg(p) : QStringLiteral("RECUPERAÇÃO")},
                              {QStringLiteral("TIPO"), p < 5 ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")}})
                        .toInt();
    int ordem = 0;
    // The first pair states its type so that the braces after it can be read as pairs too. The
    // insertion order fixes the indexes tests use: 0 and 1 are graded, 2 is not.
    for (const auto& [nomeDisciplina, valida] : {std::pair{QStringLiteral("PORTUGUÊS"), QStringLiteral("SIM")},
                                                {QStringLiteral("MATEMÁTICA"), QStringLiteral("SIM")},
                                                {QStringLiteral("ARTES"), QStringLiteral("NÃO")}})
        disciplinas << Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
                                               "VALUES (:SERIE, :NOME, :VALIDA, :ORDEM) RETURNING CODIGODISCIPLINA"),
                                {{QStringLiteral("SERIE"), serie},
                                 {QStringLiteral("NOME"), nomeDisciplina},
                                 {QStringLiteral("VALIDA"), valida},
                                 {QStringLiteral("ORDEM"), ++ordem}})
                           .toInt();
    return serie;
}

int TesteGraficos::CriarTurma(int escola, int serie, const QString& nome, const QList<int>& disciplinas,
                              const QString& turno)
{
    const int turma = Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES "
                                              "(:E, :S, :NOME, :TURNO) RETURNING CODIGOTURMA"),
                               {{QStringLiteral("E"), escola},
                                {QStringLiteral("S"), serie},
                                {QStringLiteral("NOME"), nome},
                                {QStringLiteral("TURNO"), turno}})
                          .toInt();
    // One row per discipline links it to the class; the teacher and the lessons given stay null.
    // An empty list creates a class without such links.
    for (int disciplina : disciplinas)
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES "
                                "(:T, :D)"),
                 {{QStringLiteral("T"), turma}, {QStringLiteral("D"), disciplina}});
    return turma;
}

// The class is written in two places, as the student's current class and as an enrolment movement,
// and both must name the same class.
qint64 TesteGraficos::CriarAluno(const QString& nome, int turma)
{
    const qint64 aluno = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA) VALUES (:NOME, :TURMA) "
                                                 "RETURNING CODIGOALUNO"),
                                  {{QStringLiteral("NOME"), nome}, {QStringLiteral("TURMA"), turma}})
                             .toLongLong();
    Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, "
                            "'MATRICULADO')"),
             {{QStringLiteral("A"), aluno}, {QStringLiteral("T"), turma}});
    return aluno;
}

// The grade is a QVariant so that a test can store it as text exactly as typed, such as "7.5",
// "5,0" or "-1".
void TesteGraficos::InserirNota(qint64 aluno, int periodo, int disciplina, const QVariant& nota)
{
    Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA) VALUES "
                            "(:A, :P, :D, :N)"),
             {{QStringLiteral("A"), aluno},
              {QStringLiteral("P"), periodo},
              {QStringLiteral("D"), disciplina},
              {QStringLiteral("N"), nota}});
}

void TesteGraficos::InserirMedia(qint64 aluno, int disciplina, const QVariant& media)
{
    Executar(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA) VALUES (:A, :D, :M)"),
             {{QStringLiteral("A"), aluno}, {QStringLiteral("D"), disciplina}, {QStringLiteral("M"), media}});
}

// Each call needs the codes returned by the ones before it. Run it once per test: a second call
// would append to m_periodos and m_disciplinas, whose first entries would still belong to the
// first series.
void TesteGraficos::CriarEscolaPadrao()
{
    m_escola = CriarEscola(QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    m_curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"), m_escola);
    m_serie = CriarSerie(m_curso, QStringLiteral("5º ANO"), m_periodos, m_disciplinas);
    m_turmaA = CriarTurma(m_escola, m_serie, QStringLiteral("5º ANO A"), m_disciplinas);
    m_turmaB = CriarTurma(m_escola, m_serie, QStringLiteral("5º ANO B"), m_disciplinas, QStringLiteral("VESPERTINO"));
}
