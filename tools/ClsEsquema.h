#pragma once
// Builds a new Velkor database: creates the file (default character set
// WIN1252), applies the schema scripts in name order and records the
// program's version row.
#include <QString>
#include <QStringList>

#include <functional>

namespace Esquema {

// Splits a script into statements: ";" ends one, "SET TERM x ;" changes the
// terminator (for procedures and triggers); comments and literals are kept
// whole and a terminator inside them ends nothing.
QStringList DividirScript(const QString& script);

// Creates `caminho` and applies every *.sql of `pastaScripts` in name order.
// Raises Excecao (with the script and statement that failed) on any error;
// a half-built file is removed.
void CriarBanco(const QString& caminho, const QString& pastaScripts, const QString& usuario = QStringLiteral("SYSDBA"),
                const QString& senha = QString(), const std::function<void(const QString&)>& progresso = {});

}
