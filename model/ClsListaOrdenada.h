#pragma once
// TListaOrdenada: an owning list whose items carry their position (Ordem,
// 1..n) and a removed mark (Excluido). A removed item stays in the list,
// keeps its old order and is skipped by renumbering and moving, until the
// owner's save deletes it. Used by a discipline's items and teaching plan.
#include "ClsBaseLista.h"

template <class T>
class TListaOrdenada : public TListaBase<T> {
public:
    explicit TListaOrdenada(bool possuiItens = true) : TListaBase<T>(possuiItens) {}

    // Appends the item and renumbers; gives the item.
    T* Adicionar(std::unique_ptr<T> item)
    {
        T* adicionado = TListaBase<T>::Adiciona(std::move(item));
        Renumerar();
        return adicionado;
    }
    // Marks the item removed and renumbers; the item stays in the list.
    void Remover(T* item)
    {
        if (!item || !this->Contem(item))
            return;
        item->SetExcluido(true);
        Renumerar();
    }
    // The items not removed get 1, 2, 3... in list order.
    void Renumerar()
    {
        int ordem = 0;
        for (T* item : *this)
            if (!item->Excluido())
                item->SetOrdem(++ordem);
    }
    // The nearest earlier (later) index whose item is not removed; the
    // given index when there is none.
    int IndiceAnterior(int indice) const
    {
        for (int i = indice - 1; i >= 0; --i)
            if (!this->Item(i)->Excluido())
                return i;
        return indice;
    }
    int IndicePosterior(int indice) const
    {
        for (int i = indice + 1; i < this->Quantidade(); ++i)
            if (!this->Item(i)->Excluido())
                return i;
        return indice;
    }
    // Exchanges the item with its nearest neighbour not removed, up for a
    // direction of 0 or less, down otherwise; true when it moved.
    bool Mover(T* item, int direcao)
    {
        const int i = this->IndiceDe(item);
        if (i < 0)
            return false;
        const int j = direcao <= 0 ? IndiceAnterior(i) : IndicePosterior(i);
        if (j == i)
            return false;
        this->Trocar(i, j);
        Renumerar();
        return true;
    }
};
