#pragma once
// TLGSeriesHistorico: the logic of the series entries of school records and
// transfers (one entry per school year, with its discipline rows). It loads,
// saves and deletes them for the record logic, the transfer window and the
// student logic, answers the lists and checks of the entry window, and does
// its hours arithmetic. One instance per process (TLogicaUnica); whoever
// needs it creates it when missing and frees it when it did.
//
// Every save runs under its own logical transaction name, which only
// commits when it holds the unit of work: inside the record window's
// "HISTORICOS" or the student logic's transaction everything goes with
// theirs. A save that fails undoes its own writes and answers false.
#include "ClsHistorico.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"
#include "ClsSerieHistorico.h"
#include "EnumAcao.h"
#include "EnumTipoHistorico.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDataAccess;
class TCalendario;
class TEscola;
class TLGCalendarios;
class TLGEscolas;

class TLGSeriesHistorico : public TLogicaUnica<TLGSeriesHistorico> {
    friend class TLogicaUnica<TLGSeriesHistorico>;

public:
    static const QString kTransacao;  // "SeriesHistorico"

    ~TLGSeriesHistorico();

    // The calendar and school logic objects, each created when missing and
    // remembered as created here; freed with this object.
    void CriarDependencias();
    void LiberarDependencias();

    // The entry window (a later part of the program installs it): action,
    // record, entry → true when it ended with OK. Without one nothing opens.
    using TJanelaSerie = std::function<bool(EnAcao::Valores, THistorico&, TSerieHistorico&)>;
    static void SetJanela(TJanelaSerie janela);
    static bool JanelaInstalada();

    bool IniciarTransacao();
    bool ConfirmarTransacao();
    bool CancelarTransacao();

    // ----- the entry window -----
    bool IncluirSerie(THistorico& historico);
    bool AlterarSerie(THistorico& historico, TSerieHistorico& serie);
    bool VisualizarSerie(THistorico& historico, TSerieHistorico& serie);
    bool AbrirCadastro(EnAcao::Valores acao, THistorico& historico, TSerieHistorico& serie);

    // ----- saving and deleting -----
    // Deletes the entry (its discipline rows go with it) and logs it. A
    // refusal by another row shows the "Série" warning; any other failure
    // shows the error. False when not deleted.
    bool ExcluirSerie(const TSerieHistorico& serie);
    bool ExcluirSerieHistorico(const TSerieHistorico& serie);
    // Saves every entry of the record that has a pending action (as an
    // alteration, grades as typed), giving each the record's key. False at
    // the first that fails.
    bool PersistirListaSeries(THistorico& historico);
    // Saves the entry and its pending discipline rows; the entry takes its
    // key. Action 1 or 2 on a record type 1 or 2 writes the log line in the
    // same unit of work; action 0 writes none. Grades are formatted with
    // `decimais` decimals when that is 0 or more and the entry has a
    // calendar. A failure undoes the whole entry and leaves the entry's and
    // rows' keys as they were.
    bool PersistirSerie(EnAcao::Valores acao, EnTipoHistorico::Valores tipo, TSerieHistorico& serie, int decimais);
    bool PersistirListaDisciplinas(TSerieHistorico& serie, int decimais);
    bool PersistirDisciplina(const TDisciplinaHistorico& disciplina, int& codigo);
    bool ExcluirDisciplina(int codigo);

    // ----- loading -----
    // The entry, or null when it cannot be read. With its rows it also sets
    // PeriodoAno to the current school year of the record's course.
    std::unique_ptr<TSerieHistorico> RecuperarSerie(int codigo, bool comDisciplinas);
    void RecuperarDisciplinas(TSerieHistorico& serie);
    TPeriodoAno& RecuperarPeriodoAno(int codigoHistorico);
    TPeriodoAno& PeriodoAno() { return m_periodoAno; }

    // ----- lists and checks of the entry window (errors give empty/false) -----
    QStringList ListarOrdens(int codigoHistorico);
    QStringList ListarNomesSeries();
    QStringList ListarNomesEscolas();
    QStringList ListarTurnos();
    QStringList ListarTurmas(int codigoCalendario, const QString& nomeSerie, const QString& nomeEscola);
    QStringList ListarResultados();
    QStringList ListarNomesDisciplinas();
    QStringList ListarAreas();
    QStringList ListarItensArea();
    QStringList ListarProfessores();
    // Another entry of the same record has that school year (and order).
    bool ExisteSerieNoAno(const TSerieHistorico& serie, const QString& ano);
    bool ExisteSerieNoAnoEOrdem(const TSerieHistorico& serie, const QString& ano, int ordem);

    // ----- hours (see UntTextosHistorico.h) -----
    static double TextoParaValor(const QString& texto);
    static QString ValorParaHoras(double valor);

    // ----- lookups forwarded to the school and calendar logic -----
    int RecuperarCodigoEscolaPorNome(const QString& nome);
    std::unique_ptr<TEscola> RecuperarEscola(int codigo);
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo);
    // The search dialog "Localizar calendário escolar"; null when none chosen.
    std::unique_ptr<TCalendario> LocalizarCalendario();

    // The student's current class as the entry window's locks see it.
    struct TTurmaAtualAluno {
        bool Encontrado = false;
        int CodigoCurso = 0;
        int OrdemSerie = -1;
        QString Situacao;
    };
    TTurmaAtualAluno RecuperarTurmaAtualAluno(qint64 codigoAluno);

private:
    TLGSeriesHistorico();
    QStringList Listar(const QString& sql);
    void ExecutarExclusao(const QString& sql, int codigo);

    std::unique_ptr<TDataAccess> m_dados;
    TPeriodoAno m_periodoAno;
    TDependencia<TLGCalendarios> m_calendarios;
    TDependencia<TLGEscolas> m_escolas;
};
