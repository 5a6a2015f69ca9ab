// Fuzz entry for the census file reader: any bytes must give a sound reading
// (see UntVerificacaoLeitura.h) or an empty data set, never a crash, a hang
// or a leak. A broken rule aborts, so libFuzzer keeps the input.
#include "UntVerificacaoLeitura.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho)
{
    const TResumoLeitura Resumo = LerEVerificar(
        QByteArray(reinterpret_cast<const char*>(Dados), static_cast<qsizetype>(Tamanho)));
    if (!Resumo.Problemas.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Resumo.Problemas.join('\n')));
        std::abort();
    }
    return 0;
}
