#pragma once
// EnGrauCursoSuperior: degree of a higher-education course. The database keeps its text.
#include <QStringList>

namespace EnGrauCursoSuperior {

enum Valores : quint8 {
    NenhumGrau = 0,
    Licenciatura = 1,
    Bacharelado = 2,
    Tecnologico = 3,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToGrauCursoSuperior(const QString& texto);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnGrauCursoSuperior
