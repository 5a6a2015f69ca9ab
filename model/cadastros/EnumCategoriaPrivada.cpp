/*
 * Converts private school categories between value, text and census code through one static table,
 * with zero as the answer for whatever has no row.
 */
#include "EnumCategoriaPrivada.h"

#include "ClsBaseEnumeracao.h"

namespace EnCategoriaPrivada {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Particular, "PARTICULAR"},
        {Comunitaria, "COMUNITÁRIA"},
        {Confessional, "CONFESSIONAL"},
        {Filantropica, "FILANTRÓPICA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToCategoriaPrivada(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaCategoria)); }

// Goes through the table, so a value such as 9 gives 0 rather than 9.
int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToCategoriaPrivada(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaCategoria)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnCategoriaPrivada
