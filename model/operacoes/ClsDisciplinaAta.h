#pragma once
// TDisciplinaAta: a discipline column of a minutes record (a row of
// TABDISCIPLINAATA). CargaHoraria is the workload as "h:mm" or whole hours.
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TDisciplinaAta : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGODISCIPLINAATA; 0 until stored
    VELKOR_CAMPO(int, CodigoAta)
    VELKOR_CAMPO(int, CodigoDisciplina)
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, CargaHoraria)
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TDisciplinaAta* outro);
};
