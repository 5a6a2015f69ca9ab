#pragma once
// TLGMovEstoque: the logic of the stock-movement module (EnModulos 37,
// "Movimentação do estoque"). It owns the database work of the stock of every
// school: movements (entries and exits), their items, the batches entries
// bring in, the balance of each product at each school and the files
// attached to a movement; the data of the stock control report and of the
// meals statement; and the units of work of the entry and exit dialogs.
//
// One instance per process, kept in the registry of logic objects
// (EnModulos 37). The school and products logic it needs are created through
// that registry when missing and freed with it only when it created them.
//
// Balances. A batch holds what is left of an entry item; the balance of a
// product at a school is the sum of its batches there. Both are shared by
// every workstation, so the program never writes them: saving an item moves
// its batch and its product's balance by what the save changes, in the
// database and in the same statement (PROCPERSISTIRITEMMOVESTOQUE), and
// deleting an item or a whole movement gives back what it had moved. Entry
// items are written one by one as their dialog is confirmed; an exit is
// written whole on its save. A save that meets a row another workstation is
// saving at that moment, or a batch another workstation emptied meanwhile,
// is refused with a message that says so (Conflito).
#include "ClsCondicao.h"
#include "ClsLogicaUnica.h"
#include "ClsMovEstoque.h"
#include "EnumAcao.h"
#include "EnumTipoOperacao.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TDataAccess;
class TEscola;
class TProduto;
class TOrigemDados;
class TTransacaoLogica;
class TUIConsultaMovEstoque;

// One product line of the stock control report and of the meals statement.
struct TItemMovImpressao {
    int CodigoProduto = 0;
    QString NomeProduto;
    QString Recurso;
    double Recebido = 0;
    double Consumo = 0;
    double Saldo = 0;
    double SaldoAnterior = 0;
};
using TListaItensMovImpressao = std::vector<TItemMovImpressao>;

// The totals of the items shown in the grid.
struct TTotaisMovEstoque {
    double Entradas = 0;
    double Saidas = 0;
    double Diferenca = 0;
};

class TLGMovEstoque : public TLogicaUnica<TLGMovEstoque> {
    friend class TLogicaUnica<TLGMovEstoque>;

public:
    // The unit of work of the entry and exit dialogs.
    static const QString kTransacao;  // "MovEstoque"
    // The data source of the query grid, named after the database event.
    static constexpr int SlotConsulta = 0;
    static const QString kOrigemConsulta;  // "MOVESTOQUE"
    // The ways of typing an exit: the quantity consumed (the balance left is
    // worked out) or the balance left (the consumption is worked out).
    enum EnModoSaida { SaidaConsumo = 0, SaidaSaldo = 1 };

    ~TLGMovEstoque();

    TDataAccess& Dados() const { return *m_dados; }
    TOrigemDados* OrigemDados(int slot) const;
    // Re-runs the grid's data source (with its filters) when it exists.
    void AtualizarConsulta();
    // Why the last save or delete failed (empty when nothing was said).
    const QString& UltimoErro() const { return m_ultimoErro; }
    // The last save or delete was refused because of another workstation's
    // work (a row it is saving, a batch it emptied): UltimoErro says so.
    bool Conflito() const { return m_conflito; }
    // Shows why the last save failed: a conflict as the warning it is,
    // anything else in the unexpected-error box of the operation.
    void MostrarFalha(const QString& operacao) const;

    // ----- the query window
    // Created once (in the main window's document area) and shown; closing
    // it frees this object.
    void AbrirConsulta();
    TUIConsultaMovEstoque* JanelaConsulta() const;
    // The SELECT of a view (0 "PADRÃO": one row per movement, 1 "ITENS
    // MOVIMENTAÇÃO": one row per item).
    static QString ConsultaVisao(int visao);
    // Entries, exits and their difference over the items under the grid's
    // current condition (its own parameters); all 0 in view 0 or with no grid.
    TTotaisMovEstoque CalcularTotais(int visao);
    // What recomputes the window's totals; run after every save and delete.
    void SetAoAlterar(std::function<void()> aoAlterar) { m_aoAlterar = std::move(aoAlterar); }
    void DispararTotais();

    // ----- dialogs
    // The entry (1) or exit (2) dialog for the action (1 inclusion of code 0,
    // 2 alteration, 4 view) inside "MovEstoque": committed when confirmed,
    // rolled back otherwise. The dialogs commit what they saved themselves
    // (ConfirmarUnidade), so cancelling undoes only what came after the last
    // save. True when confirmed.
    bool CadastrarMovimentacao(EnAcao::Valores acao, int codigo, EnTipoOperacao::Valores tipo,
                               QWidget* pai = nullptr);
    // Commits the dialog's unit of work and begins it again.
    void ConfirmarUnidade();
    // The entry item dialog (type 1) on `item` (null for an inclusion) or the
    // batches dialog of the balance row's product (type 2), inside the
    // savepoint "ItemMovEstoque". An entry item is written (with its batch
    // and the product's balance) when its dialog is confirmed; on any failure
    // the savepoint undoes all three and the item in memory is as it was. A
    // confirmed batches dialog replaces the movement's items and balances by
    // its edited copy. True when confirmed.
    bool CadastrarItem(EnAcao::Valores acao, TMovEstoque& movimentacao, int modoSaida, TSaldoEstoque* saldo,
                       TItemMovEstoque* item, EnTipoOperacao::Valores tipo, QWidget* pai = nullptr);
    // The quantity dialog of one batch of an exit, editing the item in place.
    bool CadastrarSaidaItem(EnAcao::Valores acao, TItemMovEstoque& item, int modoSaida, QWidget* pai = nullptr);
    // Saves an entry item from its dialog: the batch and the item, which
    // moves the batch and the product's balance by the change of its
    // quantity, all or nothing. False (UltimoErro, Conflito) when anything
    // failed.
    bool GravarItemEntrada(TItemMovEstoque& item);
    // Deletes an entry item from its dialog: the item (its quantity leaves
    // the batch and the product's balance) and its batch, all or nothing;
    // then takes it out of the movement. False when anything failed (nothing
    // changed).
    bool ExcluirItemEntrada(TMovEstoque& movimentacao, TItemMovEstoque* item);
    // Part of the item's batch has already left the stock.
    bool ItemEntradaConsumido(const TItemMovEstoque& item);

    // ----- movements
    // The movement with its attachments (without content), items and
    // per-product sums; null on any error.
    std::unique_ptr<TMovEstoque> RecuperarMovimentacao(int codigo);
    // Saves the movement: the header, the attachments and the log line, then
    // for an exit its items (with their batches, moving them and the product
    // balances), as one unit. A new exit whose number another
    // workstation saved meanwhile takes the next one. Any failure undoes all
    // of it, leaves the codes and the number as they were and answers false
    // (UltimoErro, Conflito).
    bool PersistirMovimentacao(EnAcao::Valores acao, TMovEstoque& movimentacao);
    // Deletes the movement, giving back what it moved: an entry only while
    // nothing of it has left the stock, an exit's consumption back to its
    // batches and balances. A refusal (a row another workstation is saving
    // included) is shown; false when not deleted.
    bool ExcluirMovimentacao(int codigo);
    // Every item's quantity is still in its batch and in the product's balance.
    bool PodeExcluirEntrada(int codigo);
    // The largest exit number plus 1; 1 when none.
    int ProximoNumeroDocumento();
    // Another movement of the type ("E" or "S") has that number; false for a blank text.
    bool NumeroDocumentoEmUso(const QString& numero, const QString& tipo, int codigoMovimentacao);

    // ----- items, batches and balances
    void RecuperarItens(TMovEstoque& movimentacao);
    bool PersistirListaItens(TMovEstoque& movimentacao);
    bool PersistirItem(TItemMovEstoque& item);
    // Deletes the item, giving back what it moved; an entry item part of
    // whose batch has left the stock is refused.
    bool ExcluirItem(int codigo);
    std::unique_ptr<TLoteProduto> RecuperarLote(int codigo);
    bool PersistirLote(TItemMovEstoque& item);
    bool ExcluirLote(int codigo);
    // The batches with stock of the balance row's product at its school, by
    // validity, as exit items (nothing consumed yet); null when none.
    std::unique_ptr<TListaItensMovEstoque> RecuperarLotesSaida(const TSaldoEstoque& saldo);
    // Another batch of the product at the school has that validity.
    bool ValidadeEmUso(int codigoLote, int codigoProduto, TData validade, int codigoEscola);
    // The stored balance (0 when there is none); null on error.
    std::unique_ptr<TSaldoEstoque> RecuperarSaldo(int codigoProduto, int codigoEscola);
    void RecuperarSaldosMovimentacao(TMovEstoque& movimentacao);
    // The school's products with a balance other than 0, by name; null when none.
    std::unique_ptr<TListaSaldoEstoque> RecuperarSaldosEscola(int codigoEscola);
    // The movement's own balances, then every other product in stock at its school.
    TListaSaldoEstoque* SaldosSaida(TMovEstoque& movimentacao);

    // ----- lists for the combos
    QStringList ListarMotivos();
    QStringList ListarDestinos();
    QStringList ListarRecursos();
    QStringList ListarFornecedores();

    // ----- report data
    // One line per product ever moved at the school (of the group, when
    // given), by name: received in the period under its first resource,
    // consumed in the period, the balance before and after.
    TListaItensMovImpressao MovimentacaoPeriodo(int codigoEscola, const QString& grupo, TData inicio, TData fim);
    TListaItensMovImpressao MovimentacaoRefeicoes(int codigoEscola, TData inicio, TData fim);
    QString RecursoEntradas(int codigoEscola, int codigoProduto, TData inicio, TData fim);
    TListaItensMovImpressao ConsumoPorRecurso(int codigoEscola, TData inicio, TData fim);
    // "01/01", "01/04", "01/07", "01/10" / "31/03", "30/06", "30/09",
    // "31/12" for the quarters 1 to 4; the text unchanged for any other value.
    static void InicioTrimestre(int trimestre, QString& texto);
    static void FimTrimestre(int trimestre, QString& texto);

    // ----- attachments
    // Appends the file as a new attachment unless one of the same path is there.
    void AdicionarAnexo(TMovEstoque& movimentacao, const QString& caminho);
    // Compresses every new attachment's file in memory; a file that cannot
    // be read raises.
    void PrepararAnexos(TMovEstoque& movimentacao);
    void PersistirAnexos(TMovEstoque& movimentacao);
    void RecuperarAnexos(TMovEstoque& movimentacao);
    // The stored attachment with its content; null when its row is gone.
    std::unique_ptr<TAnexoMovEstoque> RecuperarAnexo(const TAnexoMovEstoque& anexo);
    // Opens the attachment: a stored one restored (decompressed) into a new
    // file of the session's temporary folder with no execute permission, a
    // new one from the chosen file. Raises on failure.
    void AbrirAnexo(const TAnexoMovEstoque& anexo);

    // ----- other modules
    // The product search titled "Localizar produto" (null: none chosen).
    std::unique_ptr<TProduto> LocalizarProduto(QWidget* pai = nullptr);
    QStringList ListarGrupos();
    // The school search over every school, and the only school when there is one.
    std::unique_ptr<TEscola> LocalizarEscola(QWidget* pai = nullptr);
    std::unique_ptr<TEscola> RecuperarEscolaUnica();
    std::unique_ptr<TEscola> RecuperarEscola(int codigo);
    int RecuperarCodigoEscolaPorNome(const QString& nome);

    // The logged user holds the action of the stock module (everything is
    // allowed while nobody is logged).
    static bool TemPermissao(const QString& acao);
    static bool FecharJanelas();
    // MERENDA/SaidaConsumido: SaidaConsumo when true (the default).
    static int ModoSaida();

private:
    // Closes and deletes the query window still open when this object is freed.
    void FecharJanelaAoLiberar();
    TLGMovEstoque();
    void CriarDependencias();
    void LiberarDependencias();
    std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros = {});
    QStringList ConsultarTextos(const QString& sql, const TParametros& parametros = {});
    // How many numbers a new exit tries when other workstations keep taking them.
    static constexpr int kTentativasNumero = 20;
    // The header (PROCPERSISTIRMOVESTOQUE); its code into the movement.
    void PersistirCabecalho(TMovEstoque& movimentacao);
    void LimparErro();
    // UltimoErro and Conflito from a failure.
    void RegistrarErro(const std::exception& erro);
    bool CadastrarItemEntrada(EnAcao::Valores acao, TMovEstoque& movimentacao, TItemMovEstoque* item, QWidget* pai);
    bool CadastrarItensSaida(EnAcao::Valores acao, TMovEstoque& movimentacao, int modoSaida, TSaldoEstoque& saldo,
                             QWidget* pai);

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TTransacaoLogica> m_unidade;
    QPointer<TUIConsultaMovEstoque> m_janela;  // the query window while it exists (it owns itself)
    std::function<void()> m_aoAlterar;
    // The school and products logic, freed with this object (products
    // first) when created here.
    RegistroLogicas::TDependencias m_dependencias{{EnModulos::ModuloEscolas, EnModulos::ModuloProdutos},
                                                  {EnModulos::ModuloProdutos, EnModulos::ModuloEscolas}};
    QString m_ultimoErro;
    bool m_conflito = false;
};

// A movement whose items, batches and balances are its own: editing it never
// touches the source's (unlike TMovEstoque::Atribuir, whose items share their
// batch and balance objects).
std::unique_ptr<TMovEstoque> CopiarMovimentacao(const TMovEstoque& origem);
