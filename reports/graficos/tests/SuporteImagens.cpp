/*
 * Judges chart pictures by colour rather than by exact pixels. Fotografar shows a window, grabs
 * its chart, saves the picture and only then checks it, so the file is there to look at when a
 * check fails.
 */
#include "SuporteImagens.h"

#include "BancoTeste.h"
#include "UntUIGrafico.h"

#include <QApplication>
#include <QChartView>
#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>

namespace Imagens {

bool TemCor(const QImage& imagem, const QColor& cor, int tolerancia, int minimo)
{
    // A scan line can be read as QRgb values only in a 32-bit format.
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    int encontrados = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The counter comes last in the condition, so it grows only when all three channels match,
        // and the search stops as soon as the minimum is reached.
        for (int x = 0; x < rgb.width(); ++x)
            if (std::abs(qRed(linha[x]) - cor.red()) <= tolerancia && std::abs(qGreen(linha[x]) - cor.green()) <= tolerancia
                && std::abs(qBlue(linha[x]) - cor.blue()) <= tolerancia && ++encontrados >= minimo)
                return true;
    }
    return false;
}

bool EmBranco(const QImage& imagem)
{
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    // A null image has no first pixel to compare with, so it counts as blank.
    if (rgb.isNull())
        return true;
    const QRgb primeira = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != primeira)
                return false;
    return true;
}

void Gravar(const QImage& imagem, const QString& nome)
{
    imagem.save(QDir(BancoTeste::PastaTemporaria()).filePath(nome + QStringLiteral(".png")));
}

void Fotografar(TUIGrafico& janela)
{
    janela.resize(1100, 700);
    janela.show();
    // Lets the pending layout and paint events run before the grab.
    QApplication::processEvents();
    const QImage imagem = janela.Vista()->grab().toImage();
    Gravar(imagem, janela.objectName());
    const std::string nome = janela.objectName().toStdString();
    EXPECT_FALSE(EmBranco(imagem)) << nome;
    EXPECT_TRUE(TemCor(imagem, TUIGrafico::Paleta().at(0))) << nome;
    EXPECT_TRUE(TemCor(imagem, TUIGrafico::Paleta().at(1))) << nome;
}

}  // namespace Imagens
