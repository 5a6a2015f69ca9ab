#pragma once
// EnEnsinoMedioCursado: kind of secondary education a staff member attended.
#include <QStringList>

namespace EnEnsinoMedioCursado {

enum Valores : quint8 {
    NenhumEnsinoMedioCursado = 0,
    FormacaoGeral = 1,
    ModalidadeNormal = 2,
    CursoTecnico = 3,
    MagisterioIndigena = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToEnsinoMedioCursado(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToEnsinoMedioCursado(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnEnsinoMedioCursado
