#pragma once
// What the parts of the course registration dialog share among themselves.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace CadastroCursos {

inline const QString kSelecioneCalendario = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");

inline QTreeWidgetItem* NovaLinha(QTreeWidget* lista, const QStringList& textos)
{
    return new QTreeWidgetItem(lista, textos);  // owned by the list
}

// Digits typed into a date mask, "" when blank.
inline QString DigitosData(const QLineEdit* mascara)
{
    QString digitos;
    for (QChar c : mascara->text())
        if (c.isDigit())
            digitos += c;
    return digitos;
}

}  // namespace CadastroCursos
