#pragma once
// EnCargoCenso: census category of a post of the establishment.
#include <QStringList>

namespace EnCargoCenso {

enum Valores : quint8 {
    NenhumCargoCenso = 0,
    CargoAuxiliarSecretaria = 1,
    CargoServicosGerais = 2,
    CargoBibliotecario = 3,
    CargoSaude = 4,
    CargoCoordenadorTurno = 5,
    CargoFonoaudiologo = 6,
    CargoNutricionista = 7,
    CargoPsicologo = 8,
    CargoAlimentacao = 9,
    CargoApoioPedagogico = 10,
    CargoSecretario = 11,
    CargoSeguranca = 12,
    CargoLaboratorio = 13,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToCargoCenso(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToCargoCenso(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnCargoCenso
