#pragma once
// The small items the initial census export reads for its builders.
#include <QDate>
#include <QString>

// A course offered by the school being exported.
struct TItemCursoCenso {
    int QuantidadeAlunos = 0;  // students of the school's classes of the course
    QDate Termino;             // end of the course calendar's school year
    int AnoLetivo = 0;         // the calendar's school year
    int CodigoCurso = 0;
    QDate Inicio;              // start of the school year
    QString Nome;
    int CodigoEnsino = 0;      // teaching level of the course's stage
};

// A discipline area as one class teaches it.
struct TItemAreaDisciplinaCenso {
    int CodigoAreaDisciplina = 0;
    qint64 CodigoServidor = 0;  // the teacher of the first link of the area; 0 for none
    int CodigoDisciplina = 0;
    int CodigoTurma = 0;
    QString Nome;
    bool Lecionada = false;  // the class has a discipline of this area
};
