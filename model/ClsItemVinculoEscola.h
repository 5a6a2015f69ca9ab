#pragma once
// TItemVinculoEscola: one census item that can be linked to a school (an
// equipment, a stage offered...). Marcado says the link row exists;
// Selecionado is what the school window shows checked (a copy of Marcado
// when loaded, then the check box or a quantity above 0); when the window
// hands the school back it sets Marcado and Acao from it.
// TEtapaEscola: a stage of teaching offered by a school or chosen for a course.
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TItemVinculoEscola : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // an enumeration value or the key of the item's table
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(bool, Marcado)
    VELKOR_CAMPO(bool, Selecionado)
    VELKOR_CAMPO(EnAcoes, Acao)
    VELKOR_CAMPO(int, Quantidade)          // of an equipment item
    VELKOR_CAMPO(bool, PossuiQuantidade)   // POSSUIQUANTIDADE of TABEQUIPAMENTO
};

class TEtapaEscola : public TItemVinculoEscola {
    VELKOR_CAMPO(int, CodigoModalidade)
    VELKOR_CAMPO(int, CodigoEnsino)
    VELKOR_CAMPO(int, CodigoEtapa)
    VELKOR_CAMPO(int, CodigoEtapaCenso)
    VELKOR_CAMPO(QString, NomeModalidade)
    VELKOR_CAMPO(QString, NomeEnsino)
    VELKOR_CAMPO(QString, NomeEtapa)
};
