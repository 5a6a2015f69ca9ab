/*
 * Reads a written page as raw bytes and lists its faults, first in the declared character set,
 * then in each address it names. A Latin-1 copy is searched with regular expressions, while the
 * bytes themselves decide whether the declared label holds. Web addresses and fragments are passed
 * over; the others must resolve to a file beside the page or in the resources folder.
 */
#include "PaginaTeste.h"

#include "ArquivosTeste.h"
#include "ClsAplicacao.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace {

// Finds charset anywhere inside a meta tag, so the short attribute and the longer
// content="text/html; charset=UTF-8" both match; the latter gives utf-8, lower-cased for the
// comparisons that follow.
QStringList Charsets(const QString& marcacao)
{
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList rotulos;
    for (const QRegularExpressionMatch& achado : meta.globalMatch(marcacao))
        rotulos << achado.captured(1).toLower();
    return rotulos;
}

bool Utf8Valido(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder's call gives a proxy that decodes only when turned into a QString, so hasError()
    // depends on this otherwise unread variable.
    const QString texto = utf8(bytes);
    return !utf8.hasError();
}

bool SoAscii(const QByteArray& bytes)
{
    // char may be signed: without the cast the byte 0xC3 would be negative and pass as ASCII.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 0x7F)
            return false;
    return true;
}

QStringList FalhasDoCharset(const QByteArray& bytes, const QString& marcacao)
{
    QStringList rotulos = Charsets(marcacao);
    if (rotulos.isEmpty())
        return {QStringLiteral("charset: não declarado")};
    rotulos.removeDuplicates();
    if (rotulos.size() > 1)
        return {QStringLiteral("charset: declarações diferentes (%1)").arg(rotulos.join(QStringLiteral(", ")))};
    const QString rotulo = rotulos.first();
    if (rotulo == QLatin1String("utf-8")) {
        if (!Utf8Valido(bytes))
            return {QStringLiteral("charset: declara utf-8, mas os bytes não são UTF-8")};
        return {};
    }
    // Pure ASCII reads the same under either label and passes. An é stored as C3 A9 is valid UTF-8
    // and is reported; stored as E9 before a plain letter it is not valid UTF-8, so the label
    // stands.
    if (rotulo == QLatin1String("windows-1252") || rotulo == QLatin1String("iso-8859-1")) {
        // Accents written in UTF-8 under a Windows-1252 label show garbled.
        if (!SoAscii(bytes) && Utf8Valido(bytes))
            return {QStringLiteral("charset: declara %1, mas os bytes são UTF-8").arg(rotulo)};
        return {};
    }
    return {QStringLiteral("charset: %1 não é um dos que o programa grava").arg(rotulo)};
}

QString SemEntidades(QString texto)
{
    // The ampersand comes last, so that &amp;lt; ends as the text &lt; and is not decoded a second
    // time into a bracket.
    texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return texto;
}

QStringList Enderecos(const QString& marcacao)
{
    static const QRegularExpression atributo(
        QStringLiteral("\\b(?:src|href)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>\"']+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList enderecos;
    // Just one of the three groups takes part in a match (double quotes, single quotes, none) and
    // the others are empty, so joining them gives the value.
    for (const QRegularExpressionMatch& achado : atributo.globalMatch(marcacao))
        enderecos << SemEntidades(achado.captured(1) + achado.captured(2) + achado.captured(3));
    for (const QRegularExpressionMatch& achado : url.globalMatch(marcacao))
        enderecos << SemEntidades(achado.captured(1));
    return enderecos;
}

bool NaWeb(const QString& endereco)
{
    static const QRegularExpression web(QStringLiteral("^(?:https?:|mailto:|data:|#)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return web.match(endereco).hasMatch();
}

// Where the shipped file of a path inside the program folder comes from.
bool Instalado(const QString& absoluto)
{
    const QString relativo = QDir(Aplicacao::PastaPrograma()).relativeFilePath(absoluto);
    if (relativo.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relativo))
        return false;
    return QFileInfo(QStringLiteral(VELKOR_RECURSOS_ORIGEM "/") + relativo).isFile();
}

QString FalhaDoEndereco(const QString& pasta, const QString& endereco)
{
    if (endereco.trimmed().isEmpty())
        return QStringLiteral("endereço vazio");
    if (endereco.contains(QLatin1Char('\\')))
        return QStringLiteral("barra invertida");
    const QUrl url(endereco);
    // A drive letter parses as a scheme, so C:/x.png is refused here along with a leading slash.
    if (!url.isValid() || !url.scheme().isEmpty() || endereco.startsWith(QLatin1Char('/')))
        return QStringLiteral("não é relativo à página");
    // path() drops the query and the fragment and decodes escapes: img/a%20b.png?v=2 is looked up
    // as img/a b.png under the page's folder.
    const QString absoluto = QDir::cleanPath(pasta + QLatin1Char('/') + url.path(QUrl::FullyDecoded));
    if (QFileInfo(absoluto).isFile() || Instalado(absoluto))
        return {};
    return QStringLiteral("arquivo inexistente (%1)").arg(absoluto);
}

}  // namespace

QStringList FalhasDaPagina(const QString& arquivo)
{
    const QByteArray bytes = Ler(arquivo);
    if (bytes.isEmpty())
        return {QStringLiteral("%1: página vazia ou inexistente").arg(arquivo)};
    // The markup is ASCII; Latin-1 keeps every byte where it is.
    const QString marcacao = QString::fromLatin1(bytes);
    QStringList falhas = FalhasDoCharset(bytes, marcacao);
    const QString pasta = QFileInfo(arquivo).absolutePath();
    for (const QString& endereco : Enderecos(marcacao)) {
        if (NaWeb(endereco))
            continue;
        const QString falha = FalhaDoEndereco(pasta, endereco);
        if (!falha.isEmpty())
            falhas << QStringLiteral("%1: %2").arg(endereco, falha);
    }
    falhas.removeDuplicates();
    return falhas;
}

::testing::AssertionResult PaginaCompleta(const QString& arquivo)
{
    const QStringList falhas = FalhasDaPagina(arquivo);
    if (falhas.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << arquivo.toStdString() << ":\n"
                                         << falhas.join(QLatin1Char('\n')).toStdString();
}
