// The main of the test binaries of windows: a QApplication on the offscreen
// platform with the seam's Qt implementation, the rows of lists as tall as
// their letters need and the read-only fields shown from their start
// installed, as the program has.
#include "ClsAjusteConteudo.h"
#include "ClsCamposSomenteLeitura.h"
#include "ClsDialogos.h"
#include "ExecucaoTestes.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A print in a test must neither start the machine's browser nor wait on an
// xdg-open that has no program for the page: an xdg-open of the tests' own,
// first on the PATH, takes every document at once. A test of the opener puts
// its own before it.
void OpenerDeTestes(const QTemporaryDir& pasta)
{
    const QString opener = pasta.filePath(QStringLiteral("xdg-open"));
    QFile arquivo(opener);
    if (!pasta.isValid() || !arquivo.open(QIODevice::WriteOnly))
        return;
    arquivo.write("#!/bin/sh\nexit 0\n");
    arquivo.close();
    arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", pasta.path().toLocal8Bit() + ':' + qgetenv("PATH"));
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir pastaOpener;
    OpenerDeTestes(pastaOpener);
    int resultado = 0;
    {
        QApplication app(argc, argv);
        Dialogos::InstalarQt();
        AjusteConteudo::InstalarAlturaLinhas();
        CamposSomenteLeitura::Instalar();
        resultado = ExecutarTestes(argc, argv);
    }
    // What the application's end warns of counts too.
    return ResultadoFinal(resultado);
}
