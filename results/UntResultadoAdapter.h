#pragma once
// TResultadoAdapter: the one door between the grade windows and logic objects
// and the result engine. It turns a student's two grade grids and the series
// rules into calculation records, runs the engine, and writes the averages,
// results and totals back into the disciplines grid and the student's result
// and totals into the calculation's output fields.
//
// Errors of the engine reach the caller; the calculation is then left
// untouched.
#include "ClsCalculo.h"
#include "ClsGradesCalculo.h"
#include "ClsPeriodoAno.h"
#include "EnumSituacaoAluno.h"

// One student's calculation: what goes in and, where marked, what comes out.
struct TParametrosCalculo {
    // The stored result in, the calculated one out.
    EnResultado::Valores ResultadoFinal = EnResultado::Cursando;
    // Carried through unchanged.
    EnSituacaoAluno::Valores Situacao = EnSituacaoAluno::AlunoEmAberto;
    bool IsentoReprovacaoFrequencia = false;
    bool IsentoReprovacaoNota = false;
    // Out: the student's absences and lessons (TAlunoCalculo::TotalFaltas and
    // TotalCargaHoraria).
    int TotalFaltas = 0;
    int TotalCargaHoraria = 0;

    TRegrasCalculo Regras;

    // Averages, result, absences and lessons of every discipline row are
    // written back (absences and lessons as the sums over NORMAL periods).
    TGradeDisciplinas Disciplinas;
    TGradeNotasPeriodos Periodos;
};

class TResultadoAdapter {
public:
    // The calendar's minimum attendance percentage, used by every calculation
    // of this adapter.
    explicit TResultadoAdapter(double percentualFrequencia);

    const TPeriodoAno& PeriodoAno() const { return m_periodoAno; }

    // A period row whose evaluation type is neither "MÉDIA" nor "CONCEITO"
    // raises ETipoAvaliacaoInvalido.
    void CalculaResultados(TParametrosCalculo& calculo) const;

    // What the student's attendance is counted on with the grids as they
    // are, without calculating: the lessons given, or for a module "I"
    // series the school days (BaseFrequencia of the engine). Grades and
    // evaluation types are not read.
    static qint64 BaseFrequencia(const TParametrosCalculo& calculo);

private:
    TPeriodoAno m_periodoAno;
};
