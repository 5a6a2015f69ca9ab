#pragma once
// The one escaping of the pages the program writes: every value that comes
// from the database or from a user passes here on its way into a page, so no
// name, address or observation can add markup or script to a document.
#include <QByteArray>
#include <QString>

namespace Html {
// & < > " and ' as character references; good in text and in attributes.
QString Escapar(const QString& texto);
// Escapar, then every line break (CR LF, LF or CR) as "<br>".
QString EscaparComQuebras(const QString& texto);
// The page in Windows-1252, the code page every document is written in. A
// character that code page lacks goes as a numeric character reference, so
// the page shows it and nothing is lost.
QByteArray CodificarWin1252(const QString& pagina);
// The charset a page declares in a <meta> element ("windows-1252",
// "utf-8"), in lower case; empty when it declares none.
QString CharsetDeclarado(const QString& pagina);
// The bytes of a page as a browser must read them: in the charset the page
// declares (UTF-8, or Windows-1252 for the labels browsers read as it), or,
// when it declares none or one the program does not write, in Windows-1252
// with a declaration saying so. A page without its charset would be read in
// whatever the browser guesses, and its accents would show garbled.
QByteArray CodificarPagina(const QString& pagina);
// How a written page names a file it shows (a stylesheet, an icon, a logo,
// a chart): relative to the export file's folder, with forward slashes and
// percent-encoded, so the desktop's browser and the program's own document
// window find it wherever the program is installed. A file that no relative
// path reaches (another drive) keeps its file address. Not yet escaped.
QString Endereco(const QString& caminho);
}
