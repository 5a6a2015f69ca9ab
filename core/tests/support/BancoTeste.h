#pragma once
// Real Firebird database files for tests, built from the repo's schema
// scripts: the first request of a test program builds a template, every
// request after that copies it (a copy costs far less than a build).
#include "ClsComandoSQL.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace BancoTeste {
// A folder that lives as long as the test program.
QString PastaTemporaria();
// A fresh database file made from the schema, at a new path.
QString NovoArquivo(const QString& nome = QString());
// A database of the first release, with rows in every module, restored at
// a new path (see tools/tests/dados).
QString BancoPrimeiraVersao(const QString& nome = QString());
// Connects the program's single TDatabaseAccess to the file (embedded).
void Conectar(const QString& arquivo);
// Frees the single TDatabaseAccess and clears the dialog seam's state.
void Desconectar();
// The first column of the first row of `sql`, read through a connection of
// its own: what another workstation sees, that is only committed work.
QVariant ValorConfirmado(const QString& arquivo, const QString& sql);
// The first column of the first row of `sql` on the program's connection,
// inside the unit of work it holds if any (empty when there is no row).
QVariant Valor(const QString& sql, const TParametros& parametros = {});
// The same, committed at once when no unit of work is open: a setting the
// test makes, as another workstation would have left it.
QVariant Executar(const QString& sql, const TParametros& parametros = {});
// Processes queued calls (database events) until `condicao` holds or the
// time runs out; true when it held.
bool EsperarAte(const std::function<bool()>& condicao, int milissegundos = 5000);
}

// A test with its own database file, connected before each test.
class TesteComBanco : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString m_arquivo;
};
