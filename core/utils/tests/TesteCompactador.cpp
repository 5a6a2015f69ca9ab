// Compressed copies of attached files: the round trip and the failures.
#include "ArquivosTeste.h"
#include "ClsCompactador.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// A few MB that compress partly: text mixed with noise.
QByteArray DadosDeTeste()
{
    QByteArray dados;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gerador(42);
    // Each turn adds 46 bytes of text and 64 of noise until at least 3,145,851 bytes are there, a
    // size that is no round number of blocks.
    while (dados.size() < 3 * 1024 * 1024 + 123) {
        dados += "Linha do boletim do aluno com notas e faltas; ";
        for (int i = 0; i < 64; ++i)
            dados += char(gerador.bounded(256));
    }
    return dados;
}

}

TEST(Compactador, IdaEVoltaDeUmArquivoDeAlgunsMB)
{
    QTemporaryDir pasta;
    const QString original = pasta.filePath(QStringLiteral("Histórico do aluno.pdf"));
    const QByteArray dados = DadosDeTeste();
    Gravar(original, dados);

    const QString compactado = MorUtils::CompactarArquivo(original);
    // The copy lies beside the source, with its extension replaced.
    EXPECT_EQ(compactado, pasta.filePath(QStringLiteral("Histórico do aluno.dcf")));
    const QByteArray zlib = Ler(compactado);
    ASSERT_FALSE(zlib.isEmpty());
    EXPECT_LT(zlib.size(), dados.size());
    // A zlib stream at the maximum level: header 0x78 0xDA.
    EXPECT_EQ(uchar(zlib.at(0)), 0x78);
    EXPECT_EQ(uchar(zlib.at(1)), 0xDA);

    QBuffer fluxo;
    fluxo.setData(zlib);
    ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
    fluxo.seek(fluxo.size());  // restoring rewinds first
    const QString restaurado = pasta.filePath(QStringLiteral("restaurado.pdf"));
    MorUtils::DescompactarParaArquivo(fluxo, restaurado);
    EXPECT_EQ(Ler(restaurado), dados);
}

TEST(Compactador, ArquivoVazioTambemFazIdaEVolta)
{
    QTemporaryDir pasta;
    const QString original = pasta.filePath(QStringLiteral("vazio.txt"));
    Gravar(original, QByteArray());
    const QString compactado = MorUtils::CompactarArquivo(original);
    // The result is the path of the copy, and empty means failure, so an empty source must still
    // give a path.
    ASSERT_FALSE(compactado.isEmpty());
    QFile fluxo(compactado);
    ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
    MorUtils::DescompactarParaArquivo(fluxo, pasta.filePath(QStringLiteral("vazio2.txt")));
    // QFileInfo gives size 0 for a missing file too, so existence has to be checked apart from the
    // size.
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("vazio2.txt"))));
    EXPECT_EQ(QFileInfo(pasta.filePath(QStringLiteral("vazio2.txt"))).size(), 0);
}

TEST(Compactador, ArquivoCorrompidoOuCortadoNaoSobrescreveNada)
{
    QTemporaryDir pasta;
    const QString original = pasta.filePath(QStringLiteral("dados.bin"));
    Gravar(original, DadosDeTeste());
    // This also leaves dados.dcf in the folder, which the count at the end includes.
    QByteArray zlib = Ler(MorUtils::CompactarArquivo(original));

    const QString destino = pasta.filePath(QStringLiteral("existente.txt"));
    Gravar(destino, "conteúdo anterior");

    QByteArray corrompido = zlib;
    // Inverting 100 bytes from position 1000 keeps the header intact, so the damage is met only
    // once restoring is under way.
    for (int i = 1000; i < 1100; ++i)
        corrompido[i] = char(~corrompido[i]);
    // The first half is good data that simply stops: the fault is the missing end of the stream.
    const QByteArray cortado = zlib.left(zlib.size() / 2);
    const QByteArray lixo = "isto não é um fluxo zlib";

    for (const QByteArray& ruim : {corrompido, cortado, lixo}) {
        QBuffer fluxo;
        fluxo.setData(ruim);
        ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
        try {
            MorUtils::DescompactarParaArquivo(fluxo, destino);
            ADD_FAILURE() << "a corrupt stream was restored";
        } catch (const ArquivoNaoEncontradoException& erro) {
            EXPECT_FALSE(erro.Mensagem().isEmpty());
        }
        // Checked after each bad stream, since the target must keep its old content even when part
        // of the data could be restored.
        EXPECT_EQ(Ler(destino), QByteArray("conteúdo anterior"));
    }
    // No leftover temporary file beside the target.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 3);
}

TEST(Compactador, FalhasDeCompactacaoDaoResultadoVazio)
{
    QTemporaryDir pasta;
    // Starting with a text in it shows that a failure clears the result and does not just leave it
    // alone.
    QString resultado = QStringLiteral("x");
    MorUtils::CompactarArquivo(pasta.filePath(QStringLiteral("nao-existe.txt")), resultado);
    EXPECT_TRUE(resultado.isEmpty());
    // A source that cannot be read: a folder.
    QDir(pasta.path()).mkdir(QStringLiteral("pasta.txt"));
    EXPECT_TRUE(MorUtils::CompactarArquivo(pasta.filePath(QStringLiteral("pasta.txt"))).isEmpty());
    // A target that cannot be created: a folder in its place.
    Gravar(pasta.filePath(QStringLiteral("doc.txt")), "abc");
    // The copy of doc.txt would be named doc.dcf, and a folder already has that name.
    QDir(pasta.path()).mkdir(QStringLiteral("doc.dcf"));
    EXPECT_TRUE(MorUtils::CompactarArquivo(pasta.filePath(QStringLiteral("doc.txt"))).isEmpty());
}

TEST(Compactador, DestinoQueNaoPodeSerCriadoEhErroDeArquivo)
{
    QTemporaryDir pasta;
    QByteArray zlib(256, '\0');
    // For compress2() this is the room available on entry and the length written on return, so it
    // must hold the buffer's size first and the buffer is cut to it afterwards.
    uLongf tamanho = uLongf(zlib.size());
    compress2(reinterpret_cast<Bytef*>(zlib.data()), &tamanho, reinterpret_cast<const Bytef*>("abc"), 3, 9);
    zlib.resize(int(tamanho));
    QBuffer fluxo;
    fluxo.setData(zlib);
    ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
    // The stream is valid, so the error can come only from the target: its folders do not exist
    // and are not created.
    EXPECT_THROW(MorUtils::DescompactarParaArquivo(fluxo, pasta.filePath(QStringLiteral("sem/pasta/arquivo.txt"))),
                 ArquivoNaoEncontradoException);
}
