#include "IntResultadosAlunos.h"

namespace ResultadosAlunos {

namespace {
// Before the student results exist no student has a result to change.
class TSemAlunos : public IResultadosAlunos {
public:
    int ContarAlunosResultadoCalendario(int) override { return 0; }
    bool AtualizarResultadosCalendario(const TCalendario&, IProgresso*) override { return true; }
};

IResultadosAlunos*& Instalado()
{
    static IResultadosAlunos* resultados = nullptr;
    return resultados;
}
}

IResultadosAlunos& Atual()
{
    static TSemAlunos padrao;
    return Instalado() ? *Instalado() : padrao;
}

void Definir(IResultadosAlunos* resultados)
{
    Instalado() = resultados;
}

}
