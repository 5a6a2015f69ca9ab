#pragma once
// The one Windows-1252 codec of the program: the database connection, the
// INI file and the files whose format is 1252 cross through it.
#include <QByteArray>
#include <QString>

namespace Win1252 {
// Every character must exist in Windows-1252; the first one that does not
// raises Excecao naming it, before anything is written.
QByteArray Codificar(const QString& texto);
// The same into `destino`, which holds texto.size() bytes (one a character);
// a character that does not exist raises, what came before it written.
void CodificarEm(const QString& texto, char* destino);
// True when Codificar would accept the text.
bool Representavel(const QString& texto);
QString Decodificar(const QByteArray& bytes);
QString Decodificar(const char* dados, int tamanho);
}
