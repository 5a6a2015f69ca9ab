/*
 * Chooses the entries a printed transfer shows in two passes over the record: the first learns
 * whether an earlier year of the transfer's order was finished, the second picks entries by that
 * answer. Propria is a separate test on a single entry and needs no list.
 */
#include "UntSeriesTransferencia.h"

#include "ClsSerieHistorico.h"
#include "EnumResultado.h"

namespace {

bool Cursando(const TSerieHistorico* s)
{
    return s->ResultadoFinal() == EnResultado::ToStr(EnResultado::Cursando);
}

// A year before the transfer's; years are compared as numbers when both are.
bool AnoAnterior(const TSerieHistorico* s, const TSerieHistorico* transferida)
{
    bool numero = false, numeroTransferida = false;
    const int ano = s->Ano().trimmed().toInt(&numero);
    const int anoTransferida = transferida->Ano().trimmed().toInt(&numeroTransferida);
    if (numero && numeroTransferida)
        return ano < anoTransferida;
    // Compared as text when either year is not a whole number; an empty year is not earlier than
    // any other.
    return !s->Ano().trimmed().isEmpty() && s->Ano().trimmed() < transferida->Ano().trimmed();
}

}  // namespace

namespace SeriesTransferencia {

std::unique_ptr<TListaSeriesHistorico> Impressas(const TListaSeriesHistorico& historico,
                                                 const TSerieHistorico* transferida, bool exibirPrimeiraSerie)
{
    // The list only refers to the entries, so the record and transferida must outlive it.
    auto impressas = std::make_unique<TListaSeriesHistorico>(false);
    if (!transferida)
        return impressas;
    const auto marcadas = historico.SeriesAte(nullptr, exibirPrimeiraSerie);
    const int ordem = transferida->CodigoOrdem();
    bool concluida = false;
    for (const TSerieHistorico* s : *marcadas)
        if (s->CodigoOrdem() == ordem && !Cursando(s) && AnoAnterior(s, transferida))
            concluida = true;
    bool emCurso = false;
    for (TSerieHistorico* s : *marcadas) {
        if (s->CodigoOrdem() < ordem) {
            impressas->Adiciona(s);
        } else if (s->CodigoOrdem() == ordem) {
            // With a transfer in 2023, a finished 2022 of the same order is printed and the 2023
            // entry in progress is not.
            if (concluida ? !Cursando(s) && AnoAnterior(s, transferida)
                          : s->Ano() == transferida->Ano() && Cursando(s)) {
                impressas->Adiciona(s);
                emCurso = emCurso || !concluida;
            }
        }
    }
    if (!concluida && !emCurso)
        impressas->Adiciona(const_cast<TSerieHistorico*>(transferida));
    return impressas;
}

// A separate object with the same order and year text also matches.
bool Propria(const TSerieHistorico* serie, const TSerieHistorico* transferida)
{
    return serie && transferida &&
           (serie == transferida ||
            (serie->CodigoOrdem() == transferida->CodigoOrdem() && serie->Ano() == transferida->Ano()));
}

}  // namespace SeriesTransferencia
