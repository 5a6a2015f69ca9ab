#pragma once
// What hangs off a school besides its census items and its courses: its
// regular classes, its staff links and the staff the initial census counts
// for it. The school logic reads these lists through TLigacoesEscolaTurmas
// (installed when the class module registers).
#include "UntLGEscolas.h"


class TLigacoesEscolaTurmas : public ILigacoesEscola {
public:
    // Each regular class of the school, read in full by the class logic.
    void RecuperarTurmasEscola(TEscola& escola) override;
    void RecuperarServidoresEscola(TEscola& escola) override;
    void RecuperarFuncionariosCenso(TEscola& escola) override;
};
