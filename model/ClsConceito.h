#pragma once
// TConceito: a grading concept of a course (TABCONCEITO). Marcado says the
// concept is linked to the academic period being edited; Acao holds
// [Inclusao] (create the link) or [Exclusao] (remove it).
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TConceito : public TEntidade {
    VELKOR_CAMPO(int, CodigoConceito)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(QString, Conceito)   // the short concept used in grades
    VELKOR_CAMPO(QString, Descricao)  // what the period dialog lists
    VELKOR_CAMPO(bool, Marcado)
    VELKOR_CAMPO(EnAcoes, Acao)
public:
    // Copies all six fields; nothing for null.
    void Atribuir(const TConceito* outro);
};
