#pragma once
// The calculation records: the input and the output of the result engine.
// A series with its rules holds the student's disciplines, each with its
// academic periods; the engine writes the averages and results back into the
// same records. Grades and averages travel as texts (TAproveitamento): "-1"
// not informed, "-2" exempt, numbers with the decimal comma.
//
// Ownership: a series owns its disciplines, a discipline its periods and its
// three averages, a period its grade. A student record only refers to its
// series: one series record may serve many students (the yearly update of
// final results), so whoever builds the series frees it after the students.
#include "ClsAproveitamento.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumCriterioMediaFinal.h"
#include "EnumResultado.h"
#include "EnumSituacaoAluno.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoPeriodoLetivo.h"
#include "EnumTiposEnumerados.h"

#include <QString>

#include <memory>

// One academic period of one discipline of the student.
class TPeriodoLetivoCalculo : public TEntidade {
    VELKOR_CAMPO(EnTipoPeriodoLetivo::Valores, Tipo)
    VELKOR_CAMPO(int, Ordem)       // the n of the formula tokens Bn and Pn
    VELKOR_CAMPO(double, Peso)     // -1 when the period has none
    VELKOR_CAMPO(int, Faltas)      // -1 not informed
    VELKOR_CAMPO(int, AulasDadas)  // -1 not informed
public:
    TPeriodoLetivoCalculo(EnTipoPeriodoLetivo::Valores tipo, int ordem, double peso, int faltas, int aulasDadas,
                          std::unique_ptr<TAproveitamento> aproveitamento);

    TAproveitamento* Aproveitamento() const { return m_aproveitamento.get(); }
    // The grade or concept text.
    QString Nota() const { return m_aproveitamento->Nota(); }

private:
    std::unique_ptr<TAproveitamento> m_aproveitamento;
};

class TListaPeriodosCalculo : public TListaBase<TPeriodoLetivoCalculo> {
public:
    explicit TListaPeriodosCalculo(bool possuiItens = true) : TListaBase(possuiItens) {}
};

// One discipline of the student with its three averages.
class TDisciplinaCalculo : public TEntidade {
    VELKOR_CAMPO(int, CodigoDisciplina)
    VELKOR_CAMPO(EnResultado::Valores, Resultado)  // stored result in, calculated result out
    VELKOR_CAMPO(bool, ValidaNotas)                // applies the approval criterion
public:
    // The two totals are accepted for the callers' convenience and not kept:
    // the engine sums them from the periods.
    TDisciplinaCalculo(int codigoDisciplina, EnResultado::Valores resultado, bool validaNotas, int totalFaltas,
                       int totalAulas, std::unique_ptr<TAproveitamento> mediaParcial,
                       std::unique_ptr<TAproveitamento> mediaAposRec, std::unique_ptr<TAproveitamento> media);

    // Average of the period grades (for concepts: the partial concept).
    TAproveitamento* MediaParcial() const { return m_mediaParcial.get(); }
    TAproveitamento* MediaAposRec() const { return m_mediaAposRec.get(); }
    // Final average (for concepts: the final concept).
    TAproveitamento* Media() const { return m_media.get(); }
    void SetMediaParcial(std::unique_ptr<TAproveitamento> valor) { m_mediaParcial = std::move(valor); }
    void SetMediaAposRec(std::unique_ptr<TAproveitamento> valor) { m_mediaAposRec = std::move(valor); }
    void SetMedia(std::unique_ptr<TAproveitamento> valor) { m_media = std::move(valor); }

    TListaPeriodosCalculo& Periodos() { return m_periodos; }
    const TListaPeriodosCalculo& Periodos() const { return m_periodos; }

    // Sums over the NORMAL periods whose value is informed (not -1); recovery
    // periods never count.
    int TotalFaltas() const;
    int TotalAulasDadas() const;

private:
    std::unique_ptr<TAproveitamento> m_mediaParcial;
    std::unique_ptr<TAproveitamento> m_mediaAposRec;
    std::unique_ptr<TAproveitamento> m_media;
    TListaPeriodosCalculo m_periodos;
};

class TListaDisciplinasCalculo : public TListaBase<TDisciplinaCalculo> {
public:
    explicit TListaDisciplinasCalculo(bool possuiItens = true) : TListaBase(possuiItens) {}
};

// The rules a series is calculated with: the series' own (evaluation type,
// module, lessons per day, formulas and recovery criterion), the course's
// rounding and the calendar's decimals, school days and minimum.
struct TRegrasCalculo {
    int DiasLetivos = 0;
    TiposEnumerados::Modulo Modulo = TiposEnumerados::SemModulo;
    EnTipoAvaliacao::Valores TipoAvaliacao = EnTipoAvaliacao::AvalMedia;
    double AulasDia = 0;
    QString FormulaMedia;
    QString FormulaMediaFinal;  // the formula, or the criterion's text
    QString RegrasArredondamento;
    EnCriterioMediaFinal::Valores CriterioMediaFinal = EnCriterioMediaFinal::FormulaPersonalizada;
    bool ArredondaMedia = false;
    int CasasDecimais = 0;
    double MinimoAprovacao = 0;
};

// The series and its rules, with the student's disciplines.
class TSerieCalculo : public TEntidade {
    VELKOR_CAMPO(int, DiasLetivos)  // kept, not used by the engine
    VELKOR_CAMPO(TiposEnumerados::Modulo, Modulo)
    VELKOR_CAMPO(EnTipoAvaliacao::Valores, TipoAvaliacao)
    VELKOR_CAMPO(double, AulasDia)
    VELKOR_CAMPO(QString, FormulaMedia)
    VELKOR_CAMPO(QString, FormulaMediaFinal)  // used when CriterioMediaFinal is 1
    VELKOR_CAMPO(QString, RegrasArredondamento)
    VELKOR_CAMPO(EnCriterioMediaFinal::Valores, CriterioMediaFinal)
    VELKOR_CAMPO(bool, ArredondaMedia)
    VELKOR_CAMPO(int, CasasDecimais)
    VELKOR_CAMPO(double, MinimoAprovacao)
    VELKOR_CAMPO(int, CodigoSerie)  // set by the series logic, not by the adapter
public:
    TSerieCalculo(int diasLetivos, TiposEnumerados::Modulo modulo, EnTipoAvaliacao::Valores tipoAvaliacao,
                  double aulasDia, const QString& formulaMedia, const QString& formulaMediaFinal,
                  const QString& regrasArredondamento, EnCriterioMediaFinal::Valores criterioMediaFinal,
                  bool arredondaMedia, int casasDecimais, double minimoAprovacao);
    explicit TSerieCalculo(const TRegrasCalculo& regras);

    TListaDisciplinasCalculo& Disciplinas() { return m_disciplinas; }
    const TListaDisciplinasCalculo& Disciplinas() const { return m_disciplinas; }

    void AtribuirResultadoDisciplinas(EnResultado::Valores resultado);

private:
    TListaDisciplinasCalculo m_disciplinas;
};

// The student.
class TAlunoCalculo : public TEntidade {
    VELKOR_CAMPO(bool, IsentoReprovacaoFrequencia)
    VELKOR_CAMPO(bool, IsentoReprovacaoNota)
    VELKOR_CAMPO(EnResultado::Valores, ResultadoFinal)  // stored result in, calculated result out
    VELKOR_CAMPO(EnSituacaoAluno::Valores, Situacao)    // carried through unchanged
    VELKOR_CAMPO(qint64, CodigoTurma)
    VELKOR_CAMPO(qint64, CodigoAluno)
public:
    TAlunoCalculo(bool isentoReprovacaoFrequencia, bool isentoReprovacaoNota, EnResultado::Valores resultadoFinal,
                  EnSituacaoAluno::Valores situacao, TSerieCalculo* serieCalculo);

    // The series this student is calculated in; not owned.
    TSerieCalculo* SerieCalculo() const { return m_serieCalculo; }
    void SetSerieCalculo(TSerieCalculo* serie) { m_serieCalculo = serie; }

    // Sum of the disciplines' absences.
    int TotalFaltas() const;
    // A module "I" series counts school days: the days of each NORMAL period
    // (the most lessons given in it to any discipline), added period by
    // period. 0 without a series.
    int DiasLetivos() const;
    // Sum of the disciplines' lessons (a total of -1 skipped); for a module
    // "I" series the school days (DiasLetivos) times the lessons per day,
    // truncated.
    int TotalCargaHoraria() const;

private:
    TSerieCalculo* m_serieCalculo;
};

class TListaAlunosCalculo : public TListaBase<TAlunoCalculo> {
public:
    explicit TListaAlunosCalculo(bool possuiItens = true) : TListaBase(possuiItens) {}
};
