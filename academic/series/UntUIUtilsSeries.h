#pragma once
// What the series, period, discipline and item dialogs share: the typing
// rules of their fields, the hourglass while a save runs, messages that put
// the focus on the field they name, and small helpers of their lists.
#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace UISeries {

// Upper case (accented letters too), no apostrophe, at most `maximo`.
void PrepararTexto(QLineEdit* campo, int maximo);
void PrepararTexto(QComboBox* combo, int maximo);
// Each typed character upper-cased, apostrophes dropped, at most `maximo`.
void PrepararMemo(QPlainTextEdit* memo, int maximo);
// Digits only, at most `maximo`.
void PrepararDigitos(QLineEdit* campo, int maximo);
// Digits and one decimal comma (a typed point becomes a comma).
void PrepararDecimal(QLineEdit* campo, int maximo, bool permiteDecimais = true);

// The number typed with a decimal comma; 0 for an empty or bad text.
double Numero(const QString& texto);
// The number with a decimal comma, no thousand points, without trailing
// zeros ("4,5", "5").
QString TextoNumero(double valor);

// The hourglass for the life of the object.
class TCursorEspera {
public:
    TCursorEspera();
    ~TCursorEspera();
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// Shows the page holding the control (when it is on one of the pages), then
// the message as information or warning, then focuses the control.
void Informar(const QString& texto, QWidget* controle, QTabWidget* paginas = nullptr);
void Avisar(const QString& texto, QWidget* controle, QTabWidget* paginas = nullptr);

// Clears every radio button of the group, none left selected.
void LimparRadios(std::initializer_list<QRadioButton*> radios);
// The index of the entry that reads exactly the text; -1 when none.
int Indice(const QComboBox* combo, const QString& texto);
// Selects the row of the list (and scrolls to it), when it exists.
void SelecionarLinha(QTreeWidget* lista, int linha);
// The selected row; -1 when none.
int LinhaSelecionada(const QTreeWidget* lista);
// Cuts the dialog off from its controls' signals: its children outlive its
// own destructor, and a list or page emptied then must not reach it.
void Desligar(QWidget* janela);
// The focus is in a field that edits text (Delete belongs to it).
bool FocoEmTexto(const QWidget* janela);

}
