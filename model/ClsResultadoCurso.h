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
};
