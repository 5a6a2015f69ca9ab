#include "UntModulosNotas.h"

#include "IntTurmasNotas.h"
#include "UntLGTurmas.h"

namespace {

// The class logic's single instance for one call: the existing one, or one
// made for the call and freed after it.
using TUsoTurmas = TUsoLogica<TLGTurmas>;

class TTurmasNotasPrograma : public ITurmasNotas {
public:
    std::unique_ptr<TTurmaRegular> RecuperarTurma(int codigoTurma) override
    {
        TUsoTurmas turmas;
        return turmas->RecuperarTurma(codigoTurma);
    }
    void RecuperarDisciplinasTurma(TTurmaRegular& turma) override
    {
        TUsoTurmas turmas;
        turmas->RecuperarDisciplinasTurma(turma);
    }
    void RecuperarPeriodosTurma(TTurmaRegular& turma) override
    {
        TUsoTurmas turmas;
        turmas->RecuperarPeriodosLetivosTurma(&turma);
    }
};

}  // namespace

void RegistrarModulosNotas()
{
    static TTurmasNotasPrograma turmas;
    TurmasNotas::Definir(&turmas);
}
