/*
 * Builds the rows the grade tests run on with direct SQL, so the starting data does not depend on
 * the grade logic being tested. SetUp makes the calendar, and the codes then chain downwards: a
 * course stores the calendar's code, a series the course's, and periods, disciplines and classes
 * the series's, while students point to a class. Creators return the code the database generated,
 * to be passed to the next call. Aluno goes the other way and turns a stored student back into the
 * object the calculation takes. The logic object lives from the end of SetUp to the start of
 * TearDown.
 */
#include "SuporteNotas.h"

#include "EnumCriterioMediaFinal.h"
#include "EnumResultado.h"
#include "EnumSituacaoAluno.h"
#include "IntDialogos.h"
#include "UntDatabaseAccess.h"
#include "UntLGControlUtils.h"

// The base set-up runs first because the table creation and the insert below need its database.
// The logic object is made last, once the tables and the calendar exist.
void TesteNotas::SetUp()
{
    TesteComBanco::SetUp();
    // CriarTurma fills only the two key columns here, so the teacher and lesson columns must
    // accept NULL. The key allows a discipline once per class, so a repeated code in CriarTurma's
    // list would be refused.
    CriarTabelaSeAusente(QStringLiteral("TABTURMA_DISCIPLINA_PROFESSOR"),
                         QStringLiteral("CODIGOTURMA INTEGER NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, "
                                        "CODIGOSERVIDOR BIGINT, AULASDADAS INTEGER, "
                                        "PRIMARY KEY (CODIGOTURMA, CODIGODISCIPLINA)"));
    CriarTabelaSeAusente(QStringLiteral("TABAULADADA"),
                         QStringLiteral("CODIGOTURMA INTEGER NOT NULL, CODIGOPERIODOLETIVO INTEGER NOT NULL, "
                                        "CODIGODISCIPLINA INTEGER NOT NULL, AULASDADAS INTEGER, "
                                        "PRIMARY KEY (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA)"));
    // CriarCurso binds this code, so it must be set before the first course is made. 60 % of the
    // weight 10 is 6, the same figure CriarSerie stores as MEDIA in periods evaluated by average;
    // change them together.
    m_calendario =
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, "
                                "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA, "
                                "CRITERIOSAVALIACAO, OBSERVACAOHISTORICO) VALUES ('2026', 'CALENDÁRIO 2026', "
                                "200, 10, 60, 75, 1, 'MÉDIA 6', 'SEM OBSERVAÇÃO') RETURNING CODIGOCALENDARIO"))
            .toInt();
    m_logica = std::make_unique<TLGNotasAlunos>();
}

// The logic object is freed before the base tears down, so its destructor still runs with the test
// database set-up in place.
void TesteNotas::TearDown()
{
    m_logica.reset();
    TesteComBanco::TearDown();
}

int TesteNotas::CriarCurso(const QString& nome)
{
    return Executar(
               QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES (:NOME, :CALENDARIO) RETURNING "
                              "CODIGOCURSO"),
               {{QStringLiteral("NOME"), nome}, {QStringLiteral("CALENDARIO"), m_calendario}})
        .toInt();
}

// Inserts the series and then its five periods, which need the new series code. The formulas are
// written whatever the evaluation is, so a series by concept carries them too.
int TesteNotas::CriarSerie(int curso, const QString& nome, int ordem, QList<int>* periodos, const QString& avaliacao)
{
    const int serie =
        Executar(
            QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA, AVALIACAO, "
                           "FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (:CURSO, :ORDEM, :NOME, 'II', 4, :AVALIACAO, "
                           "'(B1+B2+B3+B4)/4#', :FINAL) RETURNING CODIGOSERIE"),
            {{QStringLiteral("CURSO"), curso},
             {QStringLiteral("ORDEM"), ordem},
             {QStringLiteral("NOME"), nome},
             {QStringLiteral("AVALIACAO"), avaliacao},
             {QStringLiteral("FINAL"), EnCriterioMediaFinal::ToStr(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes)}})
            .toInt();
    // Any text other than CONCEITO counts as evaluation by average, for all five periods alike.
    const bool media = avaliacao != QStringLiteral("CONCEITO");
    // Orders 1 to 4 become "1º BIMESTRE" to "4º BIMESTRE" of type NORMAL, and 5 becomes the
    // recovery period. In a series by concept, weight and passing average are stored as NULL, not
    // 0.
    for (int p = 1; p <= 5; ++p) {
        const int codigo =
            Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
                                    "PESO, MEDIA) VALUES (:SERIE, :ORDEM, :NOME, :TIPO, :AVALIACAO, :PESO, :MEDIA) "
                                    "RETURNING CODIGOPERIODOLETIVO"),
                     {{QStringLiteral("SERIE"), serie},
                      {QStringLiteral("ORDEM"), p},
                      {QStringLiteral("NOME"),
                       p < 5 ? QStringLiteral("%1º BIMESTRE").arg(p) : QStringLiteral("RECUPERAÇÃO")},
                      {QStringLiteral("TIPO"), p < 5 ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")},
                      {QStringLiteral("AVALIACAO"), media ? QStringLiteral("MÉDIA") : QStringLiteral("CONCEITO")},
                      {QStringLiteral("PESO"), media ? QVariant(10) : QVariant()},
                      {QStringLiteral("MEDIA"), media ? QVariant(6) : QVariant()}})
                .toInt();
        // Codes are appended in period order, so in a list that came in empty index 0 is the first
        // bimester and index 4 the recovery. The list is not cleared: reusing one for a second
        // series puts that series's periods from index 5 on.
        if (periodos)
            periodos->append(codigo);
    }
    return serie;
}

// An area of 0 or less is stored as NULL, meaning no area, instead of a code that points to no
// row.
int TesteNotas::CriarDisciplina(int serie, const QString& nome, int ordem, int area, bool validaNotas)
{
    return Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, CODIGOAREADISCIPLINA, NOME, VALIDANOTAS, "
                                   "ORDEM) VALUES (:SERIE, :AREA, :NOME, :VALIDA, :ORDEM) RETURNING CODIGODISCIPLINA"),
                    {{QStringLiteral("SERIE"), serie},
                     {QStringLiteral("AREA"), area > 0 ? QVariant(area) : QVariant()},
                     {QStringLiteral("NOME"), nome},
                     {QStringLiteral("VALIDA"), ControlUtils::BoolParaSimNao(validaNotas)},
                     {QStringLiteral("ORDEM"), ordem}})
        .toInt();
}

// The order is fixed at 1, so several items of one discipline share it and a test cannot rely on
// their order.
int TesteNotas::CriarItem(int disciplina, const QString& nome)
{
    return Executar(QStringLiteral("INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME) VALUES (:D, 1, :NOME) "
                                   "RETURNING CODIGOSUBDISCIPLINA"),
                    {{QStringLiteral("D"), disciplina}, {QStringLiteral("NOME"), nome}})
        .toInt();
}

// The series must already have its periods, because the lesson rows are derived from them.
int TesteNotas::CriarTurma(int serie, const QString& nome, const QList<int>& disciplinas, int aulas)
{
    const int turma = Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOSERIE, NOME) VALUES (:SERIE, :NOME) "
                                              "RETURNING CODIGOTURMA"),
                               {{QStringLiteral("SERIE"), serie}, {QStringLiteral("NOME"), nome}})
                          .toInt();
    for (int disciplina : disciplinas) {
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES "
                                "(:T, :D)"),
                 {{QStringLiteral("T"), turma}, {QStringLiteral("D"), disciplina}});
        // One row per period of the series, the recovery included: with the default 40 lessons and
        // five periods, a discipline gets 200 in total. A series without periods yields no rows
        // and no error.
        Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                "AULASDADAS) SELECT :T, CODIGOPERIODOLETIVO, :D, :AULAS FROM TABPERIODOSLETIVOS WHERE "
                                "CODIGOSERIE = :SERIE"),
                 {{QStringLiteral("T"), turma},
                  {QStringLiteral("D"), disciplina},
                  {QStringLiteral("AULAS"), aulas},
                  {QStringLiteral("SERIE"), serie}});
    }
    return turma;
}

// A class of 0 or less leaves the student without one (NULL). The total of absences is not written
// here, and both exemptions start as NÃO, so neither grades nor attendance are waived.
qint64 TesteNotas::CriarAluno(const QString& nome, int turma, const QString& resultado)
{
    return Executar(
               QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
                              "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (:NOME, "
                              ":TURMA, :RESULTADO, 'EM ABERTO', 'NÃO', 'NÃO', 0) RETURNING CODIGOALUNO"),
               {{QStringLiteral("NOME"), nome},
                {QStringLiteral("TURMA"), turma > 0 ? QVariant(turma) : QVariant()},
                {QStringLiteral("RESULTADO"), resultado}})
        .toLongLong();
}

// Omitted arguments are invalid variants and go in as NULL, so a missing absence count stays
// distinct from 0. Nothing is recalculated: averages and the student's result stay as they were
// until a test runs the calculation.
void TesteNotas::InserirNota(qint64 aluno, int periodo, int disciplina, const QVariant& nota, const QVariant& falta,
                             const QVariant& conceito)
{
    Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, CODIGOCONCEITO, "
                            "NOTA, FALTA) VALUES (:A, :P, :D, :C, :N, :F)"),
             {{QStringLiteral("A"), aluno},
              {QStringLiteral("P"), periodo},
              {QStringLiteral("D"), disciplina},
              {QStringLiteral("C"), conceito},
              {QStringLiteral("N"), nota},
              {QStringLiteral("F"), falta}});
}

// The same text serves as concept and as description, through the one parameter X used twice.
int TesteNotas::CriarConceito(int curso, const QString& conceito)
{
    return Executar(QStringLiteral("INSERT INTO TABCONCEITO (CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (:C, :X, :X) "
                                   "RETURNING CODIGOCONCEITO"),
                    {{QStringLiteral("C"), curso}, {QStringLiteral("X"), conceito}})
        .toInt();
}

// Reads through the program's own connection and gives the caller a new object at each call. Later
// changes to the row do not reach an object already returned.
std::unique_ptr<TAluno> TesteNotas::Aluno(qint64 codigo)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(QStringLiteral("SELECT NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, ISENTOREPROVACAOFREQUENCIA, "
                                  "ISENTOREPROVACAONOTA, TOTALFALTA, TOTALCARGAHORARIA FROM TABALUNO WHERE "
                                  "CODIGOALUNO = :A"));
    comando.SetParametro(QStringLiteral("A"), codigo);
    comando.Executar();
    auto aluno = std::make_unique<TAluno>();
    aluno->SetCodigoAluno(codigo);
    // Values are taken by position, so the column list above and these indexes must change
    // together. A NULL class or total of absences converts to 0.
    aluno->SetNome(comando.Valor(0).toString());
    aluno->SetCodigoTurma(comando.Valor(1).toLongLong());
    aluno->SetResultadoFinal(EnResultado::StrToResultado(comando.Valor(2).toString()));
    aluno->SetSituacao(EnSituacaoAluno::StrToSituacaoAluno(comando.Valor(3).toString()));
    aluno->SetIsentoReprovacaoFrequencia(ControlUtils::SimNaoParaBool(comando.Valor(4).toString()));
    aluno->SetIsentoReprovacaoNota(ControlUtils::SimNaoParaBool(comando.Valor(5).toString()));
    aluno->SetTotalFalta(comando.Valor(6).toInt());
    aluno->SetTotalCargaHoraria(comando.Valor(7).toInt());
    comando.Fechar();
    return aluno;
}

// Gives neither class nor student; a test adds those with the codes kept in the members. It is
// meant to run once per test, since a second call would append five more codes to m_periodos.
void TesteNotas::CriarPrimeiroAno()
{
    m_curso = CriarCurso();
    m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"), 1, &m_periodos);
    m_portugues = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), 1, 1);
    m_matematica = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), 2, 2);
}
