#pragma once
// The column manager "Ocultar ou reexibir colunas": the grid's columns with
// check marks, each change shown in the grid at once, and the named display
// schemes of that grid (scheme files in the program's folder) saved and
// chosen from a box.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIGerenciadorColunas;
}
class QMenu;
class TGradeConsulta;

// Shows and orders a grid's columns; a viewing preference, not a record.
class TUIGerenciadorColunas : public QDialog {
    Q_OBJECT
public:
    TUIGerenciadorColunas(TGradeConsulta* grade, const QString& pastaEsquemas, QWidget* pai = nullptr);
    ~TUIGerenciadorColunas() override;

    QMenu* PmnOpcoesSelecao() const { return m_menu; }

    // A line checked or unchecked: the column at its position follows.
    void LstColunasClickCheck(int linha, bool marcado);
    // 0 checks every line, 1 unchecks, 2 inverts; then the grid follows.
    void MarcarLinhas(int modo);
    void CboEsquemasSelect();
    void BtnSalvarClick();

private:
    void PreencherEsquemas();
    void AplicarMarcas();

    std::unique_ptr<Ui::TUIGerenciadorColunas> ui;
    TGradeConsulta* m_grade;
    QString m_pasta;
    QMenu* m_menu;
};

class TGerenciadorColunas {
public:
    // Shows the manager for the grid modally and returns when it closes;
    // every change has already reached the grid.
    explicit TGerenciadorColunas(TGradeConsulta* grade);
};
