#pragma once
// "Restauração de aulas dadas": the normal periods and the disciplines whose
// lessons given are to be filled again from the calendar or the workload. A
// valid "Restaurar" leaves the marks (TPeriodoLetivo::Selecionado,
// TDisciplina::Marcada) as the checks stood at that press; the caller
// computes the lessons.
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroRestauraAulas;
}
class TListaDisciplina;
class TListaDisciplinasProfessores;
class TListaPeriodosLetivos;
class TSerie;

class TUICadastroRestauraAulas : public TUICadastro {
    Q_OBJECT
public:
    // `vinculos`: the class's links, whose pending exclusions are not offered.
    TUICadastroRestauraAulas(TListaDisciplina& disciplinas, const TListaDisciplinasProfessores* vinculos,
                             const TSerie& serie, QWidget* pai = nullptr);
    ~TUICadastroRestauraAulas() override;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override {}

private:
    // Marks what the list checks; true when something is checked.
    bool MarcarPeriodos();
    bool MarcarDisciplinas();

    std::unique_ptr<Ui::TUICadastroRestauraAulas> m_ui;
    TListaDisciplina& m_disciplinas;
    const TListaDisciplinasProfessores* m_vinculos;
    const TSerie& m_serie;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;
};
