#include "ClsMensagem.h"

#include "ClsAplicacao.h"
#include "IntDialogos.h"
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
    Erro(MensagemDe(erro));
}

QString TextoErroInesperado(const QString& operacao, const QString& descricao)
{
    return QStringLiteral("Ocorreu um erro inesperado ao tentar %1. A operação não pôde ser realizada.\r"
                          "Descrição do erro: %2")
        .arg(operacao, descricao);
}

void ErroInesperado(const std::exception& erro, const QString& operacao)
{
    Erro(TextoErroInesperado(operacao.isEmpty() ? QStringLiteral("realizar a operação") : operacao, MensagemDe(erro)));
}

void Informacao(const QString& texto)
{
    Mostrar(Dialogos::IconeInformacao, texto);
}

bool Confirmacao(const QString& pergunta, Dialogos::EnBotao padrao)
{
    if (Aplicacao::ConexaoPerdida())
        return false;
    return Dialogos::Mensagem(Dialogos::IconePergunta, pergunta, Dialogos::BotaoSim | Dialogos::BotaoNao,
                              Dialogos::BotaoNao, padrao) == Dialogos::BotaoSim;
}

}
