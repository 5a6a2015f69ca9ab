#pragma once
// zlib compression of files for the attachments kept in the database: a zlib
// stream at the maximum compression level of the whole source file.
#include <QString>

class QIODevice;

class TCompactador {
public:
    // Compresses the source file into the destination file. The destination
    // is written only when the whole source was read and compressed; errors
    // raise Excecao.
    static void Compactar(const QString& origem, const QString& destino);
    // Streams: every byte left in `origem` compressed into `destino`.
    static void Compactar(QIODevice& origem, QIODevice& destino);
    // Decompresses a zlib stream from `origem` into `destino`. A stream that is
    // corrupt or cut short raises Excecao.
    static void Descompactar(QIODevice& origem, QIODevice& destino);
};
