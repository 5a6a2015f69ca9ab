/*
 * Drives widgets as a user would, with keys, composed accents, clicks and focus changes, and reads
 * back what they show. The overloads taking a name find the control with Controle and hand over to
 * the ones taking a widget, and text entry ends in Teclar or Compor. An ASSERT here leaves only
 * the helper itself, so the calling test goes on after the failure is recorded.
 */
#include "JanelasTeste.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPoint>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

void Teclar(QWidget* campo, const QString& texto)
{
    for (const QChar c : texto) {
        // QTest's keyClick takes a plain char, so a letter such as "Ã" is sent as a hand-made
        // press and release that carry it as text with no key code.
        if (c.unicode() < 128) {
            QTest::keyClick(campo, c.toLatin1());
        } else {
            QKeyEvent pressionada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &pressionada);
            QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &solta);
        }
    }
}

void Compor(QWidget* campo, const QString& acento, const QString& letra)
{
    // The accent is first shown as pending text. The second event has no pending text of its own,
    // so it removes the accent as it commits the letter.
    QInputMethodEvent espera(acento, {});
    QApplication::sendEvent(campo, &espera);
    QInputMethodEvent composta;
    composta.setCommitString(letra);
    QApplication::sendEvent(campo, &composta);
}

void DigitarNome(QWidget* caixa, const QString& texto, int posicao, const QString& acento, const QString& letra)
{
    auto* combo = qobject_cast<QComboBox*>(caixa);
    QLineEdit* linha = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(caixa);
    ASSERT_NE(linha, nullptr) << caixa->objectName().toStdString() << " takes no name";
    caixa->setFocus();
    linha->clear();
    Teclar(caixa, texto);
    // Home and then Right put the cursor after `posicao` characters: with "JOO", position 2 and
    // the letter "Ã", the name becomes "JOÃO".
    QTest::keyClick(caixa, Qt::Key_Home);
    for (int i = 0; i < posicao; ++i)
        QTest::keyClick(caixa, Qt::Key_Right);
    Compor(caixa, acento, letra);
}

void Digitar(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    // Only these two kinds of field are emptied first; in another widget the keys add to what it
    // already holds.
    if (auto* edicao = qobject_cast<QLineEdit*>(campo)) {
        edicao->clear();
        edicao->setCursorPosition(0);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(campo)) {
        memo->clear();
    }
    Teclar(campo, texto);
}

void Digitar(QWidget* janela, const char* campo, const QString& texto)
{
    QWidget* alvo = Controle<QWidget>(janela, campo);
    // A combo box that is not editable has no line edit, so the pointer turns null and the
    // assertion below reports it.
    if (auto* combo = qobject_cast<QComboBox*>(alvo))
        alvo = combo->lineEdit();
    ASSERT_NE(alvo, nullptr) << campo << " takes no text";
    Digitar(alvo, texto);
}

void DigitarCelula(QTableView* grade, int linha, int coluna, const QString& texto)
{
    // Editors are children of the viewport, and one that is closing may linger there hidden, so
    // only a visible one counts.
    const auto editorAberto = [grade] {
        QLineEdit* aberto = nullptr;
        for (QLineEdit* editor : grade->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                aberto = editor;
        return aberto;
    };
    grade->setFocus();
    const QModelIndex celula = grade->model()->index(linha, coluna);
    grade->setCurrentIndex(celula);
    // Making the cell current may already have opened its editor, depending on the grid's edit
    // triggers; edit() is called only when it has not.
    if (!editorAberto())
        grade->edit(celula);
    QLineEdit* editor = editorAberto();
    ASSERT_NE(editor, nullptr) << "cell " << linha << "," << coluna << " opens no editor";
    // The editor is not cleared here: the keys replace what it has selected and otherwise join its
    // text. Return then ends the edit.
    Teclar(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
}

void Sair(QWidget* campo)
{
    // Only the event is delivered and the focus itself does not move, so the field runs its
    // leaving code without another widget being entered.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

void Sair(QWidget* janela, const char* campo)
{
    Sair(Controle<QWidget>(janela, campo));
}

void Clicar(QWidget* janela, const char* botao)
{
    // click() does nothing on a disabled button, so a test must check the outcome and not assume
    // that the click took effect.
    Controle<QAbstractButton>(janela, botao)->click();
    QApplication::processEvents();
}

void Escolher(QWidget* janela, const char* combo, const QString& texto)
{
    auto* lista = Controle<QComboBox>(janela, combo);
    // An empty text means no selection (index -1), not a search for an empty entry.
    const int indice = texto.isEmpty() ? -1 : lista->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_TRUE(texto.isEmpty() || indice >= 0) << combo << " has no entry " << texto.toStdString();
    lista->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's choice, so it is
    // emitted by hand, even when the index did not change.
    emit lista->activated(indice);
}

namespace {

// The tab widget whose page this is, or none.
QTabWidget* AbasDe(QWidget* pagina)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent.
    QWidget* pilha = pagina->parentWidget();
    return pilha && qobject_cast<QStackedWidget*>(pilha) ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
}

}  // namespace

void ClicarAba(QWidget* pagina)
{
    QList<QWidget*> caminho;
    // Climbs from the page to its window and prepends each enclosing page, so the outermost tab is
    // clicked first; an inner tab bar is not visible until the page around it is shown.
    for (QWidget* w = pagina; w && !w->isWindow(); w = w->parentWidget())
        if (AbasDe(w))
            caminho.prepend(w);
    ASSERT_FALSE(caminho.isEmpty()) << pagina->objectName().toStdString() << " is no page";
    for (QWidget* p : caminho) {
        QTabWidget* abas = AbasDe(p);
        const int indice = abas->indexOf(p);
        ASSERT_TRUE(abas->isTabVisible(indice) && abas->isTabEnabled(indice) && abas->tabBar()->isVisible())
            << p->objectName().toStdString() << " cannot be clicked";
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
        QApplication::processEvents();
        ASSERT_EQ(abas->currentWidget(), p) << p->objectName().toStdString() << " not shown by its click";
    }
}

void ClicarAba(QWidget* janela, const char* pagina)
{
    ClicarAba(Controle<QWidget>(janela, pagina));
}

void OlharTodasAsPaginas(QWidget* janela)
{
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        for (int i = 0; i < abas->count(); ++i) {
            // A page counts only if its own tab and those of all pages around it can be clicked; a
            // tab hidden or disabled further out skips it, where ClicarAba would fail.
            bool alcancavel = abas->isTabVisible(i) && abas->isTabEnabled(i);
            for (QWidget* w = abas; alcancavel && w != janela; w = w->parentWidget())
                if (QTabWidget* fora = AbasDe(w))
                    alcancavel = fora->isTabVisible(fora->indexOf(w)) && fora->isTabEnabled(fora->indexOf(w));
            if (alcancavel)
                ClicarAba(abas->widget(i));
        }
    }
}

QString TextoVisivel(QLineEdit* campo)
{
    // Painted now: the field scrolls its text as it paints it.
    campo->repaint();
    const int meio = campo->height() / 2;
    // The cursor positions nearest the left and right edges bound the visible text. With 0 and 4
    // this returns five characters, the last perhaps cut, and mid() stops at the end of the text.
    const int inicio = campo->cursorPositionAt(QPoint(0, meio));
    const int fim = campo->cursorPositionAt(QPoint(campo->width() - 1, meio));
    return campo->text().mid(inicio, fim - inicio + 1);
}

QString DicaMostrada(QWidget* campo)
{
    // A tooltip still shown (Qt hides one a moment after it is told to)
    // would pass for this field's.
    QToolTip::hideText();
    QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    const QPoint centro = campo->rect().center();
    QHelpEvent pedido(QEvent::ToolTip, centro, campo->mapToGlobal(centro));
    QApplication::sendEvent(campo, &pedido);
    // With no tooltip on show the result is empty, so old text kept by QToolTip is not taken for
    // an answer.
    const QString dica = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return dica;
}
