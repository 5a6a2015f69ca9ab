#pragma once
// The record tests on a real database: a logged administrator, calendar 1
// (school year 2026, grades with 2 decimals), course 1 with 9 series on it,
// series 1 (order 3) of that course, school 1, students 7 and 8, and the
// series-entry logic.
#include "BancoTeste.h"
#include "ControleTeste.h"
#include "SuporteAcesso.h"
#include "UntLGSeriesHistorico.h"

#include <QVariant>

class TesteHistoricosBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first column of the first row as another workstation sees it.
    QVariant Confirmado(const QString& sql) const { return BancoTeste::ValorConfirmado(m_arquivo, sql); }
    int Contar(const QString& tabela) const
    {
        return Confirmado(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
    // Runs and commits a statement on the program's connection.
    static void Executar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {});
    // A stored record of student 7 in course 1 at school 1; its key.
    int CriarHistorico(const QString& tipo = QStringLiteral("HISTORICO"), const QString& ano = QString());

    QString m_arquivo;
};
