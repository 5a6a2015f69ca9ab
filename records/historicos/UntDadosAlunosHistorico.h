#pragma once
// What a transfer record reads of the grades and classes, straight from
// their tables: a student's grade and absences per period and discipline
// (TABNOTA), the lessons given in a class (TABAULADADA) and the student's
// total of lessons (TABALUNO). A table that this database lacks, or any
// other failed read, gives "none". The default source of TGeradorHistoricos.
#include "UntGeradorHistoricos.h"

class TDadosAlunosBanco : public IDadosAlunosHistorico {
public:
    QString Nota(qint64 codigoAluno, int codigoTurma, int codigoPeriodo, int codigoDisciplina) override;
    int Falta(qint64 codigoAluno, int codigoTurma, int codigoPeriodo, int codigoDisciplina) override;
    int AulasDadas(int codigoTurma, int codigoPeriodo, int codigoDisciplina) override;
    QString TotalCargaHoraria(qint64 codigoAluno, int codigoTurma) override;
    // The student logic knows the relocations; here: none.
    QString NomeSerieRemanejamento(qint64 codigoAluno, int codigoEscola) override;
};
