#pragma once
// TLGCursos: the logic of the courses module ("Cursos"). It loads a course
// with everything that hangs on it, saves and deletes courses, keeps their
// knowledge areas, result wording and grading concepts, hands series work to
// the series logic, offers the course, stage and calendar searches, and opens
// the course windows. Other modules load and search courses and read a
// course's wording of a result through it.
//
// One instance per process (TLogicaUnica: Criar / Liberar); a module that
// needs it while there is none holds a TUsoCursos. Every course, list or stage handed out
// belongs to the caller.
//
// The course under edit belongs to the call that opened its dialog; the
// knowledge-area and concept operations act on it while that dialog is open.
#include "ClsCurso.h"
#include "ClsItemVinculoEscola.h"
#include "ClsLogicaUnica.h"
#include "EnumAcao.h"
#include "IntDependenciasCursos.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QWidget;
class TDataAccess;
class TOrigemDados;
class TUIConsultaCursos;

// An owning list of courses (a search with several choices, the courses of
// a calendar).
class TListaCursos : public TListaBase<TCurso> {
public:
    explicit TListaCursos(bool possuiItens = true) : TListaBase(possuiItens) {}
};

class TLGCursos : public TLogicaUnica<TLGCursos> {
    friend class TLogicaUnica<TLGCursos>;

public:
    // Logical transaction of the registration dialog and of a deletion.
    static const QString kTransacao;  // "CURSOS"
    // Data sources: the grid (named after the database event) and the searches.
    enum EnSlot { SlotConsulta = 0, SlotEtapas = 1, SlotLocalizar = 2, SlotLocalizarEscolas = 4 };

    ~TLGCursos();

    TDataAccess* DataAccess() const { return m_dados.get(); }
    // Creates the neighbours' logic that is missing; kept by this object
    // (Criar runs it, with a new instance or an existing one).
    void CriarDependencias();
    // Tests replace a neighbour; null goes without it.
    void SetSeries(std::unique_ptr<ISeriesCurso> series) { m_dependencias.Series = std::move(series); }
    void SetCalendarios(std::unique_ptr<ICalendariosCurso> calendarios)
    {
        m_dependencias.Calendarios = std::move(calendarios);
    }
    void SetFinalizacao(std::unique_ptr<IFinalizacaoCurso> finalizacao)
    {
        m_dependencias.Finalizacao = std::move(finalizacao);
    }
    ISeriesCurso* Series() const { return m_dependencias.Series.get(); }

    void IniciaTransacao();
    void ConfirmaTransacao();
    void CancelaTransacao();

    // --- query window
    // Creates the query window when it is not open, opens its view (data
    // source 0 "CURSOS" over VISCURSOS, in the configured order) and shows
    // it; an open one is shown again as it is.
    void AbrirConsulta();
    // Closes the query window (its column flags are saved) without freeing
    // this object; the dispatcher frees it.
    void FecharConsulta();
    TUIConsultaCursos* JanelaConsulta() const;

    // --- grid
    // Data source 0 "CURSOS" over VISCURSOS in that order (created when
    // missing); its model.
    QAbstractItemModel* AbrirOrigemConsulta(const QString& ordenacao);
    void Ordenar(const QString& texto);
    // Refreshes the grid's data source (with its filters) when it exists.
    void AtualizarFiltros();
    TOrigemDados* OrigemDados(int slot) const;

    // --- courses
    // The registration dialog (1 inclusion, 2 alteration, 4 view) inside
    // "CURSOS": committed on OK, rolled back otherwise. A confirmed inclusion
    // opens the new course again for alteration, and then, unless windows
    // close after a save, a further inclusion. True when confirmed.
    bool AbrirCadastro(EnAcao::Valores acao, int codigo, QWidget* pai = nullptr);
    // A new course: everything when not `parcial`; its concepts, areas and
    // series left out when `parcial`. Code 0 gives a new course that only
    // carries its result list.
    std::unique_ptr<TCurso> RecuperarCurso(int codigo, bool parcial = false);
    // Saves the course, its results' wording and the log line as one unit
    // of work ("PersistirCurso"); any failure undoes all of it, leaves the
    // course as it was and answers false (UltimoErro says why).
    bool PersistirCurso(EnAcao::Valores acao, TCurso& curso);
    // Deletes the course (and what belongs to it alone) with its log line;
    // a course other rows refer to is warned of and nothing changes.
    bool ExcluirCurso(int codigo);
    // Another course has that name.
    bool NomeCursoEmUso(const QString& nome, int codigo);
    bool PossuiAlunos(int codigo);
    bool PossuiResultadosFinais(int codigo);
    // The courses of the calendar, fully loaded, each with a copy of it as
    // its calendar; null for no calendar, a code of 0 or less, or no course.
    std::unique_ptr<TListaCursos> CursosDoCalendario(const TCalendario* calendario);
    // Hands the fully loaded course to the year closing.
    void FinalizarPeriodoLetivo(int codigo);
    const QString& UltimoErro() const { return m_ultimoErro; }

    // --- professional areas and courses
    QStringList AreasProfissionais();
    int CodigoAreaProfissional(const QString& nome);
    QString NomeAreaProfissional(int codigo);
    QStringList CursosProfissionais(int codigoArea);
    int CodigoCursoProfissional(int codigoArea, const QString& nome);
    QString NomeCursoProfissional(int codigo);
    int AreaDoCursoProfissional(int codigo);

    // --- knowledge areas of the course under edit
    bool IncluirAreaConhecimento(QWidget* pai = nullptr);
    bool AlterarAreaConhecimento(TItemAreaConhecimento* item, QWidget* pai = nullptr);
    bool VisualizarAreaConhecimento(TItemAreaConhecimento* item, QWidget* pai = nullptr);
    bool AbrirAreaConhecimento(EnAcao::Valores acao, TItemAreaConhecimento* item, QWidget* pai = nullptr);
    // Deletes the item's division (and its area once it has no division
    // left) and frees its disciplinary areas. All or nothing: a refused
    // deletion is warned of, rolled back and leaves the item in the list.
    bool RemoverAreaConhecimento(TItemAreaConhecimento* item);
    QStringList NomesAreasConhecimento() const;
    QStringList NomesDivisoesAreas() const;
    std::unique_ptr<TListaItensAreaConhecimento> OutrasDivisoesDaArea(const TItemAreaConhecimento* item) const;
    bool ExisteDivisao(const TItemAreaConhecimento* item) const;
    int CodigoAreaConhecimentoPorNome(const TItemAreaConhecimento* item);
    bool AreaPossuiDivisoes(int codigoArea);
    // Stores the item edited in the knowledge-area dialog: its area (reused
    // when the course has one of that name), its division and its
    // disciplinary-area links, as one unit; on failure nothing is kept, in
    // the database or in the item.
    bool GravarAreaConhecimento(TItemAreaConhecimento* item);
    // The item's disciplinary areas after their ticks changed: a newly ticked
    // or newly unticked area takes the item's codes, one neither ticked nor
    // stored none, and an area of the item's area its division.
    static void SincronizarAreas(TItemAreaConhecimento* item);
    // The single row operations; errors other than a refusal are raised to
    // the caller's unit of work.
    bool PersistirAreaConhecimento(TItemAreaConhecimento* item);
    bool PersistirItemAreaConhecimento(TItemAreaConhecimento* item);
    bool PersistirAreasDisciplinares(TListaAreasDisciplinares* lista);
    bool PersistirAreaDisciplinarItem(TAreaDisciplinar* area);
    bool ExcluirAreaDisciplinarItem(TAreaDisciplinar* area);
    bool ExcluirItemAreaConhecimento(TItemAreaConhecimento* item);
    bool ExcluirAreaConhecimento(int codigoArea);
    // The course under edit (null when no dialog is open).
    TCurso* CursoEmEdicao() const { return m_curso; }

    // --- results and concepts
    void RecuperarResultadosCurso(TCurso& curso);
    // The result dialog inside "ResultadoCurso"; saves nothing (the course
    // save writes the wording).
    bool AbrirResultadoCurso(EnAcao::Valores acao, TResultadoCurso* resultado, TCurso& curso, QWidget* pai = nullptr);
    // The wording of every result with a pending action, as one unit; the
    // pending actions are cleared once stored.
    bool PersistirResultadosCurso(TCurso& curso);
    bool PersistirResultadoCurso(int codigoCurso, TResultadoCurso& resultado);
    // The course's description of a result (the result's own text when the
    // course has not worded it; empty for a text that is no result) and its
    // complement for declarations (empty when none).
    QString DescricaoResultado(int codigoCurso, const QString& resultado);
    QString TextoDocumentoResultado(int codigoCurso, const QString& resultado);
    // The concept dialog inside "ConceitoCurso"; a new concept is appended to
    // the course and lent to its periods on OK.
    bool AbrirConceito(EnAcao::Valores acao, TConceito* conceito, TCurso& curso, QWidget* pai = nullptr);
    void RecuperarConceitos(TCurso& curso);
    // Saves the concept; its pending action is cleared once stored.
    bool PersistirConceito(TConceito& conceito);
    bool ExcluirConceito(int codigo);
    // The new or changed concept reaches the concept list of every academic
    // period of the course's series: a list that owns its concepts gets a
    // copy of its own, a borrowing list the course's entry.
    void PropagarConceito(EnAcao::Valores acao, TConceito* conceito, TCurso& curso);
    // Takes the concept out of the course and of its periods' lists (freed).
    void RemoverConceito(TConceito* conceito, TCurso& curso);

    // --- series (the series logic)
    bool AbrirSerie(EnAcao::Valores acao, TSerie* serie, TCurso& curso, QWidget* pai = nullptr);
    std::unique_ptr<TSerie> RecuperarSerie(int codigo, TCurso* curso);
    bool ExcluirSerie(int codigo);
    void RecuperarSeries(TCurso& curso);

    // --- disciplinary areas
    void RecuperarAreasDisciplinares(TCurso& curso);
    void RecuperarAreasConhecimento(TCurso& curso);

    // --- searches
    std::unique_ptr<TCurso> LocalizarCurso(int codigoEscola, bool vinculados, QWidget* pai = nullptr);
    std::unique_ptr<TListaCursos> LocalizarCursos(const QList<int>& codigosEscolas, bool vinculados,
                                                  QWidget* pai = nullptr);
    std::unique_ptr<TCurso> LocalizarCursoTitulo(int codigoEscola, bool vinculados, const QString& titulo,
                                                 QWidget* pai = nullptr);
    std::unique_ptr<TListaCursos> LocalizarCursosTitulo(const QList<int>& codigosEscolas, bool vinculados,
                                                        const QString& titulo, QWidget* pai = nullptr);
    // Prepares the search's data source (slot 2, or 4 for several schools)
    // with the school condition; its model.
    QAbstractItemModel* PrepararLocalizarCursos(int slot, const QList<int>& codigosEscolas, bool vinculados);
    // The search's WHERE: the base condition and, for a typed text, the
    // name or modality containing it (taken literally, a parameter).
    void FiltrarLocalizarCurso(int slot, const QString& texto);
    std::unique_ptr<TEtapaEscola> LocalizarEtapa(QWidget* pai = nullptr);
    std::unique_ptr<TEtapaEscola> LocalizarEtapaTitulo(const QString& titulo, QWidget* pai = nullptr);
    QAbstractItemModel* PrepararLocalizarEtapas();
    void FiltrarLocalizarEtapa(const QString& texto);
    std::unique_ptr<TEtapaEscola> RecuperarEtapa(int codigoEtapa, int codigoModalidade);
    std::unique_ptr<TCalendario> LocalizarCalendario(QWidget* pai = nullptr);
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo);

private:
    TLGCursos();
    bool AbrirCadastroUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai, int& codigoSalvo);
    bool AbrirAreaConhecimentoDono(EnAcao::Valores acao, TItemAreaConhecimento* item,
                                   std::unique_ptr<TItemAreaConhecimento> novo, QWidget* pai);
    void Gravar(TItemAreaConhecimento* item);
    void GravarResultadoCurso(int codigoCurso, const TResultadoCurso& resultado);
    bool FecharJanelas() const;
    // Deletes the query window still open when this object is freed.
    void FecharJanelaAoLiberar();

    std::unique_ptr<TDataAccess> m_dados;
    TDependenciasCursos m_dependencias;
    QPointer<TUIConsultaCursos> m_consulta;
    TCurso* m_curso = nullptr;
    QString m_ultimoErro;
    // The base condition (and its values) of each search slot, without the
    // typed text.
    struct TCondicaoBase {
        QString Texto;
        QList<QPair<QString, QVariant>> Parametros;
    };
    TCondicaoBase m_base[5];
};

// Holds the course logic for a scope: creates it when there is none and
// frees it again only then.
using TUsoCursos = TUsoLogica<TLGCursos>;
