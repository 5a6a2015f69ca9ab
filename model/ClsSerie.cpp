/*
 * Gives a series non-null discipline and period lists from construction on, which the setters keep
 * true, so callers can walk both lists without a null check.
 */
#include "ClsSerie.h"

#include "UntLGControlUtils.h"
#include "EnumSerieEtapa.h"

TSerie::TSerie()
    : m_disciplinas(std::make_unique<TListaDisciplina>()),
      m_periodos(std::make_unique<TListaPeriodosLetivos>())
{
}

TSerie::~TSerie() = default;

void TSerie::SetListaDisciplinas(std::unique_ptr<TListaDisciplina> lista)
{
    // The previous list is destroyed here, so a pointer taken earlier from ListaDisciplinas must
    // not be used after this call.
    m_disciplinas = lista ? std::move(lista) : std::make_unique<TListaDisciplina>();
}

void TSerie::SetListaPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista)
{
    m_periodos = lista ? std::move(lista) : std::make_unique<TListaPeriodosLetivos>();
}

bool TSerie::IsCorrecaoFluxo() const
{
    return CodigoSerieEtapa() == EnSerieEtapa::CorrecaoFluxoSeries ||
           CodigoSerieEtapa() == EnSerieEtapa::CorrecaoFluxoAnos;
}

QString TSerie::NomeFormatado() const
{
    return ControlUtils::NomeProprio(Nome());
}
