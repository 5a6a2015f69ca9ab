#include "ClsCursorJanelasModais.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TCursorJanelasModais::TCursorJanelasModais(QObject* pai) : QObject(pai)
{
    setObjectName(QStringLiteral("CursorJanelasModais"));
}

void TCursorJanelasModais::Instalar()
{
    if (!qApp || qApp->findChild<TCursorJanelasModais*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new TCursorJanelasModais(qApp));
}

bool TCursorJanelasModais::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide) {
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (janela && janela->isWindow()) {
            if (evento->type() == QEvent::Show && janela->isModal())
                Suspender(janela);
            else if (evento->type() == QEvent::Hide)
                Retomar(janela);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void TCursorJanelasModais::Suspender(QWidget* janela)
{
    for (const TSuspensao& s : m_suspensoes)
        if (s.Janela == janela)
            return;
    TSuspensao suspensao{janela, {}, {}};
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        suspensao.Cursores.prepend(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
    // A window freed while shown gives its cursors back too.
    suspensao.AoDestruir = connect(janela, &QObject::destroyed, this, [this, janela] { Retomar(janela); });
    m_suspensoes.append(suspensao);
}

void TCursorJanelasModais::Retomar(const QObject* janela)
{
    for (qsizetype i = m_suspensoes.size() - 1; i >= 0; --i) {
        if (m_suspensoes[i].Janela != janela)
            continue;
        const TSuspensao suspensao = m_suspensoes.takeAt(i);
        disconnect(suspensao.AoDestruir);
        for (const QCursor& cursor : suspensao.Cursores)
            QGuiApplication::setOverrideCursor(cursor);
        return;
    }
}
