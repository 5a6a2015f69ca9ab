#pragma once
// EnReservaCota: reservation of places by quota.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnReservaCota {

enum Valores : quint8 {
    NenhumaReserva = 0,
    CotaPretoPardoIndigena = 1,
    CotaRenda = 2,
    CotaEscolaPublica = 3,
    CotaDeficiencia = 4,
    CotaOutrosGrupos = 5,
    CotaSemReserva = 6,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToReservaCota(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnReservaCota
