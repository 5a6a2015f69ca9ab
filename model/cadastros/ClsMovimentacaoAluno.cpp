/*
 * Copies one student movement into another through the setters; a field added to the class must be
 * added here too.
 */
#include "ClsMovimentacaoAluno.h"

void TMovimentacaoAluno::Atribuir(const TMovimentacaoAluno* outro)
{
    if (!outro)
        return;
    SetDescricao(outro->Descricao());
    SetCodigoAluno(outro->CodigoAluno());
    // The key is copied as well, so the copy stands for the same stored row.
    SetCodigoMovimentacao(outro->CodigoMovimentacao());
    SetCodigoEscola(outro->CodigoEscola());
    SetCodigoTurmaRegular(outro->CodigoTurmaRegular());
    SetCodigoTurmaComplementar(outro->CodigoTurmaComplementar());
    SetCodigoTurmaAEE(outro->CodigoTurmaAEE());
    SetNomeTurmaRegular(outro->NomeTurmaRegular());
    SetMovimento(outro->Movimento());
    SetData(outro->Data());
}
