/*
 * Converts the body responsible for transport between value, text and code through one table.
 */
#include "EnumTipoTransporte.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoTransporte {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {TransporteEstadual, "ESTADUAL"},
        {TransporteMunicipalPublico, "MUNICIPAL"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoTransporte(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoTransporte)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToTipoTransporte(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumTipoTransporte)); }

// The table has no row for 0, so the blank choice is added in front; StrToTipoTransporte turns it
// back into 0 through its default.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnTipoTransporte
