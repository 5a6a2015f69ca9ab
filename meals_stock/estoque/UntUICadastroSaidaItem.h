#pragma once
// "Saída do item do produto": what left one batch in an exit. In the
// consumption mode the user types the quantity consumed and the balance left
// follows; in the balance mode the other way round. Saving moves the
// batch's balance by the change in consumption and updates the item.
#include "ClsItemMovEstoque.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroSaidaItem;
}
class QLineEdit;

class TUICadastroSaidaItem : public TUICadastroEntidade<TItemMovEstoque> {
    Q_OBJECT
public:
    TUICadastroSaidaItem(EnAcao::Valores acao, int modoSaida, QWidget* pai = nullptr);
    ~TUICadastroSaidaItem() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;

private:
    void Recalcular();

    std::unique_ptr<Ui::TUICadastroSaidaItem> m_ui;
    bool m_porConsumo;
    QLineEdit* m_digitado;  // the field the user types; the other one follows
};
