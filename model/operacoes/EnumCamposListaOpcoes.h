#pragma once
// EnCamposListaOpcoes: the TABATA columns that hold signer data; the minutes
// editing window fills its drop-down lists of earlier values from them.
#include <QString>

namespace EnCamposListaOpcoes {

enum Valores : quint8 {
    CampoResponsavelAta = 0,
    CampoCargoAta = 1,
    CampoAutorizacaoAta = 2,
    CampoSegundoResponsavelAta = 3,
    CampoSegundoCargoAta = 4,
    CampoSegundaAutorizacaoAta = 5,
    CampoResponsavelEscola = 6,
    CampoCargoEscola = 7,
    CampoAutorizacaoEscola = 8,
};

// The column name; the empty text for any other value (callers pass 0..8).
QString ToStr(Valores valor);

}  // namespace EnCamposListaOpcoes
