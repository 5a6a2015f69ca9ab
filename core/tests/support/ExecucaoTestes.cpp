#include "ExecucaoTestes.h"

#include "ClsAplicacao.h"
#include "IntDialogos.h"

#include <gtest/gtest.h>

int ExecutarTestes(int& argc, char** argv)
{
    Dialogos::SetModoTeste(true);
    const QString pasta = qEnvironmentVariable("VELKOR_PROGRAM_DIR");
    if (!pasta.isEmpty())
        Aplicacao::SetPastaPrograma(pasta);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
