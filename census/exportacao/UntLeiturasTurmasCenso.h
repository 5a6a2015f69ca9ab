#pragma once
// What the class and teacher-link lines ask of the database about the
// school's regular classes (their course's modality and professional
// course, the discipline areas each class and each of its teachers
// teaches), read for all of the school's regular classes at once the first
// time one is asked. A class outside them is asked alone, as before.
#include "UntItensCenso.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <optional>

struct TLeiturasTurmasCenso {
    bool Lidas = false;
    // Per regular class of the school: its course's modality and
    // professional course (0 for none).
    QHash<int, QPair<int, int>> Cursos;
    // Every discipline area in area order (code, name); none when the area
    // table is empty.
    std::optional<QList<QPair<int, QString>>> Areas;
    // The taught areas: per (class, staff member; 0 for any teacher) the
    // first discipline link of the area and its teacher.
    struct TAreaLecionada {
        int CodigoDisciplina = 0;
        qint64 CodigoServidor = 0;
    };
    QHash<QPair<int, qint64>, QHash<int, TAreaLecionada>> Lecionadas;
};
