/*
 * Maps accessibility resources to their texts and back through one static table, with
 * NenhumAcessibilidade as the answer for a text that has no row.
 */
#include "EnumAcessibilidade.h"

#include "ClsBaseEnumeracao.h"

namespace EnAcessibilidade {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {AcessibilidadeCorrimao, "CORRIMÃO E GUARDA-CORPOS"},
        {AcessibilidadeElevador, "ELEVADOR"},
        {AcessibilidadePisosTateis, "PISOS TÁTEIS"},
        {AcessibilidadePortasVaoLivre, "PORTAS COM VÃO LIVRE DE NO MÍNIMO 80 CM"},
        {AcessibilidadeRampas, "RAMPAS"},
        {AcessibilidadeSinalizacaoSonora, "SINALIZAÇÃO SONORA"},
        {AcessibilidadeSinalizacaoTatil, "SINALIZAÇÃO TÁTIL"},
        {AcessibilidadeSinalizacaoVisual, "SINALIZAÇÃO VISUAL (PISO/PAREDES)"},
        {AcessibilidadeNenhumRecurso, "NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Accented capitals must match as they stand: "Pisos TÁTEIS" gives 3, "Pisos táteis" gives 0.
Valores StrToAcessibilidade(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumAcessibilidade)); }

// No table lookup happens here, so even an unlisted value comes back as its own number.
int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnAcessibilidade
