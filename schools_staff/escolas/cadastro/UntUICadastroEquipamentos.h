#pragma once
// "Equipamentos": the quantity of one equipment item of the school. It
// changes the item in memory only; the school's save writes it.
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroEquipamentos;
}
class TItemVinculoEscola;

class TUICadastroEquipamentos : public TUICadastro {
    Q_OBJECT
public:
    // The action is 2 (alteration) or 4 (viewing).
    TUICadastroEquipamentos(TItemVinculoEscola& equipamento, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroEquipamentos() override;

protected:
    void EntidadeParaControles() override;
    // The typed quantity (0 for a blank box) into the item; selected when
    // above 0; a quantity above 0 that changed marks the item to be saved.
    void ControlesParaEntidade() override;

private:
    std::unique_ptr<Ui::TUICadastroEquipamentos> m_ui;
    TItemVinculoEscola& m_equipamento;
};
