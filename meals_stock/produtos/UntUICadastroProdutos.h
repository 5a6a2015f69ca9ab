#pragma once
// "Produtos": the product dialog. It edits the product's name, unit, group
// and brand and its per-capita links, shows where the product is in stock
// (the school, its batches and balance there), and saves through
// TLGProdutos::PersistirProduto. A failed save shows the error and closes
// cancelled, so the unit of work of the dialog is rolled back.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroProdutos;
}
class TEscola;
class TLGProdutos;
class TProduto;
class TProgramaPercapita;

class TUICadastroProdutos : public QDialog {
    Q_OBJECT
public:
    TUICadastroProdutos(TLGProdutos& logica, TProduto& produto, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroProdutos() override;

    // The school whose stock is shown (null: none).
    const TEscola* Escola() const { return m_escola.get(); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Mostrar();
    void MostrarEscola(std::unique_ptr<TEscola> escola);
    void MostrarProgramas();
    TProgramaPercapita* ProgramaSelecionado() const;
    bool Validar();

    void BtnLocalizarEscolaClick();
    void BtnIncluirPercapitaClick();
    void BtnEditarPercapitaClick();
    void BtnExcluirPercapitaClick();
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroProdutos> m_ui;
    TLGProdutos& m_logica;
    TProduto& m_produto;
    EnAcao::Valores m_acao;
    std::unique_ptr<TEscola> m_escola;
};
