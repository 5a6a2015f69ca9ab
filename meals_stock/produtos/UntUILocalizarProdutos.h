#pragma once
// "Localizar": the product search. The user types part of a product's name,
// group or brand and picks one product; the dialog can also open the product
// dialog to include, change or view one.
#include "ClsProduto.h"
#include "NxqUILocalizarRegistro.h"

#include <memory>

namespace Ui {
class TUILocalizarProdutos;
}
class TLGProdutos;

class TUILocalizarProdutos : public TUILocalizarRegistro {
    Q_OBJECT
public:
    TUILocalizarProdutos(TLGProdutos& logica, const QString& titulo, QWidget* pai = nullptr);
    ~TUILocalizarProdutos() override;

    // The product chosen with OK, loaded; the caller takes it.
    std::unique_ptr<TProduto> TomarProduto() { return std::move(m_produto); }

protected:
    void Filtrar(const QString& texto) override;
    bool Escolher() override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    bool TemPermissao(const QString& acao) const override;
    QString OperacaoLocalizar() const override { return QStringLiteral("localizar o produto"); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar o produto"); }

private:
    std::unique_ptr<Ui::TUILocalizarProdutos> m_ui;
    TLGProdutos& m_logica;
    std::unique_ptr<TProduto> m_produto;
};
