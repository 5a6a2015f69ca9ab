/*
 * Evaluates a formula given as text: MontarArvore cuts it into a tree of TNo, and Calcular works
 * the tree out from the leaves up in TDecimal. The cutting recurses on the text at both sides of
 * an operator until none is left outside parentheses, and CriarNo then makes the leaf. Building
 * the tree does not refuse a malformed formula; it leaves nodes without text or operands, and
 * Calcular raises on reaching them. Subtraction exists only as a sign on a node, so Calcular deals
 * with +, * and / alone.
 */
#include "UntExpressao.h"

#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"

namespace {

bool IsOperador(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/');
}

bool IsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

std::unique_ptr<TNo> NovoNo(const QString& valor, const QString& tipo, QChar sinal)
{
    auto no = std::make_unique<TNo>();
    no->Valor = valor;
    no->Tipo = tipo;
    no->Sinal = sinal;
    return no;
}

// " na expressão '...'" when the expression is known.
QString Onde(const QString& expressao)
{
    return expressao.isEmpty() ? QString() : QStringLiteral(" na expressão '%1'").arg(expressao);
}

TDecimal Calcular(const TNo* no, const QString& expressao);

// An operand as its parent sees it: with its sign.
TDecimal Operando(const TNo* no, const QString& expressao)
{
    const TDecimal valor = Calcular(no, expressao);
    return no->IsNegativo() ? -valor : valor;
}

TDecimal Calcular(const TNo* no, const QString& expressao)
{
    if (!no)
        return TDecimal();
    if (no->IsNumero()) {
        TDecimal valor;
        // The node's text holds no sign, so the minus is put back for the message.
        if (!TDecimal::LerTexto(no->Valor, valor))
            ErroConversao::Numero(no->IsNegativo() ? QLatin1Char('-') + no->Valor : no->Valor);
        return valor;
    }
    if (!no->IsOperador()) {
        // An empty leaf comes from an operator with nothing after it, as in "5*", or from "()".
        if (no->Valor.isEmpty())
            throw EFormulaInvalida(QStringLiteral("Falta um valor%1.").arg(Onde(expressao)));
        ErroConversao::Numero(no->Valor);
    }
    // Only the first character counts: a leaf that begins with an operator, like the "*3" of
    // "2+*3", keeps its whole text and has no operands.
    const QChar operador = no->Valor.at(0);
    if (!no->Esquerda || !no->Direita)
        throw EFormulaInvalida(QStringLiteral("O operador '%1' está sem um dos seus valores%2.")
                                   .arg(operador)
                                   .arg(Onde(expressao)));
    const TDecimal a = Operando(no->Esquerda.get(), expressao);
    const TDecimal b = Operando(no->Direita.get(), expressao);
    if (operador == QLatin1Char('+'))
        return a + b;
    if (operador == QLatin1Char('*'))
        return a * b;
    // Tested before dividing so that the message can name the formula, as for 5/(2-2).
    if (b.Zero())
        throw EDivisaoPorZero(QStringLiteral("Divisão por zero%1.").arg(Onde(expressao)));
    return a / b;
}

}  // namespace

void TNo::InverterSinal() { Sinal = IsNegativo() ? QLatin1Char('+') : QLatin1Char('-'); }

QString TExpressao::Avaliar(const QString& expressao)
{
    if (RemoverEspacos(expressao).isEmpty())
        throw EFormulaInvalida(QStringLiteral("A fórmula está vazia."));
    const std::unique_ptr<TNo> raiz = MontarArvore(expressao);
    return Calcular(raiz.get(), expressao).TextoGeral();
}

// A null node gives 0, and error messages carry no formula.
TDecimal TExpressao::AvaliarNo(const TNo* no) { return Calcular(no, QString()); }

std::unique_ptr<TNo> TExpressao::MontarArvore(const QString& texto)
{
    const QString s = RemoverParentesesExternos(RemoverEspacos(texto));
    // The operator split first is worked out last, so the lowest precedence comes first: 2+3*4
    // splits at + and gives 14. * goes before / so that 6/2*3 is (6/2)*3 = 9 and not 6/(2*3) = 1.
    for (const QChar operador : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('*'), QLatin1Char('/')}) {
        const qsizetype i = PosicaoOperador(s, operador);
        if (i < 0)
            continue;
        // a - b is a + (-b): the right side keeps its minus.
        const bool menos = operador == QLatin1Char('-');
        auto no = NovoNo(menos ? QStringLiteral("+") : QString(operador), TNo::TipoSinal(), QLatin1Char(' '));
        no->Esquerda = MontarArvore(s.left(i));
        // 7-2*3 leaves "-2*3" on the right, which splits again into -2 and 3: 7 + (-6) = 1.
        no->Direita = MontarArvore(menos ? s.mid(i) : s.mid(i + 1));
        return no;
    }
    return CriarNo(s);
}

QString TExpressao::RemoverEspacos(const QString& texto)
{
    QString saida = texto;
    saida.remove(QLatin1Char(' '));
    return saida;
}

// The outer pair goes only if the text inside is balanced by itself: ((1+2)) loses both pairs,
// while (1+2)*(3+4) would leave "1+2)*(3+4", which closes before it opens, and stays whole.
QString TExpressao::RemoverParentesesExternos(const QString& texto)
{
    QStringView s = texto;
    while (s.size() >= 2 && s.front() == QLatin1Char('(') && s.back() == QLatin1Char(')')
           && ParentesesBalanceados(s.mid(1, s.size() - 2)))
        s = s.mid(1, s.size() - 2);
    return s.toString();
}

bool TExpressao::ParentesesBalanceados(QStringView texto)
{
    int abertos = 0;
    for (const QChar c : texto) {
        if (c == QLatin1Char('('))
            ++abertos;
        else if (c == QLatin1Char(')') && --abertos < 0)
            return false;
    }
    return abertos == 0;
}

qsizetype TExpressao::PosicaoOperador(const QString& texto, QChar operador)
{
    int profundidade = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // An operator at position 0 has nothing on its left, so it is left for CriarNo.
        if (i > 0 && c == operador && profundidade == 0) {
            const QChar anterior = texto.at(i - 1);
            // A minus after another operator (2*-3) or in an exponent (1,5E-7) belongs to the
            // number, and a split there would tear it apart.
            const bool sinal = operador == QLatin1Char('-')
                               && (IsOperador(anterior) || anterior == QLatin1Char('E') || anterior == QLatin1Char('e'));
            if (!sinal)
                return i;
        }
        if (c == QLatin1Char('('))
            ++profundidade;
        else if (c == QLatin1Char(')'))
            --profundidade;
    }
    return -1;
}

std::unique_ptr<TNo> TExpressao::CriarNo(const QString& texto)
{
    if (texto.isEmpty())
        return NovoNo(QString(), QString(), QLatin1Char(' '));
    const QChar primeiro = texto.at(0);
    if (primeiro == QLatin1Char('*') || primeiro == QLatin1Char('+') || primeiro == QLatin1Char('/'))
        return NovoNo(texto, TNo::TipoSinal(), QLatin1Char(' '));
    if (primeiro == QLatin1Char('-')) {
        const QString resto = texto.mid(1);
        // The minus applies to the whole inner result: -(2+3) builds the tree of 2+3 and flips the
        // sign of its root, and --5 flips back to plus.
        if (resto.startsWith(QLatin1Char('(')) || resto.startsWith(QLatin1Char('-'))) {
            auto no = MontarArvore(resto);
            no->InverterSinal();
            return no;
        }
        return NovoNo(resto, TNo::TipoNumero(), QLatin1Char('-'));
    }
    if (IsDigito(primeiro))
        return NovoNo(texto, TNo::TipoNumero(), QLatin1Char('+'));
    // A leaf that begins with a letter or an unclosed parenthesis gets no type, and Calcular
    // raises on it as not a number.
    return NovoNo(texto, QString(), QLatin1Char(' '));
}
