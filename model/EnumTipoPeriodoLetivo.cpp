/*
 * Converts the types of academic period to texts and back, with a default in both directions
 * instead of an empty result.
 */
#include "EnumTipoPeriodoLetivo.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoPeriodoLetivo {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Normal, "NORMAL"},
        {Recuperacao, "RECUPERAÇÃO"},
        {RecuperacaoEspecial, "RECUPERAÇÃO ESPECIAL"},
    };
    return tabela;
}
}  // namespace

Valores ValorPadrao() { return Normal; }

QString ToStr(Valores valor)
{
    // Possui is asked first: 7 has no row, so the text of Normal is returned.
    return Tabela().Possui(valor) ? Tabela().Texto(valor) : Tabela().Texto(ValorPadrao());
}

Valores StrToTipoPeriodoLetivo(const QString& texto) { return Valores(Tabela().Valor(texto, ValorPadrao())); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTipoPeriodoLetivo
