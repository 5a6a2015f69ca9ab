/*
 * Builds series and discipline records in memory, so that a test states just the values it cares
 * about. A test calls NovaSerie first and then NovaDisciplina with a list of periods, which
 * Normal, Recuperacao, Especial and Bimestres help to write; the discipline is stored in the
 * series it was given. Grades travel as texts in the Brazilian form, with "-1" standing for a
 * value that is not there yet.
 */
#pragma once
// Builders of calculation records for the engine's tests: a series with its
// rules (defaults: "MÉDIA", four bimesters averaged, (M+B5)/2 after recovery,
// two decimals, minimum 5, no rounding) and disciplines given as their
// periods.
#include "AjudaTestes.h"
#include "ClsCalculo.h"

#include <QString>

#include <memory>
#include <vector>

namespace AjudaResultados {

inline QString U(const char* texto) { return QString::fromUtf8(texto); }

// The helpers below fill this by position, so a field inserted in the middle would shift their
// values; new ones belong at the end, with a default.
struct Periodo {
    EnTipoPeriodoLetivo::Valores tipo;
    int ordem;
    QString nota;
    double peso = 1;
    int faltas = -1;
    int aulas = -1;
};

inline Periodo Normal(int ordem, const char* nota, int faltas = -1, int aulas = -1)
{
    // The weight 1 is spelled out just to reach the two fields after it.
    return {EnTipoPeriodoLetivo::Normal, ordem, U(nota), 1, faltas, aulas};
}
inline Periodo Recuperacao(int ordem, const char* nota) { return {EnTipoPeriodoLetivo::Recuperacao, ordem, U(nota)}; }
inline Periodo Especial(int ordem, const char* nota)
{
    return {EnTipoPeriodoLetivo::RecuperacaoEspecial, ordem, U(nota)};
}

struct Regras {
    EnTipoAvaliacao::Valores tipo = EnTipoAvaliacao::AvalMedia;
    QString formula = QStringLiteral("(B1+B2+B3+B4)/4#");
    // M is the average before recovery: M = 4 and B5 = 7 give 5,5.
    QString formulaFinal = QStringLiteral("(M+B5)/2#");
    EnCriterioMediaFinal::Valores criterio = EnCriterioMediaFinal::FormulaPersonalizada;
    QString arredondamento;
    bool arredonda = false;
    int casas = 2;
    double minimo = 5;
    TiposEnumerados::Modulo modulo = TiposEnumerados::SemModulo;
    double aulasDia = 4;
};

// The rules 0..2 → 0, 3..6 → 5, 7..9 → 10, one line per digit.
inline QString RegrasPadrao()
{
    return QStringLiteral("0=0\r\n1=0\r\n2=0\r\n3=5\r\n4=5\r\n5=5\r\n6=5\r\n7=10\r\n8=10\r\n9=10");
}

inline std::unique_ptr<TSerieCalculo> NovaSerie(const Regras& r = Regras())
{
    return std::make_unique<TSerieCalculo>(200, r.modulo, r.tipo, r.aulasDia, r.formula, r.formulaFinal,
                                           r.arredondamento, r.criterio, r.arredonda, r.casas, r.minimo);
}

// The values start as the grid gives them when nothing was calculated yet.
inline TDisciplinaCalculo* NovaDisciplina(TSerieCalculo& serie, const std::vector<Periodo>& periodos,
                                          bool validaNotas = true, int codigo = 0, const char* parcial = "-1",
                                          const char* media = "-1")
{
    const EnTipoAvaliacao::Valores tipo = serie.TipoAvaliacao();
    // Periods get one of two types: concept for a concept series, average for every other series
    // type.
    const EnTipoAvaliacao::Valores tipoPeriodo =
        tipo == EnTipoAvaliacao::AvalConceito ? EnTipoAvaliacao::AvalConceito : EnTipoAvaliacao::AvalMedia;
    // Code 0 asks for the next number in the series: the first discipline gets 1, the second 2.
    auto disciplina = std::make_unique<TDisciplinaCalculo>(
        codigo ? codigo : serie.Disciplinas().Quantidade() + 1, EnResultado::Cursando, validaNotas, 0, 0,
        std::make_unique<TAproveitamento>(U(parcial), tipo), std::make_unique<TAproveitamento>(U("-1"), tipo),
        std::make_unique<TAproveitamento>(U(media), tipo));
    for (const Periodo& p : periodos)
        disciplina->Periodos().Adiciona(std::make_unique<TPeriodoLetivoCalculo>(
            p.tipo, p.ordem, p.peso, p.faltas, p.aulas, std::make_unique<TAproveitamento>(p.nota, tipoPeriodo)));
    // Ownership passes to the series, so the returned pointer is good only while the series lives.
    return serie.Disciplinas().Adiciona(std::move(disciplina));
}

// Four bimesters with the grades, then the recovery periods given.
inline std::vector<Periodo> Bimestres(const char* b1, const char* b2, const char* b3, const char* b4,
                                      std::vector<Periodo> depois = {})
{
    std::vector<Periodo> periodos{Normal(1, b1), Normal(2, b2), Normal(3, b3), Normal(4, b4)};
    // The extra periods keep the orders they came with; one meant for B5 must already have order
    // 5.
    periodos.insert(periodos.end(), depois.begin(), depois.end());
    return periodos;
}

}  // namespace AjudaResultados
