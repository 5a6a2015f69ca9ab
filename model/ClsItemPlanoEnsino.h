#pragma once
// TItemPlanoEnsino: an item of a discipline's teaching plan
// (TABITENSPLANOENSINO). Excluido as in TSubDisciplina.
#include "ClsBaseEntidade.h"

#include <QString>

class TItemPlanoEnsino : public TEntidade {
    VELKOR_CAMPO(QString, Descricao)
    VELKOR_CAMPO(int, Codigo)  // CODIGOITEM, 0 until saved
    VELKOR_CAMPO(int, Ordem)   // 1..n
    VELKOR_CAMPO(QString, Grupo)
    VELKOR_CAMPO(bool, Excluido)
};
