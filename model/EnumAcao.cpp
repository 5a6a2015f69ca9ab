/*
 * Gives edit actions their display texts and groups them for decisions on saving and deleting; the
 * text table is built once, on first use.
 */
#include "EnumAcao.h"

namespace EnAcao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Inclusao, "Inclusão"},
        {Alteracao, "Alteração"},
        {Exclusao, "Exclusão"},
        {Visualizacao, "Visualização"},
        {InclusaoCopia, "Inclusão (cópia)"},
    };
    return tabela;
}
}  // namespace

bool IsExclusao(Valores valor) { return valor == Exclusao; }

// InclusaoCopia gives false here, although it also stands for a new record.
bool IsInclusaoOuAlteracao(Valores valor) { return valor == Inclusao || valor == Alteracao; }

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

QString Texto(Valores valor) { return ToStr(valor); }

}  // namespace EnAcao
