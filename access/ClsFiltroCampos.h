#pragma once
// The keyboard and colour behaviour shared by the fields of the access-control
// windows: the focused field takes the focused-field colour and the window
// colour back on leaving, the apostrophe is discarded, Enter moves to the next
// control (unless the field confirms with Enter, as the focus manager says),
// and upper-case fields turn letters (accented ones too) into upper
// case as they are typed.
#include <QColor>
#include <QObject>
#include <QValidator>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace FiltroCampos {

// The colour of the field that has the focus; the settings set it (default
// the settings' own default, 0xE5F3FF).
QColor CorCampoFocado();
void SetCorCampoFocado(const QColor& cor);

// Installs the behaviour above on the field.
void Preparar(QWidget* campo);
// Preparar, plus the upper-casing as typed and a maximum length (0: none).
void PrepararTexto(QLineEdit* campo, int maximo, bool maiusculas = true);

// The window sees every key before its controls (and its controls' own
// children): the handler answers true to consume the key. The editing keys
// of a text field (TGerenciadorFoco::TeclaDoCampo) go to the field unseen.
void PreVisualizarTeclas(QWidget* janela, std::function<bool(QKeyEvent*)> tratador);

}

// Upper-cases typed and pasted text (Windows-1252 rules) and drops apostrophes.
class TValidadorMaiusculas : public QValidator {
public:
    explicit TValidadorMaiusculas(QObject* pai = nullptr, bool maiusculas = true)
        : QValidator(pai), m_maiusculas(maiusculas) {}
    State validate(QString& texto, int& posicao) const override;

private:
    bool m_maiusculas;
};
