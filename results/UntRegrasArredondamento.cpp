/*
 * Parses a course's rounding table and applies it to an average as text, digit by digit from the
 * right, so no binary fraction can shift the result. A digit without a valid action stops the
 * rounding.
 */
#include "UntRegrasArredondamento.h"

#include <QStringList>

namespace {
bool Digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
QChar CaractereDigito(int d) { return QChar(u'0' + d); }
}  // namespace

TRegrasArredondamento::TRegrasArredondamento(const QString& texto)
{
    m_acoes.fill(SemAcao);
    std::array<bool, 10> lida{};
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0)
            continue;
        bool ok = false;
        const int digito = linha.left(igual).trimmed().toInt(&ok);
        if (!ok || digito < 0 || digito > 9 || lida[size_t(digito)])
            continue;
        // Marked before the action is checked, so an invalid first line still uses up its digit:
        // "7=3" followed by "7=10" leaves 7 without an action.
        lida[size_t(digito)] = true;
        const int acao = linha.mid(igual + 1).trimmed().toInt(&ok);
        if (ok && (acao == 0 || acao == 5 || acao == 10))
            m_acoes[size_t(digito)] = acao;
    }
}

int TRegrasArredondamento::Acao(int digito) const
{
    return digito >= 0 && digito <= 9 ? m_acoes[size_t(digito)] : SemAcao;
}

QString RoundByRules(const QString& media, const TRegrasArredondamento& regras)
{
    QString t = media;
    const qsizetype ultimo = t.size() - 1;
    if (ultimo < 0 || !Digito(t.at(ultimo)))
        return t;
    qsizetype primeiro = 0;
    // Ends at the latest at the last character, already known to be a digit.
    while (!Digito(t.at(primeiro)))
        ++primeiro;

    qsizetype k = ultimo;
    int d = t.at(k).digitValue();
    for (;;) {
        const int acao = regras.Acao(d);
        if (acao == 0 || acao == 5) {
            t[ultimo] = CaractereDigito(acao);
            return t;
        }
        // After a carry the last character is already 0: 7,98 with 8 → 10 and no action for 9
        // gives 7,90.
        if (acao != 10)
            return t;
        if (k > primeiro) {
            t[k] = QLatin1Char('0');
            do
                --k;
            while (k > primeiro && !Digito(t.at(k)));
            d = t.at(k).digitValue();
        }
        if (k == primeiro) {
            // Replaced as text because a 9 becomes two characters, "10".
            t.replace(k, 1, QString::number(d + 1));
            return t;
        }
        if (d != 9) {
            t[k] = CaractereDigito(d + 1);
            return t;
        }
        // A 9 receiving the carry: its own action decides, from the top.
    }
}
