// Text helpers.
#include "UntLGControlUtils.h"

#include "ClsTexto.h"

#include "UntExcecoes.h"

namespace ControlUtils {

namespace {

const QChar kEspaco(QLatin1Char(' '));

bool DigitoTexto(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString Maiuscula(const QString& texto) { return Texto::MaiusculaWin1252(texto); }

// Small words of titles, compared in lower case. A word counts as small when
// it closes an entry of the list ("do" closes "quando"), as titles have always
// been written: "História do Brasil".
bool PalavraPequena(const QString& minuscula)
{
    // Every entry, the last one too, must end with ";" because the search appends it to the word.
    static const QString lista = QStringLiteral(
        "e;nem;mas;como;porém;todavia;contudo;não;apesar;ou;ora;quer;logo;portanto;pois;por;pois;porque;"
        "que;porquanto;se;caso;embora;quando;enquanto;a;ante;perante;após;até;com;contra;de;desde;em;"
        "entre;para;por;sem;sob;sobre;trás;o;os;as;um;uma;uns;umas;");
    // An empty word would search for ";" alone and always be found, hence the first test.
    return !minuscula.isEmpty() && lista.contains(minuscula + QLatin1Char(';'));
}

const QStringList& NumeraisRomanos()
{
    // Upper-case numerals up to twenty; "XXI" is not in the list and is written as an ordinary
    // word, "Xxi".
    static const QStringList lista = QStringLiteral(
        "I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;XIII;XIV;XV;XVI;XVII;XVIII;XIX;XX;").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return lista;
}

bool SeparaNome(QChar c) { return c == kEspaco || c == QLatin1Char('"') || c == QLatin1Char('('); }

}

QString TrocarPontoPorVirgula(const QString& texto)
{
    QString saida = texto;
    // Only the first point changes: "1.234.5" becomes "1,234.5".
    const qsizetype i = saida.indexOf(QLatin1Char('.'));
    if (i >= 0)
        saida[i] = QLatin1Char(',');
    return saida;
}

bool IsNumeroDecimal(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    // Checks the characters, not the shape: "1,2,3" passes, so a true result does not promise that
    // the text converts to a number.
    for (QChar c : texto)
        if (!DigitoTexto(c) && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

bool IsSomenteNumeros(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (!DigitoTexto(c))
            return false;
    return true;
}

bool ContemVirgula(const QString& texto)
{
    return texto.contains(QLatin1Char(','));
}

bool IsPercentualValido(const QString& texto)
{
    if (!texto.contains(QLatin1Char('%')))
        return true;
    // "50%" passes; "%" alone, ",5%" and "5,%" fail. The size test must come before the last one,
    // which reads the character ahead of the sign.
    return texto.endsWith(QLatin1Char('%')) && texto.size() > 1 && !texto.startsWith(QLatin1Char(','))
        && texto.at(texto.size() - 2) != QLatin1Char(',');
}

QString ExtrairNumeroTelefone(const QString& texto, int n)
{
    // Removing the spaces first brings the number right after the area code: "(11) 98765-4321"
    // becomes "98765-4321". The cut to n comes before the digits are picked, so the hyphen counts:
    // n = 10 gives "987654321", n = 9 only "98765432".
    QString t = RemoverEspacos(texto);
    if (t.size() >= 4 && t.at(0) == QLatin1Char('(') && t.at(3) == QLatin1Char(')'))
        t = t.mid(4);
    return SomenteNumeros(t.left(qMax(0, n)));
}

QString AplicarMascara(const QString& texto, const QString& mascara)
{
    if (texto.trimmed().isEmpty())
        return QString();
    QString saida;
    int proximo = 0;
    for (QChar c : mascara) {
        // Each blank of the mask takes one character: "12345" in "   .   " gives "123.45".
        // Characters beyond the blanks are dropped; blanks beyond the text disappear, while the
        // fixed characters of the mask are still written.
        if (c != kEspaco)
            saida += c;
        else if (proximo < texto.size())
            saida += texto.at(proximo++);
    }
    return saida;
}

QString RemoverEspacos(const QString& texto)
{
    QString saida = texto;
    saida.remove(kEspaco);
    return saida;
}

QString RemoverEspacosDuplicados(const QString& texto)
{
    QString saida;
    // Compares with the end of the output, so a run of any length shrinks to one space, at the
    // start of the text too.
    for (QChar c : texto)
        if (!(c == kEspaco && saida.endsWith(kEspaco)))
            saida += c;
    return saida;
}

QString CompactarEspacos(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QString();
    QString saida = RemoverEspacosDuplicados(texto);
    // One cut is enough because runs are already single. A leading space is kept.
    if (saida.endsWith(kEspaco))
        saida.chop(1);
    return saida;
}

QString RemoverAcentosMaiusculas(const QString& texto)
{
    // The two strings are read in parallel: the character at a position of the first becomes the
    // one at the same position of the second. They must keep equal length and order (both
    // alphabets end in "vxywz"), or letters would be swapped for others.
    static const QString de = QStringLiteral(
        "ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÝÇÑ°áàâãäéèêëíìîïóòôõöúùûüýçñabcdefghijklmnopqrstuvxywz");
    static const QString para = QStringLiteral(
        "AAAAAEEEEIIIIOOOOOUUUUYCNºAAAAAEEEEIIIIOOOOOUUUUYCNABCDEFGHIJKLMNOPQRSTUVXYWZ");
    QString saida = texto;
    for (QChar& c : saida) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para.at(i);
    }
    return saida;
}

QString SomenteLetrasNumerosCenso(const QString& texto)
{
    QString saida;
    // Accents and lower case are converted first, otherwise those letters would be filtered out:
    // "São João 2" gives "SAOJOAO2".
    for (QChar c : RemoverAcentosMaiusculas(texto))
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || DigitoTexto(c))
            saida += c;
    return saida;
}

QStringList DividirPalavras(const QString& texto)
{
    // Empty pieces are kept: two spaces in a row give an empty word, and an empty text gives a
    // list with one empty word.
    return texto.split(kEspaco);
}

QStringList QuebrarLinhas(const QString& texto)
{
    QStringList linhas = texto.trimmed().split(QStringLiteral("\r\n"));
    // A blank text splits into a single empty line; dropping it returns an empty list.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString QuebrasParaBR(const QString& texto)
{
    QString saida = texto.trimmed();
    // Only the CR LF pair becomes a tag; a lone LF stays as it is.
    saida.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return saida;
}

QString TextoOuEspacoHTML(const QString& texto)
{
    return texto.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : texto;
}

QString BoolParaSimNao(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

QString BoolParaTrueFalse(bool valor)
{
    return valor ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool SimNaoParaBool(const QString& texto)
{
    // Case does not matter, but anything besides the bare word, surrounding spaces included, is
    // false.
    return Maiuscula(texto) == QLatin1String("SIM");
}

double StrParaFloatSemMilhar(const QString& texto)
{
    try {
        return TextoParaReal(texto);
    } catch (const Excecao&) {
        // A text that does not convert gives 0, which the caller cannot tell from a real zero.
        return 0;
    }
}

QString ExtrairDigitos(const QString& texto)
{
    return SomenteNumeros(texto);
}

QString RemoverCaracteresInvalidosArquivo(const QString& texto)
{
    // Path separators and the drive colon are among them, so pass a file name, not a whole path.
    static const QString invalidos = QStringLiteral("\\/:*?\"<>|");
    QString saida;
    for (QChar c : texto)
        if (!invalidos.contains(c))
            saida += c;
    return saida;
}

QString RemoverApostrofos(const QString& texto)
{
    QString saida = texto;
    saida.remove(QLatin1Char('\''));
    return saida;
}

void SubstituirTexto(QString& texto, const QString& antigo, int opcoes, const QString& novo)
{
    // An empty search text is found at position 0, so novo would be inserted instead of replacing
    // anything.
    if (antigo.isEmpty())
        return;
    // The options are bits that can be combined: 3 replaces every occurrence ignoring case, 0 only
    // the first exact one.
    const Qt::CaseSensitivity caixa = (opcoes & IgnorarCaixa) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (opcoes & SubstituirTodos) {
        texto.replace(antigo, novo, caixa);
        return;
    }
    const qsizetype i = texto.indexOf(antigo, 0, caixa);
    if (i >= 0)
        texto.replace(i, antigo.size(), novo);
}

bool ContemTexto(const QString& texto, const QString& parte)
{
    return !texto.isEmpty() && texto.contains(parte);
}

QString CapitalizarTitulo(const QString& texto)
{
    if (texto.size() == 1)
        return Maiuscula(texto);
    QString saida;
    QString palavra;
    bool primeira = true;
    // Writes out the collected word. Roman numerals are tested first; then the first word, or one
    // that is not small, gets its capital, and the rest stay lower case: "HISTÓRIA DO BRASIL II"
    // becomes "História do Brasil II". Empty words return early, so leading spaces do not use up
    // the first-word rule.
    auto fecharPalavra = [&]() {
        if (palavra.isEmpty())
            return;
        const QString minuscula = palavra.toLower();
        if (NumeraisRomanos().contains(Maiuscula(palavra)))
            saida += Maiuscula(palavra);
        else if (primeira || !PalavraPequena(minuscula))
            saida += Maiuscula(minuscula.left(1)) + minuscula.mid(1);
        else
            saida += minuscula;
        primeira = false;
        palavra.clear();
    };
    for (QChar c : texto) {
        if (c == kEspaco || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            fecharPalavra();
            // Separators are copied as they come, which preserves spacing and line breaks.
            saida += c;
        } else {
            palavra += c;
        }
    }
    // The last word has no separator after it and would be lost without this call.
    fecharPalavra();
    return saida;
}

QString NomeProprio(const QString& texto, bool somentePrimeiraLetra)
{
    QString saida = texto.trimmed().toLower();
    if (saida.isEmpty())
        return saida;
    if (somentePrimeiraLetra) {
        saida[0] = Maiuscula(saida.left(1)).at(0);
        return saida;
    }
    // Capitals go to the first letter and to each one after a space, a quote or an opening
    // parenthesis; a hyphen starts no new word.
    for (qsizetype i = 0; i < saida.size(); ++i)
        if (i == 0 || SeparaNome(saida.at(i - 1)))
            saida[i] = Maiuscula(QString(saida.at(i))).at(0);

    static const QStringList conectores = {
        QStringLiteral(" da "), QStringLiteral(" de "), QStringLiteral(" do "), QStringLiteral(" das "),
        QStringLiteral(" dos "), QStringLiteral(" e "), QStringLiteral(" em "), QStringLiteral(" sem "),
        QStringLiteral(" para "), QStringLiteral(" por ")};
    // Replacing each connector by itself without regard to case undoes its capital: " Da " becomes
    // " da ". The spaces on both sides keep it from touching parts of words or a connector at
    // either end of the name.
    for (const QString& conector : conectores)
        saida.replace(conector, conector, Qt::CaseInsensitive);

    static const QStringList siglas = {QStringLiteral("EMEF"), QStringLiteral("EMEFM"), QStringLiteral("EMEI"),
                                       QStringLiteral("EMEIEF"), QStringLiteral("EJA")};
    // Runs last because the steps above left the acronyms as "Emef". The neighbours must be
    // separators or the ends of the text, so "Emefm" is not taken for EMEF and is restored by its
    // own entry. Only the first occurrence of each is examined.
    for (const QString& sigla : siglas) {
        const qsizetype i = saida.indexOf(sigla, 0, Qt::CaseInsensitive);
        if (i < 0)
            continue;
        const qsizetype fim = i + sigla.size();
        const bool inicioOk = i == 0 || SeparaNome(saida.at(i - 1));
        const bool fimOk = fim == saida.size() || SeparaNome(saida.at(fim));
        if (inicioOk && fimOk)
            saida.replace(i, sigla.size(), sigla);
    }
    return saida;
}

}
