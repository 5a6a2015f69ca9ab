#pragma once
// TSaldoEstoque: the stock balance of a product at a school (a row of
// TABSALDOSESTOQUE), or the per-product sum over a movement's items.
//  - SaldoInformado: the current balance shown; equal to Saldo when a
//    balance is loaded; the exit editing sets it to the sum of the current
//    balances of the movement's items of the product;
//  - Saldo: the current balance, the value saved;
//  - SaldoAnterior / Consumo: before the movement / consumed by it;
//  - Acoes: [Exclusao] keeps the balance from being saved.
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TSaldoEstoque : public TEntidade {
    VELKOR_CAMPO(int, CodigoProduto)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(QString, NomeProduto)
    VELKOR_CAMPO(QString, UnidadeMedida)
    VELKOR_CAMPO(double, SaldoInformado)
    VELKOR_CAMPO(double, Saldo)
    VELKOR_CAMPO(double, SaldoAnterior)
    VELKOR_CAMPO(double, Consumo)
    VELKOR_CAMPO(QString, Marca)
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TSaldoEstoque* outro);
};
