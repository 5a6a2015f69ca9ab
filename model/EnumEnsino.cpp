/*
 * Converts teaching levels between enum value, text and integer code. The functions share one
 * constant table, and NenhumEnsino is the fallback for a text or code it lacks.
 */
#include "EnumEnsino.h"

#include "ClsBaseEnumeracao.h"

namespace EnEnsino {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // A function-local static is built on first use, so no other static initializer can meet it
    // unbuilt.
    static const Enumeracao::TTabela tabela{
        {EnsinoInfantil, "EDUCAÇÃO INFANTIL"},
        {EnsinoFundamental, "ENSINO FUNDAMENTAL"},
        {EnsinoMedio, "ENSINO MÉDIO"},
        {EnsinoEja, "EDUCAÇÃO DE JOVENS E ADULTOS"},
        {EnsinoInfantilFundamental, "EDUCAÇÃO INFANTIL E ENSINO FUNDAMENTAL"},
        {EnsinoProfissional, "EDUCAÇÃO PROFISSIONAL"},
        {EnsinoAEE, "AEE"},
        {EnsinoComplementar, "ATIVIDADE COMPLEMENTAR"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToEnsino(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumEnsino)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, NenhumEnsino); }

// The lookup comes before the cast to the quint8 enum: code 257 gives 0 instead of wrapping to 1.
Valores CodigoToEnsino(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumEnsino)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnEnsino
