#pragma once
// Which entries of a student's school record a printed transfer shows, and
// which of them is the series he is leaving. The record is printed up to
// the transfer's series: every entry below its order, and every year of its
// order the student finished before (a year he was retained in); the series
// in progress is the record's entry of the transfer's year, or the
// transfer's own entry, unless a finished year of that order already takes
// its place in the grid (its partial results are printed in the transfer
// part in any case). Left out of the grid, a finished year would be missing
// from the document while the transfer file carries it. The transfer
// window's check of repeated orders and the layouts read the same list.
#include <memory>

class TListaSeriesHistorico;
class TSerieHistorico;

namespace SeriesTransferencia {

// The entries to print, referring to the record's entries and to
// `transferida` (the transfer's first entry; null gives an empty list).
std::unique_ptr<TListaSeriesHistorico> Impressas(const TListaSeriesHistorico& historico,
                                                 const TSerieHistorico* transferida, bool exibirPrimeiraSerie);
// The entry is the series the student is leaving: the transfer's order and
// year. Its grades go to the transfer part; its result is "TRANSFERIDO".
bool Propria(const TSerieHistorico* serie, const TSerieHistorico* transferida);

}  // namespace SeriesTransferencia
