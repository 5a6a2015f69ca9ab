#pragma once
// The hourglass is for work the user waits on, never for a window that waits
// on the user. Installed once on the application, this sets the override
// cursors aside while a modal window is shown (a dialog, a message box, a
// file dialog) and puts them back when it closes. So every "hourglass while
// this runs" around code that happens to open a modal window stays right, and
// none is held over the login, the settings or the accounts window.
#include <QCursor>
#include <QList>
#include <QObject>

class QWidget;

class TCursorJanelasModais : public QObject {
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void Instalar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TCursorJanelasModais(QObject* pai);
    void Suspender(QWidget* janela);
    void Retomar(const QObject* janela);

    struct TSuspensao {
        const QObject* Janela;
        QList<QCursor> Cursores;  // bottom of the stack first
        QMetaObject::Connection AoDestruir;
    };
    QList<TSuspensao> m_suspensoes;
};
