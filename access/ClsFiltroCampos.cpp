/*
 * Event filters and a validator give the input fields their shared behaviour. Preparar puts a
 * TFiltroCampo on one field, to repaint it on focus changes and to act on its key presses.
 * PrepararTexto adds a length limit and a TValidadorMaiusculas, which also cleans pasted text,
 * since a paste does not arrive as typed characters. PreVisualizarTeclas hangs one TFiltroJanela
 * on a window and its children, so that a handler can take keys before they do.
 */
#include "ClsFiltroCampos.h"

#include "ClsGerenciadorFoco.h"
#include "ClsTexto.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace FiltroCampos {

namespace {
// Shared by the prepared fields and read at each FocusIn, so a new colour shows the next time a
// field gains the focus.
QColor g_corFocado(0xE5, 0xF3, 0xFF);

class TFiltroCampo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* campo = qobject_cast<QWidget*>(objeto);
        if (!campo)
            return false;
        switch (evento->type()) {
        case QEvent::FocusIn:
            Pintar(campo, g_corFocado);
            break;
        case QEvent::FocusOut:
            Pintar(campo, QColor(Qt::white));
            break;
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            // Returning true ends the event here, so the field never receives the apostrophe.
            if (tecla->text() == QLatin1String("'"))
                return true;
            // Enter with Ctrl or Alt is left to the field and its window.
            if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
                !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                !TGerenciadorFoco::EnterConfirma(campo)) {
                MoverFoco(campo);
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The next control that takes the focus by Tab, as the Tab key would.
    static void MoverFoco(QWidget* campo)
    {
        // The focus chain is a ring, so coming back to campo means that no other control qualifies
        // and the focus stays. With A, a disabled B and C, Enter in A goes to C.
        QWidget* proximo = campo->nextInFocusChain();
        while (proximo && proximo != campo &&
               (!(proximo->focusPolicy() & Qt::TabFocus) || !proximo->isEnabled() || !proximo->isVisibleTo(campo->window()) ||
                proximo->focusProxy()))
            proximo = proximo->nextInFocusChain();
        if (proximo && proximo != campo)
            proximo->setFocus(Qt::TabFocusReason);
    }

    static void Pintar(QWidget* campo, const QColor& cor)
    {
        QPalette paleta = campo->palette();
        paleta.setColor(QPalette::Base, cor);
        campo->setPalette(paleta);
    }
};

class TFiltroJanela : public QObject {
public:
    TFiltroJanela(QObject* pai, std::function<bool(QKeyEvent*)> tratador)
        : QObject(pai), m_tratador(std::move(tratador)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Ctrl+A in a name selects the name: the editing keys of a text field
        // are the field's, never the window's.
        if (TGerenciadorFoco::TeclaDoCampo(qobject_cast<QWidget*>(objeto), tecla))
            return false;
        return m_tratador(tecla);
    }

private:
    std::function<bool(QKeyEvent*)> m_tratador;
};
}

QColor CorCampoFocado()
{
    return g_corFocado;
}

void SetCorCampoFocado(const QColor& cor)
{
    if (cor.isValid())
        g_corFocado = cor;
}

void Preparar(QWidget* campo)
{
    if (!campo)
        return;
    // The field is the filter's parent, so Qt deletes the filter with it.
    campo->installEventFilter(new TFiltroCampo(campo));
}

void PrepararTexto(QLineEdit* campo, int maximo, bool maiusculas)
{
    if (!campo)
        return;
    Preparar(campo);
    if (maximo > 0)
        campo->setMaxLength(maximo);
    campo->setValidator(new TValidadorMaiusculas(campo, maiusculas));
}

void PreVisualizarTeclas(QWidget* janela, std::function<bool(QKeyEvent*)> tratador)
{
    if (!janela)
        return;
    auto* filtro = new TFiltroJanela(janela, std::move(tratador));
    // Qt runs the filter installed last first, so call this after Preparar if the handler must see
    // a key before TFiltroCampo consumes it.
    janela->installEventFilter(filtro);
    for (QWidget* filho : janela->findChildren<QWidget*>())
        filho->installEventFilter(filtro);
}

}

QValidator::State TValidadorMaiusculas::validate(QString& texto, int& posicao) const
{
    const int antes = int(texto.size());
    texto.remove(QLatin1Char('\''));
    // The cursor moves back by the number of characters removed: "O'B" with the cursor at 3
    // becomes "OB" with the cursor at 2.
    posicao = qMax(0, posicao - (antes - int(texto.size())));
    if (m_maiusculas)
        texto = Texto::MaiusculaWin1252(texto);
    posicao = qMin(posicao, int(texto.size()));
    // The text is corrected in place and never refused.
    return Acceptable;
}
