#pragma once
// The lines the program writes to its log (qDebug, qInfo, qWarning) while
// one of these lives, each passed on as before.
#include <QString>
#include <QStringList>

class TLogTeste {
public:
    TLogTeste();
    ~TLogTeste();
    TLogTeste(const TLogTeste&) = delete;
    TLogTeste& operator=(const TLogTeste&) = delete;

    const QStringList& Linhas() const { return m_linhas; }
    // The lines that begin with `inicio`.
    QStringList Comecando(const QString& inicio) const;

private:
    QStringList m_linhas;
};
