#pragma once
// TUIGraficoRendimentoAlunos (module 29, "Rendimento de alunos"): how many
// graded students of a class are above and how many below the passing
// average in a period, in a discipline or in the final average.
#include "UntUIGrafico.h"

#include <memory>

class TEscolhaPorGrafico;
class TListaPeriodosLetivos;
class TTurmaRegular;
namespace Ui {
class TUIGraficoRendimentoAlunos;
}

class TUIGraficoRendimentoAlunos : public TUIGrafico {
    Q_OBJECT

public:
    TUIGraficoRendimentoAlunos(TLGGraficos& logica, QWidget* pai);
    ~TUIGraficoRendimentoAlunos() override;

    // The chosen class, read in full (null: none); the combo boxes are
    // refilled and the chart rebuilt.
    void SetTurma(std::unique_ptr<TTurmaRegular> turma);
    void MontarGrafico();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnLocalizarTurmaClick();
    void RdbMediaFinalClick();

    std::unique_ptr<Ui::TUIGraficoRendimentoAlunos> ui;
    std::unique_ptr<TEscolhaPorGrafico> m_escolha;
    std::unique_ptr<TTurmaRegular> m_turma;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;  // NORMAL, evaluated by MÉDIA
};
