#pragma once
// A school year to close, on a real database. Calendars 1 "CALENDÁRIO 2026"
// (2026-02-02 to 2026-12-15) and 2 "CALENDÁRIO 2027" (2027-02-01 to
// 2027-12-14); course 1 "FUNDAMENTAL" (keeps school records, calendar 1)
// with series 1 "1º ANO" (MATEMÁTICA, and ARTES graded by concept) and
// 2 "2º ANO", course 2 "EJA" with series 3; school 1 "ESCOLA A"; classes
// 1 "1A" (series 1), 2 "2A" (series 2) and 3 "E1" (series 3). The students of
// the course (ANA, BRUNO and DORA with the year's averages in class 1):
//   1 ANA   class 1, APROVADO, pre-enrolled into class 2, long notes, a grade;
//   2 BRUNO class 1, REPROVADO, no pre-enrolment, a web login;
//   4 DORA  class 1, AVANÇADO, pre-enrolled into class 2;
//   5 EDU   class 1, no result, no pre-enrolment.
// And two registered students without a class: 3 CAIO pre-enrolled into
// class 1, and 6 FABI, whom the closing of course 2 unlinked (previous year
// APROVADO).
//
// The file also holds a switch to make one step fail inside the database:
// a row of TABFALHATESTE with the step's number (4 the minutes, 6 the
// cleaning, 7 the new year's school-record entry of a re-enrolled student,
// 8 the switch of the course's calendar, 9 the minutes' cells, which then
// keep no grade).
#include "SuporteAcesso.h"

#include "UntLGFinalizacaoAnoLetivo.h"

#include <functional>

class TUIFinalizacaoAnoLetivo;

class TesteFinalizacao : public TesteAdministrador {
protected:
    void PrepararArquivo(const QString& arquivo) override;
    void SetUp() override;
    void TearDown() override;

    // What the wizard showed when the closing ended.
    struct TFim {
        int Resultado = 0;  // the wizard's
        QList<int> Icones;  // of the step nodes
        QString Status;
        QString ResultadoTarefa;
        int Progresso = -1;
        QString Backup;  // the file written, if any
    };
    // Runs the closing of course 1 from the course logic's entry to the end:
    // the wizard gets calendar `proximo` as next calendar (negative: that
    // calendar as if it had no code yet), `preparar` may set
    // its options, and both pages are confirmed. `respostas` answer the boxes
    // asked on the way, in order. A copy function replaces the backup's.
    TFim Finalizar(int proximo = 2, const QList<int>& respostas = {},
                   const std::function<void(TUIFinalizacaoAnoLetivo&)>& preparar = {},
                   TLGFinalizacaoAnoLetivo::TCopiaBanco copia = {});
    void FalharPasso(int passo);
    // The rows of the tables the closing changes, committed.
    QMap<QString, int> Contagens(const QString& arquivo) const;
};
