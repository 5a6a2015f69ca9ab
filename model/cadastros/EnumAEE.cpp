/*
 * Converts assistance activities between value, text and census code through one static table. The
 * zero value has no row there, so it has no text, is left out of the list, and serves as the
 * answer when a text or code finds no row.
 */
#include "EnumAEE.h"

#include "ClsBaseEnumeracao.h"

namespace EnAEE {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const Enumeracao::TTabela tabela{
        {FuncoesCognitivas, "DESENVOLVIMENTO DE FUNÇÕES COGNITIVAS"},
        {VidaAutonoma, "DESENVOLVIMENTO DE VIDA AUTÔNOMA"},
        {EnriquecimentoCurricular, "ENRIQUECIMENTO CURRICULAR"},
        {InformaticaAcessivel, "ENSINO DA INFORMÁTICA ACESSÍVEL"},
        {Libras, "ENSINO DA LÍNGUA BRASILEIRA DE SINAIS (LIBRAS)"},
        {PortuguesSegundaLingua, "ENSINO DA LÍNGUA PORTUGUESA COMO SEGUNDA LÍNGUA"},
        {Soroban, "ENSINO DAS TÉCNICAS DO CÁLCULO NO SOROBAN"},
        {Braille, "ENSINO DE SISTEMA BRAILLE"},
        {OrientacaoMobilidade, "ENSINO DE TÉCNICAS PARA ORIENTAÇÃO E MOBILIDADE"},
        {ComunicacaoAlternativa, "ENSINO DE USO DA COMUNICAÇÃO ALTERNATIVA E AUMENTATIVA (CAA)"},
        {RecursosOpticos, "ENSINO DE USO DE RECURSOS ÓPTICOS E NÃO ÓPTICOS"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToAEE(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumAEE)); }

int ToCodigo(Valores valor) { return int(valor); }

// Code 8 gives Braille; code 12 has no row and gives NenhumAEE.
Valores CodigoToAEE(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumAEE)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnAEE
