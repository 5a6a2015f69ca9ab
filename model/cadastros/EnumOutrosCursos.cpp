/*
 * Converts the other training courses of a staff member between value, text and census code. The
 * table is the common source for text lookup, code check and combo list, so a new course needs
 * both an enum value and a row here.
 */
#include "EnumOutrosCursos.h"

#include "ClsBaseEnumeracao.h"

namespace EnOutrosCursos {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {CursoCreche, "CRECHE (0 A 3 ANOS)"},
        {CursoPreEscola, "PRÉ-ESCOLA (4 E 5 ANOS)"},
        {CursoAnosIniciais, "ANOS INICIAIS DO ENSINO FUNDAMENTAL"},
        {CursoAnosFinais, "ANOS FINAIS DO ENSINO FUNDAMENTAL"},
        {CursoEnsinoMedio, "ENSINO MÉDIO"},
        {CursoEja, "EDUCAÇÃO DE JOVENS E ADULTOS"},
        {CursoEducacaoEspecial, "EDUCAÇÃO ESPECIAL"},
        {CursoEducacaoIndigena, "EDUCAÇÃO INDÍGENA"},
        {CursoEducacaoCampo, "EDUCAÇÃO DO CAMPO"},
        {CursoEducacaoAmbiental, "EDUCAÇÃO AMBIENTAL"},
        {CursoDireitosHumanos, "EDUCAÇÃO EM DIREITOS HUMANOS"},
        {CursoGeneroDiversidade, "GÊNERO E DIVERSIDADE SEXUAL"},
        {CursoCriancaAdolescente, "DIREITOS DE CRIANÇA E ADOLESCENTE"},
        {CursoRelacoesEtnicoRaciais,
         "EDUCAÇÃO PARA AS RELAÇÕES ÉTNICO-RACIAIS E HISTÓRIA E CULTURA AFRO-BRASILEIRA E AFRICANA"},
        {CursoGestaoEscolar, "GESTÃO ESCOLAR"},
        {CursoOutros, "OUTROS"},
        {CursoNenhum, "NENHUM"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Upper-casing covers a to z only, so accented letters must already be capitals: "ensino MÉDIO"
// gives 5, but "ensino médio" keeps its small é and gives 0.
Valores StrToOutrosCursos(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumOutroCurso)); }

int ToCodigo(Valores valor) { return int(valor); }

// Codes 1 to 17 have rows; 18 gives 0.
Valores CodigoToOutrosCursos(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumOutroCurso)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnOutrosCursos
