/*
 * Converts a student's schooling outside the school between value, text and census code through
 * one table.
 */
#include "EnumEscolarizacaoOutroEspaco.h"

#include "ClsBaseEnumeracao.h"

namespace EnEscolarizacaoOutroEspaco {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {NaoRecebe, "NÃO RECEBE ESCOLARIZAÇÃO FORA DA ESCOLA"},
        {EmHospital, "EM HOSPITAL"},
        {EmDomicilio, "EM DOMICÍLIO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToEscolarizacaoOutroEspaco(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumaEscolarizacao));
}

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

// The fallback differs from that of the text lookup: code 9, or 0, gives NaoRecebe (1), while an
// unknown text gives NenhumaEscolarizacao (0).
Valores CodigoToEscolarizacaoOutroEspaco(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NaoRecebe)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnEscolarizacaoOutroEspaco
