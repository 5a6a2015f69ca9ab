/*
 * Decides whether a file or address may be handed to the desktop, and hands it over.
 * AbrirDocumento tells files from addresses, and files must pass EhDocumento before they reach
 * Abrir. Abrir calls the opener held by Atual when one is set, otherwise AbrirNoDesktop. A
 * compressed attachment first goes through RestaurarArquivoTemporario, which checks its name
 * before writing and its content afterwards, then takes the same path as other files. Refusals are
 * exceptions, while a desktop that could not open the item gives false.
 */
#include "ClsAbrirDocumento.h"

#include "ClsMensagem.h"
#include "NxqMorUtils.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace AbridorDocumentos {

namespace {
// Being local to the function, the opener is built on first use, even if that happens while other
// statics are still being initialised.
TAbridor& Atual()
{
    static TAbridor abridor;
    return abridor;
}
}

void Definir(TAbridor abridor) { Atual() = std::move(abridor); }
// An empty function makes the test in Abrir fail, which brings the desktop opener back.
void Restaurar() { Atual() = nullptr; }

// Blocks the calling thread; the wait for the start and the wait for the end each have limiteMs to
// themselves.
bool AbrirNoDesktop(const QUrl& url, int limiteMs)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) {
        // The application owns it, so one still running when the program
        // ends is ended with it rather than left behind.
        auto* processo = new QProcess(QCoreApplication::instance());
        processo->setProgram(xdgOpen);
        // The arguments go to the program without a shell, so blanks and quotes in a path stay
        // part of one argument.
        processo->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        processo->setStandardInputFile(QProcess::nullDevice());
        processo->setStandardOutputFile(QProcess::nullDevice());
        processo->setStandardErrorFile(QProcess::nullDevice());
        processo->start();
        if (!processo->waitForStarted(limiteMs)) {
            // Destroying a QProcess kills a child that is still running, which is why the object
            // goes here but is kept after the second wait.
            delete processo;
            return false;
        }
        if (!processo->waitForFinished(limiteMs)) {
            // Still running: a hung opener, or a browser that xdg-open waits
            // on. It is neither killed nor waited for now; it frees itself
            // when it ends.
            QObject::connect(processo, &QProcess::finished, processo, &QObject::deleteLater);
            return false;
        }
        // The exit code means something only after a normal exit, so a crash must be ruled out
        // first.
        const bool aberto = processo->exitStatus() == QProcess::NormalExit && processo->exitCode() == 0;
        delete processo;
        return aberto;
    }
#else
    Q_UNUSED(limiteMs);
#endif
    return QDesktopServices::openUrl(url);
}

bool Abrir(const QUrl& url)
{
    if (Atual())
        return Atual()(url);
    return AbrirNoDesktop(url);
}

}

namespace MorUtils {

namespace {

// Extensions of programs, scripts, installers and launchers on the desktops
// the program runs on.
const QStringList& ExtensoesProibidas()
{
    // Entries are lower case and without the point, to match what ExtensaoProibida looks up.
    static const QStringList lista = {
        "exe", "com", "bat", "cmd", "pif", "scr", "msi", "msp", "mst", "cpl", "dll", "ocx", "sys",
        "vbs", "vbe", "js", "jse", "mjs", "wsf", "wsh", "ws", "wsc", "ps1", "psm1", "psd1", "hta",
        "lnk", "url", "reg", "inf", "scf", "jar", "jnlp", "appref-ms", "application", "gadget",
        "sh", "bash", "zsh", "csh", "ksh", "fish", "run", "bin", "out", "elf", "so", "appimage",
        "desktop", "py", "pyw", "pyc", "pl", "rb", "php", "lua", "tcl", "deb", "rpm", "apk",
        "app", "command", "tool", "action", "workflow", "pkg", "dmg", "xpi", "crx", "kdesktop"};
    return lista;
}

// Content types that run something when opened.
bool TipoExecutavel(const QMimeType& tipo)
{
    static const QStringList tipos = {
        "application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
        "application/x-shellscript", "application/x-desktop", "application/x-ms-dos-executable",
        "application/x-msdownload", "application/x-msi", "application/x-ms-shortcut",
        "application/x-bat", "application/x-perl", "text/x-python", "text/x-python3",
        "application/x-python-bytecode", "application/x-ruby", "application/x-php",
        "application/javascript", "text/javascript", "application/x-java-archive",
        "application/x-java-jnlp-file", "application/x-deb", "application/x-rpm",
        "application/vnd.android.package-archive", "application/x-appimage",
        "application/x-core", "application/x-object", "application/x-mach-binary"};
    // Following the inheritance also catches types derived from a listed one.
    for (const QString& t : tipos)
        if (tipo.name() == t || tipo.inherits(t))
            return true;
    return false;
}

bool ExtensaoProibida(const QString& nome)
{
    // Only what follows the last point counts: "nota.pdf.EXE" gives "exe" and is refused, while a
    // name without a point gives empty text and passes.
    const QString sufixo = QFileInfo(nome).suffix().toLower();
    return ExtensoesProibidas().contains(sufixo);
}

QString Recusa(const QString& nome)
{
    return QStringLiteral("O arquivo '%1' não é um documento e não pode ser aberto pelo sistema.")
        .arg(QFileInfo(nome).fileName());
}

}

bool EhDocumento(const QString& arquivo)
{
    if (ExtensaoProibida(arquivo))
        return false;
    const QFileInfo info(arquivo);
    if (info.isDir())
        return false;
    QMimeDatabase banco;
    if (TipoExecutavel(banco.mimeTypeForFile(info, QMimeDatabase::MatchExtension)))
        return false;
    // The content can contradict the name, as with a shell script saved as notas.txt. A file that
    // does not exist is judged by its name alone.
    if (info.exists() && TipoExecutavel(banco.mimeTypeForFile(info, QMimeDatabase::MatchContent)))
        return false;
    return true;
}

bool AbrirDocumento(const QString& arquivoOuEndereco)
{
    const QString texto = arquivoOuEndereco.trimmed();
    // An existing file wins over any reading as an address; otherwise "ata:final.txt" would be
    // refused for its scheme "ata".
    if (QFileInfo(texto).isFile()) {
        if (!EhDocumento(texto))
            throw DocumentoNaoPermitidoException(Recusa(texto));
        return AbridorDocumentos::Abrir(QUrl::fromLocalFile(QFileInfo(texto).absoluteFilePath()));
    }
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("http") || esquema == QLatin1String("https") || esquema == QLatin1String("mailto")) {
        return AbridorDocumentos::Abrir(url);
    }
    // A letter and a colon is a drive, not a scheme.
    if (!esquema.isEmpty() && esquema.size() > 1 && esquema != QLatin1String("file"))
        throw DocumentoNaoPermitidoException(
            QStringLiteral("O endereço '%1' não pode ser aberto pelo sistema.").arg(texto));
    const QString arquivo = esquema == QLatin1String("file") ? url.toLocalFile() : texto;
    // Plain text has already failed this test above, so normally only a file: address gets past
    // it.
    if (!QFileInfo(arquivo).isFile())
        throw ArquivoNaoEncontradoException(
            QStringLiteral("O arquivo '%1' não foi encontrado.").arg(QDir::toNativeSeparators(arquivo)));
    if (!EhDocumento(arquivo))
        throw DocumentoNaoPermitidoException(Recusa(arquivo));
    // The absolute path keeps the opener independent of the working directory.
    return AbridorDocumentos::Abrir(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
}

void AbrirEndereco(const QString& endereco)
{
    // Only a false answer becomes a notice; the exceptions of AbrirDocumento go on to the caller.
    if (!AbrirDocumento(endereco))
        TMensagem::Aviso(QStringLiteral("Não foi possível abrir o endereço %1 no navegador.").arg(endereco.trimmed()));
}

QString RestaurarArquivoTemporario(QIODevice& fluxo, const QString& nomeOriginal)
{
    if (ExtensaoProibida(nomeOriginal))
        throw DocumentoNaoPermitidoException(Recusa(nomeOriginal));
    // Qt fills in the XXXXXX even with an extension after it, so "ata.pdf" gives a name ending in
    // .pdf and the desktop can choose the program by it.
    const QString sufixo = QFileInfo(nomeOriginal).suffix();
    // A unique name is reserved first; the restored file then replaces it.
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("Velkor-XXXXXX")
                                                 + (sufixo.isEmpty() ? QString() : QLatin1Char('.') + sufixo)));
    // The file has to outlive this object, so from here on the failure paths must remove it
    // themselves.
    reserva.setAutoRemove(false);
    if (!reserva.open())
        throw ArquivoNaoEncontradoException(
            QStringLiteral("Não foi possível criar um arquivo temporário: %1").arg(reserva.errorString()));
    const QString caminho = reserva.fileName();
    reserva.close();
    try {
        DescompactarParaArquivo(fluxo, caminho);
    } catch (...) {
        QFile::remove(caminho);
        throw;
    }
    // Set after the writing, because the restored file replaces the reserved one along with its
    // permissions.
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!EhDocumento(caminho)) {
        QFile::remove(caminho);
        throw DocumentoNaoPermitidoException(Recusa(nomeOriginal));
    }
    return caminho;
}

QString AbrirArquivoRestaurado(QIODevice& fluxo, const QString& nomeOriginal)
{
    // The file is left in place after opening, since the program that took it may still be reading
    // it.
    const QString caminho = RestaurarArquivoTemporario(fluxo, nomeOriginal);
    AbrirDocumento(caminho);
    return caminho;
}

}
