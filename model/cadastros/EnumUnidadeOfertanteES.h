#pragma once
// EnUnidadeOfertanteES: whether the school is a unit linked to another one.
// The school window shows the values as the radio buttons "Sem vínculo",
// "Educação básica" and "Educação superior".
#include <QtGlobal>

namespace EnUnidadeOfertanteES {

enum Valores : quint8 {
    SemVinculo = 0,
    VinculoEducacaoBasica = 1,  // unit linked to a basic-education school
    VinculoEducacaoSuperior = 2,  // unit offering higher education
};

// 0 to 2 unchanged, any other value 0.
int ToCodigo(Valores valor);
// 0 to 2 unchanged, any other code 0.
Valores CodigoToUnidadeOfertanteES(int codigo);

}  // namespace EnUnidadeOfertanteES
