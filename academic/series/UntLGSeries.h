#pragma once
// The logic of the series (grade levels) of a course: loads a series with its
// disciplines and academic periods, saves and deletes series, runs the series
// registration dialog and the series search, and answers the lookups those
// dialogs and the other modules need (census stages, uniqueness within a
// course, the periods a formula names, the calculation inputs of a course).
//
// One instance per process (TLogicaUnica): a module that needs it while
// there is none holds a TDependencia or a TUsoLogica of it, which frees it
// only when it made it. The instance makes the academic-period and
// discipline logic objects it needs in the same way.
//
// Every value goes to the database as a query parameter. Lookups never
// raise: a failing lookup gives the empty answer (0, empty text, false).
#include "ClsBaseLista.h"
#include "ClsCondicao.h"
#include "ClsCurso.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"
#include "ClsSerie.h"
#include "EnumAcao.h"

#include <QStringList>

#include <memory>

class QWidget;
class TDataAccess;
class TEscola;
class TLGDisciplinas;
class TLGPeriodosLetivos;
class TOrigemDados;
class TSerieCalculo;

using TListaSeriesCalculo = TListaBase<TSerieCalculo>;

class TLGSeries : public TLogicaUnica<TLGSeries> {
    friend class TLogicaUnica<TLGSeries>;

public:
    // The logical transaction of the registration dialog and of a save.
    static const QString kTransacao;  // "SERIES"

    ~TLGSeries();

    // --- dialogs
    // The registration dialog inside the logical transaction "SERIES":
    // committed on OK, rolled back otherwise. The series (not owned) is edited
    // in place; for an inclusion it is ignored and the call makes the new
    // series, which joins the course's series list on OK and is then opened
    // again in alteration mode for its disciplines and periods (and, unless
    // the windows close after a save, a further inclusion follows while the
    // course has fewer series than it should). Inside an outer unit of work
    // (the course dialog) the series' work goes with that unit.
    bool AbrirCadastro(EnAcao::Valores acao, TSerie* serie, TCurso* curso, QWidget* pai = nullptr);
    bool AbrirCadastroPeriodoLetivo(EnAcao::Valores acao, TCurso* curso, TPeriodoLetivo* periodo, TSerie& serie,
                                    QWidget* pai = nullptr);
    bool AbrirCadastroDisciplina(EnAcao::Valores acao, TSerie& serie, TDisciplina* disciplina,
                                 QWidget* pai = nullptr);

    // --- loading and saving
    // A new series owned by the caller, with its disciplines and periods; the
    // periods copy their concepts from the course when one is given, and read
    // them from the database otherwise. Null when the series does not exist.
    std::unique_ptr<TSerie> RecuperarSerie(int codigo, const TCurso* curso = nullptr);
    void RecuperarDisciplinasSerie(TSerie& serie);
    // Appends the series' stored periods (in order) to its list.
    void RecuperarPeriodosLetivos(TSerie* serie, const TCurso* curso = nullptr);
    // Saves the series (PROCPERSISTIRSERIE) and the disciplines whose order
    // changed, and logs the inclusion or alteration, as one unit. False and
    // nothing left behind (the series keeps the key it had) on any failure.
    bool PersistirSerie(EnAcao::Valores acao, TSerie& serie);
    // Saves every discipline whose pending set is exactly [Alteração]. False
    // on the first failure, its writes undone.
    bool PersistirListaDisciplinas(TSerie& serie);
    // Deletes the series. A series that the database still refers to gives
    // the warning "Não foi possível excluir a série selecionada ..."; false
    // and nothing changed on any failure.
    bool ExcluirSerie(int codigo);

    std::unique_ptr<TDisciplina> RecuperarDisciplina(int codigo);
    bool PersistirDisciplina(EnAcao::Valores acao, TSerie& serie, TDisciplina& disciplina);
    bool ExcluirDisciplina(const TDisciplina& disciplina, const TSerie& serie);
    bool ExcluirPeriodoLetivo(const TPeriodoLetivo& periodo);
    // The course without its lists (null when it cannot be read).
    std::unique_ptr<TCurso> RecuperarCurso(int codigoCurso);
    // The school-year settings of the course, kept by this object.
    TPeriodoAno* RecuperarPeriodoAno(int codigoCurso);
    TPeriodoAno* PeriodoAno() const { return m_periodoAno.get(); }

    // --- lookups within a course
    // "1ª", "2ª"... of the course's series in ascending order.
    QStringList ListarOrdensSeries(int codigoCurso);
    int CodigoSeriePorNome(int codigoCurso, const QString& nome);
    // Each is true when a series of the course other than `codigoSerie` has
    // the value.
    bool ExisteOrdemSerie(int codigoCurso, int ordem, int codigoSerie);
    bool ExisteNomeSerie(int codigoCurso, int codigoSerie, const QString& nome);
    bool ExisteEtapaSerie(int codigoCurso, int codigoSerieEtapa, int codigoSerie);
    // A grade exists for some academic period of the series.
    bool SerieTemNotas(int codigoSerie);

    // --- census stages of a series
    // The stage names a series of a course of that stage and modality may take.
    QStringList ListarSeriesEtapas(int etapaCurso, int modalidadeCurso);
    int CodigoSerieEtapaPorNome(int etapaCurso, const QString& nome);
    QString NomeSerieEtapa(int codigoSerieEtapa);

    // --- academic periods named in formulas
    QString AvaliacaoPeriodo(int codigoSerie, int ordem);
    bool ExistePeriodoOrdemTipo(int codigoSerie, int ordem, const QString& tipo);
    bool ExistePeriodoAvaliacao(int codigoSerie, const QString& avaliacao);
    // Every "B" or "P" of the formula names a period of the series of that
    // order and type (true for a formula without them).
    bool PeriodosFormulaValidos(int codigoSerie, const QString& formula, const QString& tipo);
    // Some "B" or "P" of the formula names a period evaluated by "CONCEITO".
    bool FormulaUsaPeriodoConceito(int codigoSerie, const QString& formula);

    // --- calculation inputs: one record per series of the course, owned by
    // the caller; null for a course without a calendar or without series.
    std::unique_ptr<TListaSeriesCalculo> ListarSeriesCalculo(const TCurso* curso);

    // --- series search ("Localizar série" over the series the schools offer)
    // Filter 1 leaves out the courses of modalities 5 (AEE) and 6 (ATIVIDADE
    // COMPLEMENTAR), 2 keeps only 6, 3 only 5, any other keeps all. On OK
    // gives the chosen series and puts the school of its row in `escola`;
    // otherwise null and `escola` unchanged.
    std::unique_ptr<TSerie> LocalizarSerieTitulo(std::unique_ptr<TEscola>& escola, int filtro,
                                                 const QString& titulo, QWidget* pai = nullptr);
    std::unique_ptr<TSerie> LocalizarSerie(std::unique_ptr<TEscola>& escola, int filtro, QWidget* pai = nullptr);
    TOrigemDados* CriarOrigemLocalizarSeries(int slot, int filtro, const QString& nome);
    TOrigemDados* OrigemDados(int slot) const;
    // The search's data source keeps its base condition and, for a text that
    // is not blank, the series or course name must contain it (the text a
    // parameter: an apostrophe or a "%" is looked for as it is).
    void FiltrarLocalizarSeries(const QString& texto, const TCondicao& condicaoBase);

    TLGPeriodosLetivos* LogicaPeriodos() const;
    TLGDisciplinas* LogicaDisciplinas() const;

private:
    static constexpr int kSlotLocalizar = 1;  // the series search's data source

    TLGSeries();
    void CriarDependencias();
    void LiberarDependencias();
    bool ExecutarCadastro(EnAcao::Valores acao, TSerie* serie, TCurso* curso, QWidget* pai);

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TPeriodoAno> m_periodoAno;
    TDependencia<TLGPeriodosLetivos> m_periodos;
    TDependencia<TLGDisciplinas> m_disciplinas;
    bool m_localizando = false;
};
