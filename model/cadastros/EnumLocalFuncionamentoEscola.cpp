/*
 * Converts the places where a school operates between value, text and census code; one table
 * serves the texts, the code lookup and the list.
 */
#include "EnumLocalFuncionamentoEscola.h"

#include "ClsBaseEnumeracao.h"

namespace EnLocalFuncionamentoEscola {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {PredioEscolar, "PRÉDIO ESCOLAR"},
        {SalaOutraEscola, "SALA(S) EM OUTRA ESCOLA"},
        {Galpao, "GALPÃO/ RANCHO/ PAIOL/ BARRACÃO"},
        {UnidadeSocioeducativa, "UNIDADE DE ATENDIMENTO SOCIOEDUCATIVA"},
        {UnidadePrisional, "UNIDADE PRISIONAL"},
        {OutroLocal, "OUTROS"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToLocalFuncionamentoEscola(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumLocal)); }

// A cast, so NenhumLocal gives 0 and a value above 6 keeps its number, which the reverse lookup
// turns into 0.
int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToLocalFuncionamentoEscola(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumLocal)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnLocalFuncionamentoEscola
