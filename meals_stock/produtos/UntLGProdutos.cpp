// TLGProdutos: the single instance, the product dialog and the saving,
// reading and deleting of products.
#include "UntLGProdutos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntControlesMerenda.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLogicasMerenda.h"
#include "UntOrigemDados.h"
#include "UntVelkorLog.h"

#include <QList>

namespace {
const QString kTransacaoPersistir = QStringLiteral("PersistirProduto");
// The %1 takes the noun of the thing being deleted; ExcluirProduto fills it with "produto".
const QString kAvisoVinculado =
    QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.");

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}
}  // namespace

const QString TLGProdutos::kTransacao = QStringLiteral("Produtos");

// ----- the single instance -----

TLGProdutos::TLGProdutos() : m_dados(std::make_unique<TDataAccess>())
{
}

// Members are destroyed after this body, so m_dados still exists while the window closes and the
// dependencies are released.
TLGProdutos::~TLGProdutos()
{
    // The window shows this object's data source: it goes first.
    FecharJanelaAoLiberar();
    LiberarDependencias();
}

void TLGProdutos::CriarDependencias()
{
    // The school logic has to be registered before Criar, which creates the dependencies through
    // the registry.
    LogicasMerenda::RegistrarEscolas();
    m_dependencias.Criar();
}

void TLGProdutos::LiberarDependencias()
{
    m_dependencias.Liberar();
}

TOrigemDados* TLGProdutos::OrigemDados(int slot) const
{
    return m_dados->OrigemDados(slot);
}

void TLGProdutos::AtualizarConsulta()
{
    LogicasMerenda::AtualizarGrade(m_dados->OrigemDados(SlotConsulta), "Grade de produtos");
}

bool TLGProdutos::TemPermissao(const QString& acao)
{
    return LogicasMerenda::TemPermissao(EnModulos::ModuloProdutos, acao);
}

bool TLGProdutos::FecharJanelas()
{
    return LogicasMerenda::FecharJanelas();
}

// Gives back a command already executed, owned by the caller and standing on the first row if
// there is one: test Eof before Valor, and call Proximo only to go on. Errors are thrown to the
// caller.
std::unique_ptr<TComandoSQL> TLGProdutos::Consultar(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

// Reads the first column of every row, skipping nulls. A failed query is only logged, since a
// missing list of suggestions need not stop the caller, but a connection error goes up.
QStringList TLGProdutos::ConsultarTextos(const QString& sql)
{
    QStringList textos;
    try {
        for (auto comando = Consultar(sql); !comando->Eof(); comando->Proximo())
            if (!comando->Valor(0).isNull())
                textos.append(comando->Valor(0).toString());
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Lista de produtos não lida: %s", e.what());
    }
    return textos;
}

// ----- reading -----

QString TLGProdutos::NomeProduto(int codigo)
{
    try {
        const auto comando = Consultar(QStringLiteral("SELECT NOME FROM TABPRODUTOS WHERE CODIGOPRODUTO = :CODIGO"),
                                       {{QStringLiteral("CODIGO"), codigo}});
        return comando->Eof() ? QString() : Texto(comando->Valor(0));
    } catch (const DBConnectionException&) {
        // A lost connection must not pass for a product without a name, so it is rethrown before
        // the general handler turns other errors into an empty text.
        throw;
    } catch (const std::exception&) {
        return QString();
    }
}

std::unique_ptr<TProduto> TLGProdutos::RecuperarProduto(int codigo)
{
    try {
        auto produto = std::make_unique<TProduto>();
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARPRODUTO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTO"), codigo);
        procedimento->Executar();
        // The code is the one asked for, not one read back. Code 0 runs the procedure too but
        // skips the links, as a product not yet stored has none.
        produto->SetCodigo(codigo);
        produto->SetNome(Texto(procedimento->Saida(QStringLiteral("OUTNOME"))));
        produto->SetGrupo(Texto(procedimento->Saida(QStringLiteral("OUTGRUPO"))));
        produto->SetMarca(Texto(procedimento->Saida(QStringLiteral("OUTMARCA"))));
        produto->SetUnidadeMedida(Texto(procedimento->Saida(QStringLiteral("OUTUNIDADEMEDIDA"))));
        if (codigo > 0)
            RecuperarProgramasPercapita(*produto);
        return produto;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Produto %d não lido: %s", codigo, e.what());
        return nullptr;
    }
}

// Leaves out the product's own code, so saving product 7 under its unchanged name is no clash.
// There is no handler here: a failed query throws instead of answering that the name is free.
bool TLGProdutos::NomeEmUso(int codigo, const QString& nome)
{
    const auto comando = Consultar(QStringLiteral("SELECT FIRST 1 CODIGOPRODUTO FROM TABPRODUTOS "
                                                  "WHERE NOME = :NOME AND CODIGOPRODUTO <> :CODIGO"),
                                   {{QStringLiteral("NOME"), nome}, {QStringLiteral("CODIGO"), codigo}});
    return !comando->Eof();
}

// Only a present balance counts: a product whose balances are all 0 answers false, even if it had
// movements before, while one school holding 0.5 is enough for true.
bool TLGProdutos::ProdutoMovimentado(int codigo)
{
    const auto comando = Consultar(QStringLiteral("SELECT FIRST 1 SALDO FROM TABSALDOSESTOQUE "
                                                  "WHERE CODIGOPRODUTO = :CODIGO AND SALDO > 0"),
                                   {{QStringLiteral("CODIGO"), codigo}});
    return !comando->Eof();
}

// Groups are read from the products themselves, so a group leaves the list when the last product
// using it is changed or deleted. Brands and units work the same way.
QStringList TLGProdutos::ListarGrupos()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT GRUPO FROM TABPRODUTOS WHERE GRUPO IS NOT NULL "
                                          "AND GRUPO <> '' ORDER BY GRUPO"));
}

QStringList TLGProdutos::ListarMarcas()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT MARCA FROM TABPRODUTOS WHERE MARCA IS NOT NULL "
                                          "AND MARCA <> '' ORDER BY MARCA"));
}

QStringList TLGProdutos::ListarUnidadesMedida()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT UNIDADEMEDIDA FROM TABPRODUTOS WHERE UNIDADEMEDIDA IS "
                                          "NOT NULL AND UNIDADEMEDIDA <> '' ORDER BY UNIDADEMEDIDA"));
}

// ----- saving and deleting -----

bool TLGProdutos::PersistirProduto(EnAcao::Valores acao, TProduto& produto)
{
    m_ultimoErro.clear();
    // What the save hands out, to take back when it is undone.
    const int codigoAnterior = produto.Codigo();
    QList<int> codigosLinks;
    for (const TProgramaPercapita* link : *produto.Programas())
        codigosLinks.append(link->Codigo());
    // A rollback restores the database but not the objects in memory, so this puts the codes back.
    // Codes are matched to links by position, so the list must keep its order until the save ends.
    const auto desfazer = [&] {
        produto.SetCodigo(codigoAnterior);
        int i = 0;
        for (TProgramaPercapita* link : *produto.Programas())
            link->SetCodigo(codigosLinks.value(i++));
    };
    try {
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRPRODUTO"));
        // A null code stands for a product not stored yet. This choice follows the product's code
        // and not acao, which only decides the log line further down.
        procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTO"),
                                   produto.Codigo() > 0 ? QVariant(produto.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INNOME"), produto.Nome());
        procedimento->SetParametro(QStringLiteral("INGRUPO"), produto.Grupo());
        procedimento->SetParametro(QStringLiteral("INMARCA"), produto.Marca());
        procedimento->SetParametro(QStringLiteral("INUNIDADEMEDIDA"), produto.UnidadeMedida());
        procedimento->Executar();
        // Set before the links are saved, because they are saved from this same product and a new
        // one has no code until now.
        produto.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOPRODUTO")).toInt());
        // Returning here leaves the transaction unconfirmed, so the product just written is undone
        // along with the links.
        if (!PersistirListaProgramasPercapita(produto)) {
            desfazer();
            return false;
        }
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloProdutos, produto.Codigo());
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloProdutos, produto.Codigo());
        // Comes last, so that the product, its links and the log line are confirmed together or
        // not at all.
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        desfazer();
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        desfazer();
        return false;
    }
    // Stored: the links are as the database holds them now.
    TListaProgramasPercapita* links = produto.Programas();
    // Runs backwards because Excluir shifts the later items down. With three links and the middle
    // one marked for exclusion, it visits 2, removes 1 and then visits 0, missing none.
    for (int i = links->Quantidade() - 1; i >= 0; --i) {
        if (links->Item(i)->Acoes().Contem(EnAcao::Exclusao))
            links->Excluir(i);
        else
            links->Item(i)->SetAcoes({});
    }
    // The grid is read again only after the unit has ended, so it shows the confirmed data.
    AtualizarConsulta();
    return true;
}

bool TLGProdutos::ExcluirProduto(int codigo)
{
    m_ultimoErro.clear();
    // Excluir receives the work as a function, along with the warning for a product still referred
    // to and the place for the error text. The log line follows the procedure, so a deletion that
    // throws records nothing.
    const bool excluiu =
        LogicasMerenda::Excluir(kTransacao, kAvisoVinculado.arg(QStringLiteral("produto")), m_ultimoErro, [&] {
            auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRPRODUTO"));
            procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTO"), codigo);
            procedimento->Executar();
            VelkorLog::RegistraExclusao(EnModulos::ModuloProdutos, codigo);
        });
    if (!excluiu)
        return false;
    AtualizarConsulta();
    return true;
}
