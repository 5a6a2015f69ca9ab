/*
 * Creates both movement records with the enrolment, so neither getter returns null.
 */
#include "ClsAlunoTurma.h"

TAlunoTurma::TAlunoTurma()
    : m_origem(std::make_unique<TMovimentacaoAluno>()), m_destino(std::make_unique<TMovimentacaoAluno>())
{
}

TAlunoTurma::~TAlunoTurma() = default;
