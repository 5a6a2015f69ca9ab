#pragma once
// EnProjetoPedagogico: whether the school updated its pedagogical project in
// the last 12 months. The school window shows the values as radio buttons.
// -1 (the byte 255) means not informed; 0 is the answer "no".
#include <QtGlobal>

namespace EnProjetoPedagogico {

enum Valores : quint8 {
    ProjetoNao = 0,
    ProjetoSim = 1,
    SemProjeto = 2,  // the school has no pedagogical project
    ProjetoNaoInformado = 255,
};

// The value as a signed byte (255 gives -1).
int ToCodigo(Valores valor);
// 0 to 2 unchanged, any other code 255.
Valores CodigoToProjetoPedagogico(int codigo);

}  // namespace EnProjetoPedagogico
