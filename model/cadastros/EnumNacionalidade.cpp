/*
 * Converts nationality between value, stored text and census code, using one table for the lookups
 * and the list.
 */
#include "EnumNacionalidade.h"

#include "ClsBaseEnumeracao.h"

namespace EnNacionalidade {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Brasileira, "BRASILEIRA"},
        {BrasileiraExterior, "BRASILEIRA - NASCIDO NO EXTERIOR OU NATURALIZADO"},
        {Estrangeira, "ESTRANGEIRA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// The whole text must match: "BRASILEIRA" gives 1 although the second row begins with the same
// word, and that longer text gives 2.
Valores StrToNacionalidade(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaNacionalidade)); }

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToNacionalidade(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaNacionalidade)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnNacionalidade
