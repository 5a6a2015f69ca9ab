#pragma once
// The windows of other hands that the school logic opens: the school's
// registration window, the equipment quantity window and the school-course
// link window. The logic object
// knows them only through these interfaces; the module that builds them
// installs their factories, and tests install fakes.
#include "EnumAcao.h"

class TEscola;
class TItemVinculoEscola;
class TVinculoCursoEscola;

class ICadastroEscola {
public:
    virtual ~ICadastroEscola() = default;
    // Shows the school modally for the action (1 inclusion, 2 alteration,
    // 4 viewing). The window saves the school itself, through
    // TLGEscolas::PersistirEscola, before it closes with OK. True on OK.
    virtual bool Executar(TEscola& escola, EnAcao::Valores acao) = 0;
};

class ICadastroEquipamento {
public:
    virtual ~ICadastroEquipamento() = default;
    // Shows the equipment item modally. On OK it has written the typed
    // quantity into the item's Quantidade, set Selecionado when it is above
    // 0 and the pending action {Alteração} when it is above 0 and differs
    // from the one the item had. True on OK.
    virtual bool Executar(TItemVinculoEscola& equipamento, EnAcao::Valores acao) = 0;
};

class ICadastroCursoEscola {
public:
    virtual ~ICadastroCursoEscola() = default;
    // Shows the course link of the school modally for the action (1
    // inclusion, 2 alteration). The window saves the link itself, through
    // TLGEscolas::PersistirCursoNaEscola, before it closes with OK. True on OK.
    virtual bool Executar(TVinculoCursoEscola& vinculo, const TEscola& escola, EnAcao::Valores acao) = 0;
};
