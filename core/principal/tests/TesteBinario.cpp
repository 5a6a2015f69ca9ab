// The real program, started under Xvfb from a copy of its folder with a fresh
// database: its first window must appear within a few seconds.
#include "BancoTeste.h"
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {
bool CopiarPasta(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    for (const QFileInfo& item : QDir(origem).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString alvo = destino + "/" + item.fileName();
        if (item.isDir() ? !CopiarPasta(item.filePath(), alvo) : !QFile::copy(item.filePath(), alvo))
            return false;
    }
    return true;
}

QString Janelas(const QString& tela)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree", "-display", tela});
    xwininfo.waitForFinished(5000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}
}

TEST(ProgramaReal, MostraAPrimeiraJanelaSobXvfb)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xwininfo").isEmpty())
        GTEST_SKIP() << "Xvfb ou xwininfo ausente";
    QTemporaryDir pasta;
    const QString programa = pasta.path() + "/velkor";
    ASSERT_TRUE(CopiarPasta(Aplicacao::PastaPrograma(), programa));
    QDir(programa + "/Dados").removeRecursively();
    const QString banco = BancoTeste::NovoArquivo();
    {
        TArquivoIni ini(programa + "/Configuracao.ini");
        ini.GravarTexto("GERAL", "CaminhoBanco", banco);
        ini.Salvar();
    }

    QProcess xvfb;
    QString tela;
    for (int n = 90; n < 110 && tela.isEmpty(); ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        xvfb.start("Xvfb", {QStringLiteral(":%1").arg(n), "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (xvfb.waitForStarted(3000)) {
            for (int i = 0; i < 50 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
                QThread::msleep(100);
            tela = QStringLiteral(":%1").arg(n);
        }
    }
    ASSERT_FALSE(tela.isEmpty()) << "Xvfb não iniciou";

    QProcess velkor;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove("QT_QPA_PLATFORM");
    ambiente.insert("DISPLAY", tela);
    velkor.setProcessEnvironment(ambiente);
    velkor.setProcessChannelMode(QProcess::ForwardedChannels);
    velkor.start(programa + "/Velkor", {});
    ASSERT_TRUE(velkor.waitForStarted(5000));

    bool apareceu = false;
    for (int i = 0; i < 150 && !apareceu; ++i) {
        QThread::msleep(100);
        apareceu = Janelas(tela).contains("\"Velkor +\"");
    }
    velkor.kill();
    velkor.waitForFinished(5000);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    EXPECT_TRUE(apareceu) << "nenhuma janela \"Velkor +\" em 15 s";
}
