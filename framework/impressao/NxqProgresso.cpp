/*
 * Gives the program one replaceable progress display: callers report to whatever Atual returns,
 * which does nothing until Definir installs another.
 */
#include "IntProgresso.h"

#include "UntExcecoes.h"

#include <cstring>

namespace Progresso {

namespace {
class TProgressoSilencioso : public IProgresso {
public:
    void Iniciar(int, const QString&, const QString&) override {}
    void Incrementar(int) override {}
    void Finalizar() override {}
};

IProgresso*& Instalado()
{
    static IProgresso* progresso = nullptr;
    return progresso;
}
}

IProgresso& Atual()
{
    static TProgressoSilencioso silencioso;
    return Instalado() ? *Instalado() : silencioso;
}

void Definir(IProgresso* progresso)
{
    // Only the pointer is kept, so the object must live as long as it is installed; null brings
    // the silent display back.
    Instalado() = progresso;
}

bool Cancelado(const std::exception& erro)
{
    if (const auto* excecao = dynamic_cast<const Excecao*>(&erro))
        return excecao->Mensagem() == QLatin1String("cancelado");
    return std::strcmp(erro.what(), "cancelado") == 0;
}

}
