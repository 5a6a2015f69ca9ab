/*
 * Shows the program's message boxes and decides when a database refusal is a conflict warning
 * instead of an error. Notices go through Mostrar and the two questions call the dialog directly;
 * both paths test for a lost connection first. Conflito and FalhaAoSalvar meet in AvisarConflito,
 * which marks the connection's last refusal as told, so an exception and the failed save that
 * follows it do not warn twice.
 */
#include "ClsMensagem.h"

#include "ClsAplicacao.h"
#include "ClsMensagensBanco.h"
#include "IntDialogos.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"

namespace TMensagem {

namespace {
QString MensagemDe(const std::exception& erro)
{
    const auto* nosso = dynamic_cast<const Excecao*>(&erro);
    return nosso ? nosso->Mensagem() : QString::fromUtf8(erro.what());
}

void Mostrar(Dialogos::EnIcone icone, const QString& texto)
{
    if (Aplicacao::ConexaoPerdida())
        return;
    Dialogos::Mensagem(icone, texto, Dialogos::BotaoOk, Dialogos::BotaoOk);
}

// Null when there is no connection, no database object or no refusal. The pointer is not const
// because AvisarConflito sets Avisada through it.
TBancoDados::TRecusa* UltimaRecusa()
{
    const TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    return conexao && conexao->Database() ? conexao->Database()->UltimaRecusa() : nullptr;
}

// The warning of a conflict, unless this refusal was told already.
void AvisarConflito(const QString& texto)
{
    // Without a recorded conflict there is nothing to mark, so the warning is shown on each call.
    TBancoDados::TRecusa* recusa = UltimaRecusa();
    const bool registrada = recusa && MensagensBanco::EhConflito(recusa->Erro.Codigos());
    if (registrada && recusa->Avisada)
        return;
    Aviso(texto);
    if (registrada)
        recusa->Avisada = true;
}
}

void Aviso(const QString& texto)
{
    Mostrar(Dialogos::IconeAviso, texto);
}

void Erro(const QString& texto)
{
    Mostrar(Dialogos::IconeErro, texto);
}

void Erro(const std::exception& erro)
{
    if (!Conflito(erro))
        Erro(MensagemDe(erro));
}

bool Conflito(const std::exception& erro)
{
    const auto* conflito = dynamic_cast<const EConflitoBanco*>(&erro);
    if (conflito)
        AvisarConflito(conflito->Mensagem());
    // True even when the warning was held back as already told, so the callers do not follow it
    // with an error box.
    return conflito != nullptr;
}

void FalhaAoSalvar(const QString& operacao, const QString& descricao)
{
    const TBancoDados::TRecusa* recusa = UltimaRecusa();
    if (recusa && MensagensBanco::EhConflito(recusa->Erro.Codigos())) {
        AvisarConflito(recusa->Erro.Mensagem());
        return;
    }
    // The caller's description wins; the refusal's message fills in only when that is empty.
    Erro(TextoErroInesperado(operacao, descricao.isEmpty() && recusa ? recusa->Erro.Mensagem() : descricao));
}

QString TextoErroInesperado(const QString& operacao, const QString& descricao)
{
    // Both texts go in one arg call, so a "%2" inside the operation is not taken for a
    // placeholder.
    return QStringLiteral("Ocorreu um erro inesperado ao tentar %1. A operação não pôde ser realizada.\r"
                          "Descrição do erro: %2")
        .arg(operacao, descricao);
}

void ErroInesperado(const std::exception& erro, const QString& operacao)
{
    if (Conflito(erro))
        return;
    Erro(TextoErroInesperado(operacao.isEmpty() ? QStringLiteral("realizar a operação") : operacao, MensagemDe(erro)));
}

void Informacao(const QString& texto)
{
    Mostrar(Dialogos::IconeInformacao, texto);
}

bool Confirmacao(const QString& pergunta, Dialogos::EnBotao padrao)
{
    // With no one to ask, the answer is No, so the action in question does not go ahead.
    if (Aplicacao::ConexaoPerdida())
        return false;
    return Dialogos::Mensagem(Dialogos::IconePergunta, pergunta, Dialogos::BotaoSim | Dialogos::BotaoNao,
                              Dialogos::BotaoNao, padrao) == Dialogos::BotaoSim;
}

Dialogos::EnBotao ConfirmacaoCancelavel(const QString& pergunta)
{
    if (Aplicacao::ConexaoPerdida())
        return Dialogos::BotaoNao;
    return Dialogos::EnBotao(Dialogos::Mensagem(Dialogos::IconePergunta, pergunta,
                                                Dialogos::BotaoSim | Dialogos::BotaoNao | Dialogos::BotaoCancelar,
                                                Dialogos::BotaoCancelar, Dialogos::BotaoSim));
}

}
