#pragma once
// The pending-students report's options: the three scopes and whether the
// items of the disciplines are printed (only when the course, or the
// class's series, is evaluated by concept). One report object serves every
// print of the window.
#include "UntUIRelatorioEscopos.h"

#include "ClsImpressaoRelatorioAlunosPendentes.h"

namespace Ui {
class TUIRelatorioAlunosPendentes;
}

class TUIRelatorioAlunosPendentes : public TUIRelatorioEscopos {
    Q_OBJECT
public:
    TUIRelatorioAlunosPendentes(TLGTurmas& turmas, QWidget* pai = nullptr);
    ~TUIRelatorioAlunosPendentes() override;

private:
    void Imprimir() override;
    void CursoOuTurmaEscolhido() override;

    std::unique_ptr<Ui::TUIRelatorioAlunosPendentes> ui;
    TImpressaoRelatorioAlunosPendentes m_relatorio;
};
