#pragma once
// "Cálculo de merenda" (module 39): a programme, a number of students and of
// weeks give, for every product of the programme, the total quantity needed.
// The window works on copies of the programme's links loaded for it; the
// ticked products are printed. Nothing is stored.
//
// Ticks reach the calculation only when a programme is chosen, a product is
// edited or the page is printed; the list is rebuilt from the last ticks so
// taken whenever the students or weeks change.
#include "ClsCalculoMerenda.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICalculoMerenda;
}

// A calculation run that shows its result; nothing is saved.
class TUICalculoMerenda : public QDialog {
    Q_OBJECT
public:
    explicit TUICalculoMerenda(QWidget* pai = nullptr);
    ~TUICalculoMerenda() override;

    // The window that is open; null when none.
    static TUICalculoMerenda* Aberta();

    const TCalculoMerenda& Calculo() const { return m_calculo; }
    // The current programme's links (null before a programme is chosen).
    const TListaProgramasPercapita* Links() const { return m_links.get(); }
    // Takes the inputs into the calculation: programme, students, weeks and
    // the links whose product rows are ticked.
    void ObterDados();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    void CboProgramaSelect();
    void NumerosAlterados();
    void MontarLista();
    void BtnAlterarProdutoClick();
    void BtnImprimirClick();
    bool PodeFechar();

    std::unique_ptr<Ui::TUICalculoMerenda> m_ui;
    TCalculoMerenda m_calculo;
    std::unique_ptr<TListaProgramasPercapita> m_links;
};
