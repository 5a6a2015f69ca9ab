#pragma once
// TLGRefeicoes: the logic of the meals module (EnModulos 38, "Refeições").
// Each school keeps one meal record per quarter of a school year, and in it
// one item per day on which meals were distributed (the menu, the students
// attended, the meals served, the leftovers). This object reads, saves and
// deletes the records, answers the registration dialog and the meals
// statement, and opens the query window.
//
// One instance per process, kept in the registry of logic objects
// (EnModulos 38). The school, calendar and stock logic it needs are created
// when missing and freed with it only when it created them.
//
// Units of work: the registration dialog is one unit "Refeicoes"; the save
// of a record and of each of its days are savepoints inside it, so a day
// that cannot be written undoes the whole save and the dialog's Cancel
// undoes everything the dialog wrote.
#include "ClsCalendario.h"
#include "ClsListaItensRefeicao.h"
#include "ClsLogicaUnica.h"
#include "ClsRefeicao.h"
#include "EnumAcao.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class TDataAccess;
class TEscola;
class TLGCalendarios;
class TOrigemDados;
class TUIConsultaRefeicoes;
struct TItemMovImpressao;

class TLGRefeicoes : public TLogicaUnica<TLGRefeicoes> {
    friend class TLogicaUnica<TLGRefeicoes>;

public:
    // The unit of work of the registration dialog.
    static const QString kTransacao;  // "Refeicoes"
    // The grid's data source, named after the database event.
    static constexpr int SlotConsulta = 0;
    static const QString kOrigemConsulta;  // "REFEICOES"

    ~TLGRefeicoes();

    TDataAccess& Dados() const { return *m_dados; }
    TOrigemDados* OrigemDados(int slot) const;
    // Re-runs the grid's data source (with its filters) when it exists.
    void AtualizarConsulta();
    // Why the last save or delete failed (empty when nothing was said).
    const QString& UltimoErro() const { return m_ultimoErro; }

    // ----- the query window
    void AbrirConsulta();
    TUIConsultaRefeicoes* JanelaConsulta() const;

    // ----- records
    // The registration dialog (1 inclusion of code 0, 2 alteration, 4 view)
    // inside "Refeicoes": committed when it ends with OK, rolled back
    // otherwise. True when confirmed.
    bool CadastrarRefeicao(EnAcao::Valores acao, int codigo, QWidget* pai = nullptr);
    // The record with its days; code 0 (or a code not stored) gives an empty
    // record; null on a reading error.
    std::unique_ptr<TRefeicao> RecuperarRefeicao(int codigo);
    void RecuperarItens(TRefeicao& refeicao);
    // Saves the record, then every day by its pending action, then the log
    // line, as one savepoint "PersistirRefeicao": any failure, of a single
    // day too, undoes all of it, leaves the codes as they were and answers
    // false (UltimoErro).
    bool PersistirRefeicao(EnAcao::Valores acao, TRefeicao& refeicao);
    bool PersistirListaItens(TRefeicao& refeicao);
    bool PersistirItem(TItemRefeicao& item);
    // Deletes one day in a savepoint of its own name, so inside the dialog
    // it joins the dialog's unit instead of ending it.
    bool ExcluirItem(int codigo);
    // Deletes the record and its days and logs it; false when not deleted
    // (a refusal by a foreign key is warned of).
    bool ExcluirRefeicao(int codigo);
    // Another record has that school, quarter number and year.
    bool PeriodoEmUso(int codigo, int codigoEscola, const QString& ano, int trimestre);

    // ----- the statement's data
    // The sums of the students attended and of the meals served of every day
    // of the school's records between the dates (both included); 0 and 0
    // for no school.
    void TotalizarPeriodo(int codigoEscola, TData inicio, TData fim, qint64& solicitada, qint64& servida);
    // The days of the school's record of that year and quarter number, by
    // date; empty when none.
    std::unique_ptr<TListaItensRefeicao> RecuperarItensTrimestre(int codigoEscola, const QString& ano,
                                                                 int trimestre);
    std::vector<TItemMovImpressao> MovimentacaoRefeicoes(int codigoEscola, TData inicio, TData fim);
    // "01/01".."01/10" and "31/03".."31/12" for the quarter numbers 1 to 4;
    // empty for any other.
    static QString InicioTrimestre(int trimestre);
    static QString FimTrimestre(int trimestre);
    // The quarter's first or last day in the year; no date for a bad year or quarter.
    static TData DataInicioTrimestre(int trimestre, const QString& ano);
    static TData DataFimTrimestre(int trimestre, const QString& ano);
    // The month name at position 1, 2 or 3 of "JANEIRO/FEVEREIRO/MARÇO"; empty otherwise.
    static QString MesTrimestre(const QString& meses, int posicao);

    // ----- other modules
    std::unique_ptr<TEscola> RecuperarEscola(int codigo);
    std::unique_ptr<TEscola> LocalizarEscola(QWidget* pai = nullptr);
    std::unique_ptr<TCalendario> LocalizarCalendario(int codigoEscola, const QString& ano, QWidget* pai = nullptr);
    bool PossuiCalendarios(int codigoEscola, const QString& ano);
    // The calendar with its days and event types; null when it cannot be read.
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo);

    // The logged user holds the action of the meals module (everything is
    // allowed while nobody is logged).
    static bool TemPermissao(const QString& acao);

private:
    // Closes and deletes the query window still open when this object is freed.
    void FecharJanelaAoLiberar();
    TLGRefeicoes();
    void CriarDependencias();
    void LiberarDependencias();

    std::unique_ptr<TDataAccess> m_dados;
    QPointer<TUIConsultaRefeicoes> m_janela;  // the query window while it exists (it owns itself)
    // The school and stock logic, freed with this object (stock first) when
    // created here; the calendar logic by its class, as its module does not
    // register it with the registry.
    RegistroLogicas::TDependencias m_dependencias{{EnModulos::ModuloEscolas, EnModulos::ModuloMovimentacaoEstoque},
                                                  {EnModulos::ModuloMovimentacaoEstoque, EnModulos::ModuloEscolas}};
    TDependencia<TLGCalendarios> m_calendarios;
    QString m_ultimoErro;
};
