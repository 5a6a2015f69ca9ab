#pragma once
// The permissions of a profile, in the order they were loaded or added. The
// order matters: module access is decided by the first entry of its key.
#include "ClsAcaoPerfil.h"
#include "ClsBaseLista.h"

class TAcoesPerfil : public TListaBase<TAcaoPerfil> {
public:
    explicit TAcoesPerfil(bool possuiItens = true) : TListaBase<TAcaoPerfil>(possuiItens) {}

    // The entry at the index, or null outside the list.
    TAcaoPerfil* GetItem(int indice) const;
    // The first entry with exactly this key and action (letter case
    // included); when there is none, a new denied entry is appended. Filling a
    // list only through here keeps each pair once.
    TAcaoPerfil* ObterAcao(const QString& idAcao, const QString& descricao);
    // The first entry with exactly this pair, or null.
    TAcaoPerfil* Localizar(const QString& idAcao, const QString& descricao) const;
    // Replaces the entries with copies of the other list's.
    void Atribuir(const TAcoesPerfil* outra);
};
