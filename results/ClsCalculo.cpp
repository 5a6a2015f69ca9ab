/*
 * Builds the calculation records and derives a student's absences, school days and workload from
 * them. The totals climb the ownership tree: the student asks its series, the series' disciplines
 * ask their periods, and nothing is cached, so a total reflects the periods present at the moment
 * of the call. The value -1 means not informed and must be filtered before adding. A student
 * without a series gets 0 from its totals.
 */
#include "ClsCalculo.h"

#include "ClsDecimal.h"

#include <algorithm>
#include <map>

// A null grade is replaced by an empty TAproveitamento, because Nota() dereferences the pointer
// without a check.
TPeriodoLetivoCalculo::TPeriodoLetivoCalculo(EnTipoPeriodoLetivo::Valores tipo, int ordem, double peso, int faltas,
                                             int aulasDadas, std::unique_ptr<TAproveitamento> aproveitamento)
    : m_Tipo(tipo),
      m_Ordem(ordem),
      m_Peso(peso),
      m_Faltas(faltas),
      m_AulasDadas(aulasDadas),
      m_aproveitamento(aproveitamento ? std::move(aproveitamento) : std::make_unique<TAproveitamento>())
{
}

TDisciplinaCalculo::TDisciplinaCalculo(int codigoDisciplina, EnResultado::Valores resultado, bool validaNotas,
                                       int /*totalFaltas*/, int /*totalAulas*/,
                                       std::unique_ptr<TAproveitamento> mediaParcial,
                                       std::unique_ptr<TAproveitamento> mediaAposRec,
                                       std::unique_ptr<TAproveitamento> media)
    : m_CodigoDisciplina(codigoDisciplina),
      m_Resultado(resultado),
      m_ValidaNotas(validaNotas),
      m_mediaParcial(std::move(mediaParcial)),
      m_mediaAposRec(std::move(mediaAposRec)),
      m_media(std::move(media))
{
    // Walks the addresses of the three members, not copies, so a missing average is filled in
    // place. After construction the three getters therefore return non-null pointers.
    for (auto* valor : {&m_mediaParcial, &m_mediaAposRec, &m_media})
        if (!*valor)
            *valor = std::make_unique<TAproveitamento>();
}

// With absences 4, -1 and 3 in normal periods the result is 7; adding the -1 as a number would
// give 6. A discipline with nothing informed gives 0, the same as one with no absences.
int TDisciplinaCalculo::TotalFaltas() const
{
    int total = 0;
    for (const TPeriodoLetivoCalculo* periodo : m_periodos)
        if (periodo->Tipo() == EnTipoPeriodoLetivo::Normal && periodo->Faltas() != -1)
            total += periodo->Faltas();
    return total;
}

// Follows the filter of TotalFaltas, but looks at the lessons alone: a period with absences
// missing still contributes its lessons.
int TDisciplinaCalculo::TotalAulasDadas() const
{
    int total = 0;
    for (const TPeriodoLetivoCalculo* periodo : m_periodos)
        if (periodo->Tipo() == EnTipoPeriodoLetivo::Normal && periodo->AulasDadas() != -1)
            total += periodo->AulasDadas();
    return total;
}

TSerieCalculo::TSerieCalculo(int diasLetivos, TiposEnumerados::Modulo modulo, EnTipoAvaliacao::Valores tipoAvaliacao,
                             double aulasDia, const QString& formulaMedia, const QString& formulaMediaFinal,
                             const QString& regrasArredondamento, EnCriterioMediaFinal::Valores criterioMediaFinal,
                             bool arredondaMedia, int casasDecimais, double minimoAprovacao)
    : m_DiasLetivos(diasLetivos),
      m_Modulo(modulo),
      m_TipoAvaliacao(tipoAvaliacao),
      m_AulasDia(aulasDia),
      m_FormulaMedia(formulaMedia),
      m_FormulaMediaFinal(formulaMediaFinal),
      m_RegrasArredondamento(regrasArredondamento),
      m_CriterioMediaFinal(criterioMediaFinal),
      m_ArredondaMedia(arredondaMedia),
      m_CasasDecimais(casasDecimais),
      m_MinimoAprovacao(minimoAprovacao)
{
}

// Delegates to the long constructor, so a new rule has to be added to the struct, to that
// constructor and to this argument list in the same order.
TSerieCalculo::TSerieCalculo(const TRegrasCalculo& r)
    : TSerieCalculo(r.DiasLetivos, r.Modulo, r.TipoAvaliacao, r.AulasDia, r.FormulaMedia, r.FormulaMediaFinal,
                    r.RegrasArredondamento, r.CriterioMediaFinal, r.ArredondaMedia, r.CasasDecimais, r.MinimoAprovacao)
{
}

// Overwrites the result of every discipline in the series, whatever was stored there before.
void TSerieCalculo::AtribuirResultadoDisciplinas(EnResultado::Valores resultado)
{
    for (TDisciplinaCalculo* disciplina : m_disciplinas)
        disciplina->SetResultado(resultado);
}

TAlunoCalculo::TAlunoCalculo(bool isentoReprovacaoFrequencia, bool isentoReprovacaoNota,
                             EnResultado::Valores resultadoFinal, EnSituacaoAluno::Valores situacao,
                             TSerieCalculo* serieCalculo)
    : m_IsentoReprovacaoFrequencia(isentoReprovacaoFrequencia),
      m_IsentoReprovacaoNota(isentoReprovacaoNota),
      m_ResultadoFinal(resultadoFinal),
      m_Situacao(situacao),
      m_serieCalculo(serieCalculo)
{
}

// The filtering of periods is left to the discipline, so absences of 2 in one and 3 in another
// give 5.
int TAlunoCalculo::TotalFaltas() const
{
    int total = 0;
    if (m_serieCalculo)
        for (const TDisciplinaCalculo* disciplina : m_serieCalculo->Disciplinas())
            total += disciplina->TotalFaltas();
    return total;
}

int TAlunoCalculo::DiasLetivos() const
{
    if (!m_serieCalculo)
        return 0;
    // A day of the class is one day whatever it taught: a period's days are
    // the most any discipline was given in it (the main one, or each alike),
    // never their sum, which would count a day once per discipline.
    std::map<int, int> diasPeriodo;
    // With 50 and 48 lessons in period 1, and 40 and 45 in period 2, the map ends as 50 and 45 and
    // the total is 95. Periods of different disciplines meet through Ordem, so it must number them
    // alike.
    for (const TDisciplinaCalculo* disciplina : m_serieCalculo->Disciplinas())
        for (const TPeriodoLetivoCalculo* periodo : disciplina->Periodos())
            if (periodo->Tipo() == EnTipoPeriodoLetivo::Normal && periodo->AulasDadas() != -1) {
                // A new key starts at 0, so the first informed value replaces it.
                int& dias = diasPeriodo[periodo->Ordem()];
                dias = std::max(dias, periodo->AulasDadas());
            }
    int total = 0;
    for (const auto& [ordem, dias] : diasPeriodo)
        total += dias;
    return total;
}

int TAlunoCalculo::TotalCargaHoraria() const
{
    if (!m_serieCalculo)
        return 0;
    // Only this module converts days into lessons; the others add lessons per discipline, so 40
    // and 60 give 100.
    if (m_serieCalculo->Modulo() == TiposEnumerados::ModuloI) {
        // Days times lessons per day, in decimal: 30 days of 3,3 lessons are
        // 99 lessons, where a double gives 98,999... and truncates to 98.
        return int((TDecimal::DeInteiro(DiasLetivos()) * TDecimal::DeReal(m_serieCalculo->AulasDia())).Truncado());
    }
    int total = 0;
    for (const TDisciplinaCalculo* disciplina : m_serieCalculo->Disciplinas()) {
        const int aulas = disciplina->TotalAulasDadas();
        if (aulas != -1)
            total += aulas;
    }
    return total;
}
