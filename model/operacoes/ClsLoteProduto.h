#pragma once
// TLoteProduto: a batch of a product at a school (a row of
// TABLOTESPRODUTOS). NumeroDocumento and Data belong to the entry that
// brought the batch and are filled only when the batches of a product are
// listed.
#include "ClsBaseEntidade.h"

#include <QString>

class TLoteProduto : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOLOTEPRODUTO
    VELKOR_CAMPO(int, CodigoProduto)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(TData, Validade)  // no date is saved as null
    VELKOR_CAMPO(QString, Fornecedor)
    VELKOR_CAMPO(double, Saldo)
    VELKOR_CAMPO(QString, NumeroDocumento)
    VELKOR_CAMPO(TData, Data)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TLoteProduto* outro);
};
