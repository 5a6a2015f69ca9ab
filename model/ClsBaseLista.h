#pragma once
// TListaBase: the one list of entities of the domain model.
//
// A list either owns its items (the default: removing, clearing or freeing
// the list frees them) or only refers to items owned elsewhere. Ownership is
// explicit at every entry point:
//  - an owning list takes items as std::unique_ptr (Adiciona(std::move(p)));
//  - a list that does not own takes plain pointers (Adiciona(p));
//  the wrong one raises EErroLista instead of leaking or freeing twice.
// Lookups walk the items from the first and give null when nothing matches;
// filters give a new list of the same class that does not own its items (the
// caller frees the list, the items stay with their owner). Item() of an index
// outside the list raises EErroLista.
// This is the only place that deletes entities by hand.
#include "UntExcecoes.h"

#include <algorithm>
#include <memory>
#include <vector>

VELKOR_EXCECAO(EErroLista)

template <class T>
class TListaBase {
public:
    using Iterador = typename std::vector<T*>::const_iterator;

    explicit TListaBase(bool possuiItens = true) : m_possuiItens(possuiItens) {}
    virtual ~TListaBase() { Limpar(); }
    TListaBase(const TListaBase&) = delete;
    TListaBase& operator=(const TListaBase&) = delete;

    bool PossuiItens() const { return m_possuiItens; }
    // Only an empty list changes ownership: flipping it under living items
    // would leak them or free another owner's.
    void SetPossuiItens(bool possui)
    {
        if (possui != m_possuiItens && !m_itens.empty())
            throw EErroLista(QStringLiteral("A posse dos itens só muda em uma lista vazia."));
        m_possuiItens = possui;
    }

    int Quantidade() const { return int(m_itens.size()); }
    bool Vazia() const { return m_itens.empty(); }

    T* Item(int indice) const
    {
        VerificarIndice(indice);
        return m_itens[size_t(indice)];
    }
    T* Primeiro() const { return m_itens.empty() ? nullptr : m_itens.front(); }
    T* Ultimo() const { return m_itens.empty() ? nullptr : m_itens.back(); }

    // Appends an item the list takes over; null is ignored. Gives the item.
    template <class U>
    U* Adiciona(std::unique_ptr<U> item)
    {
        if (!item)
            return nullptr;
        if (!m_possuiItens)
            throw EErroLista(QStringLiteral("Lista sem posse dos itens recebeu um item a possuir."));
        U* bruto = item.get();
        m_itens.push_back(item.release());
        return bruto;
    }
    // Appends a reference to an item owned elsewhere; null is ignored.
    T* Adiciona(T* item)
    {
        if (!item)
            return nullptr;
        if (m_possuiItens)
            throw EErroLista(QStringLiteral("Lista com posse dos itens recebeu um item sem dono."));
        m_itens.push_back(item);
        return item;
    }

    // Puts another reference at the index of a list that does not own its items.
    void SubstituirReferencia(int indice, T* item)
    {
        VerificarIndice(indice);
        if (m_possuiItens || !item)
            throw EErroLista(QStringLiteral("Só uma lista sem posse dos itens troca referências."));
        m_itens[size_t(indice)] = item;
    }

    // Removes the item (freeing it when owned); the index it had, or -1.
    int Remover(T* item)
    {
        const int indice = IndiceDe(item);
        if (indice >= 0)
            Excluir(indice);
        return indice;
    }
    // Removes the item at the index (freeing it when owned).
    void Excluir(int indice)
    {
        VerificarIndice(indice);
        T* item = m_itens[size_t(indice)];
        m_itens.erase(m_itens.begin() + indice);
        if (m_possuiItens)
            delete item;
    }
    // Takes the item at the index out of an owning list, handing it over.
    std::unique_ptr<T> Extrair(int indice)
    {
        VerificarIndice(indice);
        if (!m_possuiItens)
            throw EErroLista(QStringLiteral("Lista sem posse dos itens não entrega itens."));
        std::unique_ptr<T> item(m_itens[size_t(indice)]);
        m_itens.erase(m_itens.begin() + indice);
        return item;
    }
    void Limpar()
    {
        std::vector<T*> itens;
        itens.swap(m_itens);
        if (m_possuiItens)
            for (T* item : itens)
                delete item;
    }

    // Exchanges the items of two lists of the same ownership: a list filled
    // and checked aside is swapped in whole.
    void TrocarItens(TListaBase& outra)
    {
        if (outra.m_possuiItens != m_possuiItens)
            throw EErroLista(QStringLiteral("Só listas de mesma posse trocam itens."));
        m_itens.swap(outra.m_itens);
    }

    // Replaces the items by those of the source: copies made by `copiar`
    // (const T* -> std::unique_ptr<T>) when this list owns its items, the
    // source's own items otherwise; a null source empties the list. Every
    // copy is made before an old item is freed, so the source may be this
    // list, a filter of it or anything else that refers to its items; a copy
    // that raises leaves the list as it was.
    template <class Copiar>
    void CopiarDe(const TListaBase* origem, Copiar copiar)
    {
        TListaBase nova(m_possuiItens);
        if (origem) {
            nova.m_itens.reserve(origem->m_itens.size());
            for (T* item : origem->m_itens) {
                if (m_possuiItens)
                    nova.Adiciona(copiar(static_cast<const T*>(item)));
                else
                    nova.Adiciona(item);
            }
        }
        TrocarItens(nova);
    }  // the old items leave with `nova`
    // The same with the entity's own copy (T::Atribuir).
    void CopiarDe(const TListaBase* origem)
    {
        CopiarDe(origem, [](const T* item) {
            auto copia = std::make_unique<T>();
            copia->Atribuir(item);
            return copia;
        });
    }

    // By identity; -1 for null or an item not in the list.
    int IndiceDe(const T* item) const
    {
        if (!item)
            return -1;
        const auto it = std::find(m_itens.begin(), m_itens.end(), item);
        return it == m_itens.end() ? -1 : int(it - m_itens.begin());
    }
    bool Contem(const T* item) const { return IndiceDe(item) >= 0; }

    void Trocar(int i, int j)
    {
        VerificarIndice(i);
        VerificarIndice(j);
        std::swap(m_itens[size_t(i)], m_itens[size_t(j)]);
    }
    // Stable: items that compare equal keep their order.
    template <class Menor>
    void Ordenar(Menor menor)
    {
        std::stable_sort(m_itens.begin(), m_itens.end(), menor);
    }

    template <class Condicao>
    T* Primeiro(Condicao condicao) const
    {
        for (T* item : m_itens)
            if (condicao(item))
                return item;
        return nullptr;
    }
    template <class Condicao>
    T* Ultimo(Condicao condicao) const
    {
        for (auto it = m_itens.rbegin(); it != m_itens.rend(); ++it)
            if (condicao(*it))
                return *it;
        return nullptr;
    }
    template <class Condicao>
    int Contar(Condicao condicao) const
    {
        return int(std::count_if(m_itens.begin(), m_itens.end(), condicao));
    }
    template <class Condicao>
    bool Existe(Condicao condicao) const
    {
        return Primeiro(condicao) != nullptr;
    }

    Iterador begin() const { return m_itens.begin(); }
    Iterador end() const { return m_itens.end(); }

protected:
    // A new list of class L (constructed with L(false)) referring to the
    // matching items, in order.
    template <class L, class Condicao>
    std::unique_ptr<L> Filtrar(Condicao condicao) const
    {
        auto nova = std::make_unique<L>(false);
        for (T* item : m_itens)
            if (condicao(item))
                nova->TListaBase<T>::Adiciona(item);
        return nova;
    }

private:
    void VerificarIndice(int indice) const
    {
        if (indice < 0 || indice >= Quantidade())
            throw EErroLista(QStringLiteral("Índice %1 fora da lista de %2 itens.")
                                 .arg(indice)
                                 .arg(Quantidade()));
    }

    std::vector<T*> m_itens;
    bool m_possuiItens;
};
