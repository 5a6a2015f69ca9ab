#pragma once
// Persistencia::Operacao: what a list saver does with one entity, read from
// its pending-action set and its key.
//  - exactly [Exclusao] (or an entry marked for exclusion): delete the row,
//    or nothing when the row was never saved (key 0 or less);
//  - any other non-empty set: insert when the key is 0 or less, update
//    otherwise. The key decides, not the flags: renumbering marks a new row
//    [Alteracao], and that row must still be inserted;
//  - the empty set: nothing.
#include "EnumAcao.h"

#include <QtGlobal>

namespace Persistencia {

EnAcao::Valores Operacao(EnAcoes acoes, qint64 chave, bool marcadoExclusao = false);

}  // namespace Persistencia
