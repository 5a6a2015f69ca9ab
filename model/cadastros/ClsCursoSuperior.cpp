/*
 * Holds a course's institution and searches a staff member's courses. The constructor and
 * SetInstituicaoSuperior both supply an empty institution where none is given, so
 * InstituicaoSuperior() is not null, but a pointer taken from it dies at the next set.
 */
#include "ClsCursoSuperior.h"

TCursoSuperior::TCursoSuperior() : m_instituicao(std::make_unique<TInstituicaoSuperior>()) {}

TCursoSuperior::~TCursoSuperior() = default;

void TCursoSuperior::SetInstituicaoSuperior(std::unique_ptr<TInstituicaoSuperior> instituicao)
{
    m_instituicao = instituicao ? std::move(instituicao) : std::make_unique<TInstituicaoSuperior>();
}

TCursoSuperior* TListaCursosSuperiores::PorOrdem(int ordem) const
{
    return Primeiro([ordem](const TCursoSuperior* c) { return c->OrdemCursoSuperior() == ordem; });
}

TCursoSuperior* TListaCursosSuperiores::PorCodigoCurso(const QString& codigo) const
{
    return Primeiro([&codigo](const TCursoSuperior* c) { return c->CodigoCursoSuperior() == codigo; });
}

// Takes the last entry, not the highest slot, so it relies on slot order: 1, 3 gives 3, but 3, 1
// would give 1.
int TListaCursosSuperiores::UltimaOrdem() const { return Vazia() ? 0 : Ultimo()->OrdemCursoSuperior(); }

QString TListaCursosSuperiores::NomeCursoRepetido() const
{
    for (int i = 0; i + 1 < Quantidade(); ++i)
        if (Item(i)->CodigoCursoSuperior() == Item(i + 1)->CodigoCursoSuperior())
            return Item(i)->NomeCurso();
    return QString();
}
