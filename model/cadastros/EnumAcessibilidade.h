#pragma once
// EnAcessibilidade: accessibility resources of the school building.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnAcessibilidade {

enum Valores : quint8 {
    NenhumAcessibilidade = 0,
    AcessibilidadeCorrimao = 1,
    AcessibilidadeElevador = 2,
    AcessibilidadePisosTateis = 3,
    AcessibilidadePortasVaoLivre = 4,
    AcessibilidadeRampas = 5,
    AcessibilidadeSinalizacaoSonora = 6,
    AcessibilidadeSinalizacaoTatil = 7,
    AcessibilidadeSinalizacaoVisual = 8,
    AcessibilidadeNenhumRecurso = 9,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToAcessibilidade(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnAcessibilidade
