/*
 * Decides the student's final result from the discipline averages and results, which must already
 * be set, so it works after the discipline processors. The factory picks the processor by
 * evaluation type. Both processors test in the same order: a missing average, then the absences
 * against BaseFrequencia, and only then the outcome by grade or concept. The outcome is written
 * into the student, and a failure by attendance also replaces the results of the disciplines.
 */
#include "UntProcessadoresAluno.h"

#include "ClsDecimal.h"
#include "UntExcecoesResultados.h"

namespace {

// No discipline, or a final average still missing.
bool Cursando(const TSerieCalculo& serie)
{
    // The empty list is tested apart because Existe finds nothing in it, and the student would go
    // on to be approved or promoted. The average is compared as text, so the mark has to stay
    // exactly "-1"; "-1,00" would not match.
    return serie.Disciplinas().Vazia()
           || serie.Disciplinas().Existe(
               [](const TDisciplinaCalculo* d) { return d->Media()->Nota() == QStringLiteral("-1"); });
}

// The result of failing by attendance: every discipline REP. FREQ.
void ReprovarPorFrequencia(TAlunoCalculo& aluno, EnResultado::Valores resultado)
{
    aluno.SerieCalculo()->AtribuirResultadoDisciplinas(EnResultado::ReprovadoFrequencia);
    aluno.SetResultadoFinal(resultado);
}

}  // namespace

qint64 BaseFrequencia(const TAlunoCalculo& aluno)
{
    const TSerieCalculo* serie = aluno.SerieCalculo();
    if (!serie)
        return 0;
    const int cargaHoraria = aluno.TotalCargaHoraria();
    if (serie->Modulo() != TiposEnumerados::ModuloI)
        return cargaHoraria;
    // Keeps a zero divisor out of the division below. A TotalCargaHoraria of 810 at 4 lessons a
    // day gives 202,5, which counts as 202 days.
    if (cargaHoraria <= 0 || serie->AulasDia() <= 0)
        return 0;
    return (TDecimal::DeInteiro(cargaHoraria) / TDecimal::DeReal(serie->AulasDia())).Truncado();
}

bool ReprovadoPorFrequencia(const TAlunoCalculo& aluno, const TPeriodoAno& periodoAno)
{
    if (aluno.IsentoReprovacaoFrequencia())
        return false;
    const qint64 aulas = BaseFrequencia(aluno);
    // Without this exit a base of 0 would allow 0 absences, and a single one would fail the
    // student.
    if (aulas <= 0)
        return false;
    const TDecimal cem = TDecimal::DeInteiro(100);
    // With 75% and a base of 200, (100 - 75) * 200 / 100 allows 50 absences: 50 pass, 51 fail.
    const TDecimal permitidas =
        (cem - TDecimal::DeReal(periodoAno.PercentualFrequencia())) * TDecimal::DeInteiro(aulas) / cem;
    return TDecimal::DeInteiro(aluno.TotalFaltas()) > permitidas;
}

void TProcessadorResultadoMedia::Processar(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno)
{
    const TSerieCalculo& serie = *aluno.SerieCalculo();
    if (Cursando(serie)) {
        aluno.SetResultadoFinal(EnResultado::Cursando);
    } else if (ReprovadoPorFrequencia(aluno, periodoAno)) {
        // Tested before the grades, so a student exempt from failing by grade can still fail here.
        ReprovarPorFrequencia(aluno, EnResultado::Reprovado);
    } else if (serie.Disciplinas().Existe(
                   [](const TDisciplinaCalculo* d) { return d->Resultado() == EnResultado::Reprovado; })) {
        // A failed discipline keeps its REPROVADO; only the student is spared.
        aluno.SetResultadoFinal(aluno.IsentoReprovacaoNota() ? EnResultado::Aprovado : EnResultado::Reprovado);
    } else {
        aluno.SetResultadoFinal(EnResultado::Aprovado);
    }
}

void TProcessadorResultadoConceito::Processar(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno)
{
    // Concepts do not fail by grade: IsentoReprovacaoNota has no use here.
    if (Cursando(*aluno.SerieCalculo()))
        aluno.SetResultadoFinal(EnResultado::Cursando);
    else if (ReprovadoPorFrequencia(aluno, periodoAno))
        ReprovarPorFrequencia(aluno, EnResultado::Retido);
    else
        aluno.SetResultadoFinal(EnResultado::Promovido);
}

std::unique_ptr<IProcessadorAluno> TProcessadorAlunoFactory::CriarProcessador(EnTipoAvaliacao::Valores tipo) const
{
    switch (tipo) {
    case EnTipoAvaliacao::AvalMedia:
    case EnTipoAvaliacao::AvalPersonalizada:
        return std::make_unique<TProcessadorResultadoMedia>();
    case EnTipoAvaliacao::AvalConceito:
        return std::make_unique<TProcessadorResultadoConceito>();
    default:
        throw ETipoAvaliacaoInvalido(
            QStringLiteral("O tipo de avaliação %1 da série não tem cálculo de resultados.").arg(int(tipo)));
    }
}
