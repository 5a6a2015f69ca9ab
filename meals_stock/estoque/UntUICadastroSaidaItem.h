#pragma once
// "Saída do item do produto": what left one batch in an exit. In the
// consumption mode the user types the quantity consumed and the balance left
// follows; in the balance mode the other way round. Saving moves the
// batch's balance by the change in consumption and updates the item.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroSaidaItem;
}
class TItemMovEstoque;

class TUICadastroSaidaItem : public QDialog {
    Q_OBJECT
public:
    TUICadastroSaidaItem(TItemMovEstoque& item, EnAcao::Valores acao, int modoSaida, QWidget* pai = nullptr);
    ~TUICadastroSaidaItem() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Recalcular();
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroSaidaItem> m_ui;
    TItemMovEstoque& m_item;
    EnAcao::Valores m_acao;
    int m_modoSaida;
};
