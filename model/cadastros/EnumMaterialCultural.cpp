/*
 * Gives each cultural or pedagogical material its text and finds the material again from that
 * text. Both directions and the combo list read the same private table, so a text changed there
 * changes everywhere at once.
 */
#include "EnumMaterialCultural.h"

#include "ClsBaseEnumeracao.h"

namespace EnMaterialCultural {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Built once, on the first call, then shared by reference. Value 0 has no row, so it is
    // missing from the list and its text is empty.
    static const Enumeracao::TTabela tabela{
        {MaterialAcervoMultimidia, "ACERVO MULTIMÍDIA"},
        {MaterialBrinquedos, "BRINQUEDOS PARA EDUCAÇÃO INFANTIL"},
        {MaterialCientificos, "CONJUNTO DE MATERIAIS CIENTÍFICOS"},
        {MaterialSom, "EQUIPAMENTO PARA AMPLIFICAÇÃO E DIFUSÃO DE SOM/ÁUDIO"},
        {MaterialInstrumentos, "INSTRUMENTOS MUSICAIS PARA CONJUNTO, BANDA/FANFARRA E/OU AULAS DE MÚSICA"},
        {MaterialJogos, "JOGOS EDUCATIVOS"},
        {MaterialArtisticos, "MATERIAIS PARA ATIVIDADES CULTURAIS E ARTÍSTICAS"},
        {MaterialDesportivos, "MATERIAIS PARA PRÁTICA DESPORTIVA E RECREAÇÃO"},
        {MaterialIndigena, "MATERIAIS PEDAGÓGICOS PARA A EDUCAÇÃO ESCOLAR INDÍGENA"},
        {MaterialEtnicoRaciais, "MATERIAIS PEDAGÓGICOS PARA A EDUCAÇÃO DAS RELAÇÕES ÉTNICOS RACIAIS"},
        {MaterialCampo, "MATERIAIS PEDAGÓGICOS PARA A EDUCAÇÃO DO CAMPO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToMaterialCultural(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumMaterial)); }

// A cast without a table lookup: 0 stays 0 here.
int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnMaterialCultural
