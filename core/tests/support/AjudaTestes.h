#pragma once
// Texts in tests: literals with accents, and readable failure messages.
#include <QString>
#include <QStringList>

#include <ostream>

// A text from a UTF-8 literal. Comparing a QString with a long non-ASCII
// literal directly gives wrong answers in this Qt version.
inline QString U8(const char* texto)
{
    return QString::fromUtf8(texto);
}

inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QStringList& lista, std::ostream* saida)
{
    *saida << '[' << lista.join(QStringLiteral(", ")).toStdString() << ']';
}
