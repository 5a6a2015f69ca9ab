#pragma once
// EnTransporte: vehicle of a student's school transport (census code =
// value). The names come from the table TABTIPOSTRANSPORTES; the census
// writes each code into its own field, named by NomeCampoCenso.
#include <QString>

namespace EnTransporte {

enum Valores : quint8 {
    NenhumTransporte = 0,
    Bicicleta = 1,
    MicroOnibus = 2,
    Onibus = 3,
    TracaoAnimal = 4,
    Van = 5,
    OutroRodoviario = 6,
    BarcoAte5 = 7,
    Barco5a15 = 8,
    Barco15a35 = 9,
    BarcoAcima35 = 10,
};

int ToCodigo(Valores valor);
// 1 to 10 unchanged, any other code 0.
Valores CodigoToTransporte(int codigo);
// The census field of the value ("TRANSPORTE RODOVIARIO BICICLETA" ...; the
// field of 8 ends with a blank, as the layout names it); empty for 0 and any
// value above 10.
QString NomeCampoCenso(Valores valor);

}  // namespace EnTransporte
