/*
 * Converts a stock movement's kind through two separate tables, one of full texts and one of
 * letters; each table serves both directions.
 */
#include "EnumTipoOperacao.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoOperacao {

namespace {
const Enumeracao::TTabela& Textos()
{
    static const Enumeracao::TTabela tabela{{OperacaoEntrada, "ENTRADA"}, {OperacaoSaida, "SAÍDA"}};
    return tabela;
}

const Enumeracao::TTabela& Siglas()
{
    static const Enumeracao::TTabela tabela{{OperacaoEntrada, "E"}, {OperacaoSaida, "S"}};
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Textos().Texto(valor); }

QString ToSigla(Valores valor) { return Siglas().Texto(valor); }

// Looks only at the full texts: "E" gives NenhumaOperacao here, while SiglaToTipoOperacao turns it
// into OperacaoEntrada.
Valores StrToTipoOperacao(const QString& texto) { return Valores(Textos().Valor(texto, NenhumaOperacao)); }

Valores SiglaToTipoOperacao(const QString& sigla) { return Valores(Siglas().Valor(sigla, NenhumaOperacao)); }

}  // namespace EnTipoOperacao
