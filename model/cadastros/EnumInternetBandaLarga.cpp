/*
 * Converts the broadband answer between value, text and census code, keeping "NÃO" apart from not
 * informed.
 */
#include "EnumInternetBandaLarga.h"

#include "ClsBaseEnumeracao.h"

namespace EnInternetBandaLarga {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Nao, "NÃO"},
        {Sim, "SIM"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToInternetBandaLarga(const QString& texto) { return Valores(Tabela().Valor(texto, NaoInformado)); }

// Going through qint8 turns 255 into -1, where a direct cast would give 255. The reverse lookup
// has no row for -1 and falls back to 255.
int ToCodigo(Valores valor) { return int(qint8(valor)); }

Valores CodigoToInternetBandaLarga(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NaoInformado)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnInternetBandaLarga
