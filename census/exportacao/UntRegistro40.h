#pragma once
// Record 40: the school's manager, the post and how it was reached, taken
// from the manager's link to the school. Critics go under "Escolas" with
// the school's code, the functional situation's under "Servidores".
#include "ClsRegistro.h"

class TEscola;
class TListaCriticas;
class TServidor;
class TVinculoServidorEscola;

class TRegistro40 : public TRegistro {
public:
    TRegistro40();
    TRegistro40* Preencher(const TEscola& escola, const TServidor& gestor, TListaCriticas& criticas);

    // The manager's link to the school: the last with the director's post,
    // else the last with another post; null when none.
    static const TVinculoServidorEscola* VinculoGestor(const TServidor& gestor, int codigoEscola);
};
