#pragma once
// TSubDisciplina: an item of a discipline (TABSUBDISCIPLINA). Excluido marks
// an item removed in the dialog, deleted when the discipline is saved.
#include "ClsBaseEntidade.h"

#include <QString>

class TSubDisciplina : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until saved
    VELKOR_CAMPO(int, Ordem)   // 1..n
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, Grupo)
    VELKOR_CAMPO(bool, Excluido)
};
