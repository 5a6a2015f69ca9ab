#pragma once
// EnAcao: the mode of an edit dialog (new record, change, deletion, read-only
// view, new record copied from another) and the pending action of an entity
// held in memory until its owner saves it.
//
// An entity holds its pending action either as one Valores byte (form 1) or
// as the set EnAcoes (form 2). When a logic object saves a list:
//  - form 1: IsInclusaoOuAlteracao -> save (insert or update); else
//    IsExclusao -> delete the row and drop the entity; else nothing;
//  - form 2: empty -> nothing; [Inclusao] or [Alteracao] -> save;
//    [Exclusao] -> delete. Only these single-value sets are ever stored.
#include "ClsBaseEnumeracao.h"

#include <QString>

namespace EnAcao {

enum Valores : quint8 {
    Nenhuma = 0,
    Inclusao = 1,
    Alteracao = 2,
    Exclusao = 3,
    Visualizacao = 4,
    InclusaoCopia = 8,  // 5 to 7 mean nothing
};

// Bit n stands for value n: [Inclusao] is 2, [Alteracao] 4, [Exclusao] 8.
using ConjuntoValores = TConjunto<Valores, quint16>;

bool IsExclusao(Valores valor);
bool IsInclusaoOuAlteracao(Valores valor);
// "Inclusão", "Alteração", "Exclusão", "Visualização", "Inclusão (cópia)";
// empty for 0 and 5 to 7. Texto is the same text.
QString ToStr(Valores valor);
QString Texto(Valores valor);

}  // namespace EnAcao

using EnAcoes = EnAcao::ConjuntoValores;
