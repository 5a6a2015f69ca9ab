// A product created from inside a stock entry, in the item dialog's product
// search: it is saved for good in a unit of its own, and the search, reading
// through the entry dialog's unit, finds it (whatever the case typed) and
// chooses it at once; saving the entry commits the item with it, cancelling
// it takes back the item and leaves the product saved.
#include "SuporteEstoque.h"

#include "UntDatabaseAccess.h"
#include "UntUICadastroEntradaItens.h"
#include "UntUICadastroEntradas.h"
#include "UntUICadastroProdutos.h"
#include "UntUILocalizarProdutos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

using namespace Merenda;
using namespace Estoque;

namespace {

const QString kProduto = QStringLiteral("Arroz tipo 1 parboilizado");

// The search is shown first: its showing sets its buttons up.
void NaBusca(const std::function<void(TUILocalizarProdutos*)>& acao)
{
    Responder<TUILocalizarProdutos>([acao](TUILocalizarProdutos* busca) {
        busca->show();
        QApplication::processEvents();
        acao(busca);
        return busca->result();
    });
}

// An entry of one item whose product is made in the item's product search.
void EntradaComProdutoNovo(bool salvar)
{
    Responder<TUICadastroEntradas>([salvar](TUICadastroEntradas* janela) {
        Controle<QComboBox>(janela, "CboRecurso")->setEditText(QStringLiteral("PNAE"));
        Clicar(janela, "BtnSalvar");
        Responder<TUICadastroEntradaItens>([](TUICadastroEntradaItens* item) {
            NaBusca([](TUILocalizarProdutos* busca) {
                Responder<TUICadastroProdutos>([](TUICadastroProdutos* produto) {
                    Digitar(Controle<QLineEdit>(produto, "EdtNome"), kProduto);
                    Digitar(Controle<QComboBox>(produto, "CboUnidadeMedida")->lineEdit(), QStringLiteral("KG"));
                    Clicar(produto, "BtnSalvar");
                    return produto->result();
                });
                Clicar(busca, "BtnIncluir");
                Digitar(Controle<QLineEdit>(busca, "EdtParametrosLocalizar"), QStringLiteral("arroz"));
                QAbstractItemModel* lista = Controle<QTableView>(busca, "DbgLocalizar")->model();
                ASSERT_EQ(lista->rowCount(), 1) << "the product just made is in the search";
                Clicar(busca, "BtnOk");
            });
            Clicar(item, "BtnLocalizarProduto");
            Controle<QLineEdit>(item, "EdtQuantidade")->setText(QStringLiteral("10"));
            Controle<QLineEdit>(item, "EdtValidade")->setText(QStringLiteral("01/01/2030"));
            Clicar(item, "BtnSalvar");
            return item->result();
        });
        Clicar(janela, "BtnIncluirItem");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItemCount(), 1);
        Clicar(janela, salvar ? "BtnSalvar" : "BtnCancelar");
        return janela->result();
    });
}

}  // namespace

TEST_F(TesteEstoque, ProdutoFeitoNaBuscaDoItemEhAchadoEEntraNaEntrada)
{
    EntradaComProdutoNovo(true);
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoEntrada));
    // Both committed, as another workstation sees them.
    const int produto = BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT CODIGOPRODUTO FROM TABPRODUTOS"))
                            .toInt();
    ASSERT_GT(produto, 0);
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT NOME FROM TABPRODUTOS")).toString(), kProduto)
        << "a product keeps the case it was typed in";
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT CODIGOPRODUTO FROM TABITENSMOVESTOQUE"))
                  .toInt(),
              produto);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "no unit of work left open";
}

TEST_F(TesteEstoque, CancelarAEntradaMantemOProdutoSalvoNaBusca)
{
    EntradaComProdutoNovo(false);
    EXPECT_FALSE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoEntrada));
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT NOME FROM TABPRODUTOS")).toString(), kProduto)
        << "the product saved in the search stays";
    // The header saved before the items stays; the item goes.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABITENSMOVESTOQUE")).toInt(),
              0);
}
