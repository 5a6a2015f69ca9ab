#pragma once
// TListaCodigos: a list of positive integer codes, each held in a TCodigo.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"

class TCodigo : public TEntidade {
    VELKOR_CAMPO(int, Codigo)
public:
    explicit TCodigo(int codigo = 0) : m_Codigo(codigo) {}
};

class TListaCodigos {
public:
    // A code of 0 or less is ignored.
    void Adiciona(int codigo);
    int Quantidade() const { return m_codigos.Quantidade(); }
    TCodigo* Item(int indice) const { return m_codigos.Item(indice); }
    // Removes and frees the entry; the index it had, or -1.
    int Remover(TCodigo* codigo) { return m_codigos.Remover(codigo); }
    bool Contem(int codigo) const;

private:
    TListaBase<TCodigo> m_codigos;
};
