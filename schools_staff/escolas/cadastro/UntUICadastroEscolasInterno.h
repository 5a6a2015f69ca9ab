#pragma once
// What the parts of the school registration dialog share among themselves.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace CadastroEscolas {

// The most the observation keeps.
inline constexpr int kTamanhoObservacao = 1000;

inline QString Aparado(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

// Refills the box with the entries and selects the remembered text again
// (none when there is none or it is no longer there). A box shows what the
// school holds: left at the first entry Qt selects, a list without an empty
// entry would show a value that nothing saves.
inline void Repreencher(QComboBox* combo, const QStringList& itens, const QString& lembrado = QString())
{
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(lembrado.isEmpty() ? -1 : combo->findText(lembrado));
}

}  // namespace CadastroEscolas
