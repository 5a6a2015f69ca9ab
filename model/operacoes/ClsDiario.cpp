/*
 * Keeps a diary's three lists non-null from construction through every replacement, so
 * DisciplinaPrincipal can call into the discipline list unchecked.
 */
#include "ClsDiario.h"

TDiario::TDiario()
    : m_disciplinas(std::make_unique<TListaDisciplina>())
    , m_alunos(std::make_unique<TListaAlunosDiario>())
    , m_periodos(std::make_unique<TListaPeriodosLetivos>())
{
}

TDiario::~TDiario() = default;

// The old list is freed on assignment; pointers taken from Disciplinas() before the call must not
// be used afterwards.
void TDiario::SetDisciplinas(std::unique_ptr<TListaDisciplina> disciplinas)
{
    m_disciplinas = disciplinas ? std::move(disciplinas) : std::make_unique<TListaDisciplina>();
}

void TDiario::SetAlunos(std::unique_ptr<TListaAlunosDiario> alunos)
{
    m_alunos = alunos ? std::move(alunos) : std::make_unique<TListaAlunosDiario>();
}

void TDiario::SetPeriodos(std::unique_ptr<TListaPeriodosLetivos> periodos)
{
    m_periodos = periodos ? std::move(periodos) : std::make_unique<TListaPeriodosLetivos>();
}
