#pragma once
// EnFormatoCabecalhoAta: the header of the final minutes, read from
// Custom.config. Texts compare with the accent-aware upper-casing.
#include <QString>

namespace EnFormatoCabecalhoAta {

enum Valores : quint8 { CabecalhoSimplificado = 0, CabecalhoDetalhado = 1 };

QString ToStr(Valores valor);
// Any other text gives Padrao(), the detailed header.
Valores StrToFormatoCabecalhoAta(const QString& texto);
Valores Padrao();

}  // namespace EnFormatoCabecalhoAta
