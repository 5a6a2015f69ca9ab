/*
 * Small helpers that set up, fill and read the controls of the staff dialogs. Combo boxes are
 * handled by text rather than by index, and the date helpers all go through the one mask from
 * Mascaras::Data(), so a field has to be prepared with DefinirData before it is shown or read.
 */
#include "UntControlesServidores.h"

#include "ClsMascara.h"
#include "NxqMorUtils.h"
#include "UntLGControlUtilsControles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ControlesServidores {

void Preencher(QComboBox* combo, const QStringList& itens, bool vazioPrimeiro)
{
    // Clearing and refilling would emit index changes; the box stays silent until this function
    // returns.
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    if (vazioPrimeiro)
        combo->addItem(QString());
    combo->addItems(itens);
    // Qt makes the first item added to an empty box current, so the selection is undone here.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

void Selecionar(QComboBox* combo, const QString& texto)
{
    // findText gives -1 for an unknown text, which clears the selection. The edit text is set
    // afterwards because changing the index rewrites it.
    combo->setCurrentIndex(combo->findText(texto, Qt::MatchExactly));
    if (combo->isEditable())
        combo->setEditText(texto);
}

void Negrito(QLabel* rotulo, bool negrito)
{
    QFont fonte = rotulo->font();
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
}

void Maiusculas(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
}

void Maiusculas(QComboBox* combo)
{
    // lineEdit() is null unless the box is editable, so make it editable before calling this.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
}

void SoDigitos(QLineEdit* edit, int tamanho)
{
    edit->setMaxLength(tamanho);
    // The edit owns the validator; a size of 11 gives the pattern \d{0,11}.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(tamanho)), edit));
}

void DefinirData(QLineEdit* edit)
{
    ControlUtils::DefinirMascara(edit, Mascaras::Data());
}

void MostrarData(QLineEdit* edit, TData data)
{
    ControlUtils::MostrarMascarado(edit, Mascaras::Data(), data.Definida() ? data.Formatar() : QString());
}

QString TextoData(const QLineEdit* edit)
{
    return ControlUtils::TextoMascarado(edit, Mascaras::Data());
}

bool DataVazia(const QLineEdit* edit)
{
    return Mascaras::Data().EstaVazio(TextoData(edit));
}

TData LerData(const QLineEdit* edit)
{
    QDate data;
    if (DataVazia(edit) || !MorUtils::TextoParaData(TextoData(edit), data))
        return TData();
    return TData::DeQDate(data);
}

}
