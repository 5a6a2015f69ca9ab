/*
 * Gives the texts of the equipment used to reach the internet and finds a value by its text in one
 * table; the item code is a cast.
 */
#include "EnumEquipamentoInternet.h"

#include "ClsBaseEnumeracao.h"

namespace EnEquipamentoInternet {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {EquipamentosDaEscola,
         "COMPUTADORES DE MESA, PORTÁTEIS E TABLETS DA ESCOLA (NO LABORATÓRIO DE INFORMÁTICA, BIBLIOTECA, SALA DE AULA, ETC.)"},
        {EquipamentosPessoais, "DISPOSITIVOS PESSOAIS (COMPUTADORES PORTÁTEIS, CELULARES, TABLETS, ETC.)"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToEquipamentoInternet(const QString& texto)
{
    // The whole text must match, examples in parentheses included, so a shortened form reads as 0.
    return Valores(Tabela().Valor(texto, NenhumEquipamentoInternet));
}

int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnEquipamentoInternet
