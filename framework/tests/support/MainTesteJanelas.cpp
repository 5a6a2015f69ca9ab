// The main of the test binaries of windows: a QApplication on the offscreen
// platform with the seam's Qt implementation installed, as the program has.
#include "ClsDialogos.h"
#include "ExecucaoTestes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dialogos::InstalarQt();
    return ExecutarTestes(argc, argv);
}
