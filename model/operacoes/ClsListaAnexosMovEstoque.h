#pragma once
// TListaAnexosMovEstoque: the attachments of a stock movement. A movement and
// the movements copied from it hold the same attachment objects; each lives
// as long as the last movement that holds it.
#include "ClsAnexoMovEstoque.h"

#include <memory>
#include <vector>

class TListaAnexosMovEstoque {
public:
    TListaAnexosMovEstoque() = default;
    TListaAnexosMovEstoque(const TListaAnexosMovEstoque&) = delete;
    TListaAnexosMovEstoque& operator=(const TListaAnexosMovEstoque&) = delete;

    // Appends the attachment (null ignored) and gives it.
    TAnexoMovEstoque* Adicionar(std::shared_ptr<TAnexoMovEstoque> anexo);
    int Count() const { return int(m_anexos.size()); }
    // Raises EErroLista for an index outside the list.
    TAnexoMovEstoque* GetItem(int indice) const;
    // The attachment still to be stored that was chosen from exactly that
    // path and is not removed; null when none.
    TAnexoMovEstoque* PorCaminho(const QString& caminho) const;
    void Limpar() { m_anexos.clear(); }
    // Empties the list, then holds the same attachment objects as the other.
    void Compartilhar(const TListaAnexosMovEstoque* outra);

private:
    std::vector<std::shared_ptr<TAnexoMovEstoque>> m_anexos;
};
