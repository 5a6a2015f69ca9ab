#pragma once
// TUIGraficoTurmas (module 25, "Desempenho das turmas"): a class's mean
// grades, one bar series per NORMAL period that has grades, one bar per
// graded discipline.
#include "UntUIGrafico.h"

#include <memory>

class TTurmaRegular;
namespace Ui {
class TUIGraficoTurmas;
}

class TUIGraficoTurmas : public TUIGrafico {
    Q_OBJECT

public:
    TUIGraficoTurmas(TLGGraficos& logica, QWidget* pai);
    ~TUIGraficoTurmas() override;

    // The chosen class, read in full (null: none); the chart is built at once.
    void SetTurma(std::unique_ptr<TTurmaRegular> turma);
    void MontarGrafico();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnLocalizarTurmaClick();

    std::unique_ptr<Ui::TUIGraficoTurmas> ui;
    std::unique_ptr<TTurmaRegular> m_turma;
};
