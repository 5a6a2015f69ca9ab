// TLGProdutos: the product search, the product's stock at the schools and
// the per-capita links.
#include "UntLGProdutos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLogicasMerenda.h"
#include "UntLGEscolas.h"
#include "UntOrigemDados.h"
#include "UntSaldosEstoque.h"

namespace {
const QString kOrigemLocalizar = QStringLiteral("LOCALIZARPRODUTOS");
const QString kConsultaLocalizar = QStringLiteral("SELECT CODIGOPRODUTO, NOME, GRUPO, MARCA FROM VISPRODUTOS");

// Reads a NULL column as an empty text, for text columns that may have no value.
QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}
}  // namespace

// ----- the product search -----

TOrigemDados* TLGProdutos::PrepararLocalizacao()
{
    // The source outlives one search, so a second call finds it here. Its condition is emptied
    // before the refresh; otherwise the new window would open with the rows of the previous search
    // still filtered.
    if (TOrigemDados* origem = m_dados->OrigemDados(SlotLocalizar)) {
        origem->DefinirCondicao(TCondicao());
        origem->Atualiza();
        return origem;
    }
    // Reached only while the slot has no source yet. A failed creation throws, so the window is
    // never built over a source that could not be created.
    if (!m_dados->CriaOrigemDados(SlotLocalizar, kOrigemLocalizar, QStringLiteral("NOME"), QString(),
                                  kConsultaLocalizar))
        throw Excecao(QStringLiteral("Não foi possível consultar os produtos."));
    return m_dados->OrigemDados(SlotLocalizar);
}

// Narrows the source that PrepararLocalizacao created, and does nothing when there is none. Each
// call replaces the whole condition, so the filter depends only on the arguments of this call and
// not on texts typed earlier.
void TLGProdutos::FiltrarLocalizacao(const QString& texto, const TCondicao& base)
{
    TOrigemDados* origem = m_dados->OrigemDados(SlotLocalizar);
    if (!origem)
        return;
    // The caller's base condition is joined to the typed text instead of being replaced by it, so
    // a restriction set by the caller holds through the whole search.
    origem->DefinirCondicao(TCondicao::E(
        base, TCondicao::Contem({QStringLiteral("NOME"), QStringLiteral("GRUPO"), QStringLiteral("MARCA")},
                                QStringLiteral("BUSCA"), texto)));
    origem->Atualiza();
}

// ----- the product's stock -----

std::unique_ptr<TEscola> TLGProdutos::LocalizarEscolaEstoque(int codigoProduto, QWidget* pai)
{
    // The school logic may not have been created yet. CriarDependencias has to run before
    // Instancia() is dereferenced below.
    if (!TLGEscolas::Instancia())
        CriarDependencias();
    return TLGEscolas::Instancia()->LocalizarEscolaComSaldo(codigoProduto, QStringLiteral("Localizar escola"), pai);
}

// Gives the school to show when the product dialog opens. A failed read is logged and becomes
// null, which the dialog shows as no school chosen, so the product can still be edited. A
// connection error is passed on to the caller instead.
std::unique_ptr<TEscola> TLGProdutos::RecuperarEscolaEstoqueUnica(int codigoProduto)
{
    if (!TLGEscolas::Instancia())
        CriarDependencias();
    try {
        return TLGEscolas::Instancia()->RecuperarEscolaUnicaComSaldo(codigoProduto);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Escola do produto %d não lida: %s", codigoProduto, e.what());
        return nullptr;
    }
}

// Returns null instead of an empty list. A read error other than a lost connection is logged and
// keeps the lots read so far: a failure after two rows gives a list of two, a failure before the
// first gives null. Callers cannot tell that last case from a school without lots.
std::unique_ptr<TListaLotesProduto> TLGProdutos::RecuperarLotesEscola(int codigoProduto, int codigoEscola)
{
    auto lotes = std::make_unique<TListaLotesProduto>();
    try {
        // The inner joins keep only lots that have an entry movement (TIPO 'E'), whose document
        // number and date each row shows. A lot with two such entries gives two rows, each with
        // the lot's full SALDO, so the balances of this list must not be added up. The test
        // against zero lets negative balances through.
        for (auto comando = Consultar(
                 QStringLiteral("SELECT L.CODIGOLOTEPRODUTO, L.VALIDADE, L.FORNECEDOR, L.SALDO, "
                                "M.NUMERODOCUMENTO, M.DATA FROM TABLOTESPRODUTOS L "
                                "JOIN TABITENSMOVESTOQUE I ON I.CODIGOLOTEPRODUTO = L.CODIGOLOTEPRODUTO "
                                "JOIN TABMOVESTOQUE M ON M.CODIGOMOVESTOQUE = I.CODIGOMOVESTOQUE AND M.TIPO = 'E' "
                                "WHERE L.CODIGOPRODUTO = :PRODUTO AND L.CODIGOESCOLA = :ESCOLA AND L.SALDO <> 0 "
                                "ORDER BY M.DATA, L.VALIDADE"),
                 {{QStringLiteral("PRODUTO"), codigoProduto}, {QStringLiteral("ESCOLA"), codigoEscola}});
             !comando->Eof(); comando->Proximo()) {
            auto lote = std::make_unique<TLoteProduto>();
            lote->SetCodigo(comando->Campo(QStringLiteral("CODIGOLOTEPRODUTO")).toInt());
            lote->SetCodigoProduto(codigoProduto);
            lote->SetCodigoEscola(codigoEscola);
            lote->SetValidade(TData::DeQDate(comando->Campo(QStringLiteral("VALIDADE")).toDate()));
            lote->SetFornecedor(Texto(comando->Campo(QStringLiteral("FORNECEDOR"))));
            lote->SetSaldo(comando->Campo(QStringLiteral("SALDO")).toDouble());
            const QVariant numero = comando->Campo(QStringLiteral("NUMERODOCUMENTO"));
            // A NULL number must be tested first, because toInt would turn it into 0 and the row
            // would show document "0" instead of a blank.
            lote->SetNumeroDocumento(numero.isNull() ? QString() : QString::number(numero.toInt()));
            lote->SetData(TData::DeQDate(comando->Campo(QStringLiteral("DATA")).toDate()));
            lotes->Adiciona(std::move(lote));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Lotes do produto %d não lidos: %s", codigoProduto, e.what());
    }
    if (lotes->Vazia())
        return nullptr;
    return lotes;
}

// Reads the balance through the stored procedure and not from the lots. A result of 0 can mean
// either a zero balance or a failed read, since errors other than a lost connection are swallowed
// here without a log entry. Code that must know the difference should call SaldosEstoque::Ler
// itself.
double TLGProdutos::SaldoProdutoEscola(int codigoProduto, int codigoEscola)
{
    try {
        return SaldosEstoque::Ler(*m_dados, codigoProduto, codigoEscola)->Saldo();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return 0;
    }
}

// ----- per-capita links -----

bool TLGProdutos::IncluirProgramaPercapita(TProduto& produto, QWidget* pai)
{
    // The null link makes EditarProgramaPercapita create one and append it to the product's list
    // once confirmed.
    return EditarProgramaPercapita(EnAcao::Inclusao, produto, nullptr, pai);
}

// Edits the given link in place. The list neither gains nor loses an entry, so the link must
// already belong to the product.
bool TLGProdutos::AlterarProgramaPercapita(TProduto& produto, TProgramaPercapita& link, QWidget* pai)
{
    return EditarProgramaPercapita(EnAcao::Alteracao, produto, &link, pai);
}

// Writes the pending changes of all the product's links under one transaction, confirmed only when
// every link went through. The product must already have its final code, because that code is
// copied to the links here. On false, m_ultimoErro holds the reason.
bool TLGProdutos::PersistirListaProgramasPercapita(TProduto& produto)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaProgramasPercapitas"));
        for (TProgramaPercapita* link : *produto.Programas()) {
            // A link may have been created before its product had a code or its final name, so
            // both are copied again just before writing. Without this the link could be stored
            // without its product.
            link->SetCodigoProduto(produto.Codigo());
            link->SetNomeProduto(produto.Nome());
            // A link with no pending action is taken as unchanged and is not written.
            if (link->Acoes().Vazio())
                continue;
            // Deletion is tested before anything else, so a link marked with Exclusao is not saved
            // even if its set holds other actions as well.
            if (link->Acoes().Contem(EnAcao::Exclusao)) {
                // A link never stored has no row to delete.
                if (link->Codigo() > 0 && !ExcluirProgramaPercapita(link->Codigo()))
                    return false;
            } else if (!PersistirProgramaPercapita(*link)) {
                // Leaves before Confirmar, so links handled in earlier rounds do not get this
                // transaction confirmed either. The failed call has already filled m_ultimoErro.
                return false;
            }
        }
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        return false;
    }
}

// Inserts or updates one link through a single procedure and takes the link's code back from it.
// Returns false with m_ultimoErro set on an error, while a lost connection is thrown to the
// caller.
bool TLGProdutos::PersistirProgramaPercapita(TProgramaPercapita& link)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirProgramaPercapita"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRPRODUTOPROGRAMA"));
        // Codes that are not positive go in as NULL: a new link with code 0 sends NULL, while a
        // stored link with code 57 sends 57. The product's code follows the same rule.
        procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTOPROGRAMA"),
                                   link.Codigo() > 0 ? QVariant(link.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTO"),
                                   link.CodigoProduto() > 0 ? QVariant(link.CodigoProduto()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INNOMEPROGRAMA"), link.NomePrograma());
        procedimento->SetParametro(QStringLiteral("INPERCAPITA"), link.Percapita());
        procedimento->SetParametro(QStringLiteral("INNUMERODIAS"), link.NumeroDias());
        procedimento->SetParametro(QStringLiteral("INNUMEROREFEICOES"), link.NumeroRefeicoes());
        procedimento->Executar();
        // The link keeps the code the procedure returned, so a later save sends that code instead
        // of NULL and a later deletion can find the row.
        link.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOPRODUTOPROGRAMA")).toInt());
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Deletes the row at once, with the transaction and the error handling left to
// LogicasMerenda::Excluir. The result is false when other records still refer to the link, and the
// user has then already seen the warning.
bool TLGProdutos::ExcluirProgramaPercapita(int codigo)
{
    return LogicasMerenda::Excluir(
        QStringLiteral("ExcluirProgramaPercapita"),
        QStringLiteral("Não foi possível excluir o per capita selecionado pois existem lançamentos vinculados ao mesmo."),
        m_ultimoErro, [&] {
            Consultar(QStringLiteral("DELETE FROM TABPRODUTOSPROGRAMAS WHERE CODIGOPRODUTOPROGRAMA = :CODIGO"),
                      {{QStringLiteral("CODIGO"), codigo}});
        });
}

// Appends the stored links to the product's list without emptying it first, so a second call on
// the same product would add them twice. The product's code, name and unit must be set beforehand,
// as they are copied to each link.
void TLGProdutos::RecuperarProgramasPercapita(TProduto& produto)
{
    // A reading error leaves the list as far as it got.
    try {
        for (auto comando = Consultar(QStringLiteral("SELECT CODIGOPRODUTOPROGRAMA, NOMEPROGRAMA, PERCAPITA, "
                                                     "NUMERODIAS, NUMEROREFEICOES FROM TABPRODUTOSPROGRAMAS "
                                                     "WHERE CODIGOPRODUTO = :CODIGO ORDER BY CODIGOPRODUTOPROGRAMA"),
                                      {{QStringLiteral("CODIGO"), produto.Codigo()}});
             !comando->Eof(); comando->Proximo()) {
            auto link = std::make_unique<TProgramaPercapita>();
            link->SetCodigo(comando->Campo(QStringLiteral("CODIGOPRODUTOPROGRAMA")).toInt());
            link->SetCodigoProduto(produto.Codigo());
            link->SetNomeProduto(produto.Nome());
            link->SetNomePrograma(Texto(comando->Campo(QStringLiteral("NOMEPROGRAMA"))));
            link->SetPercapita(comando->Campo(QStringLiteral("PERCAPITA")).toDouble());
            // The unit is not a column of this table; the link takes it from its product.
            link->SetUnidadeMedida(produto.UnidadeMedida());
            link->SetNumeroDias(comando->Campo(QStringLiteral("NUMERODIAS")).toInt());
            link->SetNumeroRefeicoes(comando->Campo(QStringLiteral("NUMEROREFEICOES")).toInt());
            produto.Programas()->Adiciona(std::move(link));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Per capitas do produto %d não lidos: %s", produto.Codigo(), e.what());
    }
}

// Offers the programme names already stored, followed by those that exist only in the given list,
// such as links not saved yet. With A and C stored and B, C and a blank in the list, the result is
// A, C, B. The comparison is case-sensitive, and a null list adds nothing.
QStringList TLGProdutos::ListarProgramas(const TListaProgramasPercapita* lista)
{
    QStringList programas =
        ConsultarTextos(QStringLiteral("SELECT DISTINCT NOMEPROGRAMA FROM TABPRODUTOSPROGRAMAS ORDER BY NOMEPROGRAMA"));
    if (lista)
        for (const TProgramaPercapita* link : *lista)
            if (!link->NomePrograma().isEmpty() && !programas.contains(link->NomePrograma()))
                programas.append(link->NomePrograma());
    return programas;
}

// Tells whether another stored link of the same product already has this programme. The link's own
// code is left out, so saving it with its name unchanged is not a conflict. Only database rows
// count: links still pending in the product's list are not looked at.
bool TLGProdutos::ProgramaEmUso(int codigoLink, int codigoProduto, const QString& programa)
{
    const auto comando =
        Consultar(QStringLiteral("SELECT FIRST 1 CODIGOPRODUTOPROGRAMA FROM TABPRODUTOSPROGRAMAS WHERE NOMEPROGRAMA "
                                 "= :PROGRAMA AND CODIGOPRODUTO = :PRODUTO AND CODIGOPRODUTOPROGRAMA <> :CODIGO"),
                  {{QStringLiteral("PROGRAMA"), programa},
                   {QStringLiteral("PRODUTO"), codigoProduto},
                   {QStringLiteral("CODIGO"), codigoLink}});
    return !comando->Eof();
}

// Lists the links of all products under one programme name, in order of product name. Null means
// either that nothing was found or that the read failed.
std::unique_ptr<TListaProgramasPercapita> TLGProdutos::RecuperarProgramasPorNome(const QString& programa)
{
    auto lista = std::make_unique<TListaProgramasPercapita>();
    try {
        // The name and the unit come from the product table, so they are the product's current
        // ones.
        for (auto comando = Consultar(
                 QStringLiteral("SELECT PP.CODIGOPRODUTOPROGRAMA, PP.CODIGOPRODUTO, PP.NOMEPROGRAMA, "
                                "P.NOME AS NOMEPRODUTO, P.UNIDADEMEDIDA, PP.PERCAPITA, PP.NUMERODIAS, "
                                "PP.NUMEROREFEICOES FROM TABPRODUTOSPROGRAMAS PP "
                                "JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = PP.CODIGOPRODUTO "
                                "WHERE PP.NOMEPROGRAMA = :PROGRAMA ORDER BY P.NOME"),
                 {{QStringLiteral("PROGRAMA"), programa}});
             !comando->Eof(); comando->Proximo()) {
            auto link = std::make_unique<TProgramaPercapita>();
            link->SetCodigo(comando->Campo(QStringLiteral("CODIGOPRODUTOPROGRAMA")).toInt());
            link->SetCodigoProduto(comando->Campo(QStringLiteral("CODIGOPRODUTO")).toInt());
            link->SetNomePrograma(Texto(comando->Campo(QStringLiteral("NOMEPROGRAMA"))));
            link->SetNomeProduto(Texto(comando->Campo(QStringLiteral("NOMEPRODUTO"))));
            link->SetUnidadeMedida(Texto(comando->Campo(QStringLiteral("UNIDADEMEDIDA"))));
            link->SetPercapita(comando->Campo(QStringLiteral("PERCAPITA")).toDouble());
            link->SetNumeroDias(comando->Campo(QStringLiteral("NUMERODIAS")).toInt());
            link->SetNumeroRefeicoes(comando->Campo(QStringLiteral("NUMEROREFEICOES")).toInt());
            lista->Adiciona(std::move(link));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Per capitas do programa não lidos: %s", e.what());
        // Unlike RecuperarLotesEscola, an error here discards the rows already read, so the caller
        // does not take a partial list for the whole programme.
        return nullptr;
    }
    if (lista->Vazia())
        return nullptr;
    return lista;
}
