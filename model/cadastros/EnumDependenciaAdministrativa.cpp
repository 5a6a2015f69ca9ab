/*
 * Converts the school's administrative dependency between value, text and census code; each
 * function reads the same table, built on first use.
 */
#include "EnumDependenciaAdministrativa.h"

#include "ClsBaseEnumeracao.h"

namespace EnDependenciaAdministrativa {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {DependenciaFederal, "FEDERAL"},
        {DependenciaEstadual, "ESTADUAL"},
        {DependenciaMunicipal, "MUNICIPAL"},
        {DependenciaPrivada, "PRIVADA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToDependenciaAdministrativa(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumaDependencia));
}

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToDependenciaAdministrativa(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, NenhumaDependencia));
}

// The blank entry is added here and not in the table, so it never matches a text or a code. It
// puts FEDERAL at index 1, equal to its value.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnDependenciaAdministrativa
