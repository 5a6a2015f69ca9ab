#pragma once
// The hands of the window tests: typing, clicking, choosing and leaving a
// field as a user would, and the dialogs a test answers in advance, typed as
// their class. Controls are found by name through the checked Controle: a
// missing one fails the test with its name.
#include "ClsDialogos.h"
#include "ControleTeste.h"

#include <QApplication>
#include <QDialog>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

class QLineEdit;
class QTableView;
class QWidget;

// Presses the text's keys on the widget, at its caret (validators, masks and
// key filters apply; accented letters arrive by their text alone).
void Teclar(QWidget* campo, const QString& texto);
// A letter composed from a dead key, as the keyboard's input method hands it
// to the field at its caret: the accent waits on its own, then the letter
// comes in its place.
void Compor(QWidget* campo, const QString& acento, const QString& letra);
// Types a name into the box (a line edit or an editable combo) as a user
// does: the box cleared, the text key by key, then Home and Right keys back
// to `posicao`, where a letter composed from a dead key goes in.
void DigitarNome(QWidget* caixa, const QString& texto, int posicao, const QString& acento, const QString& letra);
// Gives the field the focus, clears it and types the text key by key.
void Digitar(QWidget* campo, const QString& texto);
// The same into the named field of the window (an editable combo's line).
void Digitar(QWidget* janela, const char* campo, const QString& texto);
// Makes the grid cell current, opens its line editor when the current cell
// did not open it already, types the text key by key (the editor's key
// filter applies) and presses Enter in it.
void DigitarCelula(QTableView* grade, int linha, int coluna, const QString& texto);
// Moves the focus away from the field as Tab would: its exit checks run.
void Sair(QWidget* campo);
void Sair(QWidget* janela, const char* campo);
// Clicks the named button; what the click queued runs before it returns.
void Clicar(QWidget* janela, const char* botao);
// Chooses the entry of the combo as a user does (an empty text clears the
// choice); fails when there is no such entry.
void Escolher(QWidget* janela, const char* combo, const QString& texto);
// Clicks the page's tab on its tab bar as a user does, after the tabs of the
// pages it lies in (outermost first); fails when one of them is hidden or
// disabled.
void ClicarAba(QWidget* pagina);
void ClicarAba(QWidget* janela, const char* pagina);
// Clicks every enabled tab of every page control of the window, each after
// the pages it lies in: a user looking through the whole window.
void OlharTodasAsPaginas(QWidget* janela);
// What the field shows of its text once painted: from the letter at its left
// edge to the one at its right edge (a letter cut by an edge included).
QString TextoVisivel(QLineEdit* campo);
// The tooltip the field shows when the mouse rests on it (empty when none).
QString DicaMostrada(QWidget* campo);

// The next dialog is handed to `acao` as a T and takes the code it returns.
// A dialog of another class fails the test; a missing control stops the
// action (the test has failed already) and the dialog is refused.
template <class T>
void Responder(std::function<int(T*)> acao)
{
    Dialogos::EnfileirarAcao([acao](QWidget* janela) {
        T* tipada = qobject_cast<T*>(janela);
        if (!tipada) {
            ADD_FAILURE() << "expected " << T::staticMetaObject.className() << ", got "
                          << (janela ? janela->objectName().toStdString() : "a message box");
            return int(QDialog::Rejected);
        }
        try {
            return acao(tipada);
        } catch (const TControleAusente&) {
            return int(QDialog::Rejected);
        }
    });
}

// The next dialog is shown as a T and handed to `acao`; the result its own
// buttons leave closes it.
template <class T>
void NaJanela(std::function<void(T*)> acao)
{
    Responder<T>([acao](T* janela) {
        janela->show();
        QApplication::processEvents();
        acao(janela);
        return janela->result();
    });
}
