// Checks of formulas, e-mail addresses, coordinates, civil certificates,
// NIS numbers and the census name rules.
#include "UntLGControlUtils.h"

#include "ClsErroConversao.h"

#include <cmath>

namespace ControlUtils {

namespace {

bool DigitoExpressao(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool Operador(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/');
}

// The formula grammar of the series: operands B1..B9, P1..P9, whole numbers
// and (final average only) M, the four operators, parentheses, ending "#".
bool ValidarFormula(const QString& formula, bool aceitaMedia)
{
    // A state machine over one character at a time. "(B1+P2)/2#" goes: "(" still wants an operand,
    // "B1" completes one, "+" wants another, "P2" and ")" leave it complete, "/" wants one, "2"
    // opens a number and "#" accepts.
    enum Estado { OperandoEsperado, EmNumero, AposOperando };
    Estado estado = OperandoEsperado;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar c = formula.at(i);
        switch (estado) {
        case OperandoEsperado:
            if (c == QLatin1Char('('))
                break;
            if (DigitoExpressao(c)) {
                estado = EmNumero;
                break;
            }
            if (c == QLatin1Char('B') || c == QLatin1Char('P')) {
                // The digit is read together with its letter and skipped by the extra increment.
                // No second digit may follow, so "B12" is refused.
                if (i + 1 >= formula.size() || formula.at(i + 1) < QLatin1Char('1') || formula.at(i + 1) > QLatin1Char('9'))
                    return false;
                ++i;
                estado = AposOperando;
                break;
            }
            if (aceitaMedia && c == QLatin1Char('M')) {
                estado = AposOperando;
                break;
            }
            return false;
        case EmNumero:
            if (DigitoExpressao(c))
                break;
            // A character that ends a number obeys the same rules as one after any other operand.
            [[fallthrough]];
        case AposOperando:
            // The ending is accepted only after a complete operand, so "B1+#" fails. What comes
            // after it is not read.
            if (c == QLatin1Char('#'))
                return true;
            // Parentheses are not paired here; ParentesesBalanceados does that.
            if (c == QLatin1Char(')'))
                estado = AposOperando;
            else if (Operador(c))
                estado = OperandoEsperado;
            else
                return false;
            break;
        }
    }
    // The text ran out without its "#".
    return false;
}

// A coordinate of a Brazilian school: at most two integer digits, a point,
// more than five decimals, within the limits.
bool ValidarCoordenada(const QString& texto, double minimo, double maximo)
{
    if (texto.isEmpty())
        return true;
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    // At least six decimals: "-23.55052" is refused and "-23.550520" goes on.
    if (ponto < 0 || texto.size() - ponto - 1 <= 5)
        return false;
    if (texto.count(QLatin1Char('.')) != 1 || texto.lastIndexOf(QLatin1Char('-')) > 0)
        return false;
    const qsizetype deslocamento = texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype posicao = ponto + 1 - deslocamento;  // 1-based, without the sign
    // With the sign discounted, the point in place 2 or 3 means one or two integer digits.
    if (posicao != 2 && posicao != 3)
        return false;
    for (QChar c : texto)
        if (!DigitoExpressao(c) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok && valor >= minimo && valor <= maximo;
}

// Modulo 11 check digit: a sum of 25 leaves 3 and gives 8. Remainders 0 and 1 would give 11 and
// 10, which become 0 and 1, so the result is always one digit.
int DigitoCertidao(int soma)
{
    const int d = 11 - soma % 11;
    return d == 10 ? 1 : d == 11 ? 0 : d;
}

}

bool ParentesesBalanceados(const QString& texto)
{
    int abertos = 0;
    for (QChar c : texto) {
        // Stops as soon as a parenthesis closes before it opens: ")(" fails although its count
        // ends at zero.
        if (c == QLatin1Char('('))
            ++abertos;
        else if (c == QLatin1Char(')') && --abertos < 0)
            return false;
    }
    return abertos == 0;
}

bool ValidarFormulaMedia(const QString& formula)
{
    return ValidarFormula(formula, false);
}

bool ValidarFormulaMediaFinal(const QString& formula)
{
    return ValidarFormula(formula, true);
}

bool ValidarEmail(const QString& email)
{
    // An empty address passes, so a mandatory field needs its own check.
    if (email.isEmpty())
        return true;
    static const QString recusados = QStringLiteral("!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/\\|[]{}ºª°");
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    const qsizetype ponto = email.indexOf(QLatin1Char('.'));
    const qsizetype ultimo = email.size() - 1;
    if (arroba < 0 || ponto < 0)
        return false;
    // With the "@" at neither end, the characters on both sides of it can be read further down.
    if (arroba == 0 || arroba == ultimo || ponto == 0 || ponto == ultimo)
        return false;
    if (email.contains(QLatin1Char(' ')))
        return false;
    if (qAbs(arroba - ponto) == 1)
        return false;
    for (QChar c : email)
        if (recusados.contains(c))
            return false;
    if (email.contains(QStringLiteral("..")) || email.count(QLatin1Char('@')) > 1)
        return false;
    static const QString bordas = QStringLiteral("._-");
    if (bordas.contains(email.at(0)) || bordas.contains(email.at(ultimo)))
        return false;
    // No point, hyphen or underscore next to the "@" (a domain may well start
    // with "com": x@comunidade.org.br).
    if (bordas.contains(email.at(arroba - 1)) || bordas.contains(email.at(arroba + 1)))
        return false;
    return true;
}

bool ValidarLatitude(const QString& texto)
{
    return ValidarCoordenada(texto, -33.75208, 5.271841);
}

bool ValidarLongitude(const QString& texto)
{
    return ValidarCoordenada(texto, -73.99045, -32.39091);
}

bool ValidarMatriculaCertidao(const QString& texto, bool verificarAno)
{
    const QString d = SomenteNumeros(texto);
    // The fixed positions read below depend on exactly 32 digits.
    if (d.size() != 32)
        return false;
    if ((d.mid(6, 2) != QLatin1String("01") && d.mid(6, 2) != QLatin1String("02")) || d.mid(8, 2) != QLatin1String("55"))
        return false;
    if (verificarAno) {
        const int ano = d.mid(10, 4).toInt();
        // The window moves with the system clock: in 2030 it accepts 1924 to 2030.
        const int atual = QDate::currentDate().year();
        if (ano < atual - 106 || ano > atual)
            return false;
    }
    const QChar livro = d.at(14);
    if (livro == QLatin1Char('4') || livro == QLatin1Char('5') || livro == QLatin1Char('6'))
        return false;
    // The weights fall from 31 to 2 in the first sum and from 32 to 3 in the second. The first
    // check digit enters the second sum with weight 2, so it must be computed before the other.
    int s1 = 0, s2 = 0;
    for (int p = 1; p <= 30; ++p) {
        const int digito = d.at(p - 1).digitValue();
        s1 += digito * (32 - p);
        s2 += digito * (33 - p);
    }
    const int d1 = DigitoCertidao(s1);
    const int d2 = DigitoCertidao(d1 * 2 + s2);
    // Compared as text so that a leading zero counts: digits 0 and 7 must read "07".
    return QString::number(d1) + QString::number(d2) == d.mid(30, 2);
}

int TipoMatriculaCertidao(const QString& texto)
{
    if (texto.size() < 19)
        return 0;
    // The text is indexed as given, separators included. With groups of 6, 2, 2 and 4 digits, each
    // followed by one separator, index 18 is the digit that ValidarMatriculaCertidao calls livro;
    // bare digits would put another one there.
    const QChar c = texto.at(18);
    return c == QLatin1Char('1') ? 1 : c == QLatin1Char('2') ? 2 : 0;
}

bool ValidarNomeCenso(const QString& nome)
{
    qsizetype primeiro = 0;
    // Leading spaces are skipped so that they do not pass for the space between two names: "
    // Maria" fails, "Maria Silva" passes.
    while (primeiro < nome.size() && nome.at(primeiro) == QLatin1Char(' '))
        ++primeiro;
    if (nome.indexOf(QLatin1Char(' '), primeiro) < 0)
        return false;
    int repeticoes = 0;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome.at(i);
        // Length of the current run of equal characters: four in a row pass, five fail. Runs of
        // spaces are ignored.
        repeticoes = (i > 0 && c == nome.at(i - 1)) ? repeticoes + 1 : 1;
        if (c != QLatin1Char(' ') && repeticoes >= 5)
            return false;
    }
    return true;
}

bool PaisFazFronteira(int codigoPais)
{
    static const int paises[] = {32, 68, 76, 170, 254, 328, 600, 604, 740, 858, 862};
    for (int p : paises)
        if (p == codigoPais)
            return true;
    return false;
}

bool CaracteresIguais(const QString& texto)
{
    // An empty text or a single character has nothing to repeat.
    if (texto.size() < 2)
        return false;
    for (QChar c : texto)
        if (c != texto.at(0))
            return false;
    return true;
}

bool ValidarNIS(const QString& texto)
{
    if (texto.size() != 11)
        return false;
    // A wrong length is just false, but a non-digit among 11 characters raises the conversion
    // error, so callers must be ready for both.
    for (QChar c : texto)
        if (!DigitoExpressao(c))
            ErroConversao::Numero(texto);
    static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += texto.at(i).digitValue() * pesos[i];
    const int r = soma % 11;
    // Remainders 0 and 1 both give 0. For "1000000000" the sum is 3, so the check digit is 8 and
    // "10000000008" is valid.
    const int dv = r > 1 ? 11 - r : 0;
    return dv == texto.at(10).digitValue();
}

}
