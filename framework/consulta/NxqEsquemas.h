#pragma once
// Column schemes: named display schemes of a grid, each an INI-form file
// "<name>.esf" in the schemes folder (the program's folder), with the grid's
// name under MODULO/Nome and, under COLUNAS, one key per column title with
// "1" for shown and "0" for hidden (equal titles share one key).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Esquemas {

// The folder the schemes live in: the program's folder.
QString Pasta();
// A name typed by the user names a file of the folder only: no path parts
// ("/", "\", ":", "." or ".." alone) and no character a file name cannot hold.
bool NomeValido(const QString& nome);
// The scheme's file in the folder; empty for an invalid name.
QString Arquivo(const QString& pasta, const QString& nome);
// The names (file names less ".esf"), sorted, of the plain files of the
// folder whose MODULO/Nome is the grid's name (a missing key reads "None").
QStringList Listar(const QString& pasta, const QString& grade);
// Writes the scheme (replacing it). Raises Excecao when the name is invalid
// or the file cannot be written.
void Gravar(const QString& pasta, const QString& nome, const QString& grade,
            const QList<QPair<QString, bool>>& colunas);
// The mark of each title given, in order: the value of its key, true when missing.
QList<bool> Ler(const QString& pasta, const QString& nome, const QStringList& titulos);

}
