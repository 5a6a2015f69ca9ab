#pragma once
// TAvisoVazio: a word over a list that shows nothing, saying why and where
// to go instead ("only teachers linked with the function PROFESSOR are
// listed", "the concepts are made in the course"). It lies over the list's
// visible area, wraps its lines and shows only while the list has no row and
// the window has something to say; a list that fills up hides it by itself.
#include <QLabel>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemView;
class QEvent;

class TAvisoVazio : public QLabel {
    Q_OBJECT
public:
    // `texto` is asked each time the list may have changed; an empty answer
    // shows nothing. The label is named after the list with "Vazia" added
    // ("DbgLocalizarProfessoresVazia") and owned by its visible area.
    TAvisoVazio(QAbstractItemView* lista, std::function<QString()> texto);

    // Follows the list's current model (after the list was given another).
    void Ligar();
    // Asks the text again and shows or hides the word.
    void Atualizar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAbstractItemView* m_lista;
    std::function<QString()> m_texto;
    QMetaObject::Connection m_conexoes[4];
};
