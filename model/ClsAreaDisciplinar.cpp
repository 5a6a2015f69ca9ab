/*
 * Copies one disciplinary area onto another by assigning the members directly; the name needs no
 * second trim because the source's setter already stored it trimmed, and copying an object onto
 * itself changes nothing.
 */
#include "ClsAreaDisciplinar.h"

void TAreaDisciplinar::Atribuir(const TAreaDisciplinar* outra)
{
    if (!outra)
        return;
    m_CodigoAreaDisciplinar = outra->m_CodigoAreaDisciplinar;
    m_CodigoCurso = outra->m_CodigoCurso;
    m_CodigoAreaConhecimento = outra->m_CodigoAreaConhecimento;
    m_CodigoItemAreaConhecimento = outra->m_CodigoItemAreaConhecimento;
    m_NomeAreaDisciplinar = outra->m_NomeAreaDisciplinar;
    m_NomeItemAreaConhecimento = outra->m_NomeItemAreaConhecimento;
    m_NomeAreaConhecimento = outra->m_NomeAreaConhecimento;
    m_ExisteNoBanco = outra->m_ExisteNoBanco;
    m_ItemMarcado = outra->m_ItemMarcado;
}
