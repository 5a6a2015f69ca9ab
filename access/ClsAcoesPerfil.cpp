/*
 * Finds, adds and copies the permissions of a profile. Lookups compare key and action together and
 * take the first match.
 */
#include "ClsAcoesPerfil.h"

TAcaoPerfil* TAcoesPerfil::GetItem(int indice) const
{
    if (indice < 0 || indice >= Quantidade())
        return nullptr;
    return Item(indice);
}

TAcaoPerfil* TAcoesPerfil::Localizar(const QString& idAcao, const QString& descricao) const
{
    return Primeiro([&](const TAcaoPerfil* acao) { return acao->IdAcao() == idAcao && acao->Descricao() == descricao; });
}

TAcaoPerfil* TAcoesPerfil::ObterAcao(const QString& idAcao, const QString& descricao)
{
    if (TAcaoPerfil* existente = Localizar(idAcao, descricao))
        return existente;
    // Appended at the end, so the entries already there keep their places.
    return Adiciona(std::make_unique<TAcaoPerfil>(idAcao, descricao, false));
}

void TAcoesPerfil::Atribuir(const TAcoesPerfil* outra)
{
    // Copying a list onto itself has to stop here, because Limpar would empty the source before it
    // is read.
    if (!outra || outra == this)
        return;
    Limpar();
    for (const TAcaoPerfil* acao : *outra) {
        auto copia = std::make_unique<TAcaoPerfil>();
        copia->Atribuir(acao);
        Adiciona(std::move(copia));
    }
}
