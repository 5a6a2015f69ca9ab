// TLGMovEstoque: items, batches and balances.
#include "UntLGMovEstoque.h"

#include "ClsBancoDados.h"
#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntSaldosEstoque.h"

namespace {
// Used for outer-joined columns too: when the product row is missing, its name and brand come back
// as NULL and end up as a null QString.
QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// In this module a code of 0 marks a row not stored yet, and the procedures receive that as NULL.
// A code of 15 goes as 15; 0 or a negative goes as NULL.
QVariant NuloSeZero(int valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

// A batch may have no validity. The undefined date is stored as NULL rather than as some
// placeholder day, and ValidadeEmUso leaves such batches out of its check.
QVariant DataOuNulo(TData data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}
}  // namespace

// Atribuir brings over the rest of the movement, then its items are thrown away and rebuilt field
// by field. The batches dialog edits such a copy, so cancelling it must leave the source
// untouched. A field added to TItemMovEstoque has to be added to this loop as well, or it is lost
// in the copy.
std::unique_ptr<TMovEstoque> CopiarMovimentacao(const TMovEstoque& origem)
{
    auto copia = std::make_unique<TMovEstoque>();
    copia->Atribuir(&origem);
    // The items Atribuir made share their batches and balances with the
    // source's: each gets objects of its own.
    copia->Itens()->Limpar();
    for (const TItemMovEstoque* item : *origem.Itens()) {
        auto novo = std::make_unique<TItemMovEstoque>();
        novo->SetCodigo(item->Codigo());
        novo->SetCodigoMovEstoque(item->CodigoMovEstoque());
        novo->SetCodigoProduto(item->CodigoProduto());
        novo->SetCodigoEscola(item->CodigoEscola());
        novo->SetMarca(item->Marca());
        novo->SetUnidadeMedida(item->UnidadeMedida());
        novo->SetQuantidade(item->Quantidade());
        novo->SetSaldoAtual(item->SaldoAtual());
        novo->SetSaldoAnterior(item->SaldoAnterior());
        novo->SetConsumo(item->Consumo());
        novo->SetAcoes(item->Acoes());
        novo->SetAcao(item->Acao());
        novo->SetNomeProduto(item->NomeProduto());
        // Copies values into the batch and balance objects the new item already has. Assigning the
        // whole item instead would bring back the sharing that the rebuild exists to remove.
        novo->Lote()->Atribuir(item->Lote());
        novo->Saldo()->Atribuir(item->Saldo());
        copia->Itens()->Adicionar(std::move(novo));
    }
    return copia;
}

// The outermost step of an entry item's save. It clears the previous error, then leaves the batch
// and item writes to PersistirItem, whose own unit is nested in this one. Returning before
// Confirmar undoes whatever was written.
bool TLGMovEstoque::GravarItemEntrada(TItemMovEstoque& item)
{
    LimparErro();
    try {
        TTransacaoLogica transacao(QStringLiteral("GravarItemEntrada"));
        // PersistirItem has already recorded the reason and restored the codes, so false is passed
        // on without another message.
        if (!PersistirItem(item))
            return false;
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        // A lost connection leaves as an exception instead of becoming a false answer, because it
        // concerns the whole session and not this one save. The other methods here that catch
        // errors make the same split.
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
}

bool TLGMovEstoque::ItemEntradaConsumido(const TItemMovEstoque& item)
{
    // Reads the batch again because another workstation may have drawn from it since the item was
    // loaded. If it cannot be read, the balance held in memory decides.
    const auto lote = RecuperarLote(item.Lote()->Codigo());
    const double saldoLote = lote ? lote->Saldo() : item.Lote()->Saldo();
    // An entry of 10 whose batch holds 7 has lost 3, so the answer is true; with 10 still in the
    // batch it is false. The amounts are compared through Decimal and not with < on doubles.
    return Decimal::Menor(saldoLote, item.Quantidade());
}

bool TLGMovEstoque::ExcluirItemEntrada(TMovEstoque& movimentacao, TItemMovEstoque* item)
{
    // The pointer must be one of this movement's own items. Null or an item from another list is
    // refused before the database is touched.
    if (!item || movimentacao.Itens()->IndiceDe(item) < 0)
        return false;
    LimparErro();
    try {
        // Spans both deletions. If the item goes but its batch cannot be deleted, leaving without
        // Confirmar brings the item back along with the quantity it had given up. The item goes
        // first because its row refers to the batch.
        TTransacaoLogica transacao(QStringLiteral("ExcluirItemEntrada"));
        // The item gives its quantity back (from its batch and the product's
        // balance) as it goes; then its batch goes.
        if (!ExcluirItem(item->Codigo()) || !ExcluirLote(item->Lote()->Codigo()))
            return false;
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
    // Memory follows the database only once the deletion is confirmed, so a failure leaves the
    // list as it was. The list owns its items: do not use the pointer after this call.
    movimentacao.Itens()->Remover(item);
    AtualizarConsulta();
    return true;
}

// ----- items -----

void TLGMovEstoque::RecuperarItens(TMovEstoque& movimentacao)
{
    // Emptied before the query runs, so a movement object can be reloaded without doubling its
    // items. Nothing is caught here: a failed query reaches the caller and leaves the list empty.
    movimentacao.Itens()->Limpar();
    const auto comando =
        Consultar(QStringLiteral("SELECT I.CODIGOITEMMOVESTOQUE, I.CODIGOPRODUTO, I.CODIGOLOTEPRODUTO, I.UNIDADEMEDIDA, "
                                 "I.QUANTIDADE, I.SALDOATUAL, I.SALDOANTERIOR, I.CONSUMO, P.NOME, P.MARCA "
                                 "FROM TABITENSMOVESTOQUE I "
                                 "LEFT JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = I.CODIGOPRODUTO "
                                 "LEFT JOIN TABLOTESPRODUTOS L ON L.CODIGOLOTEPRODUTO = I.CODIGOLOTEPRODUTO "
                                 "WHERE I.CODIGOMOVESTOQUE = :CODIGO "
                                 "ORDER BY P.NOME, L.VALIDADE, I.CODIGOITEMMOVESTOQUE"),
                  {{QStringLiteral("CODIGO"), movimentacao.Codigo()}});
    // The rows are read to the end first, and only then are the batch and balance of each item
    // queried, so those reads do not run in the middle of this cursor. The vector keeps the order
    // of the query: product name, batch validity, item code.
    std::vector<std::unique_ptr<TItemMovEstoque>> itens;
    for (; !comando->Eof(); comando->Proximo()) {
        auto item = std::make_unique<TItemMovEstoque>();
        item->SetCodigo(comando->Campo(QStringLiteral("CODIGOITEMMOVESTOQUE")).toInt());
        item->SetCodigoMovEstoque(movimentacao.Codigo());
        item->SetCodigoProduto(comando->Campo(QStringLiteral("CODIGOPRODUTO")).toInt());
        item->SetCodigoEscola(movimentacao.CodigoEscola());
        item->SetNomeProduto(Texto(comando->Campo(QStringLiteral("NOME"))));
        item->SetMarca(Texto(comando->Campo(QStringLiteral("MARCA"))));
        item->SetUnidadeMedida(Texto(comando->Campo(QStringLiteral("UNIDADEMEDIDA"))));
        item->SetQuantidade(comando->Campo(QStringLiteral("QUANTIDADE")).toDouble());
        // These amounts are the ones recorded when the movement was saved. They can differ from
        // the batch and balance loaded below, which reflect later movements too.
        item->SetSaldoAtual(comando->Campo(QStringLiteral("SALDOATUAL")).toDouble());
        item->SetSaldoAnterior(comando->Campo(QStringLiteral("SALDOANTERIOR")).toDouble());
        item->SetConsumo(comando->Campo(QStringLiteral("CONSUMO")).toDouble());
        // Only the code for now; the second loop uses it to load the rest of the batch.
        item->Lote()->SetCodigo(comando->Campo(QStringLiteral("CODIGOLOTEPRODUTO")).toInt());
        itens.push_back(std::move(item));
    }
    // Each item's batch and balance as they are now.
    for (auto& item : itens) {
        // A batch or balance that cannot be read does not stop the load: the item is still added,
        // with just the batch code or with its initial balance object.
        if (auto lote = RecuperarLote(item->Lote()->Codigo()))
            item->Lote()->Atribuir(lote.get());
        if (auto saldo = RecuperarSaldo(item->CodigoProduto(), movimentacao.CodigoEscola()))
            item->Saldo()->Atribuir(saldo.get());
        movimentacao.Itens()->Adicionar(std::move(item));
    }
}

// Saves the items as one unit: the first failure stops the loop and undoes the items already
// written. PersistirItem restores only the codes of the item that failed; earlier items keep in
// memory the codes they had received, so a caller that retries must put those back.
bool TLGMovEstoque::PersistirListaItens(TMovEstoque& movimentacao)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaItens"));
        for (TItemMovEstoque* item : *movimentacao.Itens()) {
            // A new movement gets its code when its header is stored, so the header must be saved
            // before this runs. Stamping the items here links those created while the code was
            // still 0.
            item->SetCodigoMovEstoque(movimentacao.Codigo());
            // An item marked for exclusion is deleted only if it was ever stored; one added and
            // removed before a save has code 0 and is skipped. It stays in the list in memory
            // either way. Items with other actions are saved.
            if (item->Acoes().Contem(EnAcao::Exclusao)) {
                if (item->Codigo() > 0 && !ExcluirItem(item->Codigo()))
                    return false;
            } else if (!PersistirItem(*item)) {
                return false;
            }
        }
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
}

// Stores the batch first to obtain its code, then the item that refers to it. The item procedure
// also moves the stock by the change: an entry saved with 10 and saved again with 12 adds 2 to the
// batch and to the product's balance, not 12.
bool TLGMovEstoque::PersistirItem(TItemMovEstoque& item)
{
    // Both codes are overwritten during the save, so they are kept to be put back on failure. Say
    // a new batch receives code 41 and the item procedure then fails: the batch row is undone, and
    // without the restore the next attempt would send 41, a row that does not exist, instead of
    // NULL.
    const int codigoAnterior = item.Codigo();
    const int loteAnterior = item.Lote()->Codigo();
    try {
        // PersistirLote confirms a unit of its own inside this one. That confirmation is not
        // final: if the item fails afterwards, the batch is undone as well.
        TTransacaoLogica transacao(QStringLiteral("PersistirItemMovEstoque"));
        // The item points at its batch: no batch stored, no item.
        if (!PersistirLote(item))
            return false;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRITEMMOVESTOQUE"));
        const auto entrada = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        entrada("INCODIGOITEMMOVESTOQUE", NuloSeZero(item.Codigo()));
        entrada("INCODIGOMOVESTOQUE", item.CodigoMovEstoque());
        entrada("INCODIGOPRODUTO", item.CodigoProduto());
        // Read after PersistirLote, which has just set the code of a new batch. Taking this value
        // earlier would send NULL for it.
        entrada("INCODIGOLOTEPRODUTO", NuloSeZero(item.Lote()->Codigo()));
        entrada("INUNIDADEMEDIDA", item.UnidadeMedida());
        entrada("INQUANTIDADE", item.Quantidade());
        entrada("INSALDOATUAL", item.SaldoAtual());
        entrada("INSALDOANTERIOR", item.SaldoAnterior());
        entrada("INCONSUMO", item.Consumo());
        procedimento->Executar();
        // From here on the item counts as stored, so its next save is an alteration of the same
        // row.
        item.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOITEMMOVESTOQUE")).toInt());
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        item.SetCodigo(codigoAnterior);
        item.Lote()->SetCodigo(loteAnterior);
        return false;
    }
}

// Expects the code of a stored item. The procedure removes the row and gives back what it had
// moved, so there is no separate update of the batch or balance here. Besides recording the error,
// this method may open a warning box itself, even when called from the middle of a list save.
bool TLGMovEstoque::ExcluirItem(int codigo)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirItemMovEstoque"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRITEMMOVESTOQUE"));
        procedimento->SetParametro(QStringLiteral("INCODIGOITEMMOVESTOQUE"), codigo);
        procedimento->Executar();
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        // The foreign key test needs the database exception type, while the handler catches any
        // standard exception. Other failures are only recorded for the caller to show. By this
        // point unwinding has already closed this method's unit, so the box opens after the undo.
        const auto* excecao = dynamic_cast<const Excecao*>(&e);
        if (excecao && TBancoDados::EhViolacaoChaveEstrangeira(*excecao))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o item da movimentação selecionado pois "
                                            "existem lançamentos vinculados ao mesmo."));
        return false;
    }
}

// ----- batches -----

std::unique_ptr<TLoteProduto> TLGMovEstoque::RecuperarLote(int codigo)
{
    // A failed read goes to the log and answers null without touching UltimoErro, so callers must
    // test the pointer.
    try {
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARLOTEPRODUTO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOLOTEPRODUTO"), codigo);
        procedimento->Executar();
        auto lote = std::make_unique<TLoteProduto>();
        lote->SetCodigo(codigo);
        lote->SetCodigoProduto(procedimento->Saida(QStringLiteral("OUTCODIGOPRODUTO")).toInt());
        lote->SetCodigoEscola(procedimento->Saida(QStringLiteral("OUTCODIGOESCOLA")).toInt());
        // A NULL validity arrives as an invalid QDate, which DeQDate receives like any other
        // value.
        lote->SetValidade(TData::DeQDate(procedimento->Saida(QStringLiteral("OUTVALIDADE")).toDate()));
        lote->SetFornecedor(Texto(procedimento->Saida(QStringLiteral("OUTFORNECEDOR"))));
        lote->SetSaldo(procedimento->Saida(QStringLiteral("OUTSALDO")).toDouble());
        return lote;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Lote %d não lido: %s", codigo, e.what());
        return nullptr;
    }
}

// Takes the whole item because the product code comes from it, while the school comes from the
// batch. The batch's school must therefore be set before the call, and the item's product is the
// one stored even if the batch object names another.
bool TLGMovEstoque::PersistirLote(TItemMovEstoque& item)
{
    TLoteProduto* lote = item.Lote();
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirLoteProduto"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRLOTEPRODUTO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOLOTEPRODUTO"), NuloSeZero(lote->Codigo()));
        procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTO"), item.CodigoProduto());
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), lote->CodigoEscola());
        procedimento->SetParametro(QStringLiteral("INVALIDADE"), DataOuNulo(lote->Validade()));
        procedimento->SetParametro(QStringLiteral("INFORNECEDOR"), lote->Fornecedor());
        procedimento->SetParametro(QStringLiteral("INSALDO"), lote->Saldo());
        procedimento->Executar();
        // Written to the batch before the outer unit is confirmed. PersistirItem puts the old code
        // back if a later step fails.
        lote->SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOLOTEPRODUTO")).toInt());
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
}

bool TLGMovEstoque::ExcluirLote(int codigo)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirLoteProduto"));
        // The returned command is not needed, since a DELETE has no rows to read. A code that
        // matches no batch deletes nothing and still answers true. The item that refers to the
        // batch has to be gone already.
        Consultar(QStringLiteral("DELETE FROM TABLOTESPRODUTOS WHERE CODIGOLOTEPRODUTO = :CODIGO"),
                  {{QStringLiteral("CODIGO"), codigo}});
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
}

std::unique_ptr<TListaItensMovEstoque> TLGMovEstoque::RecuperarLotesSaida(const TSaldoEstoque& saldo)
{
    // Builds unsaved exit items, one for each batch with a balance other than 0, ordered by
    // validity so that dated batches expiring sooner come before later ones. The batch code breaks
    // ties and keeps the order stable.
    auto itens = std::make_unique<TListaItensMovEstoque>();
    try {
        for (auto comando = Consultar(
                 QStringLiteral("SELECT CODIGOLOTEPRODUTO, VALIDADE, FORNECEDOR, SALDO FROM TABLOTESPRODUTOS "
                                "WHERE CODIGOPRODUTO = :PRODUTO AND CODIGOESCOLA = :ESCOLA AND SALDO <> 0 "
                                "ORDER BY VALIDADE, CODIGOLOTEPRODUTO"),
                 {{QStringLiteral("PRODUTO"), saldo.CodigoProduto()}, {QStringLiteral("ESCOLA"), saldo.CodigoEscola()}});
             !comando->Eof(); comando->Proximo()) {
            auto item = std::make_unique<TItemMovEstoque>();
            item->SetCodigoProduto(saldo.CodigoProduto());
            item->SetCodigoEscola(saldo.CodigoEscola());
            item->SetNomeProduto(saldo.NomeProduto());
            item->SetUnidadeMedida(saldo.UnidadeMedida());
            item->SetMarca(saldo.Marca());
            TLoteProduto* lote = item->Lote();
            lote->SetCodigo(comando->Campo(QStringLiteral("CODIGOLOTEPRODUTO")).toInt());
            lote->SetCodigoProduto(saldo.CodigoProduto());
            lote->SetCodigoEscola(saldo.CodigoEscola());
            lote->SetValidade(TData::DeQDate(comando->Campo(QStringLiteral("VALIDADE")).toDate()));
            lote->SetFornecedor(Texto(comando->Campo(QStringLiteral("FORNECEDOR"))));
            lote->SetSaldo(comando->Campo(QStringLiteral("SALDO")).toDouble());
            // Before and after start equal because nothing has been consumed: a batch holding 8
            // gives 8 and 8.
            item->SetSaldoAnterior(lote->Saldo());
            item->SetSaldoAtual(lote->Saldo());
            // This is the balance of the product over its batches at the school, whereas the
            // batch's Saldo set above is that batch's part alone. The item gets its own copy of
            // the values.
            item->Saldo()->Atribuir(&saldo);
            itens->Adicionar(std::move(item));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Lotes de saída não lidos: %s", e.what());
        // Null also stands for no batches, so a caller cannot tell the two apart; only the log
        // records the failure.
        return nullptr;
    }
    if (itens->Count() == 0)
        return nullptr;
    return itens;
}

bool TLGMovEstoque::ValidadeEmUso(int codigoLote, int codigoProduto, TData validade, int codigoEscola)
{
    // Batches without validity do not compete with one another, so a product may have several of
    // them.
    if (!validade.Definida())
        return false;
    // The batch being edited is excluded, so it does not clash with its own date. For a new batch
    // the code is 0, which excludes nothing. Emptied batches count too, since SALDO is not tested.
    // One row is enough to answer.
    const auto comando = Consultar(QStringLiteral("SELECT FIRST 1 CODIGOLOTEPRODUTO FROM TABLOTESPRODUTOS "
                                                  "WHERE CODIGOPRODUTO = :PRODUTO AND CODIGOESCOLA = :ESCOLA "
                                                  "AND VALIDADE = :VALIDADE AND CODIGOLOTEPRODUTO <> :LOTE"),
                                   {{QStringLiteral("PRODUTO"), codigoProduto},
                                    {QStringLiteral("ESCOLA"), codigoEscola},
                                    {QStringLiteral("VALIDADE"), validade.ParaQDate()},
                                    {QStringLiteral("LOTE"), codigoLote}});
    return !comando->Eof();
}

// ----- balances -----

std::unique_ptr<TSaldoEstoque> TLGMovEstoque::RecuperarSaldo(int codigoProduto, int codigoEscola)
{
    try {
        // A product with no stored balance gives an object with 0; the null below is kept for a
        // read that failed, which is logged and not put in UltimoErro.
        return SaldosEstoque::Ler(*m_dados, codigoProduto, codigoEscola);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Saldo não lido: %s", e.what());
        return nullptr;
    }
}

void TLGMovEstoque::RecuperarSaldosMovimentacao(TMovEstoque& movimentacao)
{
    // Drops every balance in the list, including those SaldosSaida appended, so this load has to
    // come before SaldosSaida.
    movimentacao.Saldos()->Limpar();
    // Adds up the movement's own items, not today's stock. Two batches of a product going from 10
    // to 7 and from 5 to 5 give 15 before, 12 after and 3 consumed. The unit is part of the
    // grouping, so a product recorded under two units yields two rows.
    for (auto comando = Consultar(
             QStringLiteral("SELECT I.CODIGOPRODUTO, I.UNIDADEMEDIDA, P.NOME, P.MARCA, SUM(I.SALDOANTERIOR) AS "
                            "SALDOANTERIOR, SUM(I.SALDOATUAL) AS SALDOATUAL, SUM(I.CONSUMO) AS CONSUMO "
                            "FROM TABITENSMOVESTOQUE I LEFT JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = I.CODIGOPRODUTO "
                            "WHERE I.CODIGOMOVESTOQUE = :CODIGO "
                            "GROUP BY P.NOME, I.CODIGOPRODUTO, I.UNIDADEMEDIDA, P.MARCA"),
             {{QStringLiteral("CODIGO"), movimentacao.Codigo()}});
         !comando->Eof(); comando->Proximo()) {
        auto saldo = std::make_unique<TSaldoEstoque>();
        saldo->SetCodigoEscola(movimentacao.CodigoEscola());
        saldo->SetCodigoProduto(comando->Campo(QStringLiteral("CODIGOPRODUTO")).toInt());
        saldo->SetNomeProduto(Texto(comando->Campo(QStringLiteral("NOME"))));
        saldo->SetUnidadeMedida(Texto(comando->Campo(QStringLiteral("UNIDADEMEDIDA"))));
        saldo->SetMarca(Texto(comando->Campo(QStringLiteral("MARCA"))));
        const double atual = comando->Campo(QStringLiteral("SALDOATUAL")).toDouble();
        saldo->SetSaldo(atual);
        // The informed balance starts at the balance left, so a row that nobody edits shows no
        // difference between the two.
        saldo->SetSaldoInformado(atual);
        saldo->SetSaldoAnterior(comando->Campo(QStringLiteral("SALDOANTERIOR")).toDouble());
        saldo->SetConsumo(comando->Campo(QStringLiteral("CONSUMO")).toDouble());
        movimentacao.Saldos()->Adicionar(std::move(saldo));
    }
}

std::unique_ptr<TListaSaldoEstoque> TLGMovEstoque::RecuperarSaldosEscola(int codigoEscola)
{
    auto saldos = std::make_unique<TListaSaldoEstoque>();
    try {
        // Reads the current stock, with the unit taken from the product; the movement's own
        // balances take it from their items. A negative balance is included, as only 0 is filtered
        // out.
        for (auto comando = Consultar(
                 QStringLiteral("SELECT S.CODIGOPRODUTO, S.SALDO, P.NOME, P.UNIDADEMEDIDA, P.MARCA "
                                "FROM TABSALDOSESTOQUE S LEFT JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = S.CODIGOPRODUTO "
                                "WHERE S.CODIGOESCOLA = :ESCOLA AND S.SALDO <> 0 ORDER BY P.NOME, S.CODIGOPRODUTO"),
                 {{QStringLiteral("ESCOLA"), codigoEscola}});
             !comando->Eof(); comando->Proximo()) {
            auto saldo = std::make_unique<TSaldoEstoque>();
            saldo->SetCodigoEscola(codigoEscola);
            saldo->SetCodigoProduto(comando->Campo(QStringLiteral("CODIGOPRODUTO")).toInt());
            saldo->SetNomeProduto(Texto(comando->Campo(QStringLiteral("NOME"))));
            saldo->SetUnidadeMedida(Texto(comando->Campo(QStringLiteral("UNIDADEMEDIDA"))));
            saldo->SetMarca(Texto(comando->Campo(QStringLiteral("MARCA"))));
            const double valor = comando->Campo(QStringLiteral("SALDO")).toDouble();
            // The three balances start at the stored value and no consumption is set: a product
            // with 20 in stock shows 20 before, 20 now and 20 informed.
            saldo->SetSaldo(valor);
            saldo->SetSaldoInformado(valor);
            saldo->SetSaldoAnterior(valor);
            saldos->Adicionar(std::move(saldo));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Saldos da escola não lidos: %s", e.what());
        return nullptr;
    }
    // An empty school and a failed read both answer null, which SaldosSaida treats as nothing to
    // add.
    if (saldos->Count() == 0)
        return nullptr;
    return saldos;
}

TListaSaldoEstoque* TLGMovEstoque::SaldosSaida(TMovEstoque& movimentacao)
{
    // Balances already in the movement win, because they carry its recorded figures and anything
    // typed since. With rice in the movement and rice and beans in stock, only beans is appended.
    // The match is by product and school, so repeating the call adds no duplicates.
    if (const auto escola = RecuperarSaldosEscola(movimentacao.CodigoEscola()))
        for (const TSaldoEstoque* saldo : *escola)
            if (!movimentacao.Saldos()->PorProdutoEscola(saldo->CodigoProduto(), saldo->CodigoEscola())) {
                // The school's list is freed when this if ends, so the movement needs an object of
                // its own.
                auto copia = std::make_unique<TSaldoEstoque>();
                copia->Atribuir(saldo);
                movimentacao.Saldos()->Adicionar(std::move(copia));
            }
    // Points at the movement's own list: the caller must not free it, and it is valid only while
    // the movement exists.
    return movimentacao.Saldos();
}
