#pragma once
// Reads the report card of a student from the database: the student, his
// current regular class with its series, year settings and school, and the
// grid of his grades: one row per discipline of the class (its averages,
// result, absences and workload) and one per discipline and academic period
// (grade or concept, absences, lessons given to the class).
#include "ClsDAOObject.h"
#include "ClsDadosBoletim.h"

#include <memory>

class TLeitorBoletim : public TDAOObject {
public:
    // Null when the student does not exist; a card with CodigoTurma 0 for a
    // student without a regular class (only his name and totals filled).
    std::unique_ptr<TCartaoBoletim> Ler(qint64 codigoAluno);

private:
    void LerDisciplinas(TCartaoBoletim& c, int codigoCurso);
    void LerPeriodos(TCartaoBoletim& c);
    int UltimoPeriodoComNotas(qint64 codigoAluno, int codigoSerie);
    int TotalAulasDadasTurma(int codigoTurma);

    int m_codigoSerie = 0;
    EnTipoAvaliacao::Valores m_avaliacaoSerie{};
};
