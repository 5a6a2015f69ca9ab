/*
 * Converts the module of a series to its text and back through one table.
 */
#include "EnumTiposEnumerados.h"

#include "ClsBaseEnumeracao.h"

namespace TiposEnumerados {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{{ModuloI, "I"}, {ModuloII, "II"}, {SemModulo, ""}};
    return tabela;
}
}  // namespace

QString ModuloToStr(Modulo modulo) { return Tabela().Texto(modulo); }

Modulo StrToModulo(const QString& texto)
{
    // The fallback is 2, because 0 is already module I: "III" gives SemModulo.
    const int valor = Tabela().Valor(texto, SemModulo);
    return Modulo(valor);
}

}  // namespace TiposEnumerados
