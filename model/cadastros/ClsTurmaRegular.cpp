/*
 * Sets up the lists a regular class holds and keeps each replaceable one non-null when its setter
 * receives null. Ownership differs by list: the two census lists start as non-owning, the others
 * with their default kind.
 */
#include "ClsTurmaRegular.h"

#include "ClsListaAlunos.h"
#include "UntLGControlUtils.h"

TTurmaRegular::TTurmaRegular()
    : m_LocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoInformado),
      m_disciplinas(std::make_unique<TListaDisciplina>()),
      m_periodosLetivos(std::make_unique<TListaPeriodosLetivos>()),
      m_alunosCenso(std::make_unique<TListaAlunos>(false)),
      m_professoresCenso(std::make_unique<TListaVinculosProfessorTurma>(false)),
      m_professores(std::make_unique<TListaVinculosProfessorTurma>()),
      m_disciplinasProfessores(std::make_unique<TListaDisciplinasProfessores>()),
      m_aulasDadas(std::make_unique<TListaAulasDadas>()),
      m_turmasMultiDependentes(std::make_unique<TListaTurmasMultiDependente>())
{
}

// Defined here, where ClsListaAlunos.h is included: the header only forward-declares TListaAlunos,
// and unique_ptr needs the complete type to delete it.
TTurmaRegular::~TTurmaRegular() = default;

void TTurmaRegular::SetDisciplinas(std::unique_ptr<TListaDisciplina> lista)
{
    m_disciplinas = lista ? std::move(lista) : std::make_unique<TListaDisciplina>();
}

void TTurmaRegular::SetPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista)
{
    m_periodosLetivos = lista ? std::move(lista) : std::make_unique<TListaPeriodosLetivos>();
}

void TTurmaRegular::SetAlunosCenso(std::unique_ptr<TListaAlunos> lista)
{
    // The false matters: an owning fallback would free students that belong to whoever adds them
    // later.
    m_alunosCenso = lista ? std::move(lista) : std::make_unique<TListaAlunos>(false);
}

void TTurmaRegular::SetProfessoresCenso(std::unique_ptr<TListaVinculosProfessorTurma> lista)
{
    m_professoresCenso = lista ? std::move(lista) : std::make_unique<TListaVinculosProfessorTurma>(false);
}

QString TTurmaRegular::NomeComTurno() const
{
    // The proper-name casing runs over the joined text, so it reaches the shift as well as the
    // name.
    return ControlUtils::NomeProprio(Nome() + QStringLiteral(" - ") + EnTurno::ToStr(Turno()));
}
