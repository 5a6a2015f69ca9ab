#include "UntUICadastroEntradaItens.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsMensagem.h"
#include "ClsMovEstoque.h"
#include "ClsProduto.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGMovEstoque.h"
#include "ui_UntUICadastroEntradaItens.h"

#include <QApplication>
#include <QScopeGuard>

namespace {
const QString kSemProduto =
    QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("PRODUTO"));
const QString kValorSuperior = QStringLiteral("O valor informado é superior ao valor permitido para o campo.");
}

TUICadastroEntradaItens::TUICadastroEntradaItens(TLGMovEstoque& logica, TItemMovEstoque& item,
                                                 const TMovEstoque& movimentacao, EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroEntradaItens>()), m_logica(logica), m_item(item),
      m_movimentacao(movimentacao), m_acao(acao)
{
    m_ui->setupUi(this);
    m_ui->CboFornecedor->lineEdit()->setMaxLength(60);
    ControlesMerenda::SemApostrofo(m_ui->CboFornecedor);
    ControlesMerenda::SomenteDecimal(m_ui->EdtQuantidade);
    ControlesMerenda::PrepararData(m_ui->EdtValidade);
    m_ui->EdtQuantidade->installEventFilter(this);
    m_ui->EdtValidade->installEventFilter(this);
    connect(m_ui->BtnLocalizarProduto, &QToolButton::clicked, this, &TUICadastroEntradaItens::BtnLocalizarProdutoClick);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroEntradaItens::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_ui->LblAcaoModulo->setText(EnAcao::ToStr(m_acao));
    m_ui->CboFornecedor->addItems(m_logica.ListarFornecedores());
    m_ui->CboFornecedor->setCurrentIndex(-1);
    if (m_acao == EnAcao::Inclusao) {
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

TUICadastroEntradaItens::~TUICadastroEntradaItens() = default;

void TUICadastroEntradaItens::MostrarProduto()
{
    m_ui->EdtProduto->setText(m_produto ? m_produto->Nome() : kSemProduto);
    m_ui->EdtUnidadeMedida->setText(m_produto ? m_produto->UnidadeMedida() : QString());
}

void TUICadastroEntradaItens::BtnLocalizarProdutoClick()
{
    try {
        m_produto = m_logica.LocalizarProduto(this);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar o produto"));
    }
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
            ControlUtils::ExibirMensagemFocar(
                QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.").arg(QStringLiteral("Validade")),
                m_ui->EdtValidade, 2);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TUICadastroEntradaItens::Validar()
{
    if (!m_produto || m_produto->Codigo() <= 0) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Produto")), m_ui->BtnLocalizarProduto,
                                          3);
        return false;
    }
    const QString textoQuantidade = m_ui->EdtQuantidade->text().trimmed();
    if (textoQuantidade.isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Quantidade")), m_ui->EdtQuantidade,
                                          3);
        return false;
    }
    const double quantidade = ControlesMerenda::LerQuantidade(textoQuantidade);
    if (!Decimal::Maior(quantidade, 0)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O valor do campo Quantidade deve ser maior que zero."),
                                          m_ui->EdtQuantidade, 3);
        return false;
    }
    if (Decimal::Maior(quantidade, kQuantidadeMaxima)) {
        ControlUtils::ExibirMensagemFocar(kValorSuperior, m_ui->EdtQuantidade, 3);
        return false;
    }
    if (ControlesMerenda::DataVazia(m_ui->EdtValidade)) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Validade")), m_ui->EdtValidade, 3);
        return false;
    }
    const TData validade = ControlesMerenda::Data(m_ui->EdtValidade);
    if (!validade.Definida()) {
        m_ui->EdtValidade->clear();
        ControlUtils::ExibirMensagemFocar(
            QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.").arg(QStringLiteral("Validade")),
            m_ui->EdtValidade, 2);
        return false;
    }
    if (validade < m_movimentacao.Data()) {
        m_ui->EdtValidade->clear();
        ControlUtils::ExibirMensagemFocar(QStringLiteral("A validade do item não pode ser inferior à data da entrada "
                                                         "dos produtos no estoque."),
                                          m_ui->EdtValidade, 3);
        return false;
    }
    if (m_logica.ValidadeEmUso(m_item.Lote()->Codigo(), m_produto->Codigo(), validade, m_item.CodigoEscola())) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O %1 e %2 informados já estão sendo utilizados %3.")
                                              .arg(QStringLiteral("produto"), QStringLiteral("a validade"),
                                                   QStringLiteral("por outro item do produto")),
                                          m_ui->EdtValidade, 2);
        return false;
    }
    return true;
}

void TUICadastroEntradaItens::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString operacao = QStringLiteral("salvar o item");
    try {
        if (!Validar())
            return;
        m_item.SetCodigoProduto(m_produto->Codigo());
        m_item.SetNomeProduto(m_produto->Nome());
        m_item.SetMarca(m_produto->Marca().isEmpty() ? m_item.Marca() : m_produto->Marca());
        m_item.SetUnidadeMedida(m_produto->UnidadeMedida());
        TLoteProduto* lote = m_item.Lote();
        lote->SetCodigoProduto(m_produto->Codigo());
        lote->SetCodigoEscola(m_item.CodigoEscola());
        lote->SetFornecedor(m_ui->CboFornecedor->currentText().trimmed());
        lote->SetValidade(ControlesMerenda::Data(m_ui->EdtValidade));
        m_item.SetAcao(m_acao);

        // Saving the item moves its batch and the product's balance by the
        // change of its quantity; the copies shown here follow the same change.
        const double quantidade = ControlesMerenda::LerQuantidade(m_ui->EdtQuantidade->text());
        std::unique_ptr<TSaldoEstoque> saldo;
        if (!Decimal::Iguais(quantidade, m_item.Quantidade())) {
            saldo = m_logica.RecuperarSaldo(m_produto->Codigo(), m_item.CodigoEscola());
            if (!saldo)
                throw Excecao(QStringLiteral("Não foi possível ler o saldo do produto na escola."));
            const double diferenca = m_acao == EnAcao::Inclusao ? quantidade : quantidade - m_item.Quantidade();
            saldo->SetSaldo(Decimal::Arredondar(saldo->Saldo() + diferenca));
            saldo->SetSaldoInformado(saldo->Saldo());
            lote->SetSaldo(Decimal::Arredondar(m_acao == EnAcao::Inclusao ? quantidade : lote->Saldo() + diferenca));
            m_item.SetQuantidade(quantidade);
            m_item.Saldo()->Atribuir(saldo.get());
        }
        if (m_logica.GravarItemEntrada(m_item)) {
            accept();
            return;
        }
        m_logica.MostrarFalha(operacao);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
    reject();
}
