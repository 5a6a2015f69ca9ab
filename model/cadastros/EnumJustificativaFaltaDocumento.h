#pragma once
// EnJustificativaFaltaDocumento: why a student's personal documents are missing (census code =
// value). The texts are those of the registration window.
#include <QStringList>

namespace EnJustificativaFaltaDocumento {

enum Valores : quint8 {
    NenhumaJustificativa = 0,
    AlunoNaoPossui = 1,
    EscolaNaoRecebeu = 2,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToJustificativaFaltaDocumento(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToJustificativaFaltaDocumento(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnJustificativaFaltaDocumento
