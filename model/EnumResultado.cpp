/*
 * Converts student results to and from their texts, and builds text lists for a set of results and
 * for the ways of leaving. The texts come from one table, but each list sets its own order.
 */
#include "EnumResultado.h"

namespace EnResultado {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Aprovado, "APROVADO"},
        {Reprovado, "REPROVADO"},
        {Promovido, "PROMOVIDO"},
        {Retido, "RETIDO"},
        {Cursando, "CURSANDO"},
        {Transferido, "TRANSFERIDO"},
        {Evadido, "EVADIDO"},
        {Desistente, "DESISTENTE"},
        {Avancado, "AVANÇADO"},
        {Falecido, "FALECIDO"},
        {Noa, "NOA"},
        {Remanejado, "REMANEJADO"},
        {Classificado, "CLASSIFICADO"},
        {Reclassificado, "RECLASSIFICADO"},
        {ReprovadoFrequencia, "REP. FREQ."},
        {Recebido, "RECEBIDO"},
        {NaoFrequentou, "NÃO FREQUENTOU"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToResultado(const QString& texto) { return Valores(Tabela().Valor(texto, SemResultado)); }

QStringList ListaConjunto(ConjuntoValores conjunto)
{
    // This array decides both order and membership. A set of Cursando and ReprovadoFrequencia
    // gives "REP. FREQ." before "CURSANDO", although 5 is below 15. A new result must be added
    // here too, or it is left out even when the set contains it.
    static const Valores ordem[] = {Aprovado,   Reprovado,    ReprovadoFrequencia, Cursando,       Transferido,
                                    Recebido,   Evadido,      Promovido,           Retido,         Falecido,
                                    Avancado,   Classificado, Reclassificado,      Desistente,     NaoFrequentou};
    QStringList lista;
    for (Valores valor : ordem)
        if (conjunto.Contem(valor))
            lista << ToStr(valor);
    return lista;
}

QStringList ListaSaidas() { return Tabela().Lista({Evadido, Desistente, Transferido, Falecido}); }

}  // namespace EnResultado
