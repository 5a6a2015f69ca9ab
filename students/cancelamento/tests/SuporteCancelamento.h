#pragma once
// The cancellation tests: the school year of the final-result tests, a
// snapshot of everything a movement writes for a student (class links of the
// three kinds, enrolment data, the student grid's row, minutes rows, school
// records and transfers, as the database holds them and as the school-record
// and transfer query windows show them), and the cancellation
// windows opened as the student query window opens them, answered in advance.
#include "SuporteResultadoFinal.h"

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

class TesteCancelamento : public TesteResultadoFinal {
protected:
    enum class EnJanela { Regular, AEE, Comp };

    // What the cancellation must put back, one text per part.
    QStringList Estado(qint64 codigo);
    // The CANCELADO records of the student: "escola|turma|descrição".
    QStringList Cancelamentos(qint64 codigo);
    // The action-log lines of cancellations.
    QStringList LinhasLog();

    // Opens the window for the student in its unit of work; `antes` runs on
    // the shown window (to choose the class), then the answers are queued
    // for the boxes "&OK" brings, "&OK" is pressed and, when the window is
    // still open, "&Cancelar". True when the opener committed. The rows the
    // window listed are kept in Linhas ("texts|black or grey").
    bool Cancelar(EnJanela janela, qint64 codigo, const QList<int>& respostas,
                  const std::function<void(QWidget*)>& antes = {});
    QStringList Linhas;
};
