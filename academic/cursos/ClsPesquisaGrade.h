#pragma once
// What the search dialogs share: the typed text kept in capitals (accented
// letters too, apostrophes kept: they are part of names), Up and Down in the
// text moving the grid's current row while the caret stays in the text, and
// the grid's first row made current after every narrowing, and the window
// as wide as the grid's columns need.
#include <QObject>

class QLineEdit;
class QTableView;

class TPesquisaGrade : public QObject {
    Q_OBJECT
public:
    TPesquisaGrade(QLineEdit* texto, QTableView* grade);

    // The grid row that is current; -1 when the grid is empty.
    int LinhaAtual() const;
    void IrParaPrimeira();

signals:
    // The text changed (in capitals already).
    void TextoAlterado(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* m_texto;
    QTableView* m_grade;
};
