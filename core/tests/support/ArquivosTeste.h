#pragma once
// Files of the tests, read and written whole.
#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray Ler(const QString& caminho);
// Writes the bytes over the file; fails the test when it cannot.
void Gravar(const QString& caminho, const QByteArray& conteudo);
