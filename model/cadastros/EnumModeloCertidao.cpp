/*
 * Maps the certificate model to its text and code through one table, which also fills the combo
 * box.
 */
#include "EnumModeloCertidao.h"

#include "ClsBaseEnumeracao.h"

namespace EnModeloCertidao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Value 0 has a row of its own, so the list opens with an empty entry and holds three texts.
    static const Enumeracao::TTabela tabela{
        {NenhumModeloCertidao, ""},
        {ModeloAntigo, "MODELO ANTIGO"},
        {ModeloNovo, "MODELO NOVO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToModeloCertidao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumModeloCertidao)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToModeloCertidao(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumModeloCertidao)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnModeloCertidao
