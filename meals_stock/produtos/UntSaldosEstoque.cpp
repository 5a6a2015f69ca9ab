/*
 * Runs the balance procedure for one product and school and packs the result into a new object
 * owned by the caller. It catches nothing, so each caller decides what a failure means.
 */
#include "UntSaldosEstoque.h"

#include "UntDataAccess.h"

namespace SaldosEstoque {

std::unique_ptr<TSaldoEstoque> Ler(TDataAccess& dados, int codigoProduto, int codigoEscola)
{
    auto procedimento = dados.NovoProcedimento(QStringLiteral("PROCRECUPERARSALDOSESTOQUE"));
    procedimento->SetParametro(QStringLiteral("INCODIGOPRODUTO"), codigoProduto);
    procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), codigoEscola);
    procedimento->Executar();
    auto saldo = std::make_unique<TSaldoEstoque>();
    saldo->SetCodigoProduto(codigoProduto);
    saldo->SetCodigoEscola(codigoEscola);
    const double valor = procedimento->Saida(QStringLiteral("OUTSALDO")).toDouble();
    saldo->SetSaldo(valor);
    // Both balances start equal.
    saldo->SetSaldoInformado(valor);
    return saldo;
}

}
