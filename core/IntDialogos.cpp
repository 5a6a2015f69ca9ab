/*
 * Routes every question to the user either to a queued answer or to the installed implementation,
 * and keeps a list of what was asked. Queue, record, test-mode flag and implementation are globals
 * of this unit, so answers and records left by one use are still there for the next until cleared.
 */
#include "IntDialogos.h"

#include "ClsAplicacao.h"
#include "IntDialogosTeste.h"

#include <QQueue>

#include <utility>

namespace {
std::unique_ptr<Dialogos::IDialogos> g_implementacao;
// Answers leave in the order they were queued, whatever kind of box or dialog asks; a fixed answer
// is stored as a function that ignores its dialog.
QQueue<std::function<int(QObject*)>> g_respostas;
QList<Dialogos::TExibido> g_exibidos;
bool g_modoTeste = false;
Dialogos::TAoNaoRespondido g_aoNaoRespondido;

// Without a window layer a dialog can only be recorded and answered from
// the queue.
bool SemJanelas(const QString& nome, const QString& titulo, const QString& texto)
{
    const Dialogos::TExibido exibido{nome, titulo, texto};
    Dialogos::Registrar(exibido);
    // Only Aceito counts as yes; any other queued code refuses.
    if (Dialogos::HaResposta())
        return Dialogos::Responder(nullptr) == Dialogos::Aceito;
    if (Dialogos::ModoTeste())
        Dialogos::AvisarNaoRespondido(exibido);
    return false;
}
}

namespace Dialogos {

void Instalar(std::unique_ptr<IDialogos> implementacao)
{
    g_implementacao = std::move(implementacao);
}

IDialogos* Implementacao()
{
    return g_implementacao.get();
}

void EnfileirarResposta(int resposta)
{
    g_respostas.enqueue([resposta](QObject*) { return resposta; });
}

void EnfileirarAcao(std::function<int(QObject*)> acao)
{
    g_respostas.enqueue(std::move(acao));
}

bool HaResposta()
{
    return !g_respostas.isEmpty();
}

int Responder(QObject* dialogo)
{
    // The queue must not be empty, so callers ask HaResposta first. The entry is removed before it
    // runs, so a dialog opened by the action takes the next answer and not the same one.
    return g_respostas.dequeue()(dialogo);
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
    return g_modoTeste;
}

void SetModoTeste(bool ativo)
{
    g_modoTeste = ativo;
}

TAoNaoRespondido SetAoNaoRespondido(TAoNaoRespondido aviso)
{
    // The former callback is handed back so that the caller can put it back afterwards.
    return std::exchange(g_aoNaoRespondido, std::move(aviso));
}

void AvisarNaoRespondido(const TExibido& exibido)
{
    if (g_aoNaoRespondido)
        g_aoNaoRespondido(exibido);
}

void Registrar(const TExibido& exibido)
{
    g_exibidos.append(exibido);
}

const QList<TExibido>& Exibidos()
{
    return g_exibidos;
}

void LimparExibidos()
{
    g_exibidos.clear();
}

int Mensagem(EnIcone icone, const QString& texto, TBotoes botoes, EnBotao escape, EnBotao padrao)
{
    QString linhas = texto;
    // The pair is replaced first: a lone "\r" pass run before it would turn "\r\n" into two line
    // breaks.
    linhas.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const TExibido exibido{QStringLiteral("mensagem"), Aplicacao::Titulo(), linhas, padrao};
    Registrar(exibido);
    // A queued answer wins even outside test mode, and is returned without checking it against
    // botoes.
    if (HaResposta())
        return Responder(nullptr);
    if (ModoTeste())
        AvisarNaoRespondido(exibido);
    if (ModoTeste() || !g_implementacao)
        return escape;
    // The interface takes padrao before escape, the reverse of this function; both are EnBotao, so
    // the compiler would not notice them swapped.
    return g_implementacao->Mensagem(icone, Aplicacao::Titulo(), linhas, botoes, padrao, escape);
}

bool PedirTexto(TPedidoTexto& pedido)
{
    // An installed implementation receives the whole request; SemJanelas gets only its texts and
    // fills in no Valor.
    if (g_implementacao)
        return g_implementacao->PedirTexto(pedido);
    return SemJanelas(pedido.Nome, pedido.Titulo, pedido.Rotulo);
}

bool EscolherArquivo(TPedidoArquivo& pedido)
{
    if (g_implementacao)
        return g_implementacao->EscolherArquivo(pedido);
    return SemJanelas(pedido.Nome, pedido.Titulo, pedido.Filtro);
}

}
