/*
 * Keeps the text field normalised on every change, so the print button only has to copy what is on
 * screen. The static entry point runs the dialog and writes to the caller's string only on
 * acceptance; otherwise that string stays as it was.
 */
#include "UntUIImpressaoDocumentos.h"

#include "ClsDialogos.h"
#include "ClsTexto.h"
#include "ui_UntUIImpressaoDocumentos.h"

#include <QTextCursor>

TUIImpressaoDocumentos::TUIImpressaoDocumentos(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUIImpressaoDocumentos>())
{
    m_ui->setupUi(this);
    setFixedSize(460, 318);
    connect(m_ui->MemObservacao, &QPlainTextEdit::textChanged, this, &TUIImpressaoDocumentos::MemObservacaoChange);
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, &TUIImpressaoDocumentos::BtnImprimirClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TUIImpressaoDocumentos::~TUIImpressaoDocumentos() = default;

// Typed or pasted, the text stays in capitals, without apostrophes and
// within its size; the caret keeps its place.
void TUIImpressaoDocumentos::MemObservacaoChange()
{
    QPlainTextEdit* memo = m_ui->MemObservacao;
    const QString original = memo->toPlainText();
    const int cursor = memo->textCursor().position();
    // Each apostrophe removed before the caret shifts it one place left: in D'AVILA with the caret
    // at 3, one precedes it and the caret ends at 2.
    const int apostrofosAntes = int(original.left(cursor).count(QLatin1Char('\'')));
    QString texto = Texto::MaiusculaWin1252(original);
    texto.remove(QLatin1Char('\''));
    texto.truncate(kTamanhoObservacao);
    if (texto == original)
        return;
    // setPlainText emits textChanged, which is connected to this method; without the blocker it
    // would call itself again.
    const QSignalBlocker bloqueio(memo);
    memo->setPlainText(texto);
    QTextCursor novo = memo->textCursor();
    // Truncation can leave the caret past the end: 1200 pasted characters put it at 1200, and the
    // bound brings it to 1000.
    novo.setPosition(qBound(0, cursor - apostrofosAntes, int(texto.size())));
    memo->setTextCursor(novo);
}

void TUIImpressaoDocumentos::BtnImprimirClick()
{
    m_observacao = m_ui->MemObservacao->toPlainText();
    accept();
}

bool TUIImpressaoDocumentos::PedirObservacao(QString& observacao, QWidget* pai)
{
    TUIImpressaoDocumentos dialogo(pai);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return false;
    observacao = dialogo.Observacao();
    return true;
}
