#pragma once
// Small helpers the stock windows share: key filters on edit boxes (each
// typed character passes a ControlUtils key filter), the masked date fields
// and the quantities in the users' form ("1.234,50").
#include "ClsBaseData.h"

#include <QChar>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ControlesMerenda {

// Every character typed into the edit goes through the filter with the text
// already there; a filter that turns it into the null character refuses it,
// one that changes it (a point into a comma) types the new one.
using TFiltroTecla = std::function<void(QChar& tecla, const QString& texto)>;
void FiltrarTeclas(QLineEdit* edit, TFiltroTecla filtro);
// The usual ones: no apostrophe; digits only; digits and one decimal comma.
void SemApostrofo(QLineEdit* edit);
void SemApostrofo(QComboBox* combo);
void SomenteNumeros(QLineEdit* edit);
void SomenteDecimal(QLineEdit* edit);
// A document number is typed without a key filter, so nothing typed is
// dropped in silence (a typed "NF-123" stays as typed): NumeroDigitado
// refuses a text with anything but digits, with the reason, and puts the
// focus back for it to be mended.
bool NumeroDigitado(QLineEdit* edit);
extern const QString kSomenteNumeros;
// Upper case and no apostrophe while typing (accented letters too).
void MaiusculasSemApostrofo(QLineEdit* edit);

// Notes: upper case as typed, no apostrophe, at most `tamanho` characters.
void PrepararObservacao(QPlainTextEdit* memo, int tamanho = 1000);

// Closes a query window now (it saves its columns as it closes) and frees
// it, with the frame of the main window's document area that holds it.
void FecharJanela(QWidget* janela);

// A date field "99/99/9999": its text as typed, blank when empty.
void PrepararData(QLineEdit* edit);
bool DataVazia(const QLineEdit* edit);
// A blank or valid date.
bool DataValida(const QLineEdit* edit);
// The date typed; no date for a blank or invalid one.
TData Data(const QLineEdit* edit);
void SetData(QLineEdit* edit, TData data);

// "###,##0.00": thousand points, a decimal comma, two decimals.
QString Quantidade(double valor);
// The value of a quantity typed or shown ("1.234,5"); 0 for a blank text.
double LerQuantidade(const QString& texto);
// The number of a digits-only field; 0 when blank.
int LerInteiro(const QString& texto);

}
