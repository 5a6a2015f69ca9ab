#pragma once
// "Turmas de AEE": the dialog in which an AEE class is included, changed or
// viewed, inside the class logic's unit of work "TURMAS". Its checks are
// the dialog's own table; the pages of a saved class are the shared ones.
#include "UntUICadastroTurmasDe.h"

class TUICadastroTurmasAEE : public TUICadastroTurmasDe<TTurmaAEE> {
    Q_OBJECT
public:
    TUICadastroTurmasAEE(TLGTurmas& logica, TTurmaAEE& turma, EnAcao::Valores acao, QWidget* pai = nullptr);

protected:
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    bool AtalhosAulas() const override { return true; }
};
