/*
 * Converts the certificate type between value, text and code through one table.
 */
#include "EnumTipoCertidao.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoCertidao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Value 0 has its own row with the empty text, so Lista starts with a blank choice without
    // adding one in front.
    static const Enumeracao::TTabela tabela{
        {NenhumTipoCertidao, ""},
        {CertidaoNascimento, "NASCIMENTO"},
        {CertidaoCasamento, "CASAMENTO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoCertidao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoCertidao)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToTipoCertidao(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumTipoCertidao)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTipoCertidao
