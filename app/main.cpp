// Velkor: the program's entry.
#include "UntPrograma.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return ExecutarVelkor(app);
}
