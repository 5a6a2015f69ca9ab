/*
 * Copies field by field into the existing object, so pointers to the target stay valid.
 */
#include "ClsConceito.h"

void TConceito::Atribuir(const TConceito* outro)
{
    if (!outro)
        return;
    m_CodigoConceito = outro->m_CodigoConceito;
    m_CodigoCurso = outro->m_CodigoCurso;
    m_Conceito = outro->m_Conceito;
    m_Descricao = outro->m_Descricao;
    m_Marcado = outro->m_Marcado;
    m_Acao = outro->m_Acao;
}
