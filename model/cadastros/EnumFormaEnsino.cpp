/*
 * Gives the texts of the ways to organise teaching and finds a value by its text, both over one
 * table built on first use; the item code is a cast of the value.
 */
#include "EnumFormaEnsino.h"

#include "ClsBaseEnumeracao.h"

namespace EnFormaEnsino {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {FormaSerieAno, "SÉRIE/ANO (SÉRIES ANUAIS)"},
        {FormaSemestral, "PERÍODOS SEMESTRAIS"},
        {FormaCiclos, "CICLO(S) DO ENSINO FUNDAMENTAL"},
        {FormaNaoSeriado, "GRUPOS NÃO SERIADOS COM BASE NA IDADE OU COMPETÊNCIA (ART. 23 LDB)"},
        {FormaModulos, "MÓDULOS"},
        {FormaAlternancia,
         "ALTERNÂNCIA REGULAR DE PERÍODOS DE ESTUDOS (PROPOSTA PEDAGÓGICA DE FORMAÇÃO POR ALTERNÂNCIA: TEMPO-ESCOLA E TEMPO-COMUNIDADE)"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToFormaEnsino(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumFormaEnsino)); }

int ToCodigo(Valores valor) { return int(valor); }

// The rows run from 1 to 6 with no blank in front, so an index is one less than its value: MÓDULOS
// (5) is at 4.
QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnFormaEnsino
