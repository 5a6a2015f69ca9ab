#pragma once
// "Atividades das turmas complementares": one activity of a complementary
// class, chosen as area, sub-area and activity from the census vocabulary.
// The dialog edits a copy: the activity takes it only on a confirmed save,
// so Cancel leaves it as it was, also after a refused save.
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroAtividadesTurmasComplementares;
}
class TAtividadeTurmaComplementar;
class TLGTurmas;

class TUICadastroAtividadesTurmasComplementares : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroAtividadesTurmasComplementares(TLGTurmas& logica, TAtividadeTurmaComplementar& atividade,
                                              EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroAtividadesTurmasComplementares() override;

protected:
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    void ErroAoSalvar(const std::exception& erro) override;
    void showEvent(QShowEvent* evento) override;

private:
    void CarregarAreas();
    void CarregarSubAreas(const QString& area);
    void CarregarAtividades(int codigoArea, const QString& subArea);

    std::unique_ptr<Ui::TUICadastroAtividadesTurmasComplementares> m_ui;
    TLGTurmas& m_logica;
    TAtividadeTurmaComplementar& m_atividade;
    std::unique_ptr<TAtividadeTurmaComplementar> m_copia;
    int m_codigoArea = 0;
    int m_codigoSubArea = 0;
};
