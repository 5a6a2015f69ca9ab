#pragma once
// TLGCalendarios: the logic of the school calendars (module "Calendários
// escolares"). It loads calendars with their days and the event types, saves
// and deletes them, checks single events, a calendar's dates and its school
// days, counts school days in the database, fills the school-year data
// (TPeriodoAno) that other modules read for a course, a class or a school
// record, and opens the calendar windows, the print and the search.
//
// One instance per process: the dispatcher creates it with the query window
// (closing the window frees it); another module that needs it while there is
// none holds a TUsoCalendarios, which creates it and frees it again.
//
// Every object handed out (calendars, type lists) belongs to the caller.
#include "ClsCalendario.h"
#include "ClsListaTiposEventos.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"
#include "EnumAcao.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class IProgresso;
class QAbstractItemModel;
class QWidget;
class TDataAccess;
class TUIConsultaCalendarios;

class TLGCalendarios : public TLogicaUnica<TLGCalendarios> {
    friend class TLogicaUnica<TLGCalendarios>;

public:
    // The logical transaction of the registration dialog.
    static const QString kTransacao;  // "CALENDARIOS"
    // The grid's data source (the database event that refreshes it) and the
    // search dialog's.
    static const QString kOrigemConsulta;   // "CALENDARIOS"
    static const QString kOrigemLocalizar;  // "LOCALIZARCALENDARIOS"

    ~TLGCalendarios();

    TDataAccess* DataAccess() const { return m_dados.get(); }

    void IniciarTransacao();
    void ConfirmarTransacao();
    void CancelarTransacao();

    // --- loading
    // The calendar's figures without its days; an empty calendar for a code
    // of 0 or less (or one that does not exist).
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo);
    // The calendar with its stored days and its three period types, taken
    // from `tipos` (the stored event types when null). Not recalculated: it
    // holds the stored days only.
    std::unique_ptr<TCalendario> RecuperarCalendarioCompleto(int codigo, const TListaTiposEventos* tipos = nullptr);
    // The stored days of a calendar whose code is positive and whose school
    // year is set (Inicio before Termino), in date order, each with a copy of
    // its type from the list (an empty type when the list lacks it).
    void RecuperarEventos(TCalendario* calendario, const TListaTiposEventos* tipos);
    // The calendar of the course of the class (null when none).
    std::unique_ptr<TCalendario> RecuperarCalendarioTurma(int codigoTurma);
    // Every stored event type, in code order.
    std::unique_ptr<TListaTiposEventos> RecuperarTiposEventos();
    // The distinct school years stored whose number is above `ano` (above 0
    // for an `ano` of 0 or less).
    QStringList ListarAnosLetivos(int ano);
    // Another calendar of that school year has that title.
    bool ExisteTitulo(int codigo, const QString& titulo, const QString& anoLetivo);
    // A school-record series refers to the calendar.
    bool VinculadoSeriesHistorico(int codigo);

    // --- school-year data for other modules: the course's calendar code and
    // rounding rules, then the figures of that calendar.
    void RecuperarPeriodoAnoTurma(int codigoTurma, TPeriodoAno& periodo);
    void RecuperarPeriodoAnoCurso(int codigoCurso, TPeriodoAno& periodo);
    void RecuperarPeriodoAnoHistorico(int codigoHistorico, TPeriodoAno& periodo);
    // The calendar's figures (not its code) into the school-year data: also
    // for a calendar edited and not saved yet.
    static void CopiarCalendarioPeriodoAno(const TCalendario& calendario, TPeriodoAno& periodo);

    // --- saving and deleting
    // Saves the calendar and its days in "PersistirCalendario" (within the
    // dialog's "CALENDARIOS" when it is open), with the log line of an
    // inclusion (mode 1) or an alteration (mode 2) in the same unit of work;
    // when `historicosAlterados`, also the school-record series that use it.
    // False, rolled back and silent on any failure.
    bool PersistirCalendario(EnAcao::Valores modo, TCalendario& calendario, bool historicosAlterados);
    // Deletes the calendar with its days. A calendar other rows still refer
    // to is warned of ("calendário escolar"); false on any failure.
    bool ExcluirCalendario(int codigo);
    // The rows of the days: pending action 1 or 2 saves, 3 deletes, and a
    // day outside the calendar's months is deleted. Errors are raised.
    void PersistirEventos(TCalendario& calendario);
    void PersistirEvento(TEvento& evento, int codigoCalendario);
    void ExcluirEvento(int codigo);
    // Copies the school days, the end of the year and the minimum passing
    // grade into the school-record series of the calendar. False on failure.
    bool AtualizarSeriesHistorico(const TCalendario& calendario);

    // --- checks: each raises the first broken rule's exception; questions
    // go through the dialog seam.
    // `emEdicao`: the calendar's entry that `evento` is an edited copy of,
    // which is not another event of its day.
    void ValidarEvento(const TCalendario* calendario, const TEvento& evento, const TEvento* emEdicao = nullptr);
    void ValidarPeriodoCalendario(const TCalendario& calendario);
    // After TCalendario::Recalcular.
    void ValidarDiasLetivos(TCalendario& calendario);

    // --- counting in the database
    int TotalDiasLetivos(int codigoCalendario);
    int TotalDiasLetivosTipo(int codigoCalendario, int codigoTipo);
    // Students of the calendar's courses with a final result (through the
    // student results, IResultadosAlunos).
    int QuantidadeAlunosComResultado(int codigoCalendario);
    // Recalculates those students' final results; true on success.
    bool AtualizarResultadosFinais(const TCalendario& calendario, IProgresso* progresso);

    // The shared progress window for `maximo` steps (null below 1).
    IProgresso* IniciarProgresso(int maximo, const QString& legenda, const QString& mensagem);
    void FinalizarProgresso(IProgresso* progresso);

    // --- windows
    // The registration dialog (1 inclusion, 2 alteration, 4 view) inside
    // "CALENDARIOS": committed on OK, rolled back otherwise. True on OK.
    bool Editar(EnAcao::Valores modo, int codigo, QWidget* pai = nullptr);
    // The event dialog on a day of the calendar. On OK gives the entry that
    // stands for the event (another day's for an interval started elsewhere)
    // and whether types were added or changed; on Cancel undoes the types
    // saved inside it. True on OK.
    bool EditarEvento(QWidget* pai, int topo, TCalendario& calendario, EnAcao::Valores modo,
                      TListaTiposEventos& tipos, TEvento*& evento, bool& tiposAlterados);
    // The print options, then the page in the browser.
    void ImprimirCalendario(TCalendario& calendario, QWidget* pai = nullptr);

    // --- query window
    // Opens the query window, or brings it forward. Closing it frees this
    // object.
    void AbrirConsulta();
    TUIConsultaCalendarios* JanelaConsulta() const;
    // Closes the query window (which then frees this object); false when
    // there is none.
    bool FecharConsulta();
    // Re-runs the grid's query with its filters.
    void AtualizarConsulta();

    // --- search
    // The search dialog "Localizar calendário escolar": every calendar, or
    // with a school and a school year those of the year used by a course the
    // school offers and keeps active. The chosen calendar comes fully loaded.
    std::unique_ptr<TCalendario> LocalizarCalendario(int codigoEscola = 0, const QString& anoLetivo = QString());
    std::unique_ptr<TCalendario> LocalizarCalendarioEscola(int codigoEscola, const QString& anoLetivo,
                                                           const QString& titulo, QWidget* pai = nullptr);
    // That search finds at least one calendar.
    bool ExisteCalendarioEscola(int codigoEscola, const QString& anoLetivo);
    // Prepares the search's data source (slot 1) for the school and year.
    QAbstractItemModel* OrigemDadosLocalizar(int codigoEscola, const QString& anoLetivo);
    // Narrows the search's data source to the school years and titles that
    // contain the typed text (taken literally, a parameter).
    void FiltrarLocalizar(const QString& texto);

private:
    TLGCalendarios();
    void PreencherPeriodoAno(TPeriodoAno& periodo);
    void LerPeriodoAnoCurso(const QString& sql, int codigo, TPeriodoAno& periodo);
    int ContarDiasLetivos(int codigoCalendario, const QVariant& codigoTipo);

    std::unique_ptr<TDataAccess> m_dados;
    // The query window (gone when the window is).
    QPointer<QObject> m_consulta;
    // The search's own condition (school and year), kept apart from the text.
    QString m_condicaoLocalizar;
    QList<QPair<QString, QVariant>> m_parametrosLocalizar;
};

// Holds the calendar logic for a scope: creates it when there is none and
// frees it again only then.
using TUsoCalendarios = TUsoLogica<TLGCalendarios>;
