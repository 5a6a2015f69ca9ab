// The windows of the products, as their logic opens them: the query window
// (its closing frees the logic object), the product dialog, the product
// search and the per-capita programme dialog.
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntControlesMerenda.h"
#include "UntLGProdutos.h"
#include "UntUICadastroProdutos.h"
#include "UntUICadastroProgramasPercapitas.h"
#include "UntUIConsultaProdutos.h"
#include "UntUILocalizarProdutos.h"

// Shows the search window over the data source that PrepararLocalizacao has just reset, so the
// source must be prepared before the window is built. Anything but an accepted dialog gives null;
// otherwise the chosen product is moved out of the window and belongs to the caller.
std::unique_ptr<TProduto> TLGProdutos::LocalizarProduto(const QString& titulo, QWidget* pai)
{
    PrepararLocalizacao();
    TUILocalizarProdutos janela(*this, titulo, pai);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    return janela.TomarProduto();
}

// Returns true when at least one dialog was confirmed, even if a later one in the same run was
// cancelled. With a link given and an action other than Inclusao, that link is edited in place.
// Otherwise a new link is built here and joins the product's list only after confirmation, so a
// cancelled one is simply dropped.
bool TLGProdutos::EditarProgramaPercapita(EnAcao::Valores acao, TProduto& produto, TProgramaPercapita* link,
                                          QWidget* pai)
{
    bool primeiro = false;
    for (bool outro = true; outro;) {
        outro = false;
        // Each round has its own transaction, and a cancelled dialog leaves the loop without
        // reaching Confirmar.
        TTransacaoLogica transacao(QStringLiteral("ProgramaPercapita"));
        std::unique_ptr<TProgramaPercapita> novo;
        TProgramaPercapita* editado = link;
        if (acao == EnAcao::Inclusao || !editado) {
            novo = std::make_unique<TProgramaPercapita>();
            novo->SetCodigoProduto(produto.Codigo());
            novo->SetNomeProduto(produto.Nome());
            editado = novo.get();
        }
        TUICadastroProgramasPercapitas janela(*this, *editado, produto, acao, pai);
        if (janela.Executar() != QDialog::Accepted)
            break;
        transacao.Confirmar();
        primeiro = true;
        if (novo) {
            produto.Programas()->Adiciona(std::move(novo));
            // Repeats only for inclusions while the windows are set to stay open. For example, two
            // confirmed links followed by a cancel leave both in the list and return true.
            outro = acao == EnAcao::Inclusao && !FecharJanelas();
        }
    }
    return primeiro;
}

bool TLGProdutos::CadastrarProduto(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    return TUICadastro::AbrirRepetindo(acao, FecharJanelas(), [&] {
        return CadastrarProdutoUmaVez(acao, codigo, pai);
    });
}

bool TLGProdutos::CadastrarProdutoUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    bool confirmado = false;
    {
        // This block ends the transaction and destroys the window and the product before
        // AtualizarConsulta rereads the grid. Keep the refresh outside it.
        TTransacaoLogica transacao(kTransacao);
        // An inclusion asks for code 0, whatever code the caller passed. A null product ends the
        // method at once, without refreshing the grid.
        std::unique_ptr<TProduto> produto = RecuperarProduto(acao == EnAcao::Inclusao ? 0 : codigo);
        if (!produto) {
            TMensagem::Erro(QStringLiteral("Não foi possível carregar o produto selecionado."));
            return false;
        }
        TUICadastroProdutos janela(*this, acao, pai);
        confirmado = janela.Editar(*produto);
        if (confirmado)
            transacao.Confirmar();
    }
    AtualizarConsulta();
    return confirmado;
}

TUIConsultaProdutos* TLGProdutos::JanelaConsulta() const
{
    return m_janela;
}

void TLGProdutos::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaProdutos>(*this, &TLGProdutos::m_janela, EnModulos::ModuloProdutos);
}

void TLGProdutos::FecharJanelaAoLiberar()
{
    // Let go first: closing now must not free this object a second time.
    QWidget* janela = m_janela;
    m_janela = nullptr;
    ControlesMerenda::FecharJanela(janela);
}
