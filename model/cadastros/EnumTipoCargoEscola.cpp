/*
 * Converts the kind of post between value, text and code through one table, treating unknown post
 * names as OutroCargo.
 */
#include "EnumTipoCargoEscola.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoCargoEscola {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The row with the empty text makes a blank post 0; without it, that text would fall to the
    // default 2.
    static const Enumeracao::TTabela tabela{
        {NenhumTipoCargoEscola, ""},
        {Diretor, "DIRETOR"},
        {OutroCargo, "OUTRO CARGO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoCargoEscola(const QString& texto) { return Valores(Tabela().Valor(texto, OutroCargo)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToTipoCargoEscola(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumTipoCargoEscola)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTipoCargoEscola
