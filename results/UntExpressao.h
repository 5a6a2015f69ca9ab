#pragma once
// The evaluator of the average formulas of a series, once their tokens are
// replaced by numbers ("(7,5*1+8*2)/(1+2)").
//
// The text is split into a tree by the order of the operator searches, which
// the stored formulas of every school depend on:
//  - "+" first, then "-", then "*", then "/", each at the first position at
//    parenthesis depth 0 that is not the text's first character;
//  - a - b is built as a + (-b): the minus becomes the sign of the right side;
//  - so sums come out left to right, a*b/c is a·(b/c), a/b*c is (a/b)·c and a
//    chain of divisions groups to the right: 10/4/2 is 10/(4/2) = 5;
//  - every intermediate result is kept with 15 significant digits (TDecimal).
// Beyond that:
//  - a minus before a parenthesised group negates the group
//    ("7-(2+3)" is 2), and a group in doubled parentheses is the group itself;
//  - a minus right after another operator is the sign of the value that
//    follows ("7*-2", "7--2", from a formula whose period value is negative);
//  - the sign of a lone number that is the whole expression is not applied
//    ("-2" evaluates to 2), as it always was: only a reserved negative period
//    value (the exempt -2) in a formula of a single period reaches it;
//  - every text that does not make a number, an operator without operands and
//    a division by zero raise an error (EErroConversao, EFormulaInvalida,
//    EDivisaoPorZero); nothing evaluates silently to 0.
#include "ClsDecimal.h"

#include <QString>

#include <memory>

// One node of the expression tree.
class TNo {
public:
    static QString TipoSinal() { return QStringLiteral("sinal"); }
    static QString TipoNumero() { return QStringLiteral("numero"); }

    // The operator character of an operator node, the number text of a number
    // node, the text itself of a node that is neither.
    QString Valor;
    // "sinal", "numero", or empty for a text that is neither.
    QString Tipo;
    // '-' for a negative operand, '+' for a positive number, blank for an
    // operator node; a negated group is an operator node with '-'.
    QChar Sinal = QLatin1Char(' ');
    std::unique_ptr<TNo> Esquerda;
    std::unique_ptr<TNo> Direita;

    bool IsOperador() const { return Tipo == TipoSinal(); }
    bool IsNumero() const { return Tipo == TipoNumero(); }
    bool IsNegativo() const { return Sinal == QLatin1Char('-'); }
    // Turns the sign over: the node of "-(...)" or of the "-x" after a minus.
    void InverterSinal();
};

class TExpressao {
public:
    // The value of the expanded text in the general number form ("7,625").
    static QString Avaliar(const QString& expressao);

    static std::unique_ptr<TNo> MontarArvore(const QString& texto);
    // The value of the node, its own sign not applied (the parent applies it).
    static TDecimal AvaliarNo(const TNo* no);

    static QString RemoverEspacos(const QString& texto);
    // Removes the parentheses around the whole text, as many pairs as there are.
    static QString RemoverParentesesExternos(const QString& texto);
    // Every ")" closes an earlier "(" and none stays open.
    static bool ParentesesBalanceados(QStringView texto);
    // The first position of the operator at depth 0, the first character
    // excepted; -1 when none. A "-" right after an operator or after the "E"
    // of an exponent is a sign, not a match.
    static qsizetype PosicaoOperador(const QString& texto, QChar operador);
    // A leaf: an operator node without operands for a text starting with
    // "*", "+" or "/"; a number node for a number; the negated tree of a text
    // starting with "-" followed by a group or another sign; a node without
    // type for anything else.
    static std::unique_ptr<TNo> CriarNo(const QString& texto);
};
