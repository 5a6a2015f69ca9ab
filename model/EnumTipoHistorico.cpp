/*
 * Converts the two document types to their stored texts and back through one shared table.
 */
#include "EnumTipoHistorico.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoHistorico {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Being static, the table outlives the call, so the returned reference stays valid.
    static const Enumeracao::TTabela tabela{{TipoDocHistorico, "HISTORICO"},
                                            {TipoDocTransferencia, "TRANSFERENCIA"}};
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoHistorico(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoHistorico)); }

}  // namespace EnTipoHistorico
