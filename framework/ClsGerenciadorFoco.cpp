/*
 * Turns Enter into Tab throughout the application and colours the editable control that has the
 * focus. Key presses reach eventFilter, which lets Enter through where ControleAceitaEnter or
 * ComboAberto says so. Focus changes reach ControleAtivoAlterado, which settles the window title,
 * may move the focus into a tab page and then posts the colouring to the event loop. The checks on
 * a control first swap an inner line edit for the combo or spin box that owns it.
 */
#include "ClsGerenciadorFoco.h"

#include "ClsCoresQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The control as the windows know it: the edit inside a combo box or a spin
// box stands for its owner.
QWidget* Controle(QWidget* w)
{
    if (!w)
        return nullptr;
    QWidget* pai = w->parentWidget();
    if (pai && (qobject_cast<QComboBox*>(pai) || qobject_cast<QAbstractSpinBox*>(pai)) && qobject_cast<QLineEdit*>(w))
        return pai;
    return w;
}

bool EhMemo(const QWidget* w) { return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w); }

// Dynamic properties written by the two setters and read by the checks; the mark lives on the
// widget itself, so no list of fields has to be kept.
const char* const kEnterConfirma = "EnterConfirma";
const char* const kGuardaEnter = "GuardaEnter";

bool EhGrade(const QWidget* w) { return qobject_cast<const QAbstractItemView*>(w); }

}

TGerenciadorFoco::TGerenciadorFoco(Cores::TCor corFoco, QObject* parent) : QObject(parent), m_corFoco(corFoco)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TGerenciadorFoco::ControleAtivoAlterado);
}

TGerenciadorFoco::~TGerenciadorFoco()
{
    // qApp is null once the application object is gone, and the manager may outlive it.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TGerenciadorFoco::ControleAceitaEnter(const QWidget* controle)
{
    if (!controle)
        return false;
    const QWidget* c = Controle(const_cast<QWidget*>(controle));
    if (EhMemo(c) || EhGrade(c) || qobject_cast<const QPushButton*>(c))
        return true;
    // The viewport of a memo or a grid receives the keys in some styles; an
    // editor open in a grid's cell is a child of the grid's viewport.
    const QWidget* pai = c->parentWidget();
    // The grandparent covers a cell editor: editor, viewport, grid. It may be null, which
    // qobject_cast answers with null.
    if (pai && (EhMemo(pai) || EhGrade(pai) || EhGrade(pai->parentWidget())))
        return true;
    if (c->property(kGuardaEnter).toBool())
        return true;
    if (c->objectName() == QLatin1String("EdtParametrosLocalizar") || c->objectName() == QLatin1String("TabExibir"))
        return true;
    // A control where Enter confirms must receive the key as well, so it counts as accepting it.
    return EnterConfirma(c);
}

bool TGerenciadorFoco::EnterConfirma(const QWidget* controle)
{
    if (!controle)
        return false;
    const QWidget* c = Controle(const_cast<QWidget*>(controle));
    if (c->property(kEnterConfirma).toBool())
        return true;
    const QWidget* janela = c->window();
    return qobject_cast<const QFileDialog*>(janela) || qobject_cast<const QMessageBox*>(janela)
        || qobject_cast<const QInputDialog*>(janela) || qobject_cast<const QColorDialog*>(janela);
}

void TGerenciadorFoco::SetGuardaEnter(QWidget* campo)
{
    // Mark the combo or spin box, not its inner edit: the check reads the property from the owner.
    campo->setProperty(kGuardaEnter, true);
}

void TGerenciadorFoco::SetEnterConfirma(QWidget* campo)
{
    campo->setProperty(kEnterConfirma, true);
}

bool TGerenciadorFoco::ComboAberto(const QWidget* controle)
{
    const auto* combo = qobject_cast<const QComboBox*>(controle ? Controle(const_cast<QWidget*>(controle)) : nullptr);
    return combo && combo->view() && combo->view()->isVisible();
}

bool TGerenciadorFoco::ControleAtivoEditavel(const QWidget* controle)
{
    const QWidget* c = controle ? Controle(const_cast<QWidget*>(controle)) : nullptr;
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c) || EhMemo(c)
        || qobject_cast<const QComboBox*>(c);
}

bool TGerenciadorFoco::TeclaDoCampo(const QWidget* controle, const QKeyEvent* tecla)
{
    if (!controle || !tecla)
        return false;
    const QWidget* c = Controle(const_cast<QWidget*>(controle));
    const auto* combo = qobject_cast<const QComboBox*>(c);
    // A combo counts as a text field only while it is editable; a plain pick list leaves the
    // editing shortcuts to others.
    const bool texto = combo ? combo->isEditable()
                             : qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c) || EhMemo(c);
    if (!texto)
        return false;
    for (const QKeySequence::StandardKey edicao :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo})
        if (tecla->matches(edicao))
            return true;
    return false;
}

void TGerenciadorFoco::AjustarTituloJanela(QWidget* janela)
{
    if (!janela)
        return;
    QWidget* topo = janela->window();
    // This runs on each focus change, so the title is compared first and set only when it differs.
    if (qobject_cast<QDialog*>(topo) && !qobject_cast<QMdiSubWindow*>(topo)
        && topo->windowTitle() != QLatin1String("Velkor +"))
        topo->setWindowTitle(QStringLiteral("Velkor +"));
}

void TGerenciadorFoco::FocarPrimeiroControlePagina(QWidget* controle)
{
    if (!controle || !controle->hasFocus())
        return;
    QTabWidget* abas = qobject_cast<QTabWidget*>(controle);
    // The focus may sit on the tab bar rather than on the tab widget, whose child the bar is.
    if (!abas && qobject_cast<QTabBar*>(controle))
        abas = qobject_cast<QTabWidget*>(controle->parentWidget());
    if (!abas || !abas->currentWidget() || !abas->currentWidget()->isEnabled())
        return;
    QWidget* pagina = abas->currentWidget();
    // The focus chain is a ring through the whole window, so widgets outside the page are skipped
    // and the walk ends when it comes back to the page.
    for (QWidget* w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain()) {
        if (!pagina->isAncestorOf(w))
            continue;
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->inherits("QChartView")) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TGerenciadorFoco::AjustarLarguraLista(QComboBox* combo)
{
    if (!combo || !combo->view())
        return;
    const QFontMetrics metricas(combo->font());
    int largura = 0;
    for (int i = 0; i < combo->count(); ++i)
        largura = qMax(largura, metricas.horizontalAdvance(combo->itemText(i)) + 8);
    // With a widest text of 150 pixels, largura is 158: a combo 200 wide needs nothing, while one
    // 120 wide gets a list of at least 158, plus the scroll bar when there are more items than it
    // shows at once.
    if (combo->width() >= largura)
        return;
    if (combo->count() > combo->maxVisibleItems())
        largura += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    combo->view()->setMinimumWidth(largura);
}

bool TGerenciadorFoco::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
        return false;
    QWidget* ativo = QApplication::focusWidget();
    // An application-wide filter sees one key at several objects, such as the window and the
    // parents it propagates to; only the delivery to the focused widget is converted, so one Enter
    // gives one Tab.
    if (!ativo || objeto != ativo || (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (ControleAceitaEnter(ativo) || ComboAberto(ativo))
        return false;
    // Enter becomes Tab: the normal Tab handling moves to the next control.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    // The new event passes through this filter too, but its key is Tab, so it does not recurse.
    // Returning true then keeps the Enter from the control and from a dialog's default button.
    QCoreApplication::sendEvent(ativo, &tab);
    return true;
}

void TGerenciadorFoco::ControleAtivoAlterado(QWidget* /*anterior*/, QWidget* atual)
{
    if (!atual || !QApplication::activeWindow())
        return;
    AjustarTituloJanela(atual);
    FocarPrimeiroControlePagina(atual);
    // Read again, since the step above may have moved the focus from the tab bar into the page;
    // `atual` would be out of date.
    QWidget* ativo = QApplication::focusWidget();
    if (!ControleAtivoEditavel(ativo))
        return;
    QWidget* focado = Controle(ativo);
    QWidget* form = focado->window();
    const QList<QWidget*> controles = form->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        // Inner edits of combo and spin boxes are passed over, as they go with their owner.
        if (w != focado && (Controle(w) != w || !ControleAtivoEditavel(w)))
            continue;
        if (w == focado) {
            PostarCor(w, true);
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                AjustarLarguraLista(combo);
                Pintar(combo, true);
            }
        } else {
            PostarCor(w, false);
        }
    }
}

void TGerenciadorFoco::PostarCor(QWidget* controle, bool foco)
{
    // The colour is set once control returns to the event loop. The field may be destroyed before
    // that, hence the QPointer; with `this` as context, the call is dropped if the manager goes
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, alvo = QPointer<QWidget>(controle), foco]() {
            if (alvo)
                Pintar(alvo, foco);
        },
        Qt::QueuedConnection);
}

void TGerenciadorFoco::Pintar(QWidget* controle, bool foco) const
{
    const QColor cor = foco ? Cores::ParaQColor(m_corFoco) : Cores::ParaQColor(Cores::clWindow);
    QPalette paleta = controle->palette();
    // Each focus change visits every editable field of the window, so a field already in its
    // colour returns here and is spared a palette change and its repaint.
    if (paleta.color(QPalette::Active, QPalette::Base) == cor && paleta.color(QPalette::Inactive, QPalette::Base) == cor)
        return;
    // The style's colour of a disabled field stays: painted white, a field
    // that takes no typing looked like one that does.
    paleta.setColor(QPalette::Active, QPalette::Base, cor);
    paleta.setColor(QPalette::Inactive, QPalette::Base, cor);
    controle->setPalette(paleta);
}
