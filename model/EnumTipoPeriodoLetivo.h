#pragma once
// EnTipoPeriodoLetivo: the type of an academic period. Values and texts
// outside the table stand for Normal. The texts are also the values of the
// period column TIPO and of the diary files.
#include <QStringList>

namespace EnTipoPeriodoLetivo {

enum Valores : quint8 { Normal = 0, Recuperacao = 1, RecuperacaoEspecial = 2 };

Valores ValorPadrao();
// The text of any value outside the table is "NORMAL".
QString ToStr(Valores valor);
// Any other text gives Normal.
Valores StrToTipoPeriodoLetivo(const QString& texto);
// "NORMAL", "RECUPERAÇÃO", "RECUPERAÇÃO ESPECIAL".
QStringList Lista();

}  // namespace EnTipoPeriodoLetivo
