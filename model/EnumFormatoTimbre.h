#pragma once
// EnFormatoTimbre: the layout of the letterhead, read from Custom.config.
// Texts compare with the accent-aware upper-casing.
#include <QString>

namespace EnFormatoTimbre {

enum Valores : quint8 { TimbreCentralizado = 0, TimbreEntidadeCentralizado = 1, TimbreLadoALado = 2 };

QString ToStr(Valores valor);
// Any other text gives Padrao().
Valores StrToFormatoTimbre(const QString& texto);
Valores Padrao();

}  // namespace EnFormatoTimbre
