/*
 * Lays a label over an item view and keeps it in step with the view's rows. Model signals lead to
 * Atualizar, which asks the callback for its words only when there is no model or no top-level
 * row, and hides the label when the answer is empty. A filter on the viewport keeps the label its
 * size.
 */
#include "ClsAvisoVazio.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>

TAvisoVazio::TAvisoVazio(QAbstractItemView* lista, std::function<QString()> texto)
    : QLabel(lista->viewport()), m_lista(lista), m_texto(std::move(texto))
{
    // Taken once, so the list needs its object name before the label is built.
    setObjectName(lista->objectName() + QStringLiteral("Vazia"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(12);
    // Read as a note, not as a row: the window's text colour, in italics.
    QFont fonte = font();
    fonte.setItalic(true);
    setFont(fonte);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lista->viewport()->installEventFilter(this);
    Ligar();
}

void TAvisoVazio::Ligar()
{
    // The old model may live on, and its signals would still reach Atualizar; on the first call
    // the handles are empty and nothing happens.
    for (QMetaObject::Connection& c : m_conexoes)
        disconnect(c);
    if (QAbstractItemModel* modelo = m_lista->model()) {
        m_conexoes[0] = connect(modelo, &QAbstractItemModel::modelReset, this, &TAvisoVazio::Atualizar);
        m_conexoes[1] = connect(modelo, &QAbstractItemModel::rowsInserted, this, &TAvisoVazio::Atualizar);
        m_conexoes[2] = connect(modelo, &QAbstractItemModel::rowsRemoved, this, &TAvisoVazio::Atualizar);
        m_conexoes[3] = connect(modelo, &QAbstractItemModel::layoutChanged, this, &TAvisoVazio::Atualizar);
    }
    Atualizar();
}

void TAvisoVazio::Atualizar()
{
    const QAbstractItemModel* modelo = m_lista->model();
    const bool vazia = !modelo || modelo->rowCount() == 0;
    const QString texto = vazia && m_texto ? m_texto() : QString();
    setText(texto);
    setGeometry(parentWidget()->rect());
    setVisible(!texto.isEmpty());
}

bool TAvisoVazio::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QLabel::eventFilter(objeto, evento);
}
