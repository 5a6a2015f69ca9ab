#pragma once
// isql-fb beside a benchmark that times by hand (no benchmark library): one
// process running a script, timed, and the median of repeated times.
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace TempoIsql {

inline double Mediana(QList<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos.isEmpty() ? 0 : tempos[tempos.size() / 2];
}

// Milliseconds of one isql-fb process that runs the script; with `linhas`,
// its output is read and its lines counted (not timed then).
inline double Milissegundos(const QString& banco, const QByteArray& script, int* linhas = nullptr)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/q.sql";
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(script);
    f.close();
    QProcess isql;
    if (!linhas)
        isql.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    isql.start("isql-fb", {"-q", "-ch", "WIN1252", "-i", arquivo, banco});
    isql.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (linhas)
        *linhas = int(isql.readAllStandardOutput().count('\n'));
    if (isql.exitCode() != 0)
        std::fprintf(stderr, "isql-fb falhou (%d)\n", isql.exitCode());
    return ms;
}

}
