#include "ClsCamposSomenteLeitura.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace CamposSomenteLeitura {

namespace {

// The width a line edit draws its text in, measured as Qt's line edit
// measures it: the style's contents rectangle, less the text margins and
// the two pixels it keeps clear at each side.
constexpr int kMargemLateral = 2;

int LarguraTexto(const QLineEdit* campo)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.rect = campo->contentsRect();
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    if (campo->isReadOnly())
        opcao.state |= QStyle::State_ReadOnly;
    const QRect area =
        campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo).marginsRemoved(campo->textMargins());
    return area.width() - 2 * kMargemLateral;
}

bool Cabe(const QLineEdit* campo)
{
    return qRound(QFontMetricsF(campo->font()).horizontalAdvance(campo->displayText())) + 1 <= LarguraTexto(campo);
}

class TInicioVisivel : public QObject {
public:
    explicit TInicioVisivel(QLineEdit* campo) : QObject(campo), m_campo(campo)
    {
        connect(campo, &QLineEdit::textChanged, this, [this] { Mostrar(true); });
        campo->installEventFilter(this);
        Mostrar(true);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::EnabledChange:
        case QEvent::ReadOnlyChange:
            Mostrar(true);
            break;
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            Mostrar(false);
            break;
        case QEvent::FocusIn:
            EntrarComTab(static_cast<const QFocusEvent*>(evento)->reason());
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool SomenteLeitura() const { return m_campo->isReadOnly() || !m_campo->isEnabled(); }

    // `inicio`: the text or the state changed, so the caret goes home.
    void Mostrar(bool inicio)
    {
        const bool leitura = SomenteLeitura();
        if (leitura && inicio)
            m_campo->setCursorPosition(0);
        // Measured only for a field the user cannot type into: a typed key in
        // any other field costs nothing here.
        const bool inteiro = !leitura || m_campo->echoMode() != QLineEdit::Normal || Cabe(m_campo);
        Dica(leitura && !inteiro ? m_campo->displayText() : QString());
    }

    // Tab selects the whole text of a field it enters, and Qt puts the
    // caret at the end of that selection: a read-only field is selected
    // from its end instead, the caret home and the start in sight (the
    // selection is there, Qt leaves it).
    void EntrarComTab(Qt::FocusReason motivo)
    {
        const bool tab = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
                         motivo == Qt::ShortcutFocusReason;
        if (!tab || !m_campo->isReadOnly() || !m_campo->inputMask().isEmpty() || m_campo->hasSelectedText())
            return;
        const int tamanho = int(m_campo->text().size());
        m_campo->setSelection(tamanho, -tamanho);
    }

    void Dica(const QString& dica)
    {
        // A tooltip the window gave the field, or the box it edits for, stays.
        const QString atual = m_campo->toolTip();
        if (!atual.isEmpty() && atual != m_dica)
            return;
        const QWidget* dono = m_campo->parentWidget();
        if ((qobject_cast<const QComboBox*>(dono) || qobject_cast<const QAbstractSpinBox*>(dono)) &&
            !dono->toolTip().isEmpty())
            return;
        m_dica = dica;
        if (atual != dica)
            m_campo->setToolTip(dica);
    }

    QLineEdit* m_campo;
    QString m_dica;  // the tooltip set here, empty when none
};

class TFiltroCampos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish)
            if (auto* campo = qobject_cast<QLineEdit*>(objeto))
                Acompanhar(campo);
        return QObject::eventFilter(objeto, evento);
    }
};

}  // namespace

void Acompanhar(QLineEdit* campo)
{
    if (!campo)
        return;
    for (QObject* filho : campo->children())
        if (dynamic_cast<TInicioVisivel*>(filho))
            return;
    new TInicioVisivel(campo);  // owned by the field
}

void Instalar()
{
    static QPointer<TFiltroCampos> instalado;
    if (!qApp || instalado)
        return;
    instalado = new TFiltroCampos(qApp);
    qApp->installEventFilter(instalado);
}

}  // namespace CamposSomenteLeitura
