// The writer of the import mark on real files: the one value it changes,
// its bounds (one save per file, four pending requests), the controller
// joining its jobs, and a program killed while it saves (a child process).
#include "ClsMarcacaoDiario.h"
#include "SuporteDiarios.h"
#include "UntEscritorDiario.h"
#include "UntExcecoes.h"
#include "UntExcecoesTurmas.h"
#include "UntLeitorDiario.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace ArquivosDiario;

namespace {

// Two diaries, the second with three periods; `marcas` gives the IMPORTADO
// of each period of the second (a null text: no attribute).
TArquivo Arquivo(const QStringList& marcas, int extras = 0)
{
    TArquivo a;
    QList<TPeriodoArquivo> periodos;
    for (int i = 0; i < marcas.size(); ++i) {
        TPeriodoArquivo p{20 + i, QStringLiteral("%1º BIMESTRE").arg(i + 1)};
        p.Importado = marcas[i];
        p.Totais = {{1001, 21, i, QStringLiteral("8,0")}};
        periodos << p;
    }
    a.Diarios = {DiarioSimples(1, 31, 41, 21, {{20, QStringLiteral("1º BIMESTRE")}}),
                 DiarioSimples(2, 32, 41, 21, periodos)};
    // Bulk, so a save takes a while.
    for (int i = 0; i < extras; ++i)
        a.Diarios << DiarioSimples(100 + i, 200 + i, 41, 21, {{20, QStringLiteral("1º BIMESTRE")}});
    return a;
}

const QString F = QStringLiteral("FALSE");
const QString T = QStringLiteral("TRUE");

}  // namespace

TEST(MarcacaoDiario, SoOValorDoAtributoDoPeriodoMuda)
{
    struct TCaso {
        const char* Nome;
        int Diario;
        int Periodo;
        bool Importado;
        QStringList Antes;
        QStringList Depois;  // empty: the text stays
    };
    const QString sem;  // no attribute
    const QList<TCaso> casos = {
        {"marca", 2, 21, true, {F, F, F}, {F, T, F}},
        {"desmarca", 2, 22, false, {T, T, T}, {T, T, F}},
        {"valor vazio", 2, 20, true, {QStringLiteral(""), F, F}, {T, F, F}},
        {"sem o atributo", 2, 21, true, {F, sem, F}, {}},
        {"período de outro diário", 1, 21, true, {F, F, F}, {}},
        {"período ausente", 2, 99, true, {F, F, F}, {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        QByteArray texto = Texto(Arquivo(c.Antes));
        const QByteArray antes = texto;
        EXPECT_EQ(MarcacaoDiario::Marcar(texto, c.Diario, c.Periodo, c.Importado), !c.Depois.isEmpty());
        EXPECT_EQ(texto, c.Depois.isEmpty() ? antes : Texto(Arquivo(c.Depois)));
    }
}

TEST(EscritorDiario, MarcaOArquivoQueVoltaASerAceitoIgualForaODoAtributo)
{
    const QString caminho = Gravar(QStringLiteral("marcar.diario"), Texto(Arquivo({F, F, F})));
    TXMLReader leitor;
    const auto documento = leitor.LerDocumento(caminho);
    TDiario* diario = documento->Diarios()->Item(1);
    TPeriodoLetivo* periodo = diario->Periodos()->Item(1);
    {
        TXMLWriterController escritor;
        periodo->SetImportado(true);
        escritor.MarcarImportado(*documento, *diario, *periodo);
        ASSERT_TRUE(escritor.AguardarTermino(10000));
    }
    EXPECT_EQ(Ler(caminho), Texto(Arquivo({F, T, F})));
    EXPECT_NO_THROW(leitor.LerDocumento(caminho));
    EXPECT_FALSE(QFile::exists(TXMLWriterController::ArquivoTrava(caminho))) << "the lock goes with the save";
    TXMLWriterController escritor;
    periodo->SetImportado(false);
    escritor.MarcarImportado(*documento, *diario, *periodo);
    ASSERT_TRUE(escritor.AguardarTermino(10000));
    EXPECT_EQ(Ler(caminho), Texto(Arquivo({F, F, F})));
}

TEST(EscritorDiario, QuintoPedidoComQuatroPendentesRecusadoEArquivoAusente)
{
    const QString caminho = Gravar(QStringLiteral("pendentes.diario"), Texto(Arquivo({F, F, F})));
    TXMLWriterController escritor;
    // Another program saving the file holds its lock.
    QLockFile outro(TXMLWriterController::ArquivoTrava(caminho));
    ASSERT_TRUE(outro.tryLock(0));
    for (int i = 0; i < 4; ++i)
        escritor.MarcarImportado(caminho, 2, 20 + i % 3, true);
    EXPECT_EQ(escritor.Pendentes(), 4);
    QElapsedTimer tempo;
    tempo.start();
    try {
        escritor.MarcarImportado(caminho, 2, 21, true);
        ADD_FAILURE() << "a fifth request was accepted";
    } catch (const ErroSalvarDiarioException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Ocorreu um erro ao salvar os dados do diário. A importação não pôde ser realizada.");
    }
    EXPECT_GE(tempo.elapsed(), 900) << "it waited its second for a slot";
    EXPECT_EQ(Ler(caminho), Texto(Arquivo({F, F, F}))) << "nothing saved while the lock is held";
    outro.unlock();
    ASSERT_TRUE(escritor.AguardarTermino(10000));
    EXPECT_EQ(Ler(caminho), Texto(Arquivo({T, T, T})));

    // A file deleted before the request: refused, no job.
    QFile::remove(caminho);
    EXPECT_THROW(escritor.MarcarImportado(caminho, 2, 20, true), ArquivoInexistenteException);
    EXPECT_EQ(escritor.Pendentes(), 0);
}

TEST(EscritorDiario, DestruirOControladorEsperaOTrabalhoPendente)
{
    const QString caminho = Gravar(QStringLiteral("juntar.diario"), Texto(Arquivo({F, F, F})));
    auto outro = std::make_unique<QLockFile>(TXMLWriterController::ArquivoTrava(caminho));
    ASSERT_TRUE(outro->tryLock(0));
    std::thread liberar;
    {
        TXMLWriterController escritor;
        escritor.MarcarImportado(caminho, 2, 22, true);
        liberar = std::thread([&outro] {
            QThread::msleep(300);
            outro->unlock();
        });
    }  // joins the job, which saves once the lock is free
    liberar.join();
    EXPECT_EQ(Ler(caminho), Texto(Arquivo({F, F, T})));
}

// Run only as the child of the test below: saves the mark over and over
// until it is killed.
TEST(EscritorDiarioFilho, GravaSemParar)
{
    const QString caminho = qEnvironmentVariable("VELKOR_DIARIO_FILHO");
    if (caminho.isEmpty())
        GTEST_SKIP() << "only as the child of EscritorDiario.MortoNoMeioDaGravacaoDeixaOArquivoInteiro";
    for (bool marca = true;; marca = !marca)
        TXMLWriterController::Gravar(caminho, 2, 21, marca);
}

// Run only as the child of the test below: another instance of the program
// saving the file, holding its lock for a while.
TEST(EscritorDiarioFilho, SeguraATrava)
{
    const QString caminho = qEnvironmentVariable("VELKOR_DIARIO_TRAVA");
    if (caminho.isEmpty())
        GTEST_SKIP() << "only as the child of EscritorDiario.OutraInstanciaGravandoFazEsperar";
    QLockFile trava(TXMLWriterController::ArquivoTrava(caminho));
    ASSERT_TRUE(trava.tryLock(5000));
    QThread::msleep(1500);
}

TEST(EscritorDiario, OutraInstanciaGravandoFazEsperar)
{
    const QString caminho = Gravar(QStringLiteral("instancias.diario"), Texto(Arquivo({F, F, F})));
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VELKOR_DIARIO_TRAVA"), caminho);
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EscritorDiarioFilho.SeguraATrava")});
    ASSERT_TRUE(filho.waitForStarted(10000));
    QElapsedTimer tempo;
    tempo.start();
    while (!QFile::exists(TXMLWriterController::ArquivoTrava(caminho)) && tempo.elapsed() < 20000)
        QThread::msleep(5);
    tempo.restart();
    EXPECT_TRUE(TXMLWriterController::Gravar(caminho, 2, 20, true));
    EXPECT_GE(tempo.elapsed(), 500) << "it waited for the other instance's save";
    EXPECT_EQ(Ler(caminho), Texto(Arquivo({T, F, F})));
    filho.waitForFinished(10000);
    EXPECT_EQ(filho.exitCode(), 0);
}

TEST(EscritorDiario, MortoNoMeioDaGravacaoDeixaOArquivoInteiro)
{
    const QByteArray desmarcado = Texto(Arquivo({F, F, F}, 3000));
    const QByteArray marcado = Texto(Arquivo({F, T, F}, 3000));
    const QString caminho = Gravar(QStringLiteral("morto.diario"), desmarcado);
    const QFileInfo info(caminho);
    // A save under way shows as its temporary file beside the diary, or as
    // the diary at a size of neither whole text.
    const auto gravando = [&] {
        const QStringList outros = info.dir().entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files);
        for (const QString& nome : outros)
            if (!nome.endsWith(QLatin1String(".lock")))
                return true;
        const qint64 tamanho = QFileInfo(caminho).size();
        return tamanho != desmarcado.size() && tamanho != marcado.size();
    };
    int noMeio = 0;
    for (int rodada = 0; rodada < 8; ++rodada) {
        SCOPED_TRACE(rodada);
        // What a killed save left beside the diary goes first.
        for (const QString& nome : info.dir().entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files))
            QFile::remove(info.dir().filePath(nome));
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VELKOR_DIARIO_FILHO"), caminho);
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=EscritorDiarioFilho.GravaSemParar")});
        ASSERT_TRUE(filho.waitForStarted(10000));
        // Killed in the middle of a save when one is seen in time.
        QElapsedTimer tempo;
        tempo.start();
        bool visto = false;
        while (!(visto = gravando()) && tempo.elapsed() < 20000) {
        }
        noMeio += visto;
        filho.kill();  // SIGKILL
        filho.waitForFinished(10000);
        const QByteArray depois = Ler(caminho);
        EXPECT_TRUE(depois == desmarcado || depois == marcado) << "size " << depois.size();
    }
    EXPECT_GT(noMeio, 0) << "no kill landed during a save";
    // The lock the killed program left does not hold the next save: its dead
    // owner is seen at once, long before the minute after which a lock is
    // taken as abandoned anyway. The bound is that minute's half, not a
    // speed: a loaded machine takes seconds to write the big diary.
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_TRUE(TXMLWriterController::Gravar(caminho, 2, 21, true));
    EXPECT_LT(tempo.elapsed(), 30000);
    EXPECT_EQ(Ler(caminho), marcado);
}
