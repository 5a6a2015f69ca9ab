// The main of every test binary: a QApplication on the offscreen platform,
// dialogs answered from the test seam, and the program folder pointed at the
// built program's (resources, schema scripts, packages).
#include "ClsAplicacao.h"
#include "ClsDialogos.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dialogos::SetModoTeste(true);
    const QString pasta = qEnvironmentVariable("VELKOR_PROGRAM_DIR");
    if (!pasta.isEmpty())
        Aplicacao::SetPastaPrograma(pasta);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
