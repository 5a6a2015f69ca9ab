#pragma once
// EnModeloHistorico: the printed school-record layout of a course. Stored
// courses may hold any model of the table; the course window offers only
// "ENSINO FUNDAMENTAL".
#include <QStringList>

namespace EnModeloHistorico {

enum Valores : quint8 {
    SemModeloHistorico = 0,
    ModeloFundamentalPicoredo = 1,
    ModeloFundamentalCafelda = 2,
    ModeloFundamentalCafelda1ao5Ano = 3,
    ModeloFundamentalFozendra = 4,
    ModeloFundamentalTorrilha = 5,
    ModeloFundamentalMarinco = 6,
    ModeloFundamentalMarincoInt = 7,
    ModeloFundamentalQuintelo = 8,
    ModeloFundamentalSerrabel8Anos = 9,
    ModeloFundamentalSerrabel9Anos = 10,
    ModeloEjaFozendra = 11,
    ModeloEjaMarinco1e2Ciclo = 12,
    ModeloEjaMarinco3e4Ciclo = 13,
    ModeloEjaSerrabel = 14,
    ModeloEjaLontravo = 15,
};

// The model's text; empty for 0 and for values above 15.
QString ToStr(Valores valor);
// The empty text and any unknown text give 0.
Valores StrToModeloHistorico(const QString& texto);
// Only the text of 7, "ENSINO FUNDAMENTAL".
QStringList Lista();

}  // namespace EnModeloHistorico
