/*
 * Refuses a student without a series before any record is touched, then uses that series'
 * evaluation type to pick both processors, which work on the same student record in turn.
 */
#include "UntSistemaCalculoResultados.h"

#include "UntExcecoesResultados.h"
#include "UntProcessadoresAluno.h"
#include "UntProcessadoresDisciplina.h"

void TSistemaCalculoResultados::Calcula(TAlunoCalculo& aluno, const TPeriodoAno& periodoAno)
{
    if (!aluno.SerieCalculo())
        throw ETipoAvaliacaoInvalido(QStringLiteral("O aluno não tem série para o cálculo dos resultados."));
    const EnTipoAvaliacao::Valores tipo = aluno.SerieCalculo()->TipoAvaliacao();
    TProcessadorDisciplinaFactory().CriarProcessador(tipo)->Processar(aluno);
    // Runs second, on the record the discipline step has already worked on.
    TProcessadorAlunoFactory().CriarProcessador(tipo)->Processar(aluno, periodoAno);
}
