#pragma once
// JPEG files through libjpeg: the logos of the documents are read and the
// chart images are written with it.
#include <QImage>
#include <QString>

namespace Jpeg {
// Writes the image as a baseline JPEG of the given quality (0 to 100).
// Raises Excecao when the file cannot be written; nothing is left behind then.
void Salvar(const QImage& imagem, const QString& arquivo, int qualidade = 95);
// Reads a JPEG file; raises Excecao when it is not a readable JPEG.
QImage Ler(const QString& arquivo);
}
