/*
 * Finds a student's result by code, passing over results with no student set.
 */
#include "ClsListaNotasDiario.h"

TNotaDiario* TListaNotasDiario::PorAluno(const TListaNotasDiario* lista, qint64 codigoAluno)
{
    if (!lista)
        return nullptr;
    return lista->Primeiro([&](const TNotaDiario* n) { return n->Aluno() && n->Aluno()->Id() == codigoAluno; });
}
