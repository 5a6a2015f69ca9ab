// SIGINT and SIGTERM, and the Firebird client's own shutdown for a signal,
// end every running event loop (the program's and a modal dialog's inside
// it) through the loop itself, and mark the program as ending.
#include "ClsAplicacao.h"
#include "ClsSinais.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <ibase.h>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

namespace {
// Runs the application's loop with a nested loop inside it, as a modal
// dialog would; `enviar` runs inside the nested loop. Gives the two loops'
// exit codes; 99 when nothing ended them within 10 s.
std::pair<int, int> ExecutarComLacoAninhado(const std::function<void()>& enviar)
{
    // A quit queued by an earlier case would end the loop by itself.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    Aplicacao::RedefinirTermino();
    int interno = -2;
    QTimer::singleShot(0, [&] {
        QEventLoop laco;
        QTimer::singleShot(0, &laco, enviar);
        interno = laco.exec();
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    limite.start(10000);
    const int externo = QCoreApplication::exec();
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    return {interno, externo};
}
}  // namespace

TEST(Sinais, EncerramTodosOsLacosPeloProprioLaco)
{
    Sinais::Instalar();
    Sinais::Instalar();  // a second call changes nothing
    const struct {
        const char* nome;
        std::function<void()> enviar;
    } casos[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGINT (Ctrl+C)", [] { std::raise(SIGINT); }},
        // The client's handler, once a database was attached, asks for this
        // shutdown: it is refused, and the program ends itself instead.
        {"desligamento do Firebird por sinal", [] { EXPECT_NE(fb_shutdown(0, fb_shutrsn_signal), 0); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto [interno, externo] = ExecutarComLacoAninhado(caso.enviar);
        EXPECT_EQ(interno, 0) << "the nested loop (a modal dialog) was left";
        EXPECT_EQ(externo, 0) << "the application's loop was left";
        EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    }
    Aplicacao::RedefinirTermino();
}
