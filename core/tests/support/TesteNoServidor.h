#pragma once
// A new database file served by a Firebird server the test starts; skipped
// where no server is installed or another one answers.
#include "ServidorFirebird.h"

#include <gtest/gtest.h>

class TesteNoServidor : public ::testing::Test {
protected:
    void SetUp() override;
    // The program's own connection (TDatabaseAccess) to the served file, as a
    // workstation opens it; a fatal failure when it does not connect.
    void ConectarPrograma();

    TServidorFirebird m_servidor;
    QString m_arquivo;
    // The file's path through the server ("localhost:/…").
    QString m_remoto;
};
