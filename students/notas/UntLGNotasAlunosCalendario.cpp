// The recalculation of final results after a calendar change: the students
// of the calendar's courses whose result was APROVADO, REPROVADO or
// REP. FREQ. are computed again with the calendar as edited (not saved yet)
// and saved inside the calendar window's unit of work.
#include "ClsCalendario.h"
#include "IntProgresso.h"
#include "UntExcecoes.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtils.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeries.h"
#include "UntNotasAlunosInterno.h"

using namespace NotasAlunos;

namespace {

// Both the count shown beforehand and the recalculation itself take their students from this one
// set, so the two stay in step when a result is added or removed. A student whose result is
// outside the set is neither counted nor computed again.
const EnResultado::ConjuntoValores kResultadosRecalculados{EnResultado::Aprovado, EnResultado::Reprovado,
                                                            EnResultado::ReprovadoFrequencia};

// "IN (:R0, :R1, ...)" with one parameter per text of the set.
QString CondicaoResultados(const EnResultado::ConjuntoValores& resultados, TParametros& parametros)
{
    // The set is turned into bound parameters rather than quoted text. With three results the
    // markers become ":R0, :R1, :R2", and R0, R1 and R2 are appended to the parameters the caller
    // already holds, such as SERIE.
    QStringList marcas;
    const QStringList textos = EnResultado::ListaConjunto(resultados);
    for (int i = 0; i < textos.size(); ++i) {
        const QString nome = QStringLiteral("R%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        parametros.append({nome, textos[i]});
    }
    // An empty set gives no condition at all, so the query then accepts students of whatever
    // result. The fragment starts with AND and uses the alias A, so it has to follow an existing
    // WHERE in a query that names TABALUNO as A.
    return marcas.isEmpty() ? QString()
                            : QStringLiteral(" AND A.RESULTADOFINAL IN (%1)").arg(marcas.join(QStringLiteral(", ")));
}

// Stops the recalculation before the first query when the calendar cannot be used. doCurso is
// placed inside the message and carries its own trailing space: "do curso " gives "Objeto
// Calendário do curso não pode...", and an empty text leaves the sentence intact.
void ExigirCalendario(const TCalendario* calendario, const QString& doCurso)
{
    // The null test has to come first, because the next check already calls a method on the
    // calendar.
    if (!calendario)
        throw Excecao(QStringLiteral("Objeto Calendário %1não pode ser nulo para atualizar o resultado final dos "
                                     "alunos.")
                          .arg(doCurso));
    if (calendario->Codigo() == 0)
        throw Excecao(QStringLiteral("Objeto Calendário %1não pode ter o código igual a zero para atualizar o "
                                     "resultado final dos alunos.")
                          .arg(doCurso));
}

}  // namespace

// Counts the students a recalculation of this calendar would cover, going from student to class,
// series and course. It reads the calendar link as stored in TABCURSO.
int TLGNotasAlunos::ContarAlunosResultadoCalendario(int codigoCalendario)
{
    // A calendar without a valid code has no stored courses to count, so the database is not
    // asked.
    if (codigoCalendario <= 0)
        return 0;
    try {
        TParametros parametros{{QStringLiteral("CALENDARIO"), codigoCalendario}};
        // This has to run before the query call, since it also appends the result parameters that
        // the call passes along.
        const QString resultados = CondicaoResultados(kResultadosRecalculados, parametros);
        return Escalar(QStringLiteral("SELECT COUNT(A.CODIGOALUNO) FROM TABALUNO A "
                                      "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                                      "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                      "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
                                      "WHERE C.CODIGOCALENDARIO = :CALENDARIO") +
                           resultados,
                       parametros)
            .toInt();
    } catch (const std::exception& erro) {
        // A failed count is logged and answered with 0, so the caller cannot tell it from a
        // calendar without students. The recalculation methods, in contrast, throw on an invalid
        // calendar.
        qWarning("Contagem dos alunos do calendário %d: %s", codigoCalendario, erro.what());
        return 0;
    }
}

// Walks down from calendar to courses, series and students. False from a lower level ends the
// whole walk at once, leaving the later courses uncomputed; true means the walk reached its end.
// The progress object may be null.
bool TLGNotasAlunos::AtualizarResultadosCalendario(const TCalendario* calendario, IProgresso* progresso)
{
    ExigirCalendario(calendario, QString());
    // The courses come from the stored link, while the calendar's own values are taken from the
    // object in memory. This is how edits that are not saved yet take part in the calculation.
    const QList<int> cursos = Inteiros(QStringLiteral("SELECT CODIGOCURSO FROM TABCURSO WHERE CODIGOCALENDARIO = "
                                                      ":CALENDARIO ORDER BY CODIGOCURSO"),
                                       {{QStringLiteral("CALENDARIO"), calendario->Codigo()}});
    for (const int curso : cursos) {
        if (!AtualizarResultadosCurso(curso, *calendario, progresso))
            return false;
    }
    return true;
}

// Recalculates one course with the calendar given, which need not be the one stored for it. A zero
// course code or a calendar with code zero raises an exception instead of returning false.
bool TLGNotasAlunos::AtualizarResultadosCurso(int codigoCurso, const TCalendario& calendario, IProgresso* progresso)
{
    if (codigoCurso == 0)
        throw Excecao(QStringLiteral("Objeto curso não pode ter o código igual a zero para atualizar o resultado "
                                     "final dos alunos."));
    ExigirCalendario(&calendario, QStringLiteral("do curso "));
    TPeriodoAno periodoAno;
    // The calendar values and the course's rounding rules are combined once here and then shared
    // by the students of the course's series.
    CarregarPeriodoAnoCursoCalendario(codigoCurso, calendario, periodoAno);
    const QList<int> series = Inteiros(QStringLiteral("SELECT CODIGOSERIE FROM TABSERIE WHERE CODIGOCURSO = :CURSO "
                                                      "ORDER BY CODIGOSERIE"),
                                       {{QStringLiteral("CURSO"), codigoCurso}});
    TUsoLogica<TLGSeries> logicaSeries;
    for (const int codigoSerie : series) {
        // A series without students to recalculate loads nothing more.
        std::vector<std::unique_ptr<TAluno>> alunos = ListarAlunosCalculoSerie(codigoSerie, kResultadosRecalculados);
        if (alunos.empty())
            continue;
        const std::unique_ptr<TSerie> serie = logicaSeries->RecuperarSerie(codigoSerie);
        // At this point the series is known to have students waiting, so a series that cannot be
        // loaded is an error and is not skipped like an empty one.
        if (!serie)
            throw Excecao(QStringLiteral("Objeto série não pode ser nulo para atualizar o resultado final dos "
                                         "alunos."));
        if (!AtualizarResultadosSerie(alunos, *serie, periodoAno, progresso))
            return false;
    }
    return true;
}

bool TLGNotasAlunos::AtualizarResultadosSerie(std::vector<std::unique_ptr<TAluno>>& alunos, const TSerie& serie,
                                              const TPeriodoAno& periodoAno, IProgresso* progresso)
{
    // The students come class by class: each class's disciplines, periods
    // and lessons are read once for all its students.
    std::unique_ptr<TTurmaFixa> turma;
    qint64 codigoTurma = 0;
    for (const std::unique_ptr<TAluno>& aluno : alunos) {
        // Reuse depends on the list being sorted by class. Students of classes 5, 5, 7 cause two
        // loads, while the order 5, 7, 5 would cause three. The null test covers the first
        // student, whatever the class code is.
        if (!turma || codigoTurma != aluno->CodigoTurma()) {
            // The previous object is destroyed before the next one is built. With the assignment
            // below alone, the new one would be constructed while the old one still existed, and
            // both work on this same logic object.
            turma.reset();
            codigoTurma = aluno->CodigoTurma();
            turma = std::make_unique<TTurmaFixa>(*this, int(codigoTurma));
        }
        // The quoted name goes into two texts handed to the calculation, for example "os
        // resultados finais do aluno 'Ana'".
        const QString nome = QStringLiteral("'%1'").arg(aluno->NomeExibicao());
        if (!CalcularResultadosAluno(*aluno, int(aluno->CodigoTurma()),
                                     QStringLiteral("salvar os resultados finais do aluno ") + nome,
                                     QStringLiteral("os resultados finais do aluno ") + nome, periodoAno, serie))
            return false;
        // The step is counted only after the student's calculation succeeded, so one that returns
        // false does not move the progress.
        if (progresso)
            progresso->Incrementar(1);
    }
    return true;
}

// Lists the students of one series whose result is in the given set, filled with just the fields
// selected here. The caller owns the objects.
std::vector<std::unique_ptr<TAluno>> TLGNotasAlunos::ListarAlunosCalculoSerie(
    int codigoSerie, const EnResultado::ConjuntoValores& resultados)
{
    std::vector<std::unique_ptr<TAluno>> alunos;
    try {
        TParametros parametros{{QStringLiteral("SERIE"), codigoSerie}};
        const QString condicao = CondicaoResultados(resultados, parametros);
        // The sort by class comes first because AtualizarResultadosSerie loads class data again
        // whenever the class code changes; the student code only makes the order within a class
        // stable.
        const TResultadoConsulta linhas = Consultar(
            QStringLiteral("SELECT A.CODIGOALUNO, A.CODIGOTURMA, A.NOME, A.TOTALCARGAHORARIA, A.TOTALFALTA, "
                           "A.RESULTADOFINAL, A.SITUACAO, A.ISENTOREPROVACAOFREQUENCIA, A.ISENTOREPROVACAONOTA "
                           "FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                           "WHERE T.CODIGOSERIE = :SERIE") +
                condicao + QStringLiteral(" ORDER BY A.CODIGOTURMA, A.CODIGOALUNO"),
            parametros);
        for (size_t i = 0; i < linhas.Linhas.size(); ++i) {
            auto aluno = std::make_unique<TAluno>();
            aluno->SetCodigoAluno(linhas.Valor(i, QStringLiteral("CODIGOALUNO")).toLongLong());
            aluno->SetCodigoTurma(linhas.Valor(i, QStringLiteral("CODIGOTURMA")).toLongLong());
            aluno->SetNome(linhas.Valor(i, QStringLiteral("NOME")).toString());
            LerResultadosAluno(linhas, i, *aluno);
            alunos.push_back(std::move(aluno));
        }
    } catch (const std::exception& erro) {
        qWarning("Alunos da série %d para o cálculo: %s", codigoSerie, erro.what());
        // Students read before the error are dropped, so the caller receives the complete list or
        // an empty one, not a part of it.
        alunos.clear();
    }
    return alunos;
}

// Shared by the series list and the single-student reload. Values are found by column name, so
// both queries must select these six columns, though their order and further columns do not
// matter. The result and the situation are stored as texts and converted to their enumerations.
void TLGNotasAlunos::LerResultadosAluno(const TResultadoConsulta& linhas, size_t i, TAluno& aluno)
{
    aluno.SetTotalCargaHoraria(linhas.Valor(i, QStringLiteral("TOTALCARGAHORARIA")).toInt());
    aluno.SetTotalFalta(linhas.Valor(i, QStringLiteral("TOTALFALTA")).toInt());
    aluno.SetResultadoFinal(EnResultado::StrToResultado(linhas.Valor(i, QStringLiteral("RESULTADOFINAL")).toString()));
    aluno.SetSituacao(EnSituacaoAluno::StrToSituacaoAluno(linhas.Valor(i, QStringLiteral("SITUACAO")).toString()));
    aluno.SetIsentoReprovacaoFrequencia(
        ControlUtils::SimNaoParaBool(linhas.Valor(i, QStringLiteral("ISENTOREPROVACAOFREQUENCIA")).toString()));
    aluno.SetIsentoReprovacaoNota(
        ControlUtils::SimNaoParaBool(linhas.Valor(i, QStringLiteral("ISENTOREPROVACAONOTA")).toString()));
}

// Refreshes the result fields of a student object in place, using its code as the key. Name, code
// and class are not touched.
void TLGNotasAlunos::RecuperarResultadosAluno(TAluno& aluno)
{
    const TResultadoConsulta linhas =
        Consultar(QStringLiteral("SELECT TOTALCARGAHORARIA, TOTALFALTA, RESULTADOFINAL, SITUACAO, "
                                 "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA FROM TABALUNO WHERE CODIGOALUNO = "
                                 ":ALUNO"),
                  {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
    // Without a row the object keeps the values it had.
    if (!linhas.Vazio())
        LerResultadosAluno(linhas, 0, aluno);
}

// Fills periodoAno from two sources: the calendar comes from the object in memory, the rounding
// settings from the course's row in the database.
void TLGNotasAlunos::CarregarPeriodoAnoCursoCalendario(int codigoCurso, const TCalendario& calendario,
                                                       TPeriodoAno& periodoAno)
{
    periodoAno.SetCodigoCalendario(calendario.Codigo());
    TLGCalendarios::CopiarCalendarioPeriodoAno(calendario, periodoAno);
    const TResultadoConsulta curso = Consultar(
        QStringLiteral("SELECT ARREDONDAMEDIA, REGRASARREDONDAMENTO FROM TABCURSO WHERE CODIGOCURSO = :CURSO"),
        {{QStringLiteral("CURSO"), codigoCurso}});
    // Without a course row the calendar part is already filled and the rounding settings stay as
    // they were in the object passed in.
    if (curso.Vazio())
        return;
    periodoAno.SetArredondaMedia(ControlUtils::SimNaoParaBool(curso.Valor(0, QStringLiteral("ARREDONDAMEDIA")).toString()));
    periodoAno.SetRegrasArredondamento(curso.Valor(0, QStringLiteral("REGRASARREDONDAMENTO")).toString());
}
