#pragma once
// Record 10: a school's infrastructure and educational characterisation,
// built only for a school in activity, right after its record 00. Every
// field is an integer; a census item list gives one field per item, named
// after the item's code. Every critic is an `Erro` of module "Escolas" with
// the school's code.
#include "ClsRegistro.h"

class TEscola;
class TListaCriticas;

class TRegistro10 : public TRegistro {
public:
    TRegistro10();
    // The school with its census item lists, classes and staff links.
    TRegistro10* Preencher(const TEscola& escola, TListaCriticas& criticas);
};
