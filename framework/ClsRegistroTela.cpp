/*
 * Keeps a text picture of the screen in a file. Instalar hangs one event filter on the
 * application; events that can change what is seen start a short timer, and when it fires Gravar
 * walks the top-level windows and rewrites the file from their state at that moment. Only the
 * message box texts are gathered earlier, as each box is shown, and they pile up for the life of
 * the filter.
 */
#include "ClsRegistroTela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>

namespace {

// Keeps an item on one line and its fields apart: a line break becomes the two characters "\n" and
// a tab becomes a space, since tabs separate the fields.
QString Linha(QString texto)
{
    return texto.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString Retangulo(const QRect& r)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the title bar's close button of a window inside the area is, as the
// style places it.
QPoint BotaoFechar(const QMdiSubWindow* sub)
{
    QStyleOptionTitleBar opcao;
    opcao.initFrom(sub);
    opcao.subControls = QStyle::SC_All;
    opcao.titleBarFlags = sub->windowFlags();
    opcao.titleBarState = sub->windowState();
    // A maximized window is taken as having no frame. With a frame of 4, a title bar of 24 and a
    // width of 400, the bar's rectangle below is (4, 4, 392, 20).
    const int borda = sub->isMaximized() ? 0 : sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &opcao, sub);
    const int altura = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, sub);
    opcao.rect = QRect(borda, borda, sub->width() - 2 * borda, altura - borda);
    const QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &opcao, QStyle::SC_TitleBarCloseButton, sub);
    return sub->mapToGlobal(r.center());
}

class TRegistroTela : public QObject {
public:
    TRegistroTela(const QString& arquivo, QObject* pai) : QObject(pai), m_arquivo(arquivo)
    {
        // Instalar looks for this name to know that the filter is already there.
        setObjectName(QStringLiteral("RegistroTela"));
        m_espera.setSingleShot(true);
        m_espera.setInterval(50);
        connect(&m_espera, &QTimer::timeout, this, &TRegistroTela::Gravar);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
            // The text is taken now because the box may be closed before the timer fires; a box
            // shown twice is listed twice.
            if (auto* caixa = qobject_cast<QMessageBox*>(objeto))
                m_caixas.append(caixa->text());
            [[fallthrough]];
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::EnabledChange:
            // A running timer is not restarted, so a steady stream of events cannot put the write
            // off: it comes about 50 ms after the first of them.
            if (objeto->isWidgetType() && !m_espera.isActive())
                m_espera.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Gravar()
    {
        QStringList linhas;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (!janela->isVisible())
                continue;
            linhas << QStringLiteral("janela\t%1\t%2\t%3")
                          .arg(janela->objectName(), Retangulo(janela->frameGeometry()), Linha(janela->windowTitle()));
            for (QMdiSubWindow* sub : janela->findChildren<QMdiSubWindow*>()) {
                if (!sub->isVisible())
                    continue;
                const QRect r(sub->mapToGlobal(QPoint(0, 0)), sub->size());
                const QPoint fechar = BotaoFechar(sub);
                linhas << QStringLiteral("sub\t%1\t%2\t%3\t%4\t%5")
                              .arg(sub->widget() ? sub->widget()->objectName() : sub->objectName(), Retangulo(r),
                                   Linha(sub->windowTitle()))
                              .arg(fechar.x())
                              .arg(fechar.y());
            }
            for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>()) {
                // Leaves out buttons hidden by a parent, such as those on a tab page that is not
                // in front.
                if (!botao->isVisibleTo(janela))
                    continue;
                const QPoint centro = botao->mapToGlobal(botao->rect().center());
                linhas << QStringLiteral("botao\t%1\t%2\t%3\t%4\t%5")
                              .arg(botao->objectName())
                              .arg(centro.x())
                              .arg(centro.y())
                              .arg(botao->isEnabled() ? 1 : 0)
                              .arg(Linha(botao->text()));
            }
        }
        for (const QString& texto : m_caixas)
            linhas << QStringLiteral("caixa\t") + Linha(texto);
        // The text goes to a temporary file that takes the final name only at commit, so a reader
        // finds the old content or the new.
        QSaveFile arquivo(m_arquivo);
        if (arquivo.open(QIODevice::WriteOnly)) {
            arquivo.write(linhas.join(QLatin1Char('\n')).toUtf8() + '\n');
            arquivo.commit();
        }
    }

    QString m_arquivo;
    QTimer m_espera;
    QStringList m_caixas;
};

}

namespace RegistroTela {

void Instalar()
{
    const QString arquivo = qEnvironmentVariable("VELKOR_REGISTRO_TELA");
    if (arquivo.isEmpty() || !qApp || qApp->findChild<QObject*>(QStringLiteral("RegistroTela"), Qt::FindDirectChildrenOnly))
        return;
    // A filter on the application object sees the events of its widgets; the application, as
    // parent, frees it.
    qApp->installEventFilter(new TRegistroTela(arquivo, qApp));
}

}
