#pragma once
// EnTipoBooleano: a yes/no answer that may stay unanswered: 0 "NÃO",
// 1 "SIM", 255 not informed.
#include <QStringList>

namespace EnTipoBooleano {

enum Valores : quint8 {
    BooleanoNao = 0,
    BooleanoSim = 1,
    BooleanoNaoInformado = 255,
};

// 0 "NÃO", 1 "SIM", 255 (and any other value) the empty text.
QString ToStr(Valores valor);
// The empty text 255, "NÃO" 0, "SIM" 1 (a-to-z upper-casing), any other
// text 255.
Valores StrToTipoBooleano(const QString& texto);
// 1 gives 1; 0, 255 and any other value 0.
int ToCodigo(Valores valor);
// The value as a signed byte (255 gives -1), as the census writes it.
int ToCodigoCenso(Valores valor);
// 0 gives 0, 1 gives 1, any other code 255.
Valores CodigoToTipoBooleano(int codigo);
// True only for the text "SIM" exactly as given (letter case counts).
bool SimParaBool(const QString& texto);
// "SIM" for true, "NÃO" for false.
QString BoolToStr(bool valor);
// The empty text, "NÃO", "SIM".
QStringList Lista();

}  // namespace EnTipoBooleano
