/*
 * Builds a staff member with all its owned lists, lets the two class-related lists be replaced,
 * and derives the web access data. Both setters put an empty list in place of null, so the
 * accessors always have a list to return.
 */
#include "ClsServidor.h"

#include "ClsCredenciais.h"
#include "UntLGControlUtils.h"

TServidor::TServidor()
    : m_cartorio(std::make_unique<TCartorio>()),
      m_vinculosEscolas(std::make_unique<TListaVinculosServidorEscola>()),
      m_deficiencias(std::make_unique<TListaItens>()),
      m_posGraduacoes(std::make_unique<TListaItens>()),
      m_outrosCursos(std::make_unique<TListaItens>()),
      m_cursosSuperiores(std::make_unique<TListaCursosSuperiores>()),
      m_vinculosTurmas(std::make_unique<TListaVinculosProfessorTurma>()),
      m_aulasTurmas(std::make_unique<TListaAulasDisciplinaProfessorTurma>())
{
}

TServidor::~TServidor() = default;

void TServidor::SetVinculosTurmas(std::unique_ptr<TListaVinculosProfessorTurma> lista)
{
    // The assignment frees the previous list, so pointers taken earlier from VinculosTurmas()
    // become invalid.
    m_vinculosTurmas = lista ? std::move(lista) : std::make_unique<TListaVinculosProfessorTurma>();
}

void TServidor::SetAulasTurmas(std::unique_ptr<TListaAulasDisciplinaProfessorTurma> lista)
{
    m_aulasTurmas = lista ? std::move(lista) : std::make_unique<TListaAulasDisciplinaProfessorTurma>();
}

QString TServidor::NomeFormatado() const { return ControlUtils::NomeProprio(Nome()); }

// Needs the final code: 42 gives "000042", while an unsaved member with code 0 would get "000000".
void TServidor::GerarLogin() { SetLogin(MorUtils::IntParaStrZeros(Codigo(), 6)); }

// Each call replaces the stored hash, so the earlier password stops matching.
void TServidor::GerarSenha() { SetSenha(Credenciais::HashSalgado(Credenciais::GerarSenhaAleatoria())); }
