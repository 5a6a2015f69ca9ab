/*
 * Checks a library file before use and returns the reason it cannot serve, or a null text when no
 * problem was found. Problema tests the path and opens the file; on Linux it then has ProblemaElf
 * compare the ELF headers with the real file size, while on other systems being readable is
 * enough.
 */
#include "UntArquivoPacote.h"

#include <QFile>
#include <QFileInfo>

#if defined(__linux__)
#  include <elf.h>
#  include <link.h>
#  include <cstring>
#  include <vector>
#endif

namespace ArquivoPacote {

namespace {

#if defined(__linux__)
// Whether [Posicao, Posicao + Tamanho) lies inside a file of TamanhoArquivo bytes.
bool Dentro(quint64 Posicao, quint64 Tamanho, quint64 TamanhoArquivo)
{
    // Subtracting avoids the overflow that Posicao + Tamanho could have with huge header values.
    // In a file of 100 bytes, position 90 with size 20 fails because 20 > 10.
    return Posicao <= TamanhoArquivo && Tamanho <= TamanhoArquivo - Posicao;
}

// Every part an ELF library's headers point at must be in the file.
QString ProblemaElf(QFile& Arquivo)
{
    const QString Danificado = QStringLiteral("o arquivo está incompleto ou danificado.");
    const quint64 Tamanho = static_cast<quint64>(Arquivo.size());
    ElfW(Ehdr) Cabecalho;
    const qint64 Lido = Arquivo.read(reinterpret_cast<char*>(&Cabecalho), sizeof(Cabecalho));
    // Tested before the full length, so a short text file is called no library and not a damaged
    // one. A failed read (-1) also stops here, before the unfilled header is compared.
    if (Lido < SELFMAG || std::memcmp(Cabecalho.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("o arquivo não é uma biblioteca.");
    if (Lido != sizeof(Cabecalho))
        return Danificado;
    // The class decides the layout of the header, so it must match before the later fields are
    // used.
    if (Cabecalho.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32))
        return QStringLiteral("a biblioteca não é deste sistema.");
    if (Cabecalho.e_phentsize != sizeof(ElfW(Phdr))
        || !Dentro(Cabecalho.e_phoff, quint64(Cabecalho.e_phnum) * sizeof(ElfW(Phdr)), Tamanho))
        return Danificado;
    // An offset of zero means there is no section table, which is allowed.
    if (Cabecalho.e_shoff != 0
        && !Dentro(Cabecalho.e_shoff, quint64(Cabecalho.e_shnum) * Cabecalho.e_shentsize, Tamanho))
        return Danificado;
    std::vector<ElfW(Phdr)> Segmentos(Cabecalho.e_phnum);
    const qint64 Bytes = static_cast<qint64>(Segmentos.size() * sizeof(ElfW(Phdr)));
    if (!Arquivo.seek(static_cast<qint64>(Cabecalho.e_phoff))
        || Arquivo.read(reinterpret_cast<char*>(Segmentos.data()), Bytes) != Bytes)
        return Danificado;
    // The size in the file counts here, not the size in memory, which may be larger for
    // zero-filled data.
    for (const ElfW(Phdr)& Segmento : Segmentos)
        if (!Dentro(Segmento.p_offset, Segmento.p_filesz, Tamanho))
            return Danificado;
    return QString();
}
#endif

}

QString Problema(const QString& Caminho)
{
    const QFileInfo Info(Caminho);
    if (!Info.exists())
        return QStringLiteral("o arquivo não foi encontrado na pasta do programa.");
    // A pipe, a device or a folder is no library (and a pipe would never end).
    if (!Info.isFile())
        return QStringLiteral("o caminho não é um arquivo comum.");
    QFile Arquivo(Caminho);
    if (!Arquivo.open(QIODevice::ReadOnly))
        return QStringLiteral("o arquivo não pôde ser lido (%1).").arg(Arquivo.errorString());
#if defined(__linux__)
    return ProblemaElf(Arquivo);
#else
    return QString();
#endif
}

}
