/*
 * Runs a print in a fixed order: check the parameters, build the page, write the file, show it,
 * log it. Imprimir is the entry, and subclasses supply the check and the page through virtual
 * methods. An exception at one step skips the later ones, so the log line is written only after
 * Apresentar has returned.
 */
#include "ClsDocumentoImpresso.h"

#include "ClsAbrirDocumento.h"
#include "ClsDialogos.h"
#include "NxqHtml.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntUIVisualizadorDocumento.h"
#include "UntVelkorLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

TDocumentoImpresso::TDocumentoImpresso(const QString& titulo) : m_titulo(titulo)
{
}

TDocumentoImpresso::~TDocumentoImpresso() = default;

void TDocumentoImpresso::Imprimir()
{
    GerarDocumento();
}

void TDocumentoImpresso::ValidarParametros()
{
    throw Excecao(QStringLiteral(
        "O método ValidarParametros() deve ser sobrescrito nas subclasses de TDocumentoImpresso."));
}

QDateTime TDocumentoImpresso::Agora() const
{
    return QDateTime::currentDateTime();
}

void TDocumentoImpresso::RegistrarLog(const QString& titulo)
{
    // A log text of blanks alone counts as none; any other is written as given, untrimmed.
    const QString linha = m_textoLog.trimmed().isEmpty()
                              ? QStringLiteral("Visualização do relatório de %1.").arg(titulo)
                              : m_textoLog;
    VelkorLog::Registra(linha);
}

void TDocumentoImpresso::GerarDocumento()
{
    ValidarParametros();
    // The page is built whole before the file is touched: a failure leaves
    // the previous document as it was.
    const QByteArray pagina = Html::CodificarPagina(MontarHtml());
    const QString caminho = CaminhoExportFile();
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile arquivo(caminho);
    // QSaveFile writes to a temporary file and replaces the old document only at commit. When
    // opening, writing in full or committing fails, the throw drops the temporary file.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pagina) != pagina.size() || !arquivo.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o documento em %1: %2")
                          .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    Apresentar(caminho);
    RegistrarLog(m_titulo);
}

void TDocumentoImpresso::Apresentar(const QString& caminho)
{
    // Stays false both when the call returns false and when it throws, so both cases go on to the
    // program's own window.
    bool aberto = false;
    try {
        aberto = MorUtils::AbrirDocumento(caminho);
    } catch (const DocumentoNaoPermitidoException&) {
        // Caught ahead of the general handler, so that the refusal reaches the caller and is not
        // taken for a plain failure to open.
        throw;
    } catch (const std::exception&) {
        // A file gone missing: the message below names where it was.
    }
    if (aberto)
        return;
    // The window shows pages; an attachment of another type only gets
    // where it is.
    const QString tipo = QFileInfo(caminho).suffix().toLower();
    // The suffix was lower-cased, so "PAGINA.HTM" counts as a page; a "pdf" skips the window and
    // goes straight to the message.
    const bool pagina = tipo == QLatin1String("htm") || tipo == QLatin1String("html");
    if (pagina && TUIVisualizadorDocumento::Mostrar(caminho))
        return;
    Dialogos::Mensagem(Dialogos::IconeAviso,
                       QStringLiteral("Não foi possível abrir o documento. Ele foi gravado em:\n%1")
                           .arg(QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath())),
                       Dialogos::BotaoOk, Dialogos::BotaoOk);
}
