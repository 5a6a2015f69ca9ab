#pragma once
// The final-result windows the student query window opens, installed by the
// final-results module (which comes after the students). Each opener runs
// its window in its own unit of work and answers whether it was confirmed;
// until one is installed the actions say they are not available.
class QWidget;
class TListaAlunos;

class IResultadosFinaisAlunos {
public:
    virtual ~IResultadosFinaisAlunos() = default;
    // The student's current regular class, complementary classes, AEE classes.
    virtual bool AbrirGeracaoResultadoFinal(qint64 codigoAluno, QWidget* pai) = 0;
    virtual bool AbrirGeracaoResultadoFinalComp(qint64 codigoAluno, QWidget* pai) = 0;
    virtual bool AbrirGeracaoResultadoFinalAEE(qint64 codigoAluno, QWidget* pai) = 0;
    // PROMOVIDO or RETIDO for the students checked among those given (all of
    // the course; each with its name, birth date and the names of its class
    // link, as the grid shows them), each loaded afresh when generated.
    virtual bool AbrirGeracaoResultadoFinalAlunos(const TListaAlunos& alunos, int codigoCurso, QWidget* pai) = 0;
};

namespace ResultadosFinaisAlunos {
// The installed implementation, or null.
IResultadosFinaisAlunos* Atual();
// Installs one (not owned); null removes it.
void Definir(IResultadosFinaisAlunos* resultados);
}
