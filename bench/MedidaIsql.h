#pragma once
// isql-fb beside a benchmark: the same rows read by the database's own tool,
// on a copy of the database (the embedded engine keeps the benchmark's file
// to itself), for the time each iteration reports by hand.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace MedidaIsql {

// Seconds one isql-fb process takes to run the script; -1 when it fails.
inline double Segundos(const QString& script, const QString& banco)
{
    QElapsedTimer relogio;
    relogio.start();
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    isql.start("isql-fb", {"-q", "-ch", "WIN1252", "-i", script, banco});
    isql.waitForFinished(-1);
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        return -1;
    return double(relogio.nsecsElapsed()) / 1e9;
}

// Each iteration: (one process running `consultas` - one that only starts
// and attaches) / `unidades`, the count the benchmark reports per.
inline void Medir(benchmark::State& estado, const QString& banco, const QByteArray& consultas, int unidades)
{
    QTemporaryDir pasta;
    const auto escrever = [&](const QString& nome, const QByteArray& corpo) {
        QFile arquivo(pasta.path() + "/" + nome);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write("SET HEADING OFF;\n" + corpo);
        return arquivo.fileName();
    };
    const QString comConsultas = escrever("consultas.sql", consultas);
    const QString soPartida = escrever("partida.sql", "SELECT 1 FROM RDB$DATABASE;\n");
    for (auto _ : estado) {
        const double total = Segundos(comConsultas, banco);
        const double partida = Segundos(soPartida, banco);
        if (total < 0 || partida < 0) {
            estado.SkipWithError("isql-fb falhou");
            break;
        }
        estado.SetIterationTime(std::max(0.0, total - partida) / unidades);
    }
}

}
