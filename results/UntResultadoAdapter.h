#pragma once
// TResultadoAdapter: the one door between the grade windows and logic objects
// and the result engine. It turns a student's two grade grids and the series
// rules into calculation records, runs the engine, and writes the averages,
// results and totals back into the disciplines grid and the student's totals
// into its output arguments.
//
// Disciplines grid (13 columns): 0 code, 1 name, 2 "TRUE"/"FALSE" applies the
// approval criterion, 3 evaluation type of the series, 4 partial average or
// concept, 5 final average or concept, 6 result, 7 absences, 8 lessons,
// 9 area code, 10 and 11 concept codes, 12 average after recovery.
// Periods grid (12 columns, one row per discipline and period, in period
// order): 0 discipline code, 1 period code, 2 period type, 3 "MÉDIA" or
// "CONCEITO", 4 order, 5 weight, 6 passing average, 7 grade, 8 absences,
// 9 lessons given, 10 concept code, 11 concept text.
//
// Errors of the engine and texts of the grids that do not convert reach the
// caller; the grid and the outputs are then left untouched.
#include "ClsGradeTextos.h"
#include "ClsPeriodoAno.h"
#include "EnumCriterioMediaFinal.h"
#include "EnumResultado.h"
#include "EnumSituacaoAluno.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTiposEnumerados.h"

namespace GradeDisciplinas {
enum Coluna {
    Codigo = 0,
    Nome = 1,
    ValidaNotas = 2,
    TipoAvaliacao = 3,
    MediaParcial = 4,
    Media = 5,
    Resultado = 6,
    Faltas = 7,
    AulasDadas = 8,
    CodigoArea = 9,
    CodigoConceitoParcial = 10,
    CodigoConceito = 11,
    MediaAposRec = 12,
    Colunas = 13,
};
}

namespace GradePeriodos {
enum Coluna {
    CodigoDisciplina = 0,
    CodigoPeriodo = 1,
    Tipo = 2,
    TipoAvaliacao = 3,
    Ordem = 4,
    Peso = 5,
    MediaPeriodo = 6,
    Nota = 7,
    Faltas = 8,
    AulasDadas = 9,
    CodigoConceito = 10,
    Conceito = 11,
    Colunas = 12,
};
}

class TResultadoAdapter {
public:
    // The calendar's minimum attendance percentage, used by every calculation
    // of this adapter.
    explicit TResultadoAdapter(double percentualFrequencia);

    const TPeriodoAno& PeriodoAno() const { return m_periodoAno; }

    // Columns 4, 5, 6, 7, 8 and 12 of every discipline row are rewritten
    // (absences and lessons as the sums over NORMAL periods); the totals,
    // the final result and the situation (unchanged) are set. A period row
    // whose evaluation type is neither "MÉDIA" nor "CONCEITO" raises
    // ETipoAvaliacaoInvalido.
    void CalculaResultados(int& totalAulas, int& totalFaltas, EnResultado::Valores& resultadoFinal,
                           EnSituacaoAluno::Valores& situacao, TGradeTextos& disciplinas,
                           const TGradeTextos& periodos, EnTipoAvaliacao::Valores tipoAvaliacao,
                           TiposEnumerados::Modulo modulo, double aulasDia, bool isentoReprovacaoFrequencia,
                           bool isentoReprovacaoNota, const QString& formulaMedia, const QString& formulaMediaFinal,
                           const QString& regrasArredondamento, EnCriterioMediaFinal::Valores criterioMediaFinal,
                           bool arredondaMedia, int casasDecimais, int diasLetivos, double minimoAprovacao) const;

private:
    TPeriodoAno m_periodoAno;
};
