#pragma once
// Record 50: a staff member's link to one exported class: the role, the
// functional situation and the discipline areas he teaches there. Critics
// go under "Servidores" with the staff member's code.
#include "ClsRegistro.h"

class IConsultasCenso;
class TEscola;
class TListaCriticas;
class TServidor;
class TVinculoProfessorTurma;

class TRegistro50 : public TRegistro {
public:
    TRegistro50();
    TRegistro50* Preencher(const TVinculoProfessorTurma& vinculo, const TEscola& escola, IConsultasCenso& consultas,
                           TListaCriticas& criticas, const TServidor& servidor);
};
