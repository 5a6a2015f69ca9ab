/*
 * Parses a mask once, in the constructor, into a list of positions, the empty form and the mask
 * for Qt; the other methods only read these. Positions and empty form have the same length, and a
 * text of that length is taken for one in stored form. Formatar takes the typed characters from
 * SemLiterais and lays them over the positions. The shared masks are built at their first use and
 * then kept.
 */
#include "ClsMascara.h"

namespace {
bool Digitavel(QChar c)
{
    return QStringLiteral("90cCLlAa#").contains(c);
}
}

TMascara::TMascara(const QString& mascara)
{
    // "formato;1; ": the format, then whether literals are kept, then the blank.
    QString formato = mascara;
    const int fim = [&] {
        // The first ";" that is not escaped ends the format.
        for (int i = 0; i < formato.size(); ++i) {
            if (formato[i] == QLatin1Char('\\')) {
                // Steps over the escaped character, so that "\;" stays a literal inside the
                // format.
                ++i;
                continue;
            }
            if (formato[i] == QLatin1Char(';'))
                return i;
        }
        return int(formato.size());
    }();
    // For "99999\-999;1; " the parts are "1" and " ". The first is not looked at; without a second
    // the blank stays a space.
    const QStringList partes = mascara.mid(fim + 1).split(QLatin1Char(';'));
    if (partes.size() > 1 && !partes[1].isEmpty())
        m_branco = partes[1].at(0);
    formato = formato.left(fim);

    // Characters with a meaning in a Qt mask. As literals they get a backslash in m_qt alone: a
    // literal "X" is "\X" there and plain "X" in the empty form.
    static const QString especiaisQt = QStringLiteral("AaNnXx90DdHhBb#><![]{}\\");
    for (int i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c == QLatin1Char('!') || c == QLatin1Char('>') || c == QLatin1Char('<'))
            continue;  // alignment and letter case are the field's business
        if (c == QLatin1Char('\\') && i + 1 < formato.size()) {
            const QChar literal = formato[++i];
            m_posicoes.append({literal});
            m_vazia += literal;
            m_qt += especiaisQt.contains(literal) ? QStringLiteral("\\") + literal : QString(literal);
            continue;
        }
        if (!Digitavel(c)) {
            m_posicoes.append({c});
            m_vazia += c;
            m_qt += especiaisQt.contains(c) ? QStringLiteral("\\") + c : QString(c);
            continue;
        }
        // A null character marks a typed position; every other entry holds its literal.
        m_posicoes.append({QChar()});
        m_vazia += m_branco;
        // Qt's 9 requires a digit where ours only permits one, and the other way round.
        switch (c.unicode()) {
        case '9':
        case '#':
            m_qt += QLatin1Char('0');
            break;
        case '0':
            m_qt += QLatin1Char('9');
            break;
        case 'c':
            m_qt += QLatin1Char('x');
            break;
        case 'C':
            m_qt += QLatin1Char('X');
            break;
        case 'L':
            m_qt += QLatin1Char('A');
            break;
        case 'l':
            m_qt += QLatin1Char('a');
            break;
        case 'A':
            m_qt += QLatin1Char('N');
            break;
        default:
            m_qt += QLatin1Char('n');
        }
    }
    // Qt takes the blank after the semicolon, so "!99/99/9999;1; " ends up as "00/00/0000; ".
    m_qt += QLatin1Char(';') + m_branco;
}

// Compares characters, not positions, so that shorter forms pass: "  /  /  " has 8 characters
// against the 10 of the date mask and is still empty, while a single digit makes it filled.
bool TMascara::EstaVazio(const QString& texto) const
{
    for (const QChar c : texto)
        if (c != m_branco && !c.isSpace()) {
            bool literal = false;
            for (const TPosicao& p : m_posicoes)
                if (p.Literal == c)
                    literal = true;
            if (!literal)
                return false;
        }
    return true;
}

QString TMascara::SemLiterais(const QString& texto) const
{
    // By position, a typed character is kept even when it equals one of the literals.
    if (texto.size() == m_posicoes.size()) {
        // In the stored form: the typed positions, blanks left out.
        QString saida;
        saida.reserve(texto.size());
        for (int i = 0; i < texto.size(); ++i)
            if (m_posicoes[i].Literal.isNull() && texto[i] != m_branco)
                saida += texto[i];
        return saida;
    }
    QString saida;
    saida.reserve(texto.size());
    // At any other length positions mean nothing, so each character equal to the blank or to some
    // literal is dropped wherever it stands.
    for (const QChar c : texto) {
        bool literal = c == m_branco;
        for (const TPosicao& p : m_posicoes)
            if (p.Literal == c)
                literal = true;
        if (!literal)
            saida += c;
    }
    return saida;
}

QString TMascara::Formatar(const QString& texto) const
{
    if (texto.size() == m_posicoes.size()) {
        // The length alone does not prove the stored form: each literal must also stand in its
        // place.
        bool jaArmazenado = true;
        for (int i = 0; i < texto.size() && jaArmazenado; ++i)
            if (!m_posicoes[i].Literal.isNull() && texto[i] != m_posicoes[i].Literal)
                jaArmazenado = false;
        if (jaArmazenado)
            return texto;
    }
    const QString digitados = SemLiterais(texto);
    QString saida;
    saida.reserve(m_posicoes.size());
    int proximo = 0;
    // With the CEP mask "12345678" becomes "12345-678" and "123" becomes "123  -   ". Characters
    // beyond the last typed position are left out.
    for (const TPosicao& p : m_posicoes) {
        if (!p.Literal.isNull())
            saida += p.Literal;
        else
            saida += proximo < digitados.size() ? digitados[proximo++] : m_branco;
    }
    return saida;
}

namespace Mascaras {
const TMascara& Cep()
{
    static const TMascara m(QStringLiteral("99999\\-999;1; "));
    return m;
}
const TMascara& Telefone()
{
    static const TMascara m(QStringLiteral("!\\(cc\\)cccccccccccccc;1; "));
    return m;
}
const TMascara& Cnpj()
{
    static const TMascara m(QStringLiteral("99\\.999\\.999\\/9999\\-99;1; "));
    return m;
}
const TMascara& Cpf()
{
    static const TMascara m(QStringLiteral("999\\.999\\.999\\-99;1; "));
    return m;
}
const TMascara& Data()
{
    static const TMascara m(QStringLiteral("!99/99/9999;1; "));
    return m;
}
const TMascara& MatriculaCertidao()
{
    // The spaces between the groups are literals, so the stored form has 40 characters: 32 digits
    // and 8 spaces. Digits given in one run have another length, and Formatar spreads them over
    // the groups.
    static const TMascara m(QStringLiteral("999999 99 99 9999 9 99999 999 9999999 99;1; "));
    return m;
}
}
