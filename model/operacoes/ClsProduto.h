#pragma once
// TProduto: a food product (a row of TABPRODUTOS) with its per-capita lines,
// which it owns.
#include "ClsBaseEntidade.h"
#include "ClsListaProgramasPercapita.h"

#include <QString>
#include <memory>

class TProduto : public TEntidade {
    VELKOR_CAMPO(int, Codigo)
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, Grupo)
    VELKOR_CAMPO(QString, Marca)
    VELKOR_CAMPO(QString, UnidadeMedida)
public:
    TProduto();
    ~TProduto() override;

    TListaProgramasPercapita* Programas() const { return m_programas.get(); }

    // Copies the five fields and the per-capita lines: this product's list
    // receives copies of the source's lines and never shares the source's
    // list (each product frees its own). Nothing for null.
    void Atribuir(const TProduto* outro);

private:
    std::unique_ptr<TListaProgramasPercapita> m_programas;
};
