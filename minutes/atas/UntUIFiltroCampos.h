#pragma once
// The field behaviour the minutes editing windows share: the key filters of
// their hour, number and free-text fields, the "invalid" message, and
// whether a field's exit check should run now.
#include "ClsBaseData.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace FiltroCampos {

// Digits and one colon that is not the first character, at most `tamanho`
// typed: a limit of typing only, so a total the window computes shows whole
// (and is refused on saving when too long) instead of being cut.
void Hora(QLineEdit* edit, int tamanho);
void Numero(QLineEdit* edit);
void SemApostrofo(QLineEdit* edit);
// Upper case and no apostrophe as typed.
void Maiusculas(QComboBox* combo);
// A date field "99/99/9999": the date typed (none when blank or invalid),
// and a date shown (blank for no date).
TData Data(const QLineEdit* mascara);
QString TextoData(TData data);
// "A %s informada é inválida ou foi digitada incorretamente."
QString MensagemInvalida(const QString& campo);
// A field's check on leaving runs while the window is open and the focus
// is not going to its Cancelar (a cancelled window keeps nothing typed).
bool SaidaVerificada(const QWidget* janela);

}  // namespace FiltroCampos
