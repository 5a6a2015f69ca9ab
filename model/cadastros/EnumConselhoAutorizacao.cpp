/*
 * Converts authorizing councils between value, text and census code through one static table,
 * where NenhumConselho has no row and serves as the fallback.
 */
#include "EnumConselhoAutorizacao.h"

#include "ClsBaseEnumeracao.h"

namespace EnConselhoAutorizacao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {ConselhoFederal, "FEDERAL"},
        {ConselhoEstadual, "ESTADUAL"},
        {ConselhoMunicipal, "MUNICIPAL"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToConselhoAutorizacao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumConselho)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToConselhoAutorizacao(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumConselho)); }

// Without a leading blank, position 0 is ConselhoFederal, so a position is one less than its
// value.
QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnConselhoAutorizacao
