#pragma once
// The list of the students enrolled in a class, printed from the class
// registration windows. The reports module installs the printer when it
// registers; until then the print says it is not available.
#include <memory>

class TListaAlunos;
class TTurmaAEE;
class TTurmaComplementar;
class TTurmaRegular;

class IImpressaoAlunosTurma {
public:
    virtual ~IImpressaoAlunosTurma() = default;
    // The regular class with the students its window lists (each with its
    // link to this class and its current class).
    virtual void ImprimirTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos) = 0;
    // The AEE and complementary classes with their own student links.
    virtual void ImprimirTurmaAEE(const TTurmaAEE& turma) = 0;
    virtual void ImprimirTurmaComplementar(const TTurmaComplementar& turma) = 0;
};

namespace ImpressaoAlunosTurma {
// Null goes back to the notice that the print is not available.
void Instalar(std::shared_ptr<IImpressaoAlunosTurma> impressao);
void ImprimirTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos);
void ImprimirTurmaAEE(const TTurmaAEE& turma);
void ImprimirTurmaComplementar(const TTurmaComplementar& turma);
}
