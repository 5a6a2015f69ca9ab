#pragma once
// The pop-up of a check list in the class windows: check every item, clear
// the checks, invert them ("Selecionar todos" or "todas", as the list names
// its items).
#include "UntLGControlUtilsControles.h"

#include <QListWidget>
#include <QMenu>

namespace MarcacaoListas {

inline void Instalar(QListWidget* lista, const QString& todos)
{
    auto* menu = new QMenu(lista);
    menu->setObjectName(QStringLiteral("Pm") + lista->objectName().mid(4));
    const QString textos[] = {todos, QStringLiteral("Limpar seleção"), QStringLiteral("Inverter seleção")};
    for (int modo = 0; modo < 3; ++modo)
        QObject::connect(menu->addAction(textos[modo]), &QAction::triggered, lista,
                         [lista, modo] { ControlUtils::MarcarItensLista(lista, modo); });
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu,
                     [lista, menu](const QPoint& p) { menu->popup(lista->viewport()->mapToGlobal(p)); });
}

// A checkable item carrying a code.
inline QListWidgetItem* Item(QListWidget* lista, const QString& texto, int codigo, bool marcado)
{
    auto* item = new QListWidgetItem(texto, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, codigo);
    return item;
}

}  // namespace MarcacaoListas
