/*
 * Converts a person's sex between value, stored text and census code through one two-row table.
 */
#include "EnumSexo.h"

#include "ClsBaseEnumeracao.h"

namespace EnSexo {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {SexoMasculino, "MASCULINO"},
        {SexoFeminino, "FEMININO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToSexo(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumSexo)); }

// Looks the value up instead of casting it, so an unlisted value such as 3 gives 0.
int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToSexo(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumSexo)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnSexo
