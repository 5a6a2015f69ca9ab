/*
 * Converts the occupation of the school building between value, text and code, and offers the
 * texts with a blank choice in front.
 */
#include "EnumOcupacaoPredioEscola.h"

#include "ClsBaseEnumeracao.h"

namespace EnOcupacaoPredioEscola {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {PredioProprio, "PRÓPRIO"},
        {PredioAlugado, "ALUGADO"},
        {PredioCedido, "CEDIDO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToOcupacaoPredioEscola(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaOcupacao)); }

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToOcupacaoPredioEscola(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaOcupacao)); }

// The blank goes in front of the table's rows, so positions 0 to 3 coincide with the values:
// "ALUGADO" is at 2.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnOcupacaoPredioEscola
