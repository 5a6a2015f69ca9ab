#pragma once
// TResultadoCurso: a final result as worded for a course (TABRESULTADO):
// DescricaoResultado is what documents print (by default the EnResultado
// text) and TextoDocumento a complement for declarations.
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"
#include "EnumResultado.h"

#include <QString>

class TResultadoCurso : public TEntidade {
    VELKOR_CAMPO(int, CodigoResultado)
    VELKOR_CAMPO(QString, Tipo)  // column TIPO
    VELKOR_CAMPO(EnResultado::Valores, Resultado)
    VELKOR_CAMPO(QString, DescricaoResultado)  // at most 20 characters
    VELKOR_CAMPO(QString, TextoDocumento)      // at most 40 characters
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TResultadoCurso* outro)
    {
        if (!outro || outro == this)
            return;
        m_CodigoResultado = outro->m_CodigoResultado;
        m_Tipo = outro->m_Tipo;
        m_Resultado = outro->m_Resultado;
        m_DescricaoResultado = outro->m_DescricaoResultado;
        m_TextoDocumento = outro->m_TextoDocumento;
        m_Acoes = outro->m_Acoes;
    }
};
