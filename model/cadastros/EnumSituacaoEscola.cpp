/*
 * Converts the school's operating situation between value, text and census code through one table.
 */
#include "EnumSituacaoEscola.h"

#include "ClsBaseEnumeracao.h"

namespace EnSituacaoEscola {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {EmAtividade, "EM ATIVIDADE"},
        {Paralisada, "PARALISADA"},
        {Extinta, "EXTINTA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToSituacaoEscola(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaSituacaoEscola)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToSituacaoEscola(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaSituacaoEscola)); }

// The blank entry exists only in this list, not in the table; chosen, it matches no row and
// StrToSituacaoEscola gives 0.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnSituacaoEscola
