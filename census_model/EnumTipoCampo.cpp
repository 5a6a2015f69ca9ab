/*
 * Maps the type words of a layout to TipoCampo values and back to display texts. StrToTipoCampo
 * and TextoConhecido share one lookup, Procurar, so they cannot disagree on which words are known;
 * the first turns a miss into a text field, the second reports it.
 */
#include "EnumTipoCampo.h"

namespace {

// Upper-cases a to z only: the type names are plain ASCII words.
QString MaiusculaAZ(const QString& Texto)
{
    QString Resultado = Texto;
    // Other characters stay as they are: 'd' (100) becomes 'D' (68), while an accented letter is
    // left alone and so matches no name.
    for (QChar& Letra : Resultado)
        if (Letra >= QLatin1Char('a') && Letra <= QLatin1Char('z'))
            Letra = QChar(Letra.unicode() - ('a' - 'A'));
    return Resultado;
}

// Tipo is written only on a match; on a miss it keeps the caller's value.
bool Procurar(const QString& Texto, TipoCampo& Tipo)
{
    const QString Chave = MaiusculaAZ(Texto.trimmed());
    struct Par { const char* Texto; TipoCampo Tipo; };
    static const Par Pares[] = {
        {"FTDATA", TipoCampo::FtData},         {"DATA", TipoCampo::FtData},
        {"FTINTEIRO", TipoCampo::FtInteiro},   {"INTEIRO", TipoCampo::FtInteiro},
        {"FTREAL", TipoCampo::FtReal},         {"REAL", TipoCampo::FtReal},
        {"FTHORA", TipoCampo::FtHora},         {"HORA", TipoCampo::FtHora},
        {"FTSTRING", TipoCampo::FtString},     {"LITERAL", TipoCampo::FtString},
        {"FTBOOLEANO", TipoCampo::FtBooleano}, {"BOOLEANO", TipoCampo::FtBooleano},
    };
    for (const Par& Item : Pares) {
        if (Chave == QLatin1String(Item.Texto)) {
            Tipo = Item.Tipo;
            return true;
        }
    }
    return false;
}

}

TipoCampo EnTipoCampo::StrToTipoCampo(const QString& Texto)
{
    // This start value is the answer for unknown text, since Procurar leaves it untouched.
    TipoCampo Tipo = TipoCampo::FtString;
    Procurar(Texto, Tipo);
    return Tipo;
}

bool EnTipoCampo::TextoConhecido(const QString& Texto)
{
    TipoCampo Tipo;
    return Procurar(Texto, Tipo);
}

QString EnTipoCampo::ToStr(TipoCampo Tipo)
{
    switch (Tipo) {
    case TipoCampo::FtData: return QStringLiteral("Data");
    case TipoCampo::FtInteiro: return QStringLiteral("Inteiro");
    case TipoCampo::FtReal: return QStringLiteral("Real");
    case TipoCampo::FtHora: return QStringLiteral("Hora");
    case TipoCampo::FtString: return QStringLiteral("Literal");
    case TipoCampo::FtBooleano: return QStringLiteral("Boleano");
    }
    // Reached only by a number cast from outside the enumeration.
    return QString();
}
