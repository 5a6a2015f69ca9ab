#pragma once
// The stored balance of a product at a school, read the one way both the
// product dialog and the stock logic read it (PROCRECUPERARSALDOSESTOQUE).
#include "ClsSaldoEstoque.h"

#include <memory>

class TDataAccess;

namespace SaldosEstoque {
// A new balance of the product and school with the stored value as balance
// to store and as balance shown (0 when there is no row). Errors raise.
std::unique_ptr<TSaldoEstoque> Ler(TDataAccess& dados, int codigoProduto, int codigoEscola);
}
