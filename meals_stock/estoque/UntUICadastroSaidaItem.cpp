#include "UntUICadastroSaidaItem.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGMovEstoque.h"
#include "ui_UntUICadastroSaidaItem.h"

#include <QSignalBlocker>

TUICadastroSaidaItem::TUICadastroSaidaItem(EnAcao::Valores acao, int modoSaida, QWidget* pai)
    : TUICadastroEntidade(acao == EnAcao::Visualizacao ? EnAcao::Visualizacao : EnAcao::Alteracao,
                          QStringLiteral("salvar o item"), pai),
      m_ui(std::make_unique<Ui::TUICadastroSaidaItem>()), m_porConsumo(modoSaida == TLGMovEstoque::SaidaConsumo)
{
    m_ui->setupUi(this);
    m_digitado = m_porConsumo ? m_ui->EdtConsumido : m_ui->EdtSaldoAtual;
    for (QLineEdit* campo : {m_ui->EdtSaldoAtual, m_ui->EdtConsumido}) {
        ControlesMerenda::SomenteDecimal(campo);
        campo->installEventFilter(this);
    }
    connect(m_digitado, &QLineEdit::textChanged, this, &TUICadastroSaidaItem::Recalcular);
    // The field the mode computes is greyed out.
    QLineEdit* calculado = m_porConsumo ? m_ui->EdtSaldoAtual : m_ui->EdtConsumido;
    calculado->setEnabled(false);
    calculado->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    m_digitado->setFocus();
}

TUICadastroSaidaItem::~TUICadastroSaidaItem() = default;

void TUICadastroSaidaItem::EntidadeParaControles()
{
    const TItemMovEstoque& item = Entidade();
    m_ui->EdtValidade->setText(item.Lote()->Validade().Formatar());
    m_ui->EdtSaldoAnterior->setText(ControlesMerenda::Quantidade(item.SaldoAnterior()));
    const QSignalBlocker bloqueio(m_digitado);
    m_ui->EdtSaldoAtual->setText(ControlesMerenda::Quantidade(item.SaldoAtual()));
    m_ui->EdtConsumido->setText(ControlesMerenda::Quantidade(item.Consumo()));
}

bool TUICadastroSaidaItem::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving a value writes it in the users' form.
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo && evento->type() == QEvent::FocusOut && !campo->text().trimmed().isEmpty()) {
        const QSignalBlocker bloqueio(campo);
        campo->setText(ControlesMerenda::Quantidade(ControlesMerenda::LerQuantidade(campo->text())));
    }
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroSaidaItem::Recalcular()
{
    const double anterior = Entidade().SaldoAnterior();
    const double digitado = ControlesMerenda::LerQuantidade(m_digitado->text());
    QLineEdit* calculado = m_porConsumo ? m_ui->EdtSaldoAtual : m_ui->EdtConsumido;
    calculado->setText(ControlesMerenda::Quantidade(Decimal::Arredondar(anterior - digitado)));
}

QList<TUICadastro::TPasso> TUICadastroSaidaItem::PassosValidacao()
{
    return {
        {[this] { return m_digitado->text().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(m_porConsumo ? QStringLiteral("Consumido") : QStringLiteral("Saldo atual")),
         m_digitado},
        {[this] { return Decimal::Menor(ControlesMerenda::LerQuantidade(m_ui->EdtConsumido->text()), 0); },
         QStringLiteral("O campo Consumido não pode ficar negativo."), m_digitado},
    };
}

void TUICadastroSaidaItem::ControlesParaEntidade()
{
    TItemMovEstoque& item = Entidade();
    const double consumo = ControlesMerenda::LerQuantidade(m_ui->EdtConsumido->text());
    // The batch gives what this exit takes beyond what it had taken.
    TLoteProduto* lote = item.Lote();
    lote->SetSaldo(Decimal::Arredondar(lote->Saldo() - (consumo - item.Consumo())));
    lote->SetCodigoProduto(item.CodigoProduto());
    lote->SetCodigoEscola(item.CodigoEscola());
    item.SetAcoes({EnAcao::Alteracao});
    item.SetSaldoAtual(Decimal::Arredondar(ControlesMerenda::LerQuantidade(m_ui->EdtSaldoAtual->text())));
    item.SetConsumo(Decimal::Arredondar(consumo));
    item.Saldo()->SetSaldo(item.SaldoAtual());
}
