#include "ClsSinais.h"

#include "ClsAplicacao.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <ibase.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Sinais {

namespace {
int g_pipe[2] = {-1, -1};

// Only async-signal-safe calls here.
void Avisar()
{
    const int errnoAnterior = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(g_pipe[1], &byte, 1);
    errno = errnoAnterior;
}

void AoSinal(int)
{
    Avisar();
}

// Called by the Firebird client on its own thread before it shuts down.
int AoDesligarFirebird(const int motivo, const int, void*)
{
    if (motivo != fb_shutrsn_signal)
        return 0;
    Avisar();
    return 1;  // the program ends itself, through its event loop
}

void Encerrar()
{
    Aplicacao::SolicitarTermino();  // a loop not yet running ends as soon as it starts
    QCoreApplication::exit(0);      // every running loop, nested dialogs included
}
}  // namespace

void Instalar()
{
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (g_pipe[0] >= 0 || !aplicacao || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;

    auto* notificador = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, aplicacao);
    QObject::connect(notificador, &QSocketNotifier::activated, aplicacao, [] {
        char bytes[64];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        Encerrar();
    });

    struct sigaction acao = {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &acao, nullptr);
    ::sigaction(SIGTERM, &acao, nullptr);

    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, AoDesligarFirebird, fb_shut_confirmation, nullptr);
}

}  // namespace Sinais
