#pragma once
// The rounding rules of a course: for each last digit 0 to 9 of an average,
// round down to 0, to 5, or up to the next ten (lines "digit=action" with the
// action 0, 5 or 10, as the course window writes them).
#include <QString>

#include <array>

class TRegrasArredondamento {
public:
    // One line per digit; the first line of a digit counts. A digit without a
    // line, or with an action other than 0, 5 or 10, has no action.
    explicit TRegrasArredondamento(const QString& texto = QString());

    static constexpr int SemAcao = -1;
    // 0, 5, 10 or SemAcao.
    int Acao(int digito) const;

private:
    std::array<int, 10> m_acoes;
};

// The rounding table applied to an average already written with the grade
// decimals (7,47 → 7,50 with 7 → 10; 6,94 → 6,95 with 4 → 5):
//  - the last digit's action 0 or 5 replaces the last character;
//  - 10 puts a 0 there and carries one into the digit on the left (over the
//    decimal comma); a 9 that receives the carry is itself handled by its own
//    action, and when that action is 0 or 5 it is the LAST character that
//    becomes 0 or 5 (7,98 with 8 → 10 and 9 → 0 gives 7,90): the course rules
//    have always worked so;
//  - the first digit receiving the carry becomes its value plus one (9,98
//    gives 10,00);
//  - a digit without an action leaves the text as it is at that point.
// A leading sign and thousands points are stepped over like the comma, so
// -9,98 gives -10,00 and 1.999,98 gives 2.000,00.
QString RoundByRules(const QString& media, const TRegrasArredondamento& regras);
