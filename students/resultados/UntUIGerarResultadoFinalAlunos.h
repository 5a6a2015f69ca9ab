#pragma once
// "Alunos - Geração do resultado final" for a list of students: PROMOVIDO or
// RETIDO (as the course words them) for every student checked. Closes with
// OK once the batch ran (also after a cancel in the progress window); a
// missing choice, no student checked or a failed batch (undone whole) keeps
// it open.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIGerarResultadoFinalAlunos;
}
class QMenu;
class TListaAlunos;

// A batch run over a class's students with its own progress; each student's result has its own
// dialog.
class TUIGerarResultadoFinalAlunos : public QDialog {
    Q_OBJECT
public:
    // The students stay the caller's.
    TUIGerarResultadoFinalAlunos(const TListaAlunos& alunos, int codigoCurso, QWidget* pai = nullptr);
    ~TUIGerarResultadoFinalAlunos() override;

    QMenu* PmSelecionar() const { return m_menu; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The columns' fixed widths; the name column takes the rest of the list's width.
    void DefinirLarguras();
    void Preencher();
    // 0 check all, 1 uncheck all, 2 invert.
    void Marcar(int modo);
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUIGerarResultadoFinalAlunos> m_ui;
    const TListaAlunos& m_alunos;
    int m_codigoCurso;
    QMenu* m_menu = nullptr;
};
