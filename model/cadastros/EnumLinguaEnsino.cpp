/*
 * Gives the texts of the teaching languages and their census codes, which are one above the
 * values.
 */
#include "EnumLinguaEnsino.h"

#include "ClsBaseEnumeracao.h"

namespace EnLinguaEnsino {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {LinguaIndigena, "LÍNGUA INDÍGENA"},
        {LinguaPortuguesa, "LÍNGUA PORTUGUESA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

QStringList Lista() { return Tabela().Lista(); }

int ToCodigo(Valores valor)
{
    // Value 0 is a real language here, so a cast would not do; code 0 is left for values outside
    // the enum.
    switch (valor) {
    case LinguaIndigena:
        return 1;
    case LinguaPortuguesa:
        return 2;
    }
    return 0;
}

}  // namespace EnLinguaEnsino
