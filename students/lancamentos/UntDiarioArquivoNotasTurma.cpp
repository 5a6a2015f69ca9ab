/*
 * Feeds the class grade window from a class diary already opened. Both the lessons and the grades
 * first turn the window's period into the diary's own period of the same code, and a period the
 * diary lacks gives zero lessons or no grades rather than an error. The diary data and the class
 * logic are held by reference, so both must outlive this object.
 */
#include "UntDiarioArquivoNotasTurma.h"

#include "ClsDiario.h"
#include "ClsListaNotasDiario.h"
#include "IntDiariosTurmas.h"
#include "UntLGTurmas.h"

TDiarioArquivoNotasTurma::TDiarioArquivoNotasTurma(const TDadosDiario& dados, TLGTurmas& turmas)
    : m_dados(dados), m_turmas(turmas)
{
}

QList<int> TDiarioArquivoNotasTurma::Disciplinas() const
{
    QList<int> codigos;
    const TListaDisciplina* disciplinas = m_dados.Diario->Disciplinas();
    for (int i = 0; i < disciplinas->Quantidade(); ++i)
        codigos << disciplinas->Item(i)->Codigo();
    return codigos;
}

// The diary's own period of the same code: it carries the lessons the file
// gives (the window's period may be the one it was handed, or the series').
const TPeriodoLetivo* TDiarioArquivoNotasTurma::PeriodoDoDiario(const TPeriodoLetivo& periodo) const
{
    if (m_dados.Periodo && m_dados.Periodo->Codigo() == periodo.Codigo())
        return m_dados.Periodo;
    return m_dados.Diario->Periodos()->PeriodoPorCodigo(periodo.Codigo());
}

int TDiarioArquivoNotasTurma::AulasDadas(int, const TPeriodoLetivo& periodo)
{
    const TPeriodoLetivo* doDiario = PeriodoDoDiario(periodo);
    return doDiario ? doDiario->AulasDadas() : 0;
}

QMap<qint64, TNotaLidaDiario> TDiarioArquivoNotasTurma::LerNotas(int codigoDisciplina, const TPeriodoLetivo& periodo)
{
    QMap<qint64, TNotaLidaDiario> notas;
    const TDisciplina* disciplina = m_dados.Diario->Disciplinas()->DisciplinaPorCodigo(codigoDisciplina);
    const TPeriodoLetivo* doDiario = PeriodoDoDiario(periodo);
    if (!disciplina || !doDiario)
        return notas;
    const std::unique_ptr<TListaNotasDiario> lidas =
        m_turmas.LerNotasDiario(m_dados.Arquivo, *m_dados.Diario, *disciplina, *doDiario);
    // A null list leaves the map empty. A row with no student is skipped, as it has no id to key
    // it by, and a second row for the same student replaces the first.
    for (int i = 0; lidas && i < lidas->Quantidade(); ++i) {
        const TNotaDiario* nota = lidas->Item(i);
        if (nota->Aluno())
            notas.insert(nota->Aluno()->Id(), TNotaLidaDiario{nota->NotaFinal(), nota->TotalFaltas()});
    }
    return notas;
}
