/*
 * Fills one permission from given values or from another permission, through the setters; a null
 * source changes nothing.
 */
#include "ClsAcaoPerfil.h"

TAcaoPerfil::TAcaoPerfil(const QString& idAcao, const QString& descricao, bool permitido)
{
    SetIdAcao(idAcao);
    SetDescricao(descricao);
    SetPermitido(permitido);
}

void TAcaoPerfil::Atribuir(const TAcaoPerfil* outra)
{
    if (!outra)
        return;
    SetIdAcao(outra->IdAcao());
    SetDescricao(outra->Descricao());
    SetPermitido(outra->Permitido());
}
