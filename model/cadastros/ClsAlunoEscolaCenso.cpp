/*
 * Gives each census entry its own list of complementary enrolments.
 */
#include "ClsAlunoEscolaCenso.h"

TAlunoEscolaCenso::TAlunoEscolaCenso() : m_alunosTurmasComp(std::make_unique<TListaAlunosTurmasComp>()) {}

TAlunoEscolaCenso::~TAlunoEscolaCenso() = default;
