/*
 * Turns text and file paths into forms an HTML page can hold, and whole pages into bytes. Values
 * are escaped while a page is being built; the finished page then goes through CodificarPagina,
 * which looks for a declared charset and settles both the encoding and the declaration, so the two
 * agree. Its Windows-1252 branches end in CodificarWin1252, where characters outside that code
 * page become numeric references. Endereco works apart from this, giving file addresses relative
 * to the export file's folder.
 */
#include "NxqHtml.h"

#include "ClsWin1252.h"
#include "UntCaminhos.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace Html {

namespace {

// <meta charset="x"> and <meta http-equiv="Content-Type" content="text/html; charset=x">.
const QRegularExpression& ExpressaoCharset()
{
    // The search stays inside one tag because [^>] cannot cross its end. The captured label stops
    // at a quote or blank, so content="text/html; charset=utf-8" yields utf-8.
    static const QRegularExpression expressao(
        QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return expressao;
}

// The labels a browser reads as Windows-1252 (the Encoding standard maps
// Latin-1 and ASCII to it too).
bool RotuloWin1252(const QString& rotulo)
{
    // Entries are in lower case and compared exactly, so the caller lowers the label first.
    static const QStringList rotulos = {
        QStringLiteral("windows-1252"), QStringLiteral("cp1252"),     QStringLiteral("x-cp1252"),
        QStringLiteral("iso-8859-1"),   QStringLiteral("iso8859-1"),  QStringLiteral("iso_8859-1"),
        QStringLiteral("iso88591"),     QStringLiteral("latin1"),     QStringLiteral("l1"),
        QStringLiteral("us-ascii"),     QStringLiteral("ascii"),      QStringLiteral("cp819"),
        QStringLiteral("ibm819"),       QStringLiteral("csisolatin1"), QStringLiteral("iso-ir-100")};
    return rotulos.contains(rotulo);
}

bool RotuloUtf8(const QString& rotulo)
{
    return rotulo == QLatin1String("utf-8") || rotulo == QLatin1String("utf8")
           || rotulo == QLatin1String("unicode-1-1-utf-8");
}

// The page with the declaration first in its head (or where its head
// begins when it writes none), so the browser meets it before any text.
QString ComDeclaracao(const QString& pagina)
{
    static const QString declaracao = QStringLiteral("<meta charset=\"windows-1252\">");
    // Tried from the innermost place outwards: a page with both html and head tags gets the
    // declaration inside the head. The \b keeps "<header>" from passing for "<head>".
    static const QRegularExpression inicios[] = {
        QRegularExpression(QStringLiteral("<head\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("<html\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("<!doctype\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption)};
    QString saida = pagina;
    for (const QRegularExpression& inicio : inicios) {
        const QRegularExpressionMatch achado = inicio.match(pagina);
        if (achado.hasMatch())
            return saida.insert(achado.capturedEnd(), declaracao);
    }
    return saida.prepend(declaracao);
}

}

QString Escapar(const QString& texto)
{
    // A single pass, so the "&" of a reference just written is not escaped again. Calling this
    // twice on one text does double it: "<" becomes "&lt;" and then "&amp;lt;".
    QString saida;
    saida.reserve(texto.size() + texto.size() / 8);
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&': saida += QLatin1String("&amp;"); break;
        case '<': saida += QLatin1String("&lt;"); break;
        case '>': saida += QLatin1String("&gt;"); break;
        case '"': saida += QLatin1String("&quot;"); break;
        case '\'': saida += QLatin1String("&#39;"); break;
        default: saida += c;
        }
    }
    return saida;
}

QString EscaparComQuebras(const QString& texto)
{
    // Escaping comes first, or the "<br>" tags would be escaped too. CR LF is reduced before a
    // lone CR, so "a\r\nb" gives one break and not two.
    QString saida = Escapar(texto);
    saida.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    saida.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return saida;
}

QByteArray CodificarWin1252(const QString& pagina)
{
    if (Win1252::Representavel(pagina))
        return Win1252::Codificar(pagina);
    QString seguro;
    seguro.reserve(pagina.size());
    // Whole code points rather than UTF-16 units, so a surrogate pair yields one reference:
    // U+1F600 becomes "&#128512;".
    const QList<uint> pontos = pagina.toUcs4();
    for (const uint ponto : pontos) {
        const QString caractere = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ponto), 1);
        if (Win1252::Representavel(caractere))
            seguro += caractere;
        else
            seguro += QStringLiteral("&#%1;").arg(ponto);
    }
    return Win1252::Codificar(seguro);
}

QString CharsetDeclarado(const QString& pagina)
{
    // Without a match captured(1) is a null string, which isEmpty() reports as empty.
    return ExpressaoCharset().match(pagina).captured(1).toLower();
}

QByteArray CodificarPagina(const QString& pagina)
{
    const QRegularExpressionMatch declarado = ExpressaoCharset().match(pagina);
    if (!declarado.hasMatch())
        return CodificarWin1252(ComDeclaracao(pagina));
    const QString rotulo = declarado.captured(1).toLower();
    if (RotuloUtf8(rotulo))
        return pagina.toUtf8();
    if (RotuloWin1252(rotulo))
        return CodificarWin1252(pagina);
    // A charset the program does not write: the declaration names the one
    // the bytes are in.
    QString corrigida = pagina;
    // Just the label is replaced, at the position matched in the unchanged page; quotes and other
    // attributes stay.
    corrigida.replace(declarado.capturedStart(1), declarado.capturedLength(1), QStringLiteral("windows-1252"));
    return CodificarWin1252(corrigida);
}

QString Endereco(const QString& caminho)
{
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    const QString relativo = QDir(QFileInfo(CaminhoExportFile()).absolutePath()).relativeFilePath(absoluto);
    // relativeFilePath returns an absolute path when the file is on another drive.
    if (QDir::isAbsolutePath(relativo))
        return QUrl::fromLocalFile(absoluto).toString(QUrl::FullyEncoded);
    QUrl endereco;
    // A colon before the first slash would read as a scheme.
    const QString primeiro = relativo.section(QLatin1Char('/'), 0, 0);
    // A file "a:b.png" in the export folder is written as "./a:b.png".
    endereco.setPath(primeiro.contains(QLatin1Char(':')) ? QStringLiteral("./") + relativo : relativo);
    return endereco.toString(QUrl::FullyEncoded);
}

}
