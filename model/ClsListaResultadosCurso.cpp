/*
 * Looks up course results by kind or by description, with the first match in list order deciding.
 */
#include "ClsListaResultadosCurso.h"

QString TListaResultadosCurso::DescricaoResultado(EnResultado::Valores resultado) const
{
    const TResultadoCurso* item =
        Primeiro([resultado](const TResultadoCurso* r) { return r->Resultado() == resultado; });
    return item ? item->DescricaoResultado() : QString();
}

TResultadoCurso* TListaResultadosCurso::PorDescricao(const QString& texto) const
{
    return Primeiro([&texto](const TResultadoCurso* r) { return r->DescricaoResultado() == texto; });
}

// If code 1 holds "Aprovado", asking for code 1 gives false and for code 2 gives true, so a result
// may keep its own description.
bool TListaResultadosCurso::DescricaoEmUso(int codigoResultado, const QString& texto) const
{
    const TResultadoCurso* item = PorDescricao(texto);
    return item && item->CodigoResultado() != codigoResultado;
}
