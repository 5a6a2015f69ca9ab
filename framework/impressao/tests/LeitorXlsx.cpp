/*
 * Unpacks a workbook in memory and turns its XML parts into plain values that tests can compare.
 * The zip is followed from its end record, through the central directory, to the data of each
 * entry. Shared strings and styles are parsed before the sheet, because cells refer to both by
 * index. A part absent from the zip is read as empty XML and adds nothing to the result, without
 * an error.
 */
#include "LeitorXlsx.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

namespace LeitorXlsx {

namespace {

quint16 U16(const QByteArray& b, qsizetype p) { return qFromLittleEndian<quint16>(b.constData() + p); }
quint32 U32(const QByteArray& b, qsizetype p) { return qFromLittleEndian<quint32>(b.constData() + p); }

// A zip entry holds a bare deflate stream without the zlib header, hence the negative window bits.
// The whole entry is inflated in one call, so the buffer takes the uncompressed size given by the
// directory; a stream that does not end within it gives an empty array.
QByteArray Inflar(const QByteArray& comprimido, quint32 tamanho)
{
    QByteArray saida(qsizetype(tamanho), '\0');
    z_stream fluxo{};
    if (inflateInit2(&fluxo, -MAX_WBITS) != Z_OK)
        return {};
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(comprimido.constData()));
    fluxo.avail_in = uInt(comprimido.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
    fluxo.avail_out = uInt(saida.size());
    const int r = inflate(&fluxo, Z_FINISH);
    inflateEnd(&fluxo);
    return r == Z_STREAM_END ? saida : QByteArray();
}

// The text of an XML element's children (shared string items join their runs).
QStringList ItensCompartilhados(const QByteArray& xml)
{
    QStringList itens;
    QXmlStreamReader leitor(xml);
    QString atual;
    bool dentro = false;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement() && leitor.name() == QLatin1String("si")) {
            dentro = true;
            atual.clear();
        } else if (leitor.isStartElement() && leitor.name() == QLatin1String("t") && dentro) {
            atual += leitor.readElementText();
        } else if (leitor.isEndElement() && leitor.name() == QLatin1String("si")) {
            // An item is added even when its text is empty, since cells find strings by their
            // position in this list.
            itens << atual;
            dentro = false;
        }
    }
    return itens;
}

QList<TEstilo> Estilos(const QByteArray& xml)
{
    // These two format ids are built into the file format, so a workbook can use them without
    // declaring them. An id that is neither here nor declared gives an empty code.
    QMap<int, QString> formatos{{0, QStringLiteral("General")}, {4, QStringLiteral("#,##0.00")}};
    QList<bool> negritos;
    QList<QString> fundos;
    QList<TEstilo> estilos;
    QXmlStreamReader leitor(xml);
    QString secao;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!leitor.isStartElement())
            continue;
        const auto nome = leitor.name();
        const auto a = leitor.attributes();
        if (nome == QLatin1String("numFmt")) {
            formatos[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        } else if (nome == QLatin1String("fonts") || nome == QLatin1String("fills") || nome == QLatin1String("cellXfs")
                   || nome == QLatin1String("cellStyleXfs")) {
            // The section tells apart elements that share a name: xf occurs in both cellStyleXfs
            // and cellXfs, and only the second list is the one a cell's style index counts.
            secao = nome.toString();
        } else if (nome == QLatin1String("font") && secao == QLatin1String("fonts")) {
            negritos << false;
        } else if (nome == QLatin1String("b") && secao == QLatin1String("fonts") && !negritos.isEmpty()) {
            negritos.last() = true;
        } else if (nome == QLatin1String("fill")) {
            // Each fill takes a slot even without a colour, so that fillId stays equal to the
            // position in the list.
            fundos << QString();
        } else if (nome == QLatin1String("fgColor") && secao == QLatin1String("fills") && !fundos.isEmpty()) {
            fundos.last() = a.value(QLatin1String("rgb")).toString();
        } else if (nome == QLatin1String("xf") && secao == QLatin1String("cellXfs")) {
            TEstilo estilo;
            // Fonts, fills and formats are resolved at once, so they must come before cellXfs in
            // the part. An index outside a list gives not bold or no colour.
            estilo.Negrito = negritos.value(a.value(QLatin1String("fontId")).toInt());
            estilo.CorFundo = fundos.value(a.value(QLatin1String("fillId")).toInt());
            estilo.Formato = formatos.value(a.value(QLatin1String("numFmtId")).toInt());
            estilos << estilo;
        }
    }
    return estilos;
}

}

QMap<QString, QByteArray> Entradas(const QString& arquivo)
{
    QMap<QString, QByteArray> entradas;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return entradas;
    const QByteArray zip = f.readAll();
    // The end record takes at least 22 bytes and may be followed by a comment, so its signature is
    // sought backwards: a 100-byte file is tried from offset 78 down. A file shorter than 22 bytes
    // starts negative and returns no entries.
    qsizetype fim = zip.size() - 22;
    while (fim >= 0 && U32(zip, fim) != 0x06054b50)
        --fim;
    if (fim < 0)
        return entradas;
    const int total = U16(zip, fim + 10);
    qsizetype p = U32(zip, fim + 16);
    // The walk stops at the first record that lacks its 46 fixed bytes or its signature, and keeps
    // the entries read so far.
    for (int i = 0; i < total && p + 46 <= zip.size() && U32(zip, p) == 0x02014b50; ++i) {
        const quint16 metodo = U16(zip, p + 10);
        const quint32 comprimido = U32(zip, p + 20);
        const quint32 tamanho = U32(zip, p + 24);
        const quint16 nome = U16(zip, p + 28);
        const quint16 extra = U16(zip, p + 30);
        const quint16 comentario = U16(zip, p + 32);
        const quint32 local = U32(zip, p + 42);
        const QString chave = QString::fromUtf8(zip.mid(p + 46, nome));
        // The name and extra lengths are read again from the local header, as its extra field can
        // differ from the directory's. With the header at 0, a 15-byte name and no extra, the data
        // starts at 45.
        const qsizetype dados = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
        const QByteArray bruto = zip.mid(dados, comprimido);
        // Method 0 is stored data, taken as it is; other methods go through inflate, and a failure
        // leaves the name in the map with an empty value.
        entradas[chave] = metodo == 0 ? bruto : Inflar(bruto, tamanho);
        p += 46 + nome + extra + comentario;
    }
    return entradas;
}

TPlanilha Ler(const QString& arquivo)
{
    TPlanilha planilha;
    const QMap<QString, QByteArray> entradas = Entradas(arquivo);
    const QStringList compartilhados = ItensCompartilhados(entradas.value(QStringLiteral("xl/sharedStrings.xml")));
    const QList<TEstilo> estilos = Estilos(entradas.value(QStringLiteral("xl/styles.xml")));

    QXmlStreamReader pasta(entradas.value(QStringLiteral("xl/workbook.xml")));
    while (!pasta.atEnd())
        if (pasta.readNext() == QXmlStreamReader::StartElement && pasta.name() == QLatin1String("sheet")
            && planilha.Nome.isEmpty())
            planilha.Nome = pasta.attributes().value(QLatin1String("name")).toString();

    QXmlStreamReader leitor(entradas.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString referencia;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!leitor.isStartElement())
            continue;
        const auto a = leitor.attributes();
        if (leitor.name() == QLatin1String("col")) {
            const int primeira = a.value(QLatin1String("min")).toInt();
            const int ultima = a.value(QLatin1String("max")).toInt();
            for (int c = primeira; c <= ultima; ++c) {
                // Column numbers count from 1, and columns skipped by the sheet are padded with 0:
                // on an empty list, min 3 and max 4 with width 12 give 0, 0, 12, 12.
                while (planilha.Larguras.size() < c)
                    planilha.Larguras << 0;
                planilha.Larguras[c - 1] = a.value(QLatin1String("width")).toDouble();
            }
        } else if (leitor.name() == QLatin1String("c")) {
            referencia = a.value(QLatin1String("r")).toString();
            TCelula celula;
            celula.Tipo = a.hasAttribute(QLatin1String("t")) ? a.value(QLatin1String("t")).toString()
                                                             : QStringLiteral("n");
            // A cell without a style attribute reads as index 0, the first style.
            celula.Estilo = estilos.value(a.value(QLatin1String("s")).toInt());
            planilha.Celulas[referencia] = celula;
        } else if (leitor.name() == QLatin1String("v") || leitor.name() == QLatin1String("t")) {
            TCelula& celula = planilha.Celulas[referencia];
            const QString texto = leitor.readElementText();
            // For a shared string the element holds an index, so "3" becomes the fourth item;
            // other types keep the text as written.
            celula.Valor = celula.Tipo == QLatin1String("s") ? compartilhados.value(texto.toInt()) : texto;
        }
    }
    return planilha;
}

}
