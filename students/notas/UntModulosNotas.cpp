#include "UntModulosNotas.h"

#include "IntResultadosAlunos.h"
#include "IntTurmasNotas.h"
#include "UntLGNotasAlunos.h"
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

// The calendars' question about final results, answered by recalculating
// the students of the calendar's courses.
class TResultadosAlunosPrograma : public IResultadosAlunos {
public:
    int ContarAlunosResultadoCalendario(int codigoCalendario) override
    {
        TLGNotasAlunos notas;
        return notas.ContarAlunosResultadoCalendario(codigoCalendario);
    }
    bool AtualizarResultadosCalendario(const TCalendario& calendario, IProgresso* progresso) override
    {
        TLGNotasAlunos notas;
        return notas.AtualizarResultadosCalendario(&calendario, progresso);
    }
};

}  // namespace

void RegistrarModulosNotas()
{
    static TTurmasNotasPrograma turmas;
    TurmasNotas::Definir(&turmas);
    static TResultadosAlunosPrograma resultados;
    ResultadosAlunos::Definir(&resultados);
}
