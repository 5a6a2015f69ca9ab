// JPEG files written and read through libjpeg.
#include "ClsJpeg.h"
#include "NxqMorUtils.h"
#include "NxqMorUtilsControles.h"
#include "UntExcecoes.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two flat halves that meet at x = 60. The tests read pixels well away from that edge, where JPEG
// compression would blend the colours.
QImage Imagem()
{
    QImage imagem(120, 80, QImage::Format_RGB32);
    imagem.fill(QColor(200, 30, 40));
    QPainter p(&imagem);
    p.fillRect(60, 0, 60, 80, QColor(20, 160, 60));
    return imagem;
}

// Sum of the differences in red, green and blue, from 0 to 765; alpha is ignored. For example,
// (200, 30, 40) against (203, 28, 41) gives 3 + 2 + 1 = 6.
int Diferenca(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

}

TEST(Jpeg, GravaELeDeVolta)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("grafico.jpg"));
    Jpeg::Salvar(Imagem(), arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    // FF D8 is the marker that opens every JPEG stream, so this proves the format independently of
    // Jpeg::Ler.
    EXPECT_TRUE(dados.startsWith("\xFF\xD8"));

    const QImage lida = Jpeg::Ler(arquivo);
    ASSERT_EQ(lida.size(), QSize(120, 80));
    // JPEG is lossy, so the colours are compared within a tolerance and not for equality.
    EXPECT_LT(Diferenca(lida.pixel(10, 10), qRgb(200, 30, 40)), 12);
    EXPECT_LT(Diferenca(lida.pixel(100, 70), qRgb(20, 160, 60)), 12);
}

TEST(Jpeg, QualidadeMaiorDaArquivoMaior)
{
    QTemporaryDir pasta;
    // Noise is used because its fine detail is what a lower quality discards; a flat image could
    // give files of nearly the same size.
    QImage ruido(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ruido.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
    Jpeg::Salvar(ruido, pasta.filePath(QStringLiteral("q95.jpg")), 95);
    Jpeg::Salvar(ruido, pasta.filePath(QStringLiteral("q50.jpg")), 50);
    EXPECT_GT(QFileInfo(pasta.filePath(QStringLiteral("q95.jpg"))).size(),
              QFileInfo(pasta.filePath(QStringLiteral("q50.jpg"))).size());
}

TEST(Jpeg, ErrosSaoExcecoes)
{
    QTemporaryDir pasta;
    const QString falso = pasta.filePath(QStringLiteral("falso.jpg"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é JPEG");
    f.close();
    // The name ends in .jpg but the content is plain text, so the error has to come from decoding.
    EXPECT_THROW(Jpeg::Ler(falso), Excecao);
    EXPECT_THROW(Jpeg::Ler(pasta.filePath(QStringLiteral("nada.jpg"))), Excecao);
    // The folder "sem" does not exist, so the file cannot be created.
    EXPECT_THROW(Jpeg::Salvar(Imagem(), pasta.filePath(QStringLiteral("sem/pasta.jpg"))), Excecao);
    EXPECT_THROW(Jpeg::Salvar(QImage(), pasta.filePath(QStringLiteral("vazia.jpg"))), Excecao);
}

TEST(Jpeg, SalvarGraficoDesenhaOControle)
{
    QTemporaryDir pasta;
    QLabel grafico;
    grafico.resize(200, 100);
    // Without this the label would not paint its own Window colour, which is the colour checked in
    // the file.
    grafico.setAutoFillBackground(true);
    QPalette paleta = grafico.palette();
    paleta.setColor(QPalette::Window, QColor(10, 20, 200));
    grafico.setPalette(paleta);
    const QString arquivo = pasta.filePath(QStringLiteral("chart.jpg"));
    MorUtils::SalvarGraficoJPEG(&grafico, arquivo);
    const QImage lida = Jpeg::Ler(arquivo);
    ASSERT_FALSE(lida.isNull());
    // The width is compared with that of a grab and not with 200, because on a scaled display a
    // grab has more pixels than the widget's logical size.
    EXPECT_EQ(lida.width(), grafico.grab().toImage().width());
    EXPECT_LT(Diferenca(lida.pixel(5, 5), qRgb(10, 20, 200)), 15);
}
