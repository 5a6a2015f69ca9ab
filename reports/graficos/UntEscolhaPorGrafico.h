#pragma once
// The "Por:" choice of the charts that compare by period or by discipline:
// "Período letivo:" enables its combo box over the NORMAL periods, and
// "Disciplina:" its own over the disciplines; the first entry of the list
// just filled is chosen at once, and each choice calls the window back.
#include <QObject>

#include <functional>

class QComboBox;
class QRadioButton;
class TDisciplina;
class TListaDisciplina;
class TListaPeriodosLetivos;
class TPeriodoLetivo;

class TEscolhaPorGrafico : public QObject {
public:
    TEscolhaPorGrafico(QRadioButton* rdbPeriodo, QComboBox* cboPeriodo, QRadioButton* rdbDisciplina,
                       QComboBox* cboDisciplina, std::function<void()> aoEscolher, QObject* pai);

    // The lists the combo boxes offer (not owned; null for none): the
    // disciplines, the periods offered and the periods a name is looked up
    // in. Refills the combo box that is enabled.
    void SetListas(const TListaDisciplina* disciplinas, const TListaPeriodosLetivos* periodos,
                   const TListaPeriodosLetivos* periodosBusca);
    // No lists, no choice, both combo boxes empty (and the enabled one stays so).
    void Limpar();
    // Both combo boxes disabled and emptied, no choice.
    void Desabilitar();
    // The choice made by the caller (the report card's chart by period).
    void Escolher(TPeriodoLetivo* periodo, TDisciplina* disciplina);

    TPeriodoLetivo* Periodo() const { return m_periodo; }
    TDisciplina* Disciplina() const { return m_disciplina; }

private:
    void Preencher();
    void PeriodoEscolhido();
    void DisciplinaEscolhida();

    QRadioButton* m_rdbPeriodo;
    QComboBox* m_cboPeriodo;
    QRadioButton* m_rdbDisciplina;
    QComboBox* m_cboDisciplina;
    std::function<void()> m_aoEscolher;
    const TListaDisciplina* m_disciplinas = nullptr;
    const TListaPeriodosLetivos* m_periodos = nullptr;
    const TListaPeriodosLetivos* m_periodosBusca = nullptr;
    TPeriodoLetivo* m_periodo = nullptr;
    TDisciplina* m_disciplina = nullptr;
    bool m_preenchendo = false;
};
