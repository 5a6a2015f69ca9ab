#pragma once
// TUIGraficoAlunos (module 24, "Desempenho dos alunos"): one student's
// grades, one bar series per NORMAL period in which the student has a grade,
// one bar per graded discipline of the student's class.
#include "UntUIGrafico.h"

#include <memory>

class TAluno;
class TTurmaRegular;
namespace Ui {
class TUIGraficoAlunos;
}

class TUIGraficoAlunos : public TUIGrafico {
    Q_OBJECT

public:
    TUIGraficoAlunos(TLGGraficos& logica, QWidget* pai);
    ~TUIGraficoAlunos() override;

    // The chosen student (null: none, the placeholder shown); the chart is
    // built at once.
    void SetAluno(std::unique_ptr<TAluno> aluno);
    void MontarGrafico();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnLocalizarAlunoClick();

    std::unique_ptr<Ui::TUIGraficoAlunos> ui;
    std::unique_ptr<TAluno> m_aluno;
    std::unique_ptr<TTurmaRegular> m_turma;
};
