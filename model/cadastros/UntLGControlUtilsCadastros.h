#pragma once
// The control utilities that need the entities of people and enrolments:
// the census critics about a person's deficiencies and the history texts of
// a student's movement in a complementary-activity or AEE class. They extend
// the ControlUtils namespace of the core's utilities.
#include "ClsListaItens.h"
#include "EnumMovimentacaoAluno.h"

#include <QString>

namespace ControlUtils {

// The census critic of a changed deficiency item against the checked items
// of the list (the whole deficiency table, codes of EnDeficiencia): empty
// unless the item's code excludes others and one of those is checked:
//   1 excludes 2, 3, 5;  2 excludes 1, 5;  3 excludes 1, 4, 5;
//   4 excludes 3, 5;     5 excludes 1, 2, 3, 4;
// then "Quando a deficiência 'X' for selecionada, nenhuma das outras
// deficiências 'A', 'B' e 'C' podem ser selecionadas." naming every excluded
// item. The item's own mark does not matter. Code 8 (multiple deficiency)
// gives CriticaDeficienciaMultipla. Excluded codes missing from the list are
// left out of the names.
QString CriticaDeficiencias(const TListaItens& itens, const TItem& alterado);
// Empty when the item of code 8 is checked or fewer than two of the items of
// codes 1 to 7 are; otherwise "O preenchimento da '<item 8>' é obrigatório
// quando duas ou mais das deficiências estiverem preenchidas: " followed by
// the items 1 to 7, each after a line break (CR) and in single quotes, joined
// by ", ", the last followed by ".".
QString CriticaDeficienciaMultipla(const TListaItens& itens);

// The history text of a movement in a complementary-activity class (1
// enrolled, 6 transferred, 7 evaded, 10 dropped out, 11 deceased); empty for
// any other movement.
QString DescricaoMovimentoComplementar(const QString& escola, const QString& turma,
                                       EnMovimentacaoAluno::Valores movimento);
// The same for an AEE class ("turma de AEE").
QString DescricaoMovimentoAEE(const QString& escola, const QString& turma, EnMovimentacaoAluno::Valores movimento);

}  // namespace ControlUtils
