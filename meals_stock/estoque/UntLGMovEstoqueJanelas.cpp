// The windows of the stock movements, as their logic opens them: the query
// window (its closing frees the logic object), the entry and exit dialogs
// and their item dialogs.
#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntControlesMerenda.h"
#include "UntLGMovEstoque.h"
#include "UntUICadastroEntradaItens.h"
#include "UntUICadastroEntradas.h"
#include "UntUICadastroSaidaItem.h"
#include "UntUICadastroSaidaItens.h"
#include "UntUICadastroSaidas.h"
#include "UntUIConsultaMovEstoque.h"

namespace {
// An item's own fields, its batch and its balance as they were, to put back
// when what the dialog wrote is undone.
class TCopiaItem {
public:
    explicit TCopiaItem(TItemMovEstoque& item) : m_item(item)
    {
        m_valores.Atribuir(&item);
        m_acoes = item.Acoes();
        m_acao = item.Acao();
        m_nome = item.NomeProduto();
        m_lote.Atribuir(item.Lote());
        m_saldo.Atribuir(item.Saldo());
    }
    void Restaurar()
    {
        // Atribuir would hand the item this copy's batch and balance objects:
        // the fields go back one by one instead.
        m_item.SetCodigo(m_valores.Codigo());
        m_item.SetCodigoMovEstoque(m_valores.CodigoMovEstoque());
        m_item.SetCodigoProduto(m_valores.CodigoProduto());
        m_item.SetCodigoEscola(m_valores.CodigoEscola());
        m_item.SetMarca(m_valores.Marca());
        m_item.SetUnidadeMedida(m_valores.UnidadeMedida());
        m_item.SetQuantidade(m_valores.Quantidade());
        m_item.SetSaldoAtual(m_valores.SaldoAtual());
        m_item.SetSaldoAnterior(m_valores.SaldoAnterior());
        m_item.SetConsumo(m_valores.Consumo());
        m_item.SetAcoes(m_acoes);
        m_item.SetAcao(m_acao);
        m_item.SetNomeProduto(m_nome);
        m_item.Lote()->Atribuir(&m_lote);
        m_item.Saldo()->Atribuir(&m_saldo);
    }

private:
    TItemMovEstoque& m_item;
    TItemMovEstoque m_valores;
    EnAcoes m_acoes;
    EnAcao::Valores m_acao;
    QString m_nome;
    TLoteProduto m_lote;
    TSaldoEstoque m_saldo;
};
}  // namespace

bool TLGMovEstoque::CadastrarItem(EnAcao::Valores acao, TMovEstoque& movimentacao, int modoSaida,
                                  TSaldoEstoque* saldo, TItemMovEstoque* item, EnTipoOperacao::Valores tipo,
                                  QWidget* pai)
{
    if (tipo == EnTipoOperacao::OperacaoEntrada)
        return CadastrarItemEntrada(acao, movimentacao, item, pai);
    if (!saldo)
        return false;
    return CadastrarItensSaida(acao, movimentacao, modoSaida, *saldo, pai);
}

bool TLGMovEstoque::CadastrarItemEntrada(EnAcao::Valores acao, TMovEstoque& movimentacao, TItemMovEstoque* item,
                                         QWidget* pai)
{
    bool confirmado = false;
    for (bool outro = true; outro;) {
        outro = false;
        // What the dialog writes is one savepoint: undone whole unless confirmed.
        TTransacaoLogica transacao(QStringLiteral("ItemMovEstoque"));
        std::unique_ptr<TItemMovEstoque> novo;
        TItemMovEstoque* editado = item;
        if (acao == EnAcao::Inclusao || !editado) {
            novo = std::make_unique<TItemMovEstoque>();
            editado = novo.get();
        }
        editado->SetCodigoMovEstoque(movimentacao.Codigo());
        editado->SetCodigoEscola(movimentacao.CodigoEscola());
        editado->Lote()->SetCodigoEscola(movimentacao.CodigoEscola());
        editado->SetAcao(acao);
        TCopiaItem copia(*editado);
        TUICadastroEntradaItens janela(*this, *editado, movimentacao, acao, pai);
        if (janela.Executar() != QDialog::Accepted) {
            copia.Restaurar();
            break;
        }
        try {
            transacao.Confirmar();
        } catch (const DBConnectionException&) {
            throw;
        } catch (const std::exception& e) {
            copia.Restaurar();
            TMensagem::ErroInesperado(e, QStringLiteral("salvar o item"));
            break;
        }
        confirmado = true;
        if (novo) {
            movimentacao.Itens()->Adicionar(std::move(novo));
            outro = !FecharJanelas();
        }
    }
    return confirmado;
}

bool TLGMovEstoque::CadastrarItensSaida(EnAcao::Valores acao, TMovEstoque& movimentacao, int modoSaida,
                                        TSaldoEstoque& saldo, QWidget* pai)
{
    TTransacaoLogica transacao(QStringLiteral("ItemMovEstoque"));
    // The batches dialog edits a copy of its own; the exit takes it only when
    // it is confirmed, so a cancel leaves every batch as it was.
    std::unique_ptr<TMovEstoque> copia = CopiarMovimentacao(movimentacao);
    TUICadastroSaidaItens janela(*this, *copia, saldo, acao, modoSaida, pai);
    if (janela.Executar() != QDialog::Accepted)
        return false;
    movimentacao.Atribuir(copia.get());
    return true;
}

bool TLGMovEstoque::CadastrarSaidaItem(EnAcao::Valores acao, TItemMovEstoque& item, int modoSaida, QWidget* pai)
{
    TTransacaoLogica transacao(QStringLiteral("SaidaItemMovEstoque"));
    TUICadastroSaidaItem janela(acao, modoSaida, pai);
    return janela.Editar(item);
}

bool TLGMovEstoque::CadastrarMovimentacao(EnAcao::Valores acao, int codigo, EnTipoOperacao::Valores tipo,
                                          QWidget* pai)
{
    bool confirmado = false;
    {
        m_unidade = std::make_unique<TTransacaoLogica>(kTransacao);
        // Whatever way the dialog ends, the unit of work ends with it.
        auto encerrar = qScopeGuard([this] { m_unidade.reset(); });
        std::unique_ptr<TMovEstoque> movimentacao;
        if (codigo > 0) {
            movimentacao = RecuperarMovimentacao(codigo);
            if (!movimentacao) {
                TMensagem::Erro(QStringLiteral("Não foi possível carregar a movimentação selecionada."));
                return false;
            }
        } else {
            movimentacao = std::make_unique<TMovEstoque>();
            movimentacao->SetTipo(tipo);
        }
        if (tipo == EnTipoOperacao::OperacaoEntrada) {
            TUICadastroEntradas janela(*this, *movimentacao, acao, pai);
            confirmado = janela.Executar() == QDialog::Accepted;
        } else {
            TUICadastroSaidas janela(*this, *movimentacao, acao, pai);
            confirmado = janela.Executar() == QDialog::Accepted;
        }
        if (confirmado && m_unidade)
            m_unidade->Confirmar();
    }
    AtualizarConsulta();
    DispararTotais();
    return confirmado;
}

TUIConsultaMovEstoque* TLGMovEstoque::JanelaConsulta() const
{
    return m_janela;
}

void TLGMovEstoque::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaMovEstoque>(*this, &TLGMovEstoque::m_janela, EnModulos::ModuloMovimentacaoEstoque);
}

void TLGMovEstoque::FecharJanelaAoLiberar()
{
    // Let go first: closing now must not free this object a second time.
    QWidget* janela = m_janela;
    m_janela = nullptr;
    ControlesMerenda::FecharJanela(janela);
}
