#pragma once
// TLGHistoricos: the logic of the modules "Históricos" (school records, type
// 1) and "Transferências" (transfer documents, type 2): one TABHISTORICO row
// per document of a student in a course, with its series entries, which the
// series-entry logic keeps. It loads, saves and deletes records, answers the
// lookups the student, class and result code use, checks and exports a
// transfer, and keeps the school-year settings of the course of the record
// last loaded with its entries. One instance per process, kept in the logic
// registry under both module codes.
//
// A save or deletion runs inside "HISTORICOS": it commits only when that
// name holds the unit of work, so the student logic's own unit decides when
// it saves a record.
#include "ClsHistorico.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "ClsPeriodoAno.h"
#include "EnumAcao.h"
#include "EnumModeloHistorico.h"
#include "EnumTipoHistorico.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TAluno;
class TCalendario;
class TCurso;
class TDataAccess;
class TEscola;
class TModeloDocumento;
class TLGCalendarios;
class TLGCursos;
class TLGEscolas;
class TLGSeries;
class TLGSeriesHistorico;
class TSerie;

class TLGHistoricos : public TLogicaUnica<TLGHistoricos> {
    friend class TLogicaUnica<TLGHistoricos>;

public:
    static const QString kTransacao;  // "HISTORICOS"

    ~TLGHistoricos();

    // The series-entry, course, series, school and calendar logic objects
    // (and, once registered, the student and class ones), each created when
    // missing and freed with this object when created here.
    void CriarDependencias();
    void LiberarDependencias();

    // The windows of a record and of a transfer (a later part of the program
    // installs them): action, record (edited in place) → true on OK.
    using TJanelaHistorico = std::function<bool(EnAcao::Valores, THistorico&)>;
    static void SetJanela(EnTipoHistorico::Valores tipo, TJanelaHistorico janela);
    // A record or transfer print in the layout of the course's record model
    // (a later part of the program installs the layouts).
    struct TImpressao {
        const THistorico* Historico = nullptr;
        const THistorico* Transferencia = nullptr;
        EnTipoHistorico::Valores Tipo = EnTipoHistorico::TipoDocHistorico;
        int CodigoSerie = 0;
        const TEscola* Escola = nullptr;
        const TAluno* Aluno = nullptr;
        QString DataImpressao;
        EnModeloHistorico::Valores Modelo = EnModeloHistorico::SemModeloHistorico;
    };
    using TImpressora = std::function<void(const TImpressao&)>;
    static void SetImpressora(TImpressora impressora);
    // Prints through the installed layouts; without them says so.
    void ImprimirHistorico(const TImpressao& impressao);
    // The document model printed for the entries of those keys, in order
    // (TImpressaoDocumentoModuloHistorico); entries that cannot be read are
    // left out.
    void ImprimirDocumentoSeries(const TModeloDocumento& modelo, const QString& observacao,
                                 const QList<int>& codigosSeries);
    // Writes the student transfer file: students, file name, with transfer.
    using TExportador = std::function<void(const QList<const TAluno*>&, const QString&, bool)>;
    static void SetExportador(TExportador exportador);
    // The record and transfer windows and the query windows of both modules
    // (UntLGHistoricosJanelas.cpp), installed at registration.
    static void InstalarJanelas();

    // The query window of "Históricos" or "Transferências" (one at a time:
    // opening one module closes the other's); its closing frees this object.
    void ExibirConsulta(EnModulos::Valores modulo);
    bool FecharConsulta();
    QWidget* JanelaConsulta() const;
    // The module whose query window is open; NenhumModulo when none is.
    EnModulos::Valores ModuloConsulta() const;

    bool IniciarTransacao();
    bool ConfirmarTransacao();
    bool CancelarTransacao();

    // ----- records -----
    // Opens the record (0: a new one) in its type's window inside
    // "HISTORICOS": committed on OK, rolled back otherwise. False without a
    // window, for another type or when the window was not confirmed.
    bool AbrirCadastro(EnAcao::Valores acao, int codigo, EnTipoHistorico::Valores tipo);
    // Entry actions on the record open in the window: 1 include, 2 alter,
    // 3 delete (the entry leaves the record and is freed), 4 view; any other
    // raises.
    bool IniciarModuloSeries(int acao, TSerieHistorico* serie);
    THistorico* HistoricoAtual() const { return m_historicoAtual.get(); }

    // A key of 0 or less gives an empty record without reading anything.
    // With its entries it also sets PeriodoAno to the course's current year.
    // Database errors reach the caller.
    std::unique_ptr<THistorico> RecuperarHistorico(int codigo, bool comSeries);
    // Saves the record and its pending entries in one unit of work, with the
    // log line of action 1 or 2 (none for others). On failure everything is
    // undone and the record's key goes back to what it was (0 for a new
    // record), so nothing is later written for a record that does not
    // exist. Shows nothing: the caller reports.
    bool PersistirHistorico(EnAcao::Valores acao, THistorico& historico);
    // Deletes the record with its entries and logs it. A refusal by other
    // rows shows the type's warning; any other failure shows the error.
    bool ExcluirHistorico(int codigo, EnTipoHistorico::Valores tipo);

    // ----- lookups (a failed query gives the "none" answer) -----
    int RecuperarCodigoHistorico(int codigoEscola, qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo,
                                 const QString& nomeAnoLetivo);
    int RecuperarCodigoHistoricoAlunoCurso(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo);
    std::unique_ptr<THistorico> RecuperarHistoricoAlunoCurso(qint64 codigoAluno, int codigoCurso,
                                                             EnTipoHistorico::Valores tipo);
    QStringList ListarCodigosHistoricos(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo);
    bool ExisteHistorico(qint64 codigoAluno, int codigoCurso, EnTipoHistorico::Valores tipo);
    int RecuperarCodigoSerieHistorico(int codigoHistorico, int ordem);
    int RecuperarCodigoPrimeiraSerie(int codigoHistorico);
    QStringList ListarOrdensPeriodos(int codigoSerieHistorico);

    // ----- entries -----
    // Replaces the record's entries by the stored ones, by order and then
    // school year; an entry whose calendar is gone is left out.
    void RecuperarSeriesHistorico(THistorico& historico);
    std::unique_ptr<TSerieHistorico> RecuperarSerieHistorico(int codigo, bool comDisciplinas);

    // ----- transfers -----
    // A student in no class whose result is TRANSFERIDO left in the holidays
    // after his year's closing, from his last stay, which the closed year
    // ended: he is read with that class (in memory only), as his transfer
    // names it, so that it is checked and exported as any other. Any other
    // student is left as he is.
    void LerTurmaDeixada(TAluno& aluno);
    // The five checks of an export against the student's current enrolment,
    // each failure a warning and false.
    bool ValidarExportacaoTransferencia(const TAluno& aluno, const THistorico& transferencia);
    // Asks for the file; empty when cancelled. ".transferencia" is appended
    // unless the chosen path ends with it.
    QString SolicitarArquivoTransferencia(const QString& nomeProposto);
    // The chosen path with ".transferencia" appended unless it ends with it
    // (in any letter case);
    // empty stays empty.
    static QString NomeArquivoTransferencia(const QString& escolhido);
    // Writes the file with the student's Historico as the transfer, and logs.
    void ExportarTransferencia(const TAluno& aluno, const QString& arquivo);

    // ----- school year and forwarded lookups -----
    TPeriodoAno& RecuperarPeriodoAnoCurso(int codigoCurso);
    TPeriodoAno& PeriodoAno() { return m_periodoAno; }
    std::unique_ptr<TCurso> RecuperarCurso(int codigo);
    std::unique_ptr<TSerie> RecuperarSerie(int codigo);
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo);
    // The student through the student logic (with enrolment, item lists and
    // registry office); null when the student logic is absent or the key is
    // not above 0.
    std::unique_ptr<TAluno> RecuperarAluno(qint64 codigo);
    // The finders of the record window (school, course of the chosen school
    // or any, any student); null when nothing was chosen.
    std::unique_ptr<TEscola> LocalizarEscolaCurso(int codigoCurso);
    std::unique_ptr<TCurso> LocalizarCurso(int codigoEscola);
    std::unique_ptr<TAluno> LocalizarAluno();
    std::unique_ptr<TEscola> RecuperarEscola(int codigo, bool listas, bool cursos, bool turmas);

    // Re-runs the open query window's data source, when there is one.
    void AtualizarConsulta();

    TDataAccess& Dados() { return *m_dados; }

private:
    TLGHistoricos();
    int LerCodigo(const QString& sql, const QList<QPair<QString, QVariant>>& parametros);

    std::unique_ptr<TDataAccess> m_dados;
    TPeriodoAno m_periodoAno;
    std::unique_ptr<THistorico> m_historicoAtual;
    QPointer<QWidget> m_janela;  // the query window, freed with its closing
    EnModulos::Valores m_moduloConsulta = EnModulos::NenhumModulo;
    void FecharJanelaAoLiberar();
    // The neighbours, each freed with this object when created here.
    RegistroLogicas::TDependencias m_registradas{EnModulos::ModuloAlunos, EnModulos::ModuloTurmas};
    TDependencia<TLGSeriesHistorico> m_seriesHistorico;
    TDependencia<TLGCursos> m_cursos;
    TDependencia<TLGSeries> m_series;
    TDependencia<TLGEscolas> m_escolas;
    TDependencia<TLGCalendarios> m_calendarios;
};
