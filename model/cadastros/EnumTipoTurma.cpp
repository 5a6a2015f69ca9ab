/*
 * Converts the kind of class between value and short text through a table, and words it separately
 * for running text.
 */
#include "EnumTipoTurma.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoTurma {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {TipoTurmaRegular, "REGULAR"},
        {TipoTurmaComplementar, "ATIVIDADE COMPLEMENTAR"},
        {TipoTurmaAEE, "AEE"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoTurma(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoTurma)); }

QStringList Lista() { return Tabela().Lista(); }

// Independent of the table, so a new kind needs a row there and a case here. A value outside the
// enum matches no case and reaches the final return.
QString ToStrDescricao(Valores valor)
{
    switch (valor) {
    case TipoTurmaRegular:
        return QStringLiteral("REGULAR");
    case TipoTurmaComplementar:
        return QStringLiteral("DE ATIVIDADES COMPLEMENTARES");
    case TipoTurmaAEE:
        return QStringLiteral("DE AEE");
    case NenhumTipoTurma:
        break;
    }
    return QString();
}

}  // namespace EnTipoTurma
