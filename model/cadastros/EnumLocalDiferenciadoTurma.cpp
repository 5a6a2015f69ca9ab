/*
 * Converts the differentiated place of a class between value, text and census code over one table,
 * with 255 for not informed.
 */
#include "EnumLocalDiferenciadoTurma.h"

#include "ClsBaseEnumeracao.h"

namespace EnLocalDiferenciadoTurma {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {LocalNaoDiferenciado, "A TURMA NÃO ESTÁ EM LOCAL DE FUNCIONAMENTO DIFERENCIADO"},
        {SalaAnexa, "SALA ANEXA"},
        {UnidadeSocioeducativa, "UNIDADE DE ATENDIMENTO SOCIOEDUCATIVO"},
        {UnidadePrisional, "UNIDADE PRISIONAL"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToLocalDiferenciadoTurma(const QString& texto) { return Valores(Tabela().Valor(texto, LocalNaoInformado)); }

// The qint8 step makes 255 come out as -1; 0 to 3 are unchanged.
int ToCodigo(Valores valor) { return int(qint8(valor)); }

Valores CodigoToLocalDiferenciadoTurma(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, LocalNaoInformado));
}

// The blank entry takes index 0, so the answer with value 0 is at index 1 and an index is one more
// than its value.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnLocalDiferenciadoTurma
