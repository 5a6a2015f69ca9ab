#pragma once
// The cancellation windows of the three kinds of class: the regular one
// (every regular row of the student), the AEE one (every AEE row, all
// classes) and the complementary one (the rows of the school and class
// chosen in its two boxes).
#include "UntUIBaseCancelamento.h"

#include <memory>

namespace Ui {
class TUICancelamentoMovimento;
class TUICancelamentoMovimentoAEE;
class TUICancelamentoMovimentoComp;
}

class TUICancelamentoMovimento : public TUIBaseCancelamento {
    Q_OBJECT
public:
    TUICancelamentoMovimento(TAluno& aluno, QWidget* pai = nullptr);
    ~TUICancelamentoMovimento() override;

protected:
    void Mostrar() override;
    bool Verificar() override;
    EnDecisaoCancelamento Decidir() override;

private:
    std::unique_ptr<Ui::TUICancelamentoMovimento> m_ui;
    std::unique_ptr<TRegrasCancelamentoRegular> m_regras;
};

class TUICancelamentoMovimentoAEE : public TUIBaseCancelamento {
    Q_OBJECT
public:
    TUICancelamentoMovimentoAEE(TAluno& aluno, QWidget* pai = nullptr);
    ~TUICancelamentoMovimentoAEE() override;

protected:
    void Mostrar() override;
    bool Verificar() override;
    EnDecisaoCancelamento Decidir() override;

private:
    std::unique_ptr<Ui::TUICancelamentoMovimentoAEE> m_ui;
    std::unique_ptr<TRegrasCancelamentoAEE> m_regras;
};

class TUICancelamentoMovimentoComp : public TUIBaseCancelamento {
    Q_OBJECT
public:
    TUICancelamentoMovimentoComp(TAluno& aluno, QWidget* pai = nullptr);
    ~TUICancelamentoMovimentoComp() override;

protected:
    void Mostrar() override;
    bool Verificar() override;
    EnDecisaoCancelamento Decidir() override;

private:
    void CboEscolaSelect();
    void CboTurmaSelect();

    std::unique_ptr<Ui::TUICancelamentoMovimentoComp> m_ui;
    int m_codigoEscola = 0;
    int m_codigoTurma = 0;
    std::unique_ptr<TRegrasCancelamentoComp> m_regras;
};
