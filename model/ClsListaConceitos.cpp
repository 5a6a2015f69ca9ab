/*
 * Creates, finds and filters the concepts of a list. The text searches compare exactly and give
 * the first match, and the two duplicate checks are built on them. The filtered lists refer to the
 * same concept objects, so they must not outlive the list that owns them.
 */
#include "ClsListaConceitos.h"

TConceito* TListaConceitos::NovoConceito()
{
    return Adiciona(std::make_unique<TConceito>());
}

TConceito* TListaConceitos::PorCodigo(int codigo) const
{
    return Primeiro([codigo](const TConceito* c) { return c->CodigoConceito() == codigo; });
}

TConceito* TListaConceitos::PorConceito(const QString& conceito) const
{
    return Primeiro([&conceito](const TConceito* c) { return c->Conceito() == conceito; });
}

TConceito* TListaConceitos::PorDescricao(const QString& descricao) const
{
    return Primeiro([&descricao](const TConceito* c) { return c->Descricao() == descricao; });
}

QStringList TListaConceitos::ConceitosMarcados() const
{
    QStringList conceitos;
    for (const TConceito* c : *this)
        if (c->Marcado())
            conceitos << c->Conceito();
    return conceitos;
}

std::unique_ptr<TListaConceitos> TListaConceitos::FiltraMarcados() const
{
    return Filtrar<TListaConceitos>([](const TConceito* c) { return c->Marcado(); });
}

std::unique_ptr<TListaConceitos> TListaConceitos::Referencias() const
{
    // The condition accepts every concept, so the result has the same entries in the same order,
    // without owning them.
    return Filtrar<TListaConceitos>([](const TConceito*) { return true; });
}

bool TListaConceitos::ExisteOutroConceito(int codigo, const QString& conceito) const
{
    const TConceito* achado = PorConceito(conceito);
    // The key keeps a concept from clashing with itself: if "A" is stored under code 5, asking
    // with 5 gives false and asking with 0 gives true.
    return achado && achado->CodigoConceito() != codigo;
}

bool TListaConceitos::ExisteOutraDescricao(int codigo, const QString& descricao) const
{
    const TConceito* achado = PorDescricao(descricao);
    return achado && achado->CodigoConceito() != codigo;
}
