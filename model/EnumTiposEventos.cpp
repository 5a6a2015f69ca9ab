/*
 * Supplies the texts of the standard event types, singly or as a list, from one table built on
 * first use. The conversion goes one way only: no function here turns a text back into a value.
 */
#include "EnumTiposEventos.h"

#include "ClsBaseEnumeracao.h"

namespace EnTiposEventos {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Keep the rows in value order, since Lista is declared to return them so.
    static const Enumeracao::TTabela tabela{
        {InicioPeriodoLetivo, "INÍCIO DO PERÍODO LETIVO"},
        {TerminoPeriodoLetivo, "TÉRMINO DO PERÍODO LETIVO"},
        {DiaLetivo, "DIA LETIVO"},
        {Feriado, "FERIADO"},
        {DiaEstudo, "DIA DE ESTUDO"},
        {AulaNaoPresencial, "AULA NÃO PRESENCIAL"},
        {ConselhoClasse, "CONSELHO DE CLASSE"},
        {RecuperacaoEvento, "RECUPERAÇÃO"},
        {Planejamento, "PLANEJAMENTO"},
        {RecessoEscolar, "RECESSO ESCOLAR"},
        {DiaLivre, "DIA LIVRE"},
        {AvaliacaoFinal, "AVALIAÇÃO FINAL"},
        {Ferias, "FÉRIAS"},
        {Reuniao, "REUNIÃO"},
        {Greve, "GREVE"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTiposEventos
