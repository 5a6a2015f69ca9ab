/*
 * Packs a row of QVariants into one QByteArray and reads back a single column without unpacking
 * the others. Compactar writes a type byte and then the payload of each value; Valor steps over
 * the earlier values with Pular and decodes the one it lands on. There is no column index, so a
 * column costs one step for each column before it. Numbers are copied in the machine's own byte
 * order, which ties a block to machines of that order.
 */
#include "ClsLinhaCompacta.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QTime>

#include <cstring>

namespace {

// Compactar, Pular and Valor must agree on the payload of each type. A new type needs a case in
// all three: if Pular lacked it, the pointer would stop at the payload and the following columns
// would be misread.
enum TTipo : char { Nulo, Inteiro, Inteiro64, Real, TextoUnicode, Bytes, Data, Hora, DataHora, Logico, Outro };

template <typename T>
void Escrever(QByteArray& destino, T valor)
{
    destino.append(reinterpret_cast<const char*>(&valor), sizeof(valor));
}

template <typename T>
T Ler(const char*& p)
{
    // A payload starts right after a one-byte type, so it may be unaligned; memcpy reads it where
    // dereferencing a cast pointer would be undefined.
    T valor;
    std::memcpy(&valor, p, sizeof(valor));
    p += sizeof(valor);
    return valor;
}

// Lengths under 255 take one byte, longer ones five.
void EscreverBloco(QByteArray& destino, const QByteArray& bloco)
{
    // The value 255 is the mark of a long block, so 254 bytes is the longest short one: 254 takes
    // one length byte, 255 takes the mark and four more.
    if (bloco.size() < 255) {
        destino.append(char(quint8(bloco.size())));
    } else {
        destino.append(char(quint8(255)));
        Escrever<quint32>(destino, quint32(bloco.size()));
    }
    destino.append(bloco);
}

// Leaves `p` on the first byte of the content, whichever form the length has.
quint32 TamanhoBloco(const char*& p)
{
    const quint8 curto = quint8(*p++);
    return curto < 255 ? curto : Ler<quint32>(p);
}

// Past the value at `p`, its type byte included.
void Pular(const char*& p)
{
    switch (TTipo(*p++)) {
    case Nulo:
        return;
    case Inteiro:
    case Hora:
        p += 4;
        return;
    case Inteiro64:
    case Real:
    case Data:
        p += 8;
        return;
    case DataHora:
        p += 12;
        return;
    case Logico:
        p += 1;
        return;
    case TextoUnicode:
    case Bytes:
    case Outro: {
        const quint32 tamanho = TamanhoBloco(p);
        p += tamanho;
        return;
    }
    }
}

}  // namespace

namespace LinhaCompacta {

QByteArray Compactar(const QVector<QVariant>& valores)
{
    QByteArray linha;
    for (const QVariant& valor : valores) {
        // Only an invalid QVariant becomes Nulo. A null QString is still a valid QVariant and
        // comes back as an empty text.
        if (!valor.isValid()) {
            linha.append(char(Nulo));
            continue;
        }
        switch (valor.typeId()) {
        case QMetaType::Int:
            linha.append(char(Inteiro));
            Escrever<qint32>(linha, valor.toInt());
            break;
        case QMetaType::LongLong:
            linha.append(char(Inteiro64));
            Escrever<qint64>(linha, valor.toLongLong());
            break;
        case QMetaType::Double:
            linha.append(char(Real));
            Escrever<double>(linha, valor.toDouble());
            break;
        case QMetaType::QString:
            linha.append(char(TextoUnicode));
            EscreverBloco(linha, valor.toString().toUtf8());
            break;
        case QMetaType::QByteArray:
            linha.append(char(Bytes));
            EscreverBloco(linha, valor.toByteArray());
            break;
        case QMetaType::QDate:
            linha.append(char(Data));
            Escrever<qint64>(linha, valor.toDate().toJulianDay());
            break;
        case QMetaType::QTime:
            linha.append(char(Hora));
            Escrever<qint32>(linha, valor.toTime().msecsSinceStartOfDay());
            break;
        case QMetaType::QDateTime: {
            const QDateTime momento = valor.toDateTime();
            linha.append(char(DataHora));
            // Only the calendar date and the time of day are kept, 12 bytes in all; Valor rebuilds
            // the moment as local time.
            Escrever<qint64>(linha, momento.date().toJulianDay());
            Escrever<qint32>(linha, momento.time().msecsSinceStartOfDay());
            break;
        }
        case QMetaType::Bool:
            linha.append(char(Logico));
            linha.append(char(valor.toBool() ? 1 : 0));
            break;
        default: {
            QByteArray serializado;
            QDataStream fluxo(&serializado, QIODevice::WriteOnly);
            fluxo << valor;
            linha.append(char(Outro));
            EscreverBloco(linha, serializado);
        }
        }
    }
    // Appending leaves spare capacity behind; giving it back matters when many rows are held.
    linha.squeeze();
    return linha;
}

QVariant Valor(const QByteArray& linha, int coluna)
{
    if (coluna < 0)
        return QVariant();
    const char* p = linha.constData();
    const char* fim = p + linha.size();
    // With Int 7 and text "ab" the row has 9 bytes. Column 1 skips 5 (type and number), then reads
    // the type, length 2 and "ab"; column 2 stops at `fim` and gives an invalid QVariant.
    for (int i = 0; i < coluna && p < fim; ++i)
        Pular(p);
    if (p >= fim)
        return QVariant();
    switch (TTipo(*p++)) {
    case Nulo:
        return QVariant();
    case Inteiro:
        return Ler<qint32>(p);
    case Inteiro64:
        return Ler<qint64>(p);
    case Real:
        return Ler<double>(p);
    case TextoUnicode: {
        const quint32 tamanho = TamanhoBloco(p);
        return QString::fromUtf8(p, qsizetype(tamanho));
    }
    case Bytes: {
        const quint32 tamanho = TamanhoBloco(p);
        return QByteArray(p, qsizetype(tamanho));
    }
    case Data:
        return QDate::fromJulianDay(Ler<qint64>(p));
    case Hora:
        return QTime::fromMSecsSinceStartOfDay(Ler<qint32>(p));
    case DataHora: {
        // The date is read in its own statement because the order in which arguments are evaluated
        // is unspecified, and the time must be read after it.
        const QDate data = QDate::fromJulianDay(Ler<qint64>(p));
        return QDateTime(data, QTime::fromMSecsSinceStartOfDay(Ler<qint32>(p)));
    }
    case Logico:
        return *p != 0;
    case Outro: {
        const quint32 tamanho = TamanhoBloco(p);
        QVariant valor;
        QDataStream fluxo(QByteArray::fromRawData(p, qsizetype(tamanho)));
        fluxo >> valor;
        return valor;
    }
    }
    return QVariant();
}

}  // namespace LinhaCompacta
