#pragma once
// The minutes services the class logic asks for (IAtasTurmas): the class's
// minutes and their deletion when the class is deleted.
#include "IntServicosTurmas.h"

class TServicosAtasTurmas : public IAtasTurmas {
public:
    int RecuperarCodigoAtaTurma(int codigoTurma) override;
    bool ExcluirAta(int codigoAta) override;
};
