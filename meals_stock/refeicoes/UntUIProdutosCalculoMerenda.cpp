#include "UntUIProdutosCalculoMerenda.h"

#include "ClsCalculoMerenda.h"
#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntCalculoMerenda.h"
#include "UntControlesMerenda.h"
#include "UntLGControlUtils.h"
#include "ui_UntUIProdutosCalculoMerenda.h"

#include <QKeyEvent>

namespace {
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
}

TUIProdutosCalculoMerenda::TUIProdutosCalculoMerenda(TProgramaPercapita& link, const TCalculoMerenda& calculo,
                                                     EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUIProdutosCalculoMerenda>()), m_link(link), m_calculo(calculo)
{
    m_ui->setupUi(this);
    for (QLineEdit* campo : {m_ui->EdtNumeroDias, m_ui->EdtRefeicoesDia}) {
        ControlesMerenda::SomenteNumeros(campo);
        campo->installEventFilter(this);
        connect(campo, &QLineEdit::textChanged, this, &TUIProdutosCalculoMerenda::Recalcular);
    }
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUIProdutosCalculoMerenda::BtnOkClick);
    connect(m_ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);

    m_ui->LblAcao->setText(EnAcao::ToStr(acao));
    m_ui->EdtProduto->setText(m_link.NomeProduto());
    m_ui->EdtUnidadeMedida->setText(m_link.UnidadeMedida());
    m_ui->EdtPercapita->setText(MorUtils::FormatarNumero(3, m_link.Percapita()));
    {
        const QSignalBlocker dias(m_ui->EdtNumeroDias);
        const QSignalBlocker refeicoes(m_ui->EdtRefeicoesDia);
        m_ui->EdtNumeroDias->setText(QString::number(m_link.NumeroDias()));
        m_ui->EdtRefeicoesDia->setText(QString::number(m_link.NumeroRefeicoes()));
    }
    m_ui->EdtTotal->setText(CalculoMerenda::FormatarTotal(m_link.Total()));
    m_ui->EdtNumeroDias->setFocus();
}

TUIProdutosCalculoMerenda::~TUIProdutosCalculoMerenda() = default;

void TUIProdutosCalculoMerenda::Recalcular()
{
    const int dias = ControlesMerenda::LerInteiro(m_ui->EdtNumeroDias->text());
    const int refeicoes = ControlesMerenda::LerInteiro(m_ui->EdtRefeicoesDia->text());
    const int alunos = m_calculo.NumeroAlunos();
    const int semanas = m_calculo.NumeroSemanas();
    if (dias <= 0 || refeicoes <= 0 || alunos <= 0 || semanas <= 0) {
        m_ui->EdtTotal->clear();
        return;
    }
    m_ui->EdtTotal->setText(CalculoMerenda::FormatarTotal(
        CalculoMerenda::Total(dias, semanas, refeicoes, alunos, ControlUtils::StrParaFloatSemMilhar(m_ui->EdtPercapita->text()))));
}

bool TUIProdutosCalculoMerenda::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TUIProdutosCalculoMerenda::BtnOkClick()
{
    if (m_ui->EdtNumeroDias->text().trimmed().isEmpty()) {
        TMensagem::Informacao(kObrigatorio.arg(QStringLiteral("Nº. dias")));
        m_ui->EdtNumeroDias->setFocus();
        return;
    }
    if (m_ui->EdtRefeicoesDia->text().trimmed().isEmpty()) {
        TMensagem::Informacao(kObrigatorio.arg(QStringLiteral("Refeições/dia")));
        m_ui->EdtRefeicoesDia->setFocus();
        return;
    }
    m_link.SetNomeProduto(m_ui->EdtProduto->text());
    m_link.SetUnidadeMedida(m_ui->EdtUnidadeMedida->text());
    m_link.SetPercapita(ControlUtils::StrParaFloatSemMilhar(m_ui->EdtPercapita->text()));
    m_link.SetNumeroDias(ControlesMerenda::LerInteiro(m_ui->EdtNumeroDias->text()));
    m_link.SetNumeroRefeicoes(ControlesMerenda::LerInteiro(m_ui->EdtRefeicoesDia->text()));
    const QString total = m_ui->EdtTotal->text().trimmed();
    m_link.SetTotal(total.isEmpty() ? 0 : ControlUtils::StrParaFloatSemMilhar(total));
    accept();
}
