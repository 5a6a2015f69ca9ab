/*
 * Turns a signer field's value into its column name through one constant table, built on first use
 * and kept for the whole run.
 */
#include "EnumCamposListaOpcoes.h"

#include "ClsBaseEnumeracao.h"

namespace EnCamposListaOpcoes {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Each pair ties a value to its name explicitly, so the order of the rows does not decide
    // which name a value gets.
    static const Enumeracao::TTabela tabela{
        {CampoResponsavelAta, "RESPONSAVELATA"},
        {CampoCargoAta, "CARGOATA"},
        {CampoAutorizacaoAta, "AUTORIZACAOATA"},
        {CampoSegundoResponsavelAta, "SEGUNDORESPONSAVELATA"},
        {CampoSegundoCargoAta, "SEGUNDOCARGOATA"},
        {CampoSegundaAutorizacaoAta, "SEGUNDAAUTORIZACAOATA"},
        {CampoResponsavelEscola, "RESPONSAVELESCOLA"},
        {CampoCargoEscola, "CARGOESCOLA"},
        {CampoAutorizacaoEscola, "AUTORIZACAOESCOLA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

}  // namespace EnCamposListaOpcoes
