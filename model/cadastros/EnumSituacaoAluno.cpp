/*
 * Converts the open or finished state of a school year to its stored text and back.
 */
#include "EnumSituacaoAluno.h"

#include "ClsBaseEnumeracao.h"

namespace EnSituacaoAluno {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Stored records are matched against these texts, so a reworded row would read back as 0.
    static const Enumeracao::TTabela tabela{
        {AlunoEmAberto, "EM ABERTO"},
        {AlunoFinalizado, "FINALIZADO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToSituacaoAluno(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaSituacaoAluno)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnSituacaoAluno
