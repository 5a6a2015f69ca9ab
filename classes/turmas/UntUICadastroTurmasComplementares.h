#pragma once
// "Turmas de atividades complementares": the dialog in which a complementary
// -activity class is included, changed or viewed, inside the class logic's
// unit of work "TURMAS". Its checks are the class logic's, each arriving as
// its own exception with the page and control it shows; the activities are
// kept in the class and saved with it.
#include "UntUICadastroTurmasDe.h"

class TUICadastroTurmasComplementares : public TUICadastroTurmasDe<TTurmaComplementar> {
    Q_OBJECT
public:
    TUICadastroTurmasComplementares(TLGTurmas& logica, TTurmaComplementar& turma, EnAcao::Valores acao,
                                    QWidget* pai = nullptr);

    static constexpr int kMaximoAtividades = 6;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    void ErroAoSalvar(const std::exception& erro) override;

private:
    bool ValidarNaLogica();
    void ListarAtividades();
    TAtividadeTurmaComplementar* AtividadeSelecionada() const;
    void BtnIncluirAtividadeComplementarClick();
    void BtnAlterarAtividadeComplementarClick();
    void BtnVisualizarAtividadeComplementarClick();
    void BtnExcluirAtividadeComplementarClick();
};
