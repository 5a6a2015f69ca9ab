#pragma once
// The record tests on a real database: a logged administrator, calendar 1
// (school year 2026, grades with 2 decimals), course 1 with 9 series on it,
// series 1 (order 3) of that course, school 1, students 7 and 8, and the
// series-entry logic.
#include "SuporteAcesso.h"
#include "UntLGSeriesHistorico.h"

#include <QVariant>

class TesteHistoricosBase : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;

    // A stored record of student 7 in course 1 at school 1; its key.
    int CriarHistorico(const QString& tipo = QStringLiteral("HISTORICO"), const QString& ano = QString());
};
