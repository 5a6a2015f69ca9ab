#pragma once
// Real Firebird database files for tests, built from the repo's schema
// scripts: the first request of a test program builds a template, every
// request after that copies it (a copy costs far less than a build). And the
// statements the tests write and read with, on the program's connection.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "PrazosTeste.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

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
QVariant ValorConfirmado(const QString& arquivo, const QString& sql, const TParametros& parametros = {});
// Runs and commits `sql` through a connection of its own, as another
// workstation (or the program before the test's connection) would.
void ExecutarOutraConexao(const QString& arquivo, const QString& sql);
// Processes queued calls (database events) until `condicao` holds or the
// time runs out; true when it held.
bool EsperarAte(const std::function<bool()>& condicao, int milissegundos = PrazosTeste::kEsperaMs);
}

// Runs a statement on the program's connection and gives its first output
// value (a RETURNING, a procedure's output, a SELECT's first column), if
// any. Outside a unit of work it is committed at once, as another part of the
// program would have left it; inside an open unit it goes with the unit.
QVariant Executar(const QString& sql, const TParametros& parametros = {});
// The first column of the first row, as the program's connection sees it
// (the open unit's own writes included).
QVariant Valor(const QString& sql, const TParametros& parametros = {});
// The first column of every row, as text.
QStringList ListaValores(const QString& sql, const TParametros& parametros = {});
// The rows of the table, as the program's connection sees them.
int Quantidade(const QString& tabela);
// The records the program's connection has read so far, by index and in
// sequence, as the engine's monitoring tables count them (read in a
// transaction of their own: a transaction sees one snapshot of them). Taken
// before and after a step, the records the step read.
qint64 RegistrosLidos();
// Gives every column of one row (but its key and NOME) a value of its type
// that differs by variant, so a reader that converts a field otherwise than
// another shows: numbers, dates from `data` on, texts with a trailing blank
// (at most `largura` characters when it is above 0). The columns named in
// `referencias` take the SQL expression given (a row that exists).
void PreencherColunas(const QString& tabela, const QString& chave, qint64 codigo,
                      const QMap<QString, QString>& referencias, int variante, const QDate& data, int largura = 0);

bool TabelaExiste(const QString& tabela);
bool ProcedimentoExiste(const QString& procedimento);
// A stand-in, with these columns, of a table of a module this build left
// out; made (and committed at once) only when the schema has no such table.
void CriarTabelaSeAusente(const QString& tabela, const QString& colunas);

// The action log's lines after the one of code `desde`, oldest first.
QStringList LinhasLog(int desde = 0);
// The newest line of the action log, and its code (0 when it is empty).
QString UltimaLinhaLog();
int UltimoCodigoLog();

// Another workstation on the same file: hears the database events the
// program's connection registered.
class TOutraEstacao : public QObject {
public:
    explicit TOutraEstacao(const QString& arquivo);
    // Waits for the event (processing the queued calls); true once heard.
    bool Ouviu(const QString& evento);
    QStringList Eventos;  // the names heard, in order
    TBancoDados Banco;
};

// A test with its own database file, connected before each test.
class TesteComBanco : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What the file holds before the program connects: objects made through
    // a connection of the test's own (a table in use takes no new key).
    virtual void PrepararArquivo(const QString& /*arquivo*/) {}

    // The first column of the first row as another workstation sees it
    // (committed work only), and the table's committed rows.
    QVariant Confirmado(const QString& sql, const TParametros& parametros = {}) const;
    int ContarConfirmadas(const QString& tabela) const;

    QString m_arquivo;
};
