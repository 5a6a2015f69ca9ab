/*
 * Keeps one replaceable handler and, unless the loss is already marked, runs it, marks the loss
 * and requests the program's end.
 */
#include "UntConexaoPerdida.h"

#include "ClsAplicacao.h"

namespace {
std::function<void()> g_tratador;
}

namespace ConexaoPerdida {

void SetTratador(std::function<void()> tratador)
{
    g_tratador = std::move(tratador);
}

void Avisar()
{
    if (Aplicacao::ConexaoPerdida())
        return;
    if (g_tratador)
        g_tratador();
    Aplicacao::MarcarConexaoPerdida();
    Aplicacao::SolicitarTermino();
}

}
