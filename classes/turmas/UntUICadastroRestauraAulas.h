#pragma once
// "Restauração de aulas dadas": the normal periods and the disciplines whose
// lessons given are to be filled again from the calendar or the workload. A
// valid "Restaurar" leaves the marks (TPeriodoLetivo::Selecionado,
// TDisciplina::Marcada) as the checks stood at that press; the caller
// computes the lessons.
#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroRestauraAulas;
}
class TListaDisciplina;
class TListaDisciplinasProfessores;
class TListaPeriodosLetivos;
class TSerie;

class TUICadastroRestauraAulas : public QDialog {
    Q_OBJECT
public:
    // `vinculos`: the class's links, whose pending exclusions are not offered.
    TUICadastroRestauraAulas(TListaDisciplina& disciplinas, const TListaDisciplinasProfessores* vinculos,
                             const TSerie& serie, QWidget* pai = nullptr);
    ~TUICadastroRestauraAulas() override;

private:
    void BtnRestaurarClick();

    std::unique_ptr<Ui::TUICadastroRestauraAulas> m_ui;
    TListaDisciplina& m_disciplinas;
    const TSerie& m_serie;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;
};
