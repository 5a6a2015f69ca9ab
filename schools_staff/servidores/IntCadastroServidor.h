#pragma once
// The two windows of the staff module that the staff logic opens: the staff
// registration window and the staff-school link window. The logic object
// knows them only through these interfaces; the module that builds them
// installs their factories, and tests install fakes.
#include "EnumAcao.h"

class TServidor;
class TVinculoServidorEscola;

class ICadastroServidor {
public:
    virtual ~ICadastroServidor() = default;
    // Shows the staff member modally for the action (1 inclusion, 2
    // alteration, 4 viewing). The window saves it itself, through
    // TLGServidores::PersistirServidor, before it closes with OK; after an
    // inclusion it shows the operator, once, the initial web password that
    // call handed back. True on OK.
    virtual bool Executar(TServidor& servidor, EnAcao::Valores acao) = 0;
};

class ICadastroEscolaServidor {
public:
    virtual ~ICadastroEscolaServidor() = default;
    // Shows the link of the staff member modally. On OK the link holds what
    // was typed and its pending action; nothing reaches the database (the
    // staff member's save does). True on OK.
    virtual bool Executar(TVinculoServidorEscola& vinculo, TServidor& servidor, EnAcao::Valores acao) = 0;
};
