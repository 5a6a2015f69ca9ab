/*
 * Encodes and decodes JPEG data wholly in memory, keeping file access outside the libjpeg calls.
 * Salvar converts the image to RGB, has Comprimir build the bytes and then writes them; Ler loads
 * the whole file and hands it to Descomprimir. Both inner functions answer a fatal libjpeg error
 * with false and a message copied to the caller's buffer, and only Salvar and Ler turn that into
 * an Excecao.
 */
#include "ClsJpeg.h"

#include "UntExcecoes.h"

#include <QFile>
#include <QSaveFile>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace Jpeg {

namespace {

// libjpeg reports fatal errors through a callback that must not return: it
// jumps back to the caller, which turns the message into an exception.
struct TErroJpeg {
    // Must stay the first member: AoErro receives a pointer to this field and casts it to the
    // whole TErroJpeg.
    jpeg_error_mgr Padrao;
    std::jmp_buf Retorno;
    char Mensagem[JMSG_LENGTH_MAX];
};

void AoErro(j_common_ptr info)
{
    auto* erro = reinterpret_cast<TErroJpeg*>(info->err);
    (*info->err->format_message)(info, erro->Mensagem);
    // Lands at the setjmp of Comprimir or Descomprimir, which then returns 1; that function must
    // still be running.
    std::longjmp(erro->Retorno, 1);
}

// Compression into a memory buffer, so the file is written in one go. No
// object with a destructor lives in this frame across the jump.
bool Comprimir(const QImage& rgb, int qualidade, std::vector<unsigned char>& saida, char* mensagem)
{
    jpeg_compress_struct info{};
    TErroJpeg erro{};
    info.err = jpeg_std_error(&erro.Padrao);
    // Replaced only after jpeg_std_error, which fills in every handler; its default error_exit
    // ends the process.
    erro.Padrao.error_exit = AoErro;
    unsigned char* memoria = nullptr;
    unsigned long tamanho = 0;
    if (setjmp(erro.Retorno)) {
        std::memcpy(mensagem, erro.Mensagem, JMSG_LENGTH_MAX);
        jpeg_destroy_compress(&info);
        std::free(memoria);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null start buffer libjpeg allocates and enlarges the memory itself;
    // jpeg_destroy_compress does not release it, hence the separate free on both ways out.
    jpeg_mem_dest(&info, &memoria, &tamanho);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space already set, and resets the quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualidade, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are fetched one by one because QImage pads them to 4 bytes: 5 pixels take 15 bytes
        // but occupy 16.
        JSAMPROW linha = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &linha, 1);
    }
    // Flushes the last bytes and settles memoria and tamanho, so the copy comes after it.
    jpeg_finish_compress(&info);
    saida.assign(memoria, memoria + tamanho);
    jpeg_destroy_compress(&info);
    std::free(memoria);
    return true;
}

// No object with a destructor lives in this frame across the jump.
bool Descomprimir(const QByteArray& dados, QImage& imagem, char* mensagem)
{
    jpeg_decompress_struct info{};
    TErroJpeg erro{};
    info.err = jpeg_std_error(&erro.Padrao);
    erro.Padrao.error_exit = AoErro;
    if (setjmp(erro.Retorno)) {
        std::memcpy(mensagem, erro.Mensagem, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Reads straight from dados without copying; empty data raises a libjpeg error and so returns
    // false.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(dados.constData()), static_cast<unsigned long>(dados.size()));
    jpeg_read_header(&info, TRUE);
    // Set between the header, which picks a default, and the start, which fixes the output; a
    // greyscale file thus also yields the three bytes per pixel of Format_RGB888.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    imagem = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW linha = imagem.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &linha, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}

void Salvar(const QImage& imagem, const QString& arquivo, int qualidade)
{
    if (imagem.isNull())
        throw Excecao(QStringLiteral("Não há imagem para gravar em '%1'.").arg(arquivo));
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> dados;
    char mensagem[JMSG_LENGTH_MAX] = {};
    if (!Comprimir(rgb, qualidade, dados, mensagem))
        throw Excecao(QStringLiteral("Não foi possível gerar a imagem '%1': %2")
                          .arg(arquivo, QString::fromLocal8Bit(mensagem)));
    // Writes to a temporary file that replaces the target only at commit, so a failure leaves an
    // earlier file intact.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)
        || saida.write(reinterpret_cast<const char*>(dados.data()), qint64(dados.size())) != qint64(dados.size())
        || !saida.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar a imagem '%1': %2").arg(arquivo, saida.errorString()));
}

QImage Ler(const QString& arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw Excecao(QStringLiteral("Não foi possível abrir a imagem '%1': %2").arg(arquivo, entrada.errorString()));
    const QByteArray dados = entrada.readAll();
    QImage imagem;
    char mensagem[JMSG_LENGTH_MAX] = {};
    if (!Descomprimir(dados, imagem, mensagem))
        throw Excecao(QStringLiteral("A imagem '%1' não pôde ser lida: %2").arg(arquivo, QString::fromLocal8Bit(mensagem)));
    return imagem;
}

}
