#pragma once
// EnModeloAta: the printed final-minutes layout of a course. The course
// window offers only "ENSINO FUNDAMENTAL".
#include <QStringList>

namespace EnModeloAta {

enum Valores : quint8 {
    SemModeloAta = 0,
    ModeloAtaFundamentalPicoredo = 1,
    ModeloAtaFundamentalCafelda = 2,
    ModeloAtaFundamentalIntegralCafelda = 3,
    ModeloAtaFundamentalFozendra = 4,
    ModeloAtaFundamentalTorrilha = 5,
    ModeloAtaFundamentalMarinco = 6,
    ModeloAtaFundamentalIntegralMarinco = 7,
    ModeloAtaFundamentalGeral = 8,
    ModeloAtaFundamentalSerrabel = 9,
    ModeloAtaFundamentalLontravo = 10,
    ModeloAtaFundamentalVargelo = 11,
    ModeloAtaEja1e2CicloMarinco = 12,
    ModeloAtaEja3e4CicloMarinco = 13,
};

// The model's text; empty for 0 and any value outside the table.
QString ToStr(Valores valor);
// The empty text and any unknown text give 0.
Valores StrToModeloAta(const QString& texto);
// Only the text of 8, "ENSINO FUNDAMENTAL".
QStringList Lista();

}  // namespace EnModeloAta
