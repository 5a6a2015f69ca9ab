#pragma once
// What hangs off a school besides its census items: the courses it offers
// (TABESCOLA_CURSO), its regular classes, its staff links and the staff the
// initial census counts for it. The school logic reads these lists through
// TLigacoesEscolaTurmas (installed when the class module registers); the
// school registration saves and removes course links through CursosEscola.
#include "UntLGEscolas.h"

class TVinculoCursoEscola;

class TLigacoesEscolaTurmas : public ILigacoesEscola {
public:
    void RecuperarCursosEscola(TEscola& escola) override;
    // Each regular class of the school, read in full by the class logic.
    void RecuperarTurmasEscola(TEscola& escola) override;
    void RecuperarServidoresEscola(TEscola& escola) override;
    void RecuperarFuncionariosCenso(TEscola& escola) override;
};

namespace CursosEscola {
// Links the course to the school, or updates its activity flag; false
// (rolled back, silent) on failure.
bool PersistirCursoNaEscola(const TVinculoCursoEscola& vinculo);
// Removes the link; a foreign-key refusal shows the link warning. False
// when not removed.
bool ExcluirCursoDaEscola(int codigoEscola, int codigoCurso);
// The school has a regular class of a series of the course.
bool PossuiTurmasCurso(int codigoEscola, int codigoCurso);
// A school record of the course was issued at the school.
bool PossuiHistoricosCurso(int codigoEscola, int codigoCurso);
// Unlinking as the registration does it: a course with classes or school
// records at the school is refused (warning shown) before anything is
// deleted; otherwise the link is removed.
bool DesvincularCursoDaEscola(int codigoEscola, int codigoCurso);
}  // namespace CursosEscola
