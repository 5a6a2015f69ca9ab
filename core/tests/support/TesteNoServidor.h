#pragma once
// A new database file served by a Firebird server the test starts, a
// server of its own (see ServidorFirebird.h); skipped where none is
// installed, failed naming why where it does not start.
#include "ServidorFirebird.h"

#include <gtest/gtest.h>

class TesteNoServidor : public ::testing::Test {
protected:
    void SetUp() override;

    TServidorFirebird m_servidor;
    QString m_arquivo;
    // The file's path through the server ("localhost/<port>:/…").
    QString m_remoto;
};

// The same, with the program's own connection (TDatabaseAccess) open on the
// served file as a workstation opens it; closed at the end.
class TesteProgramaNoServidor : public TesteNoServidor {
protected:
    void SetUp() override;
    void TearDown() override;
};
