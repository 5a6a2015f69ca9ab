#include "UntDelegadoNotas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

bool Enter(const QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<const QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// A point typed in a grade becomes the decimal comma; in an exempt-only cell
// any printable key on an empty cell becomes "-".
class TFiltroTeclasNota : public QObject {
public:
    TFiltroTeclasNota(QLineEdit* editor, bool somenteIsencao) : QObject(editor), m_somenteIsencao(somenteIsencao) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* editor = static_cast<QLineEdit*>(objeto);
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (texto.isEmpty() || !texto.at(0).isPrint())
            return false;
        if (m_somenteIsencao) {
            if (editor->text().isEmpty())
                editor->setText(QStringLiteral("-"));
            return true;
        }
        if (texto == QStringLiteral(".")) {
            editor->insert(QStringLiteral(","));
            return true;
        }
        return false;
    }

private:
    bool m_somenteIsencao;
};

}  // namespace

QWidget* TDelegadoNotas::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& indice) const
{
    switch (Tipo(indice)) {
    case EnEditor::Nenhum: return nullptr;
    case EnEditor::Conceito: {
        auto* combo = new QComboBox(pai);
        combo->setObjectName(QStringLiteral("CboConceito"));
        combo->setEditable(true);
        combo->addItem(QString());
        if (m_conceitos)
            combo->addItems(m_conceitos(indice));
        combo->installEventFilter(const_cast<TDelegadoNotas*>(this));
        return combo;
    }
    case EnEditor::Faltas: {
        auto* editor = new QLineEdit(pai);
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), editor));
        editor->installEventFilter(const_cast<TDelegadoNotas*>(this));
        return editor;
    }
    case EnEditor::Nota:
    case EnEditor::Isencao: {
        auto* editor = new QLineEdit(pai);
        const QString decimais = m_casas > 0 ? QStringLiteral("(,\\d{0,%1})?").arg(m_casas) : QString();
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-|—|\\d{0,3}%1").arg(decimais)), editor));
        editor->installEventFilter(new TFiltroTeclasNota(editor, Tipo(indice) == EnEditor::Isencao));
        editor->installEventFilter(const_cast<TDelegadoNotas*>(this));
        return editor;
    }
    }
    return nullptr;
}

void TDelegadoNotas::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    const QString texto = indice.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A typed text outside the list is kept as typed.
        if (combo->findText(texto) < 0)
            combo->addItem(texto);
        combo->setCurrentText(texto);
        return;
    }
    if (auto* linha = qobject_cast<QLineEdit*>(editor))
        linha->setText(texto);
}

void TDelegadoNotas::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const
{
    QString texto;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        texto = combo->currentText().trimmed();
    else if (auto* linha = qobject_cast<QLineEdit*>(editor))
        texto = linha->text().trimmed();
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    if (modelo->data(indice, Qt::EditRole).toString() != texto)
        modelo->setData(indice, texto, Qt::EditRole);
}

bool TDelegadoNotas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The grid itself is filtered for its Enter alone. The base class takes
    // what it filters for an editor: it would "commit" and "close" the grid
    // as one whenever it lost the focus, and swallow its Tab and Esc, so Tab
    // from a name cell never reached the grade beside it.
    if (auto* grade = qobject_cast<QAbstractItemView*>(objeto)) {
        if (!Enter(evento))
            return false;
        if (m_aoEnter && grade->currentIndex().isValid())
            m_aoEnter(grade->currentIndex());
        return true;
    }
    if (!Enter(evento))
        return QStyledItemDelegate::eventFilter(objeto, evento);
    // Only an editor this delegate opened in its grid.
    auto* editor = qobject_cast<QWidget*>(objeto);
    QAbstractItemView* grade = nullptr;
    for (QWidget* w = editor ? editor->parentWidget() : nullptr; w && !grade; w = w->parentWidget())
        grade = qobject_cast<QAbstractItemView*>(w);
    if (!grade || grade->itemDelegate() != this || grade->indexWidget(grade->currentIndex()) != editor)
        return QStyledItemDelegate::eventFilter(objeto, evento);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (m_aoEnter) {
        const QModelIndex atual = grade->currentIndex();
        // After the editor has gone: the next cell may open its own.
        QTimer::singleShot(0, grade, [this, atual] { m_aoEnter(atual); });
    }
    return true;
}
