#pragma once
// EnFormatosImpressaoBoletim: how many report cards go on a page (the
// setting BoletinsImpressos). Texts compare with the accent-aware
// upper-casing.
#include <QStringList>

namespace EnFormatosImpressaoBoletim {

enum Valores : quint8 {
    UmPorPagina = 0,
    UmPorPaginaComGrafico = 1,
    DoisPorPagina = 2,
    QuatroPorPaginaPaisagem = 3,
};

// The text of 0 to 3; empty for any other value.
QString ToStr(Valores valor);
QStringList Lista();
// Any other text gives Padrao(), two per page.
Valores StrToFormatoImpressaoBoletim(const QString& texto);
Valores Padrao();

}  // namespace EnFormatosImpressaoBoletim
