#pragma once
// Reads the report card of a student from the database: the student, his
// current regular class with its series, year settings and school, and the
// grid of his grades: one row per discipline of the class (its averages,
// result, absences and workload) and one per discipline and academic period
// (grade or concept, absences, lessons given to the class).
#include "ClsDAOObject.h"
#include "ClsDadosBoletim.h"
#include "ClsLogicaUnica.h"
#include "UntLGAlunos.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGTurmas.h"

#include <memory>

class TLeitorBoletim : public TDAOObject {
public:
    // Null when the student does not exist; a card with CodigoTurma 0 for a
    // student without a regular class (only his name and totals filled).
    std::unique_ptr<TCartaoBoletim> Ler(qint64 codigoAluno);

private:
    // What every card of a class shares, read once per class.
    struct TContextoTurma {
        int CodigoTurma = 0;
        int CodigoCurso = 0;
        TCartaoBoletim Modelo;  // the class's part of a card
        // The series' lessons a day when it counts school days; 0 otherwise.
        double AulasDiaModuloI = 0;
    };
    // False when the class does not exist.
    bool LerContexto(int codigoTurma);
    QString DescricaoResultado(EnResultado::Valores resultado);
    void LerDisciplinas(TCartaoBoletim& c);
    void LerPeriodos(TCartaoBoletim& c);
    int UltimoPeriodoComNotas(qint64 codigoAluno, int codigoSerie);
    // A series counted in school days (module "I"): the class's days.
    int DiasLetivosTurma(int codigoTurma);

    // Held for the whole print (a class's cards read through the same ones);
    // each freed after it only when this reader made it.
    TUsoLogica<TLGAlunos> m_alunos;
    TUsoLogica<TLGTurmas> m_turmas;
    TUsoLogica<TLGEscolas> m_escolas;
    TUsoLogica<TLGCursos> m_cursos;
    TContextoTurma m_contexto;
    QMap<QPair<int, int>, QString> m_descricoes;  // (course, result) -> wording
    int m_codigoSerie = 0;
    EnTipoAvaliacao::Valores m_avaliacaoSerie{};
};
