#include "UntUICadastroSaidaItem.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsItemMovEstoque.h"
#include "ClsMensagem.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGMovEstoque.h"
#include "ui_UntUICadastroSaidaItem.h"

#include <QSignalBlocker>

TUICadastroSaidaItem::TUICadastroSaidaItem(TItemMovEstoque& item, EnAcao::Valores acao, int modoSaida, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroSaidaItem>()), m_item(item), m_acao(acao),
      m_modoSaida(modoSaida)
{
    m_ui->setupUi(this);
    ControlesMerenda::SomenteDecimal(m_ui->EdtSaldoAtual);
    ControlesMerenda::SomenteDecimal(m_ui->EdtConsumido);
    m_ui->EdtSaldoAtual->installEventFilter(this);
    m_ui->EdtConsumido->installEventFilter(this);
    connect(m_ui->EdtSaldoAtual, &QLineEdit::textChanged, this, [this] {
        if (m_modoSaida == TLGMovEstoque::SaidaSaldo)
            Recalcular();
    });
    connect(m_ui->EdtConsumido, &QLineEdit::textChanged, this, [this] {
        if (m_modoSaida == TLGMovEstoque::SaidaConsumo)
            Recalcular();
    });
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroSaidaItem::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_ui->LblAcaoModulo->setText(EnAcao::ToStr(m_acao == EnAcao::Visualizacao ? EnAcao::Visualizacao : EnAcao::Alteracao));
    m_ui->EdtValidade->setText(m_item.Lote()->Validade().Formatar());
    m_ui->EdtSaldoAnterior->setText(ControlesMerenda::Quantidade(m_item.SaldoAnterior()));
    {
        const QSignalBlocker a(m_ui->EdtSaldoAtual);
        const QSignalBlocker c(m_ui->EdtConsumido);
        m_ui->EdtSaldoAtual->setText(ControlesMerenda::Quantidade(m_item.SaldoAtual()));
        m_ui->EdtConsumido->setText(ControlesMerenda::Quantidade(m_item.Consumo()));
    }
    // The field the mode computes is greyed out.
    QLineEdit* calculado = m_modoSaida == TLGMovEstoque::SaidaConsumo ? m_ui->EdtSaldoAtual : m_ui->EdtConsumido;
    QLineEdit* digitado = m_modoSaida == TLGMovEstoque::SaidaConsumo ? m_ui->EdtConsumido : m_ui->EdtSaldoAtual;
    calculado->setEnabled(false);
    calculado->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    digitado->setFocus();
    if (m_acao == EnAcao::Visualizacao) {
        digitado->setEnabled(false);
        m_ui->BtnSalvar->setVisible(false);
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
}

TUICadastroSaidaItem::~TUICadastroSaidaItem() = default;

bool TUICadastroSaidaItem::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving a value writes it in the users' form.
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo && evento->type() == QEvent::FocusOut && !campo->text().trimmed().isEmpty()) {
        const QSignalBlocker bloqueio(campo);
        campo->setText(ControlesMerenda::Quantidade(ControlesMerenda::LerQuantidade(campo->text())));
    }
    return QDialog::eventFilter(objeto, evento);
}

void TUICadastroSaidaItem::Recalcular()
{
    const double anterior = m_item.SaldoAnterior();
    if (m_modoSaida == TLGMovEstoque::SaidaConsumo) {
        const double consumo = ControlesMerenda::LerQuantidade(m_ui->EdtConsumido->text());
        const QSignalBlocker bloqueio(m_ui->EdtSaldoAtual);
        m_ui->EdtSaldoAtual->setText(ControlesMerenda::Quantidade(Decimal::Arredondar(anterior - consumo)));
    } else {
        const double atual = ControlesMerenda::LerQuantidade(m_ui->EdtSaldoAtual->text());
        const QSignalBlocker bloqueio(m_ui->EdtConsumido);
        m_ui->EdtConsumido->setText(ControlesMerenda::Quantidade(Decimal::Arredondar(anterior - atual)));
    }
}

void TUICadastroSaidaItem::BtnSalvarClick()
{
    const bool porConsumo = m_modoSaida == TLGMovEstoque::SaidaConsumo;
    QLineEdit* digitado = porConsumo ? m_ui->EdtConsumido : m_ui->EdtSaldoAtual;
    if (digitado->text().trimmed().isEmpty()) {
        ControlUtils::ExibirMensagemFocar(
            MensagemCampoObrigatorio(porConsumo ? QStringLiteral("Consumido") : QStringLiteral("Saldo atual")),
            digitado, 3);
        return;
    }
    const double consumo = ControlesMerenda::LerQuantidade(m_ui->EdtConsumido->text());
    const double atual = ControlesMerenda::LerQuantidade(m_ui->EdtSaldoAtual->text());
    if (Decimal::Menor(consumo, 0)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O campo Consumido não pode ficar negativo."), digitado, 3);
        return;
    }
    // The batch gives what this exit takes beyond what it had taken.
    TLoteProduto* lote = m_item.Lote();
    lote->SetSaldo(Decimal::Arredondar(lote->Saldo() - (consumo - m_item.Consumo())));
    lote->SetCodigoProduto(m_item.CodigoProduto());
    lote->SetCodigoEscola(m_item.CodigoEscola());
    m_item.SetAcoes({EnAcao::Alteracao});
    m_item.SetSaldoAtual(Decimal::Arredondar(atual));
    m_item.SetConsumo(Decimal::Arredondar(consumo));
    m_item.Saldo()->SetSaldo(m_item.SaldoAtual());
    accept();
}
