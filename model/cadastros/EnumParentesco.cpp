/*
 * Turns kinship into text and back, sending unknown kinships to a catch-all value.
 */
#include "EnumParentesco.h"

#include "ClsBaseEnumeracao.h"

namespace EnParentesco {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Pai, "PAI"},
        {Mae, "MÃE"},
        {OsPais, "OS PAIS"},
        {Outros, "OUTROS"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

Valores StrToParentesco(const QString& texto)
{
    // Needed because the table has no empty row: without this test an empty text would become
    // Outros (4).
    if (texto.isEmpty())
        return NenhumParentesco;
    return Valores(Tabela().Valor(texto, Outros));
}

}  // namespace EnParentesco
