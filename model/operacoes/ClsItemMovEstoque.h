#pragma once
// TItemMovEstoque: one product line of a stock movement (a row of
// TABITENSMOVESTOQUE).
//
// Lote is the batch the line moves and Saldo the product's balance at the
// school. The constructor creates an empty batch and an empty balance; an
// item and the items copied from it (Atribuir) share the same two objects,
// which live as long as the last item that refers to them. That sharing is
// what lets the exit dialogs edit a copy of a movement and see the batch
// balances change in the original.
#include "ClsBaseEntidade.h"
#include "ClsLoteProduto.h"
#include "ClsSaldoEstoque.h"
#include "EnumAcao.h"

#include <QString>
#include <memory>

class TItemMovEstoque : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOITEMMOVESTOQUE
    VELKOR_CAMPO(int, CodigoMovEstoque)
    VELKOR_CAMPO(int, CodigoProduto)
public:
    TItemMovEstoque();
    ~TItemMovEstoque() override;

    TLoteProduto* Lote() const { return m_lote.get(); }

private:
    VELKOR_CAMPO(QString, Marca)
    VELKOR_CAMPO(QString, UnidadeMedida)
    VELKOR_CAMPO(double, Quantidade)  // entered or taken out
    VELKOR_CAMPO(double, SaldoAtual)  // the batch's balance after the movement
    VELKOR_CAMPO(EnAcoes, Acoes)      // [Exclusao] deletes the item on save
    VELKOR_CAMPO(QString, NomeProduto)
    VELKOR_CAMPO(int, CodigoEscola)   // the movement's school
    VELKOR_CAMPO(double, SaldoAnterior)
    VELKOR_CAMPO(double, Consumo)
    // The mode of the item dialog that last edited the line.
    VELKOR_CAMPO(EnAcao::Valores, Acao)
public:
    TSaldoEstoque* Saldo() const { return m_saldo.get(); }

    // Copies Codigo, CodigoMovEstoque, CodigoProduto, CodigoEscola, Marca,
    // UnidadeMedida, Quantidade, SaldoAtual, SaldoAnterior and Consumo, and
    // takes over the source's batch and balance objects (shared, not
    // copied). Acoes, NomeProduto and Acao are left as they are. Nothing for
    // null.
    void Atribuir(const TItemMovEstoque* outro);

private:
    std::shared_ptr<TLoteProduto> m_lote;
    std::shared_ptr<TSaldoEstoque> m_saldo;
};
