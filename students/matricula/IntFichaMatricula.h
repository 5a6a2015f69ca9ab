#pragma once
// The enrolment form of a student, printed after an enrolment when the user
// asks for it. The reports module installs the document when it registers;
// until then the print says it is not available.
#include <QtGlobal>

#include <memory>

class IFichaMatricula {
public:
    virtual ~IFichaMatricula() = default;
    virtual void Imprimir(qint64 codigoAluno) = 0;
};

namespace FichaMatricula {
// Null goes back to the notice that the form is not available.
void Instalar(std::shared_ptr<IFichaMatricula> ficha);
void Imprimir(qint64 codigoAluno);
}
