#pragma once
// "Cálculo de produtos": the days a week and meals a day of one product of a
// meal calculation, changed for that calculation only. Every change shows the
// product's new total for the calculation's students and weeks; OK hands the
// values to the link.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUIProdutosCalculoMerenda;
}
class TCalculoMerenda;
class TProgramaPercapita;

// Values of one calculation handed back to it; nothing is stored, so it is not a registration
// dialog.
class TUIProdutosCalculoMerenda : public QDialog {
    Q_OBJECT
public:
    TUIProdutosCalculoMerenda(TProgramaPercapita& link, const TCalculoMerenda& calculo, EnAcao::Valores acao,
                              QWidget* pai = nullptr);
    ~TUIProdutosCalculoMerenda() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Recalcular();
    void BtnOkClick();

    std::unique_ptr<Ui::TUIProdutosCalculoMerenda> m_ui;
    TProgramaPercapita& m_link;
    const TCalculoMerenda& m_calculo;
};
