#include "UntUICadastroEntradaItens.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsMovEstoque.h"
#include "ClsProduto.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGMovEstoque.h"
#include "ui_UntUICadastroEntradaItens.h"


namespace {
const QString kSemProduto =
    QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("PRODUTO"));
const QString kValorSuperior = QStringLiteral("O valor informado é superior ao valor permitido para o campo.");
const QString kValidadeInvalida =
    MensagemCampoInvalida(QStringLiteral("Validade"));
const QString kOperacaoSalvar = QStringLiteral("salvar o item");
}

TUICadastroEntradaItens::TUICadastroEntradaItens(TLGMovEstoque& logica, TItemMovEstoque& item,
                                                 const TMovEstoque& movimentacao, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, kOperacaoSalvar, pai), m_ui(std::make_unique<Ui::TUICadastroEntradaItens>()),
      m_logica(logica), m_item(item), m_movimentacao(movimentacao)
{
    m_ui->setupUi(this);
    m_ui->CboFornecedor->lineEdit()->setMaxLength(60);
    ControlesMerenda::SemApostrofo(m_ui->CboFornecedor);
    ControlesMerenda::SomenteDecimal(m_ui->EdtQuantidade);
    ControlesMerenda::PrepararData(m_ui->EdtValidade);
    m_ui->EdtQuantidade->installEventFilter(this);
    m_ui->EdtValidade->installEventFilter(this);
    Conectar(m_ui->BtnLocalizarProduto, &QToolButton::clicked, QStringLiteral("localizar o produto"),
             &TUICadastroEntradaItens::BtnLocalizarProdutoClick);
}

TUICadastroEntradaItens::~TUICadastroEntradaItens() = default;

void TUICadastroEntradaItens::Inicializar()
{
    m_ui->CboFornecedor->addItems(m_logica.ListarFornecedores());
    m_ui->CboFornecedor->setCurrentIndex(-1);
}

void TUICadastroEntradaItens::EntidadeParaControles()
{
    if (Acao() == EnAcao::Inclusao) {
        MostrarProduto();
        m_ui->BtnLocalizarProduto->setFocus();
        return;
    }
    // The item's product stays its own.
    m_produto = std::make_unique<TProduto>();
    m_produto->SetCodigo(m_item.CodigoProduto());
    m_produto->SetNome(m_item.NomeProduto());
    m_produto->SetUnidadeMedida(m_item.UnidadeMedida());
    MostrarProduto();
    m_ui->EdtUnidadeMedida->setText(m_item.UnidadeMedida());
    m_ui->CboFornecedor->setCurrentIndex(m_ui->CboFornecedor->findText(m_item.Lote()->Fornecedor()));
    m_ui->CboFornecedor->setEditText(m_item.Lote()->Fornecedor());
    m_ui->EdtQuantidade->setText(ControlesMerenda::Quantidade(m_item.Quantidade()));
    ControlesMerenda::SetData(m_ui->EdtValidade, m_item.Lote()->Validade());
    m_ui->EdtProduto->setEnabled(false);
    m_ui->BtnLocalizarProduto->setEnabled(false);
    m_ui->EdtQuantidade->setFocus();
}

void TUICadastroEntradaItens::MostrarProduto()
{
    m_ui->EdtProduto->setText(m_produto ? m_produto->Nome() : kSemProduto);
    m_ui->EdtUnidadeMedida->setText(m_produto ? m_produto->UnidadeMedida() : QString());
}

void TUICadastroEntradaItens::BtnLocalizarProdutoClick()
{
    m_produto = m_logica.LocalizarProduto(this);
    MostrarProduto();
}

bool TUICadastroEntradaItens::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && isVisible()) {
        if (objeto == m_ui->EdtQuantidade && !m_ui->EdtQuantidade->text().trimmed().isEmpty()) {
            const double quantidade = ControlesMerenda::LerQuantidade(m_ui->EdtQuantidade->text());
            if (Decimal::Maior(quantidade, kQuantidadeMaxima))
                ControlUtils::ExibirMensagemFocar(kValorSuperior, m_ui->EdtQuantidade, 3);
            else
                m_ui->EdtQuantidade->setText(ControlesMerenda::Quantidade(quantidade));
        } else if (objeto == m_ui->EdtValidade && !ControlesMerenda::DataValida(m_ui->EdtValidade)) {
            m_ui->EdtValidade->clear();
            ControlUtils::ExibirMensagemFocar(kValidadeInvalida, m_ui->EdtValidade, 2);
        }
    }
    return TUICadastro::eventFilter(objeto, evento);
}

QList<TUICadastro::TPasso> TUICadastroEntradaItens::PassosValidacao()
{
    QLineEdit* campoQuantidade = m_ui->EdtQuantidade;
    QLineEdit* campoValidade = m_ui->EdtValidade;
    const QString textoQuantidade = campoQuantidade->text().trimmed();
    const double quantidade = ControlesMerenda::LerQuantidade(textoQuantidade);
    const TData validade = ControlesMerenda::Data(campoValidade);
    // A wrong validity is emptied before its message.
    const auto apagarSe = [campoValidade](bool falha) {
        if (falha)
            campoValidade->clear();
        return falha;
    };
    return {
        {[this] { return !m_produto || m_produto->Codigo() <= 0; }, MensagemCampoObrigatorio(QStringLiteral("Produto")),
         m_ui->BtnLocalizarProduto},
        {[=] { return textoQuantidade.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Quantidade")),
         campoQuantidade},
        {[=] { return !Decimal::Maior(quantidade, 0); },
         QStringLiteral("O valor do campo Quantidade deve ser maior que zero."), campoQuantidade},
        {[=] { return Decimal::Maior(quantidade, kQuantidadeMaxima); }, kValorSuperior, campoQuantidade},
        {[=] { return ControlesMerenda::DataVazia(campoValidade); }, MensagemCampoObrigatorio(QStringLiteral("Validade")),
         campoValidade},
        {[=] { return apagarSe(!validade.Definida()); }, kValidadeInvalida, campoValidade, 2},
        {[=, this] { return apagarSe(validade < m_movimentacao.Data()); },
         QStringLiteral("A validade do item não pode ser inferior à data da entrada dos produtos no estoque."),
         campoValidade},
        {[=, this] {
             return m_logica.ValidadeEmUso(m_item.Lote()->Codigo(), m_produto->Codigo(), validade, m_item.CodigoEscola());
         },
         QStringLiteral("O %1 e %2 informados já estão sendo utilizados %3.")
             .arg(QStringLiteral("produto"), QStringLiteral("a validade"), QStringLiteral("por outro item do produto")),
         campoValidade, 2},
    };
}

void TUICadastroEntradaItens::ControlesParaEntidade()
{
    m_item.SetCodigoProduto(m_produto->Codigo());
    m_item.SetNomeProduto(m_produto->Nome());
    m_item.SetMarca(m_produto->Marca().isEmpty() ? m_item.Marca() : m_produto->Marca());
    m_item.SetUnidadeMedida(m_produto->UnidadeMedida());
    TLoteProduto* lote = m_item.Lote();
    lote->SetCodigoProduto(m_produto->Codigo());
    lote->SetCodigoEscola(m_item.CodigoEscola());
    lote->SetFornecedor(m_ui->CboFornecedor->currentText().trimmed());
    lote->SetValidade(ControlesMerenda::Data(m_ui->EdtValidade));
    m_item.SetAcao(Acao());
}

bool TUICadastroEntradaItens::Persistir()
{
    // Saving the item moves its batch and the product's balance by the
    // change of its quantity; the copies shown here follow the same change.
    const double quantidade = ControlesMerenda::LerQuantidade(m_ui->EdtQuantidade->text());
    if (!Decimal::Iguais(quantidade, m_item.Quantidade())) {
        std::unique_ptr<TSaldoEstoque> saldo = m_logica.RecuperarSaldo(m_produto->Codigo(), m_item.CodigoEscola());
        if (!saldo)
            throw Excecao(QStringLiteral("Não foi possível ler o saldo do produto na escola."));
        const bool inclusao = Acao() == EnAcao::Inclusao;
        const double diferenca = inclusao ? quantidade : quantidade - m_item.Quantidade();
        saldo->SetSaldo(Decimal::Arredondar(saldo->Saldo() + diferenca));
        saldo->SetSaldoInformado(saldo->Saldo());
        TLoteProduto* lote = m_item.Lote();
        lote->SetSaldo(Decimal::Arredondar(inclusao ? quantidade : lote->Saldo() + diferenca));
        m_item.SetQuantidade(quantidade);
        m_item.Saldo()->Atribuir(saldo.get());
    }
    return m_logica.GravarItemEntrada(m_item);
}

void TUICadastroEntradaItens::MostrarFalha()
{
    m_logica.MostrarFalha(kOperacaoSalvar);
}
