/*
 * Converts the state of a public credential between value, text and census code through one static
 * table, with CredencialNaoInformada as the answer for a text or code without a row.
 */
#include "EnumCredencialPublica.h"

#include "ClsBaseEnumeracao.h"

namespace EnCredencialPublica {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {CredencialNao, "NÃO"},
        {CredencialSim, "SIM"},
        {CredencialEmTramitacao, "EM TRAMITAÇÃO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToCredencialPublica(const QString& texto) { return Valores(Tabela().Valor(texto, CredencialNaoInformada)); }

// Reads the value as a signed byte, so 255 gives -1, while 0 to 127 come back unchanged.
int ToCodigo(Valores valor) { return int(qint8(valor)); }

Valores CodigoToCredencialPublica(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, CredencialNaoInformada));
}

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnCredencialPublica
