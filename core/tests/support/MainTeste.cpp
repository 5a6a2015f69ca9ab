// The main of the test binaries of the core and the model: Qt Core only, as
// the libraries they test.
#include "ExecucaoTestes.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ExecutarTestes(argc, argv);
}
