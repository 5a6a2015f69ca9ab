#pragma once
// TLGImpressaoAtas: the print logic of the minutes. It picks the layout of a
// record by its course's minutes model and the module of its series, runs
// it and turns the layouts' three refusals into warnings; it prints unified
// minutes (several classes of a school and course in one document) for the
// models that have a unified layout; and it gives every layout its shared
// texts and page helpers. It holds no state.
//
// The layouts are printed documents that register themselves under their
// class name; a model whose layout is not registered in this build says so
// instead of printing.
#include "ClsBaseData.h"
#include "EnumModeloAta.h"
#include "EnumTiposEnumerados.h"

#include <QString>

#include <functional>
#include <memory>

class TAta;
class TCalendario;
class TDocumentoImpresso;
class TListaAtas;

class TLGImpressaoAtas {
public:
    using TFabricaLayout = std::function<std::unique_ptr<TDocumentoImpresso>(const TAta& ata, bool previa)>;
    using TFabricaLayoutUnificado = std::function<std::unique_ptr<TDocumentoImpresso>(
        const TAta* ata, const TListaAtas& atas, bool previa, const QString& descricaoSeries)>;

    // A layout under its class name (replacing one of that name); an empty
    // function removes it.
    static void RegistrarLayout(const QString& classe, TFabricaLayout fabrica);
    static void RegistrarLayoutUnificado(const QString& classe, TFabricaLayoutUnificado fabrica);

    // The class of a model's layout for a series module: module I takes the
    // years 1 to 5, any other the years 6 to 9 (the integral-time and adult
    // models have one layout). Empty for model 0 and values above 13.
    static QString ClasseLayout(EnModeloAta::Valores modelo, TiposEnumerados::Modulo modulo);
    // The unified layout of a model; empty but for the two that have one.
    static QString ClasseLayoutUnificado(EnModeloAta::Valores modelo);

    // Prints the record in its layout; nothing for a model without one.
    static void ImprimirAta(const TAta& ata, EnModeloAta::Valores modelo, bool previa);
    // The records as one document (the record is null for previews).
    static void ImprimirAtaUnificada(const TAta* ata, const TListaAtas& atas, EnModeloAta::Valores modelo,
                                     bool previa, const QString& descricaoSeries);

    // ----- the shared texts and helpers of the layouts -----
    static QString TituloAta(const TAta& ata, bool previa);
    // "finais" or "de recuperação especial".
    static QString DescricaoTipoAta(const TAta& ata);
    // The calendar's end date (main minutes) or NOA evaluation date; no
    // date (never printed) when the calendar has none or for another type.
    static TData DataResultadoAta(const TAta& ata, const TCalendario& calendario);
    static int QuantidadePaginas(int linhas, int linhasPorPagina);
    // The content of a discipline heading cell, closing the cell: the name
    // broken into lines of about 16 characters, then the workload; both
    // escaped.
    static QString CelulaNomeDisciplina(const QString& nome, const QString& cargaHoraria);
    // The action-log line of a minutes print.
    static QString TextoLogAta(const TAta& ata, const TCalendario& calendario, bool previa);
};
