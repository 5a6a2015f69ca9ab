#pragma once
// What the grade logic asks of the class logic: a regular class loaded in
// full, and its disciplines and periods added to a loaded class. The class
// module installs its implementation when the program starts; until then
// these lookups find no class.
#include "ClsTurmaRegular.h"

#include <memory>

class ITurmasNotas {
public:
    virtual ~ITurmasNotas() = default;
    // The class with its data (the caller's); null when it does not exist.
    virtual std::unique_ptr<TTurmaRegular> RecuperarTurma(int codigoTurma) = 0;
    // Appends the class's disciplines to it.
    virtual void RecuperarDisciplinasTurma(TTurmaRegular& turma) = 0;
    // Copies the periods of the class's series into it.
    virtual void RecuperarPeriodosTurma(TTurmaRegular& turma) = 0;
};

namespace TurmasNotas {
// The installed implementation, or null.
ITurmasNotas* Atual();
// Installs one (not owned); null removes it.
void Definir(ITurmasNotas* turmas);
}
