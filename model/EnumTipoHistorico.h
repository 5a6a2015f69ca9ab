#pragma once
// EnTipoHistorico: a school record or a transfer document, stored as these
// texts, without accents.
#include <QString>

namespace EnTipoHistorico {

enum Valores : quint8 { NenhumTipoHistorico = 0, TipoDocHistorico = 1, TipoDocTransferencia = 2 };

// "HISTORICO", "TRANSFERENCIA"; empty for 0 and any other value.
QString ToStr(Valores valor);
// Any other text gives 0.
Valores StrToTipoHistorico(const QString& texto);

}  // namespace EnTipoHistorico
