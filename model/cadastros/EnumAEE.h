#pragma once
// EnAEE: activity of specialised educational assistance (census code = value).
#include <QStringList>

namespace EnAEE {

enum Valores : quint8 {
    NenhumAEE = 0,
    FuncoesCognitivas = 1,
    VidaAutonoma = 2,
    EnriquecimentoCurricular = 3,
    InformaticaAcessivel = 4,
    Libras = 5,
    PortuguesSegundaLingua = 6,
    Soroban = 7,
    Braille = 8,
    OrientacaoMobilidade = 9,
    ComunicacaoAlternativa = 10,
    RecursosOpticos = 11,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToAEE(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToAEE(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnAEE
