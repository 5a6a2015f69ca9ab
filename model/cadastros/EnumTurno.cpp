/*
 * Translates a shift between value and text through one table; "noturno" gives 3, an unlisted text
 * gives 0, and Lista offers no blank choice.
 */
#include "EnumTurno.h"

#include "ClsBaseEnumeracao.h"

namespace EnTurno {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Matutino, "MATUTINO"},
        {Vespertino, "VESPERTINO"},
        {Noturno, "NOTURNO"},
        {Integral, "INTEGRAL"},
        {Alternado, "ALTERNADO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTurno(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTurno)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnTurno
