/*
 * Converts the urban or rural zone between value, text and census code through one table.
 */
#include "EnumLocalizacao.h"

#include "ClsBaseEnumeracao.h"

namespace EnLocalizacao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {LocalizacaoUrbana, "URBANA"},
        {LocalizacaoRural, "RURAL"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToLocalizacao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaLocalizacao)); }

// A cast would not do here: NenhumaLocalizacao is 0 but must give -1, which CodigoToLocalizacao
// reads back as 0 through its fallback.
int ToCodigo(Valores valor) { return Tabela().Codigo(valor, -1); }

Valores CodigoToLocalizacao(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaLocalizacao)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnLocalizacao
