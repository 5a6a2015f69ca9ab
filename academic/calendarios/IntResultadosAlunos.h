#pragma once
// What the calendars ask of the students' final results: a change of a
// calendar's school days, weight or percentages changes the results of the
// students of the courses that use it. The student logic installs its
// implementation; until it does, no student is affected.
#include <memory>

class IProgresso;
class TCalendario;

class IResultadosAlunos {
public:
    virtual ~IResultadosAlunos() = default;
    // The students of the calendar's courses whose final result is
    // "APROVADO", "REPROVADO" or "REP. FREQ.".
    virtual int ContarAlunosResultadoCalendario(int codigoCalendario) = 0;
    // Recalculates those students' final results with the calendar as given
    // (not necessarily saved yet), advancing the progress once per student
    // when there is one; true on success.
    virtual bool AtualizarResultadosCalendario(const TCalendario& calendario, IProgresso* progresso) = 0;
};

namespace ResultadosAlunos {
// The installed implementation (never null: "no students affected" when
// none is installed).
IResultadosAlunos& Atual();
// Installs one; null goes back to the default. Not owned.
void Definir(IResultadosAlunos* resultados);
}
