/*
 * Builds the class with its lists already allocated, so VagasRestantes can read the enrolments
 * without a null check. The two setters keep that rule by putting a fresh list in place of a null
 * argument.
 */
#include "ClsTurmaAEE.h"

TTurmaAEE::TTurmaAEE()
    : m_LocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoInformado),
      m_alunos(std::make_unique<TListaAlunosTurmasAEE>()),
      m_disciplinas(std::make_unique<TListaDisciplina>()),
      m_disciplinasProfessores(std::make_unique<TListaDisciplinasProfessores>()),
      m_professores(std::make_unique<TListaVinculosProfessorTurma>()),
      m_periodosLetivos(std::make_unique<TListaPeriodosLetivos>()),
      m_aulasDadas(std::make_unique<TListaAulasDadas>())
{
}

TTurmaAEE::~TTurmaAEE() = default;

void TTurmaAEE::SetDisciplinas(std::unique_ptr<TListaDisciplina> lista)
{
    m_disciplinas = lista ? std::move(lista) : std::make_unique<TListaDisciplina>();
}

void TTurmaAEE::SetPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista)
{
    m_periodosLetivos = lista ? std::move(lista) : std::make_unique<TListaPeriodosLetivos>();
}

// No clamp is applied: 20 places with 22 enrolments give -2.
int TTurmaAEE::VagasRestantes() const { return Vagas() - m_alunos->Quantidade(); }
