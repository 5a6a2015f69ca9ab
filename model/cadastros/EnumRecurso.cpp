/*
 * Checks resource codes and names the census field that belongs to each resource.
 */
#include "EnumRecurso.h"

#include <array>

namespace EnRecurso {

namespace {
// The order must follow the enum from 1 to 12, because the value less one is the index.
constexpr std::array<const char*, 12> kCampos{
    "RECURSOS AUXILIO LEDOR",        "RECURSOS AUXILIO TRANSCRICAO",  "RECURSOS GUIA-INTERPRETE",
    "RECURSOS INTERPRETE DE LIBRAS", "RECURSOS LEITURA LABIAL",       "RECURSOS PROVA AMPLIADA 18",
    "RECURSOS PROVA AMPLIADA 24",    "RECURSOS CD DEFICIENTE VISUAL", "RECURSOS PROVA SEGUNDA LINGUA",
    "RECURSOS VIDEO LIBRAS",         "RECURSOS PROVA EM BRAILLE",     "RECURSOS NENHUM",
};
}  // namespace

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToRecurso(int codigo)
{
    return codigo >= AuxilioLedor && codigo <= NenhumRecurso ? Valores(codigo) : NenhumRecursoInformado;
}

QString NomeCampoCenso(Valores valor)
{
    // Keeps the index within 0 to 11; value 0 would otherwise read before the array.
    if (valor < AuxilioLedor || valor > NenhumRecurso)
        return QString();
    // GuiaInterprete (3) reads index 2, "RECURSOS GUIA-INTERPRETE".
    return QString::fromLatin1(kCampos[valor - 1]);
}

}  // namespace EnRecurso
