/*
 * Converts the manager's way into the post between value, text and census code through one static
 * table, with NenhumAcesso as the answer for a text or code that has no row.
 */
#include "EnumAcessoCargoGestor.h"

#include "ClsBaseEnumeracao.h"

namespace EnAcessoCargoGestor {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {AcessoProprietario, "SER PROPRIETÁRIO(A) OU SÓCIO(A)-PROPRIETÁRIO(A) DA ESCOLA"},
        {AcessoIndicacao, "EXCLUSIVAMENTE POR INDICAÇÃO/ESCOLHA DA GESTÃO"},
        {AcessoSeletivoNomeacao, "PROCESSO SELETIVO QUALIFICADO E ESCOLHA/NOMEAÇÃO DA GESTÃO"},
        {AcessoConcurso, "CONCURSO PÚBLICO ESPECÍFICO PARA O CARGO DE GESTOR ESCOLAR"},
        {AcessoEleicao, "EXCLUSIVAMENTE POR PROCESSO ELEITORAL COM A PARTICIPAÇÃO DA COMUNIDADE ESCOLAR"},
        {AcessoSeletivoEleicao, "PROCESSO SELETIVO QUALIFICADO E ELEIÇÃO COM A PARTICIPAÇÃO DA COMUNIDADE ESCOLAR"},
        {AcessoOutros, "OUTROS"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToAcessoCargoGestor(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumAcesso)); }

int ToCodigo(Valores valor) { return int(valor); }

// The lookup comes before the cast: casting 257 straight to the byte type would wrap to 1, a
// listed value, whereas the lookup gives 0.
Valores CodigoToAcessoCargoGestor(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumAcesso)); }

// The leading blank stands for NenhumAcesso and makes positions equal values: position 4 is
// AcessoConcurso.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnAcessoCargoGestor
