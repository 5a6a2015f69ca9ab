#pragma once
// What the staff dialogs do alike with their controls: combo boxes filled and
// chosen by text, captions made bold when their field is required, text
// boxes in capitals without apostrophes, digits-only boxes, and the date
// fields with their mask.
#include "ClsBaseData.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ControlesServidores {

// The box holds the items (after an empty one when asked) and shows none.
void Preencher(QComboBox* combo, const QStringList& itens, bool vazioPrimeiro = false);
// The item with exactly that text, or none; an open box shows the text
// itself even when it is not among its items.
void Selecionar(QComboBox* combo, const QString& texto);
void Negrito(QLabel* rotulo, bool negrito);
// Typed letters become capitals (accented ones too); the apostrophe is refused.
void Maiusculas(QLineEdit* edit);
void Maiusculas(QComboBox* combo);
// Digits only, at most `tamanho` of them.
void SoDigitos(QLineEdit* edit, int tamanho);

// Date fields: the mask "  /  /    ".
void DefinirData(QLineEdit* edit);
void MostrarData(QLineEdit* edit, TData data);
// The text as stored: "dd/mm/yyyy" with its blanks.
QString TextoData(const QLineEdit* edit);
bool DataVazia(const QLineEdit* edit);
// The date typed, or no date when it is blank or not a date.
TData LerData(const QLineEdit* edit);

}
