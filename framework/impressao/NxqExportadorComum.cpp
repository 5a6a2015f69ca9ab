/*
 * Frames an export and supplies the steps its writers share. Executar runs a writer callback
 * between opening and closing the progress window, turns exceptions into a result and then tells
 * the user. The file helpers report failure by throwing Excecao, which is how an error inside the
 * callback gets back to Executar. The text cleaners return a new text and add each change to the
 * caller's counter, which the writer returns for the final message.
 */
#include "NxqExportadorComum.h"

#include "ClsGradeSaida.h"
#include "ClsMensagem.h"
#include "ClsWin1252.h"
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
              const std::function<TAlteracoes(IProgresso&)>& escrever)
{
    QString erro;
    bool cancelado = false;
    TAlteracoes alteracoes;
    {
        IProgresso& progresso = Progresso::Atual();
        // Declared before the grid's guard and so destroyed after it: the grid is repainting and
        // back on its first row before the progress window closes. Both happen at the end of this
        // block, ahead of any message box.
        const Progresso::TFinalizador finalizador(progresso);
        grade.DesabilitarControles();
        const auto restaurar = qScopeGuard([&grade] {
            grade.HabilitarControles();
            grade.IrParaLinha(0);
        });
        try {
            // A provisional maximum of 1, until the writer knows its row count and calls Iniciar
            // again.
            progresso.Iniciar(1, kLegenda, kPreparando);
            alteracoes = escrever(progresso);
        } catch (const std::exception& e) {
            cancelado = Progresso::Cancelado(e);
            erro = QString::fromUtf8(e.what());
            // The text doubles as the failure flag below, so an exception without a message must
            // still leave it non-empty.
            if (erro.isEmpty())
                erro = QStringLiteral("Erro desconhecido.");
        }
    }
    // Tested before the error text, because a cancel fills that text too and must show no warning.
    if (cancelado)
        return false;
    if (!erro.isEmpty()) {
        TMensagem::Aviso(kFalha.arg(erro));
        return false;
    }
    QString mensagem = sucesso + QDir::toNativeSeparators(arquivo);
    const int cortadas = alteracoes.CelulasCortadas;
    // Singular and plural have their own sentences: 1 gives "Uma célula", 3 gives "3 células", and
    // 0 adds nothing.
    if (cortadas > 0)
        mensagem += cortadas == 1
            ? QStringLiteral("\r\rUma célula tinha mais caracteres do que o formato do arquivo comporta e foi cortada.")
            : QStringLiteral("\r\r%1 células tinham mais caracteres do que o formato do arquivo comporta e foram "
                             "cortadas.")
                  .arg(cortadas);
    const int substituicoes = alteracoes.Substituicoes;
    if (substituicoes > 0)
        mensagem += substituicoes == 1
            ? QStringLiteral("\r\rUm caractere que o formato do arquivo não comporta foi substituído.")
            : QStringLiteral("\r\r%1 caracteres que o formato do arquivo não comporta foram substituídos.")
                  .arg(substituicoes);
    TMensagem::Informacao(mensagem);
    return true;
}

namespace {
// Tab and line breaks are the text formats' own (CSV and TSV quote them).
bool Controle(char32_t c)
{
    if (c == U'\t' || c == U'\n' || c == U'\r')
        return false;
    // Covers the codes below 0x20 and those from 0x7F to 0x9F; the no-break space, 0xA0, is kept.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}
}

QString SemControles(const QString& texto, int& substituicoes)
{
    QString limpo;
    limpo.reserve(texto.size());
    // Going by UTF-16 unit is enough here: surrogates lie far above the control ranges, so pairs
    // pass through intact.
    for (const QChar c : texto) {
        if (Controle(c.unicode())) {
            ++substituicoes;
            continue;
        }
        limpo += c;
    }
    return limpo;
}

QString ParaWin1252(const QString& texto, int& substituicoes)
{
    // Quick way out: a text that needs no change is returned as it is and the counter stays
    // untouched.
    if (Win1252::Representavel(texto)) {
        bool limpo = true;
        for (const QChar c : texto)
            limpo = limpo && !Controle(c.unicode());
        if (limpo)
            return texto;
    }
    QString resultado;
    resultado.reserve(texto.size());
    // Goes by code point so that an emoji stored as two UTF-16 units becomes one "?" and counts
    // once.
    for (const char32_t ponto : texto.toUcs4()) {
        const QString caractere = QString::fromUcs4(&ponto, 1);
        // Dropped before the Windows-1252 test, so that a control character is left out whatever
        // that test would say of it.
        if (Controle(ponto)) {
            ++substituicoes;
            continue;
        }
        if (Win1252::Representavel(caractere)) {
            resultado += caractere;
            continue;
        }
        ++substituicoes;
        // "ő" → "o": the base letter of the decomposed form, when it is one.
        const QString base = caractere.normalized(QString::NormalizationForm_D).left(1);
        // The base must be a letter: "≠" decomposes to "=" and a stroke, and becomes "?" rather
        // than "=". "ł" has no decomposition, so its base is itself and it becomes "?" too.
        resultado += !base.isEmpty() && base.at(0).isLetter() && Win1252::Representavel(base) ? base
                                                                                              : QStringLiteral("?");
    }
    return resultado;
}

void Abrir(QSaveFile& arquivo)
{
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Excecao(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

void Gravar(QSaveFile& arquivo, const QByteArray& bytes)
{
    // A short count is treated as a failure just like -1, so a partial write cannot pass
    // unnoticed.
    if (arquivo.write(bytes) != bytes.size())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

void GravarArquivo(QSaveFile& arquivo, const QString& origem)
{
    QFile entrada(origem);
    // Built at the moment of throwing, so that it carries the error of the step that failed.
    const auto falha = [&] {
        return Excecao(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                           .arg(QDir::toNativeSeparators(origem), entrada.errorString()));
    };
    if (!entrada.open(QIODevice::ReadOnly))
        throw falha();
    while (!entrada.atEnd()) {
        // Reads blocks of 1,048,576 bytes to keep a large file out of memory; an empty file skips
        // the loop and writes nothing.
        const QByteArray bloco = entrada.read(1 << 20);
        // Before the end of the file an empty block means a read error; without this test the loop
        // could go on forever.
        if (bloco.isEmpty())
            throw falha();
        Gravar(arquivo, bloco);
    }
}

void Confirmar(QSaveFile& arquivo)
{
    // Until this succeeds a file already at the target keeps its content. The commit also fails
    // when an earlier write did.
    if (!arquivo.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

}
