#include "NxqHtml.h"

#include "ClsWin1252.h"

#include <QList>

namespace Html {

QString Escapar(const QString& texto)
{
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

}
