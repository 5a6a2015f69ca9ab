// The main of the test binaries of the core and the model: Qt Core only, as
// the libraries they test.
#include "ExecucaoTestes.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    int resultado = 0;
    {
        QCoreApplication app(argc, argv);
        resultado = ExecutarTestes(argc, argv);
    }
    return ResultadoFinal(resultado);
}
