#include "NxqExportadorComum.h"

#include "ClsGradeSaida.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

namespace TExportador::Comum {

const QString kLegenda = QStringLiteral("Exportação");
const QString kPreparando = QStringLiteral("Preparando os arquivos...");

namespace {
const QString kFalha =
    QStringLiteral("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde ser realizada.\r%1");
}

bool Executar(const TGradeSaida& grade, const QString& arquivo, const QString& sucesso,
              const std::function<void(IProgresso&)>& escrever)
{
    QString erro;
    bool cancelado = false;
    {
        IProgresso& progresso = Progresso::Atual();
        const Progresso::TFinalizador finalizador(progresso);
        grade.DesabilitarControles();
        const auto restaurar = qScopeGuard([&grade] {
            grade.HabilitarControles();
            grade.IrParaLinha(0);
        });
        try {
            progresso.Iniciar(1, kLegenda, kPreparando);
            escrever(progresso);
        } catch (const std::exception& e) {
            cancelado = Progresso::Cancelado(e);
            erro = QString::fromUtf8(e.what());
            if (erro.isEmpty())
                erro = QStringLiteral("Erro desconhecido.");
        }
    }
    if (cancelado)
        return false;
    if (!erro.isEmpty()) {
        TMensagem::Aviso(kFalha.arg(erro));
        return false;
    }
    TMensagem::Informacao(sucesso + QDir::toNativeSeparators(arquivo));
    return true;
}

void Abrir(QSaveFile& arquivo)
{
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Excecao(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

void Gravar(QSaveFile& arquivo, const QByteArray& bytes)
{
    if (arquivo.write(bytes) != bytes.size())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

void GravarArquivo(QSaveFile& arquivo, const QString& origem)
{
    QFile entrada(origem);
    const auto falha = [&] {
        return Excecao(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                           .arg(QDir::toNativeSeparators(origem), entrada.errorString()));
    };
    if (!entrada.open(QIODevice::ReadOnly))
        throw falha();
    while (!entrada.atEnd()) {
        const QByteArray bloco = entrada.read(1 << 20);
        if (bloco.isEmpty())
            throw falha();
        Gravar(arquivo, bloco);
    }
}

void Confirmar(QSaveFile& arquivo)
{
    if (!arquivo.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

}
