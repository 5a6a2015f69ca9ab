#pragma once
// EnTipoAvaliacao: the evaluation form of a series or an academic period.
// The texts are also the values of the column AVALIACAO.
#include <QStringList>

namespace EnTipoAvaliacao {

enum Valores : quint8 { NenhumTipoAvaliacao = 0, AvalMedia = 1, AvalConceito = 2, AvalPersonalizada = 3 };

// Empty for 0 and any value outside the table.
QString ToStr(Valores valor);
// The empty text gives 0, as does any other text.
Valores StrToTipoAvaliacao(const QString& texto);
// Four entries: the empty text, "MÉDIA", "CONCEITO", "PERSONALIZADA".
QStringList Lista();

}  // namespace EnTipoAvaliacao
