#pragma once
// EnSituacaoFuncional: functional situation of a teacher (census code = value).
#include <QStringList>

namespace EnSituacaoFuncional {

enum Valores : quint8 {
    NenhumaSituacaoFuncional = 0,
    ConcursadoEfetivo = 1,
    ContratoTemporario = 2,
    ContratoTercerizado = 3,
    ContratoCLT = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToSituacaoFuncional(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToSituacaoFuncional(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnSituacaoFuncional
