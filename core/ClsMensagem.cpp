#include "ClsMensagem.h"

#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "UntExcecoes.h"

namespace TMensagem {

namespace {
QString MensagemDe(const std::exception& erro)
{
    const auto* nosso = dynamic_cast<const Excecao*>(&erro);
    return nosso ? nosso->Mensagem() : QString::fromUtf8(erro.what());
}

void Mostrar(QMessageBox::Icon icone, const QString& texto)
{
    if (Aplicacao::ConexaoPerdida())
        return;
    Dialogos::Mensagem(icone, texto, QMessageBox::Ok, QMessageBox::Ok);
}
}

void Aviso(const QString& texto)
{
    Mostrar(QMessageBox::Warning, texto);
}

void Erro(const QString& texto)
{
    Mostrar(QMessageBox::Critical, texto);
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
    Mostrar(QMessageBox::Information, texto);
}

bool Confirmacao(const QString& pergunta)
{
    if (Aplicacao::ConexaoPerdida())
        return false;
    return Dialogos::Mensagem(QMessageBox::Question, pergunta, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

}
