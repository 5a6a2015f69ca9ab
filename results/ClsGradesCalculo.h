#pragma once
// The two grade grids of a student as the result adapter reads them, typed:
// one row per discipline, and one per discipline and academic period. The
// student logic fills them from the database; a grade window reads its
// cells into them. Their text form (TGradeTextos, a value per cell) is for
// the windows and exists only where the texts come in or go out.
//
// Disciplines grid (13 columns): 0 code, 1 name, 2 "TRUE"/"FALSE" applies the
// approval criterion, 3 evaluation type of the series, 4 partial average or
// concept, 5 final average or concept, 6 result, 7 absences, 8 lessons,
// 9 area code, 10 and 11 concept codes, 12 average after recovery.
// Periods grid (12 columns, one row per discipline and period, in period
// order): 0 discipline code, 1 period code, 2 period type, 3 "MÉDIA" or
// "CONCEITO", 4 order, 5 weight, 6 passing average, 7 grade, 8 absences,
// 9 lessons given, 10 concept code, 11 concept text.
#include "ClsGradeTextos.h"
#include "ClsNotaGrade.h"
#include "EnumResultado.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoPeriodoLetivo.h"

#include <vector>

struct TLinhaDisciplina {
    int Codigo = 0;
    QString Nome;
    bool ValidaNotas = true;
    EnTipoAvaliacao::Valores TipoAvaliacao = EnTipoAvaliacao::AvalMedia;
    // Numbers for the series by average, concepts for a series by concept.
    TNotaGrade MediaParcial;
    TNotaGrade Media;
    TNotaGrade MediaAposRec;
    EnResultado::Valores Resultado = EnResultado::Cursando;
    int Faltas = 0;
    int AulasDadas = 0;
    int CodigoArea = 0;  // 0 none
    int CodigoConceitoParcial = 0;
    int CodigoConceito = 0;
};

struct TLinhaPeriodo {
    int CodigoDisciplina = 0;
    int CodigoPeriodo = 0;
    EnTipoPeriodoLetivo::Valores Tipo = EnTipoPeriodoLetivo::Normal;
    // "MÉDIA" reads Nota, "CONCEITO" reads Conceito.
    EnTipoAvaliacao::Valores TipoAvaliacao = EnTipoAvaliacao::AvalMedia;
    int Ordem = 0;
    double Peso = -1;          // -1 none
    double MediaPeriodo = -1;  // -1 none
    TNotaGrade Nota;
    int Faltas = -1;      // -1 not informed
    int AulasDadas = -1;  // -1 not informed
    int CodigoConceito = 0;
    TNotaGrade Conceito;
};

using TGradeDisciplinas = std::vector<TLinhaDisciplina>;
using TGradeNotasPeriodos = std::vector<TLinhaPeriodo>;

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

// The texts read once. A code, a total or a flag that does not convert, and
// an average that is not a number in a series by average, raise
// EErroConversao.
TGradeDisciplinas Ler(const TGradeTextos& textos);
TGradeTextos Textos(const TGradeDisciplinas& grade);
}  // namespace GradeDisciplinas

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

// As GradeDisciplinas::Ler: a code, order, weight, absences, lessons or
// grade that does not convert raises EErroConversao.
TGradeNotasPeriodos Ler(const TGradeTextos& textos);
TGradeTextos Textos(const TGradeNotasPeriodos& grade);
// A real number in the grids' form (decimal comma, no thousand points, up to
// 15 digits), on any locale.
QString TextoReal(double valor);
}  // namespace GradePeriodos
