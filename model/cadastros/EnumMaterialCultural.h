#pragma once
// EnMaterialCultural: socio-cultural and pedagogical materials.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnMaterialCultural {

enum Valores : quint8 {
    NenhumMaterial = 0,
    MaterialAcervoMultimidia = 1,
    MaterialBrinquedos = 2,
    MaterialCientificos = 3,
    MaterialSom = 4,
    MaterialInstrumentos = 5,
    MaterialJogos = 6,
    MaterialArtisticos = 7,
    MaterialDesportivos = 8,
    MaterialIndigena = 9,
    MaterialEtnicoRaciais = 10,
    MaterialCampo = 11,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToMaterialCultural(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnMaterialCultural
