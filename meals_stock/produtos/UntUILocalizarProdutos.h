#pragma once
// "Localizar": the product search. The user types part of a product's name,
// group or brand and picks one product; the dialog can also open the product
// dialog to include, change or view one.
#include "ClsProduto.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizarProdutos;
}
class QIdentityProxyModel;
class TLGProdutos;

class TUILocalizarProdutos : public QDialog {
    Q_OBJECT
public:
    TUILocalizarProdutos(TLGProdutos& logica, const QString& titulo, QWidget* pai = nullptr);
    ~TUILocalizarProdutos() override;

    // The product chosen with OK, loaded; the caller takes it.
    std::unique_ptr<TProduto> TomarProduto() { return std::move(m_produto); }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EdtParametrosLocalizarChange();
    void BtnOkClick();
    void Cadastrar(int acao);
    void MoverLinha(int deslocamento);
    void IrParaLinha(int linha);
    int LinhaAtual() const;
    int CodigoLinha(int linha) const;
    int QuantidadeLinhas() const;

    std::unique_ptr<Ui::TUILocalizarProdutos> m_ui;
    TLGProdutos& m_logica;
    QIdentityProxyModel* m_modelo;
    std::unique_ptr<TProduto> m_produto;
};
