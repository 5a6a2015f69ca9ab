#pragma once
// EnSerieEtapa: the national-census stage of a series. Values are the census
// codes themselves. "MULTI" and "CORREÇÃO DE FLUXO" exist once for the
// grade-based (course stage 4) and once for the year-based (5) fundamental
// series, so their text alone does not tell the value: a window mapping a
// chosen text back tries StrToSerieEtapaPorEtapa first, then StrToSerieEtapa.
#include <QStringList>

namespace EnSerieEtapa {

enum Valores : quint8 {
    SemSerieEtapa = 0,
    Creche = 1,
    PreEscola = 2,
    Unificada = 3,
    Serie1 = 4, Serie2 = 5, Serie3 = 6, Serie4 = 7, Serie5 = 8, Serie6 = 9, Serie7 = 10, Serie8 = 11,
    MultiSeries = 12,
    CorrecaoFluxoSeries = 13,
    Ano1 = 14, Ano2 = 15, Ano3 = 16, Ano4 = 17, Ano5 = 18, Ano6 = 19, Ano7 = 20, Ano8 = 21,
    MultiAnos = 22,
    CorrecaoFluxoAnos = 23,
    Concomitante = 39,
    Subsequente = 40,
    Ano9 = 41,
    EjaPresencialIniciais = 43,
    EjaPresencialFinais = 44,
    EjaSemiPresencialIniciais = 46,
    EjaSemiPresencialFinais = 47,
    EjaPresencialIniciaisFinais = 51,
    Multietapa = 56,
    EjaSemiPresencialIniciaisFinais = 58,
    MistaConcomitanteSubsequente = 64,
    SerieEtapaAEE = 71,
    SerieEtapaAtividadeComplementar = 72,
};

// Identity on the value list; any other code gives 0.
int ToCodigo(Valores valor);
Valores CodigoToSerieEtapa(int codigo);
// The table's text; empty for 0 and for values outside the table.
QString ToStr(Valores valor);
QString CodigoToStr(int codigo);
// The unambiguous texts only (the texts of 3, 12, 13, 22, 23, 51, 56, 58
// and 64 give 0); anything else 0.
Valores StrToSerieEtapa(const QString& texto);
// The texts that need the course's teaching stage (EnEtapa code).
Valores StrToSerieEtapaPorEtapa(const QString& texto, int etapa);

// Texts for the series window, in ascending value order.
QStringList ListaEducacaoInfantil();       // 1, 2
QStringList ListaFundamentalSeries();      // 4 to 11, 13
QStringList ListaFundamentalAnos();        // 14 to 21, 23, 41
QStringList ListaEjaPresencial();          // 43, 44
QStringList ListaEjaSemiPresencial();      // 46, 47
QStringList ListaEducacaoProfissional();   // 39, 40
// The stages a multi-grade class may take for a course stage.
QStringList ListaMulti(int serieEtapa, int etapa);

}  // namespace EnSerieEtapa
