#pragma once
// "Produtos": the product dialog. It edits the product's name, unit, group
// and brand and its per-capita links, shows where the product is in stock
// (the school, its batches and balance there), and saves through
// TLGProdutos::PersistirProduto. A failed save shows the error and closes
// cancelled, so the unit of work of the dialog is rolled back.
#include "ClsProduto.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroProdutos;
}
class TEscola;
class TLGProdutos;
class TProgramaPercapita;

class TUICadastroProdutos : public TUICadastroEntidade<TProduto> {
    Q_OBJECT
public:
    TUICadastroProdutos(TLGProdutos& logica, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroProdutos() override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    QString UltimoErro() const override;

private:
    void MostrarEscola(std::unique_ptr<TEscola> escola);
    void MostrarProgramas();
    TProgramaPercapita* ProgramaSelecionado();

    void BtnIncluirPercapitaClick();
    void BtnEditarPercapitaClick();
    void BtnExcluirPercapitaClick();

    std::unique_ptr<Ui::TUICadastroProdutos> m_ui;
    TLGProdutos& m_logica;
    std::unique_ptr<TEscola> m_escola;
};
