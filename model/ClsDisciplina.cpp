/*
 * Keeps a sub-discipline list and a teaching plan present in every discipline, so callers can use
 * both pointers without a null check.
 */
#include "ClsDisciplina.h"

#include "UntLGControlUtils.h"

TDisciplina::TDisciplina()
    : m_subDisciplinas(std::make_unique<TListaSubDisciplinas>()),
      m_planoEnsino(std::make_unique<TPlanoEnsino>())
{
}

TDisciplina::~TDisciplina() = default;

void TDisciplina::SetListaSubDisciplinas(std::unique_ptr<TListaSubDisciplinas> lista)
{
    // Assigning frees the former list, so pointers taken earlier from ListaSubDisciplinas() must
    // not be used afterwards.
    m_subDisciplinas = lista ? std::move(lista) : std::make_unique<TListaSubDisciplinas>();
}

void TDisciplina::SetPlanoEnsino(std::unique_ptr<TPlanoEnsino> plano)
{
    m_planoEnsino = plano ? std::move(plano) : std::make_unique<TPlanoEnsino>();
}

QString TDisciplina::NomeExibicao() const
{
    const QString nome = IsPrincipal() ? QStringLiteral("%1 (PRINCIPAL)").arg(Nome()) : Nome();
    return ControlUtils::NomeProprio(nome);
}
