#pragma once
// The cell editors of the grade grids: a grade with the calendar's decimals
// (a typed point becomes the comma), only the exempt "-" for a discipline
// outside the approval criterion, absences as digits, or a concept chosen
// from a list. Enter, in a cell or in its editor, commits and asks the
// window where to go next.
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class TDelegadoNotas : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class EnEditor { Nenhum, Nota, Isencao, Faltas, Conceito };

    explicit TDelegadoNotas(QObject* pai) : QStyledItemDelegate(pai) {}

    // What edits a cell (Nenhum: the cell is not typed into).
    void SetTipoEditor(std::function<EnEditor(const QModelIndex&)> tipo) { m_tipo = std::move(tipo); }
    // The concepts offered in a concept cell.
    void SetConceitos(std::function<QStringList(const QModelIndex&)> conceitos) { m_conceitos = std::move(conceitos); }
    void SetCasasDecimais(int casas) { m_casas = casas; }
    // Enter pressed on (or committed in) the cell.
    void SetAoEnter(std::function<void(const QModelIndex&)> aoEnter) { m_aoEnter = std::move(aoEnter); }

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

protected:
    // The editors' Enter, and the grid's own Enter when no editor is open.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    EnEditor Tipo(const QModelIndex& indice) const { return m_tipo ? m_tipo(indice) : EnEditor::Nenhum; }

    std::function<EnEditor(const QModelIndex&)> m_tipo;
    std::function<QStringList(const QModelIndex&)> m_conceitos;
    std::function<void(const QModelIndex&)> m_aoEnter;
    int m_casas = 1;
};
