/*
 * Converts agreements with the public power between value, text and census code through one static
 * table, with NenhumConvenio as the fallback.
 */
#include "EnumConvenioPoderPublico.h"

#include "ClsBaseEnumeracao.h"

namespace EnConvenioPoderPublico {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {ConvenioEstadual, "ESTADUAL"},
        {ConvenioMunicipal, "MUNICIPAL"},
        {ConvenioEstadualMunicipal, "ESTADUAL E MUNICIPAL"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Whole texts are compared, so "ESTADUAL" gives 1 and "ESTADUAL E MUNICIPAL" gives 3, whatever the
// order of the rows.
Valores StrToConvenioPoderPublico(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumConvenio)); }

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToConvenioPoderPublico(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumConvenio)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnConvenioPoderPublico
