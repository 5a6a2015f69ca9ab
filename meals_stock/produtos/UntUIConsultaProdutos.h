#pragma once
// " Produtos": the products query window, the shared query window with the
// module's own actions (include, change, view and delete a product).
#include "NxqUIConsulta.h"

class TLGProdutos;

class TUIConsultaProdutos : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaProdutos(TLGProdutos& logica, QWidget* pai = nullptr);

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    TLGProdutos& m_logica;
};
