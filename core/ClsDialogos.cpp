/*
 * Answers dialogs and message boxes from a queue while it holds something, else refuses them in
 * test mode, else shows them and blocks for the user. Both entry points log to g_exibidos before
 * that choice, so the log also holds what was never shown. They share one queue, so answers are
 * consumed in the order things open, whichever kind they are.
 */
#include "ClsDialogos.h"

#include "ClsAplicacao.h"

#include <QApplication>
#include <QDialog>
#include <QQueue>

namespace {
QQueue<std::function<int(QWidget*)>> g_respostas;
QList<Dialogos::TExibido> g_exibidos;
int g_modoTeste = -1;  // -1: decided from the platform on first use
}

namespace Dialogos {

void EnfileirarResposta(int resposta)
{
    g_respostas.enqueue([resposta](QWidget*) { return resposta; });
}

void EnfileirarAcao(std::function<int(QWidget*)> acao)
{
    g_respostas.enqueue(std::move(acao));
}

int RespostasPendentes()
{
    return int(g_respostas.size());
}

void LimparRespostas()
{
    g_respostas.clear();
}

bool ModoTeste()
{
    if (g_modoTeste < 0)
        g_modoTeste = qgetenv("QT_QPA_PLATFORM") == "offscreen" ? 1 : 0;
    return g_modoTeste == 1;
}

void SetModoTeste(bool ativo)
{
    g_modoTeste = ativo ? 1 : 0;
}

const QList<TExibido>& Exibidos()
{
    return g_exibidos;
}

void LimparExibidos()
{
    g_exibidos.clear();
}

int Executar(QDialog* dialogo)
{
    g_exibidos.append({dialogo->objectName(), dialogo->windowTitle(), QString()});
    if (!g_respostas.isEmpty()) {
        // Taken off the queue before it runs, so a dialog opened by the action itself gets the
        // next answer, not this one again.
        const auto acao = g_respostas.dequeue();
        const int r = acao(dialogo);
        dialogo->setResult(r);
        return r;
    }
    if (ModoTeste()) {
        dialogo->setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialogo->exec();
}

int Mensagem(QMessageBox::Icon icone, const QString& texto, QMessageBox::StandardButtons botoes,
             QMessageBox::StandardButton escape, QWidget* pai)
{
    QString linhas = texto;
    // CRLF goes first: replacing the lone CR first would turn each CRLF into two line breaks.
    linhas.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    g_exibidos.append({QStringLiteral("mensagem"), Aplicacao::Titulo(), linhas});
    // An action queued for a message box receives null, so it must not dereference its argument.
    if (!g_respostas.isEmpty())
        return g_respostas.dequeue()(nullptr);
    if (ModoTeste())
        return escape;
    QMessageBox caixa(icone, Aplicacao::Titulo(), linhas, botoes, pai ? pai : QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("CaixaMensagem"));
    caixa.setEscapeButton(escape);
    return caixa.exec();
}

}
