#pragma once
// TUIGraficoTurmasDisciplinas (module 27, "Desempenho entre turmas"): the
// classes of one series in one school compared, one bar series per class
// with grades, by period (a bar per graded discipline) or by discipline (a
// bar per NORMAL period).
#include "UntUIGrafico.h"

#include <memory>

class TEscola;
class TEscolhaPorGrafico;
class TListaPeriodosLetivos;
class TSerie;
namespace Ui {
class TUIGraficoTurmasDisciplinas;
}

class TUIGraficoTurmasDisciplinas : public TUIGrafico {
    Q_OBJECT

public:
    TUIGraficoTurmasDisciplinas(TLGGraficos& logica, QWidget* pai);
    ~TUIGraficoTurmasDisciplinas() override;

    // The chosen series (read in full) and the school of the chosen row;
    // the school's classes of the series are loaded. Null: none.
    void SetSerie(std::unique_ptr<TSerie> serie, std::unique_ptr<TEscola> escola);
    void MontarGrafico();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnLocalizarSerieClick();

    std::unique_ptr<Ui::TUIGraficoTurmasDisciplinas> ui;
    std::unique_ptr<TEscolhaPorGrafico> m_escolha;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosNormais;
};
