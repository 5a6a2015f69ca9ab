/*
 * Maps functional situations to their texts and census codes and back, with the texts and the
 * accepted codes held in one table built on the first call.
 */
#include "EnumSituacaoFuncional.h"

#include "ClsBaseEnumeracao.h"

namespace EnSituacaoFuncional {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {ConcursadoEfetivo, "CONCURSADO/EFETIVO/ESTÁVEL"},
        {ContratoTemporario, "CONTRATO TEMPORÁRIO"},
        {ContratoTercerizado, "CONTRATO TERCEIRIZADO"},
        {ContratoCLT, "CONTRATO CLT"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToSituacaoFuncional(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumaSituacaoFuncional));
}

// Casts without asking the table, so an unlisted 9 stays 9, while the reverse conversion turns 9
// into 0.
int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToSituacaoFuncional(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, NenhumaSituacaoFuncional));
}

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnSituacaoFuncional
