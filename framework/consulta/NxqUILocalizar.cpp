/*
 * Passes what the user types to the filter manager's search and holds no result of its own. An
 * edit first goes through the upper-case step (textEdited) and then through the search
 * (textChanged). Preencher has to supply the columns first: with none chosen, typing searches
 * nothing.
 */
#include "NxqUILocalizar.h"

#include "ClsTexto.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqMorUtilsControles.h"
#include "ui_NxqUILocalizar.h"

#include <QKeyEvent>

TUILocalizar::TUILocalizar(TGerenciadorFiltros* gerenciador, QWidget* pai)
    : QDialog(pai), ui(std::make_unique<Ui::TUILocalizar>()), m_gerenciador(gerenciador)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(ui->EdtValor, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // Every letter typed becomes upper case.
        const QString maiusculo = Texto::MaiusculaWin1252(texto);
        // setText moves the caret to the end, so its place is put back: "r" typed into "CU|SO"
        // leaves it after the third letter. setText emits textChanged but not textEdited, so this
        // step does not call itself.
        if (maiusculo != texto) {
            const int cursor = ui->EdtValor->cursorPosition();
            ui->EdtValor->setText(maiusculo);
            ui->EdtValor->setCursorPosition(cursor);
        }
    });
    connect(ui->EdtValor, &QLineEdit::textChanged, this, [this] { EdtValorChange(); });
    connect(ui->ChkCoincidirCampo, &QCheckBox::toggled, this, [this] { EdtValorChange(); });
    connect(ui->CboNomeColuna, &QComboBox::activated, this, [this] { CboNomeColunaClick(); });
    for (QWidget* w : {static_cast<QWidget*>(ui->CboNomeColuna), static_cast<QWidget*>(ui->EdtValor)})
        w->installEventFilter(this);
}

TUILocalizar::~TUILocalizar() = default;

void TUILocalizar::Preencher(const QStringList& titulos, const QString& titulo)
{
    const QSignalBlocker bloqueio(ui->CboNomeColuna);
    ui->CboNomeColuna->clear();
    ui->CboNomeColuna->addItems(titulos);
    ui->CboNomeColuna->setCurrentIndex(ui->CboNomeColuna->findText(titulo, Qt::MatchExactly));
}

// Reads the box rather than the signal's argument, which may still hold the text before the
// upper-case step.
void TUILocalizar::EdtValorChange()
{
    if (ui->CboNomeColuna->currentIndex() < 0)
        return;
    m_gerenciador->LocalizaValor(ui->CboNomeColuna->currentText(), ui->EdtValor->text(),
                                 ui->ChkCoincidirCampo->isChecked());
}

// Moves the grid to the column but starts no search from here; the next change of text or tick
// does.
void TUILocalizar::CboNomeColunaClick()
{
    if (ui->CboNomeColuna->currentIndex() >= 0)
        m_gerenciador->FocaColuna(ui->CboNomeColuna->currentText());
}

void TUILocalizar::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    ui->EdtValor->setFocus();
}

bool TUILocalizar::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QWidget*>(objeto);
    if (caixa && evento->type() == QEvent::FocusIn) {
        // An exception from the colour lookup must not escape into Qt's event loop.
        try {
            MorUtils::DefinirCor(caixa, m_gerenciador->CorCampoFocado());
        } catch (const std::exception&) {
            MorUtils::DefinirCor(caixa, QString());
        }
    } else if (caixa && evento->type() == QEvent::FocusOut) {
        MorUtils::DefinirCor(caixa, QStringLiteral("clWhite"));
    } else if (caixa && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Consumed so that Enter does not press the dialog's default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
