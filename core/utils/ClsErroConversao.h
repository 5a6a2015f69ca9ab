#pragma once
// The conversion error of text to number, date or colour: raised where a text
// was expected to hold a value and does not (the key filters of the windows
// normally keep such texts out).
#include "UntExcecoes.h"

VELKOR_EXCECAO(EErroConversao)

namespace ErroConversao {
// "'abc' não é um número válido." and its siblings, with the offending text.
[[noreturn]] void Numero(const QString& texto);
[[noreturn]] void Data(const QString& texto);
[[noreturn]] void Hora(const QString& texto);
[[noreturn]] void Cor(const QString& texto);
}
