/*
 * Links the movements of an enrolment to their texts and decides which of them count as active. A
 * stored text goes through StrToMovimentacaoAluno first, and the resulting value can then be
 * tested with IsMatriculaAtiva.
 */
#include "EnumMovimentacaoAluno.h"

#include "ClsBaseEnumeracao.h"

namespace EnMovimentacaoAluno {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The database holds these texts, so rewording a row would make the records already stored
    // under the old text read back as 0.
    static const Enumeracao::TTabela tabela{
        {MovimentoMatriculado, "MATRICULADO"},
        {MovimentoDesmatriculado, "DESMATRICULADO"},
        {MovimentoRematriculado, "REMATRICULADO"},
        {MovimentoRemanejado, "REMANEJADO"},
        {MovimentoRedistribuido, "REDISTRIBUÍDO"},
        {MovimentoTransferido, "TRANSFERIDO"},
        {MovimentoEvadido, "EVADIDO"},
        {MovimentoAvancado, "AVANÇADO"},
        {MovimentoCursando, "CURSANDO"},
        {MovimentoDesistente, "DESISTENTE"},
        {MovimentoFalecido, "FALECIDO"},
        {MovimentoClassificado, "CLASSIFICADO"},
        {MovimentoReclassificado, "RECLASSIFICADO"},
        {MovimentoCancelado, "CANCELADO"},
        {MovimentoPromovido, "PROMOVIDO"},
        {MovimentoRetido, "RETIDO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToMovimentacaoAluno(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumMovimento)); }

QStringList Lista() { return Tabela().Lista(); }

// The other movements give false, even MovimentoCursando (9), and so does the 0 that an unknown
// text produces.
bool IsMatriculaAtiva(Valores valor) { return valor == MovimentoMatriculado || valor == MovimentoRematriculado; }

}  // namespace EnMovimentacaoAluno
