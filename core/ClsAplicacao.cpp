/*
 * Keeps three values for the whole process in file-level variables: the program folder, the
 * request to end and the mark of a lost connection. The functions only read or set them; asking
 * for the end also queues a quit for the Qt loop.
 */
#include "ClsAplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

namespace {
QString g_pasta;
bool g_termino = false;
bool g_conexaoPerdida = false;
}

namespace Aplicacao {

QString Titulo()
{
    return QStringLiteral("Velkor +");
}

QString PastaPrograma()
{
    // Resolved on first use and then kept; a folder given earlier through SetPastaPrograma is not
    // replaced.
    if (g_pasta.isEmpty()) {
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        g_pasta = QFileInfo(exe).absolutePath();
    }
    // A root folder already ends in a slash and must not get a second one.
    return g_pasta.endsWith(QLatin1Char('/')) ? g_pasta : g_pasta + QLatin1Char('/');
}

void SetPastaPrograma(const QString& pasta)
{
    g_pasta = QDir(pasta).absolutePath();
}

void SolicitarTermino()
{
    g_termino = true;
    // Qt ignores quit() before exec(); a queued call runs once the loop starts.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TerminoSolicitado()
{
    return g_termino;
}

void RedefinirTermino()
{
    g_termino = false;
    g_conexaoPerdida = false;
}

void MarcarConexaoPerdida()
{
    g_conexaoPerdida = true;
}

bool ConexaoPerdida()
{
    return g_conexaoPerdida;
}

}
