#pragma once
// Decimal amounts of the stock, the meals and the grades.
//
// Quantities and balances are doubles that come from sums and differences
// (2.5 + 4, 10 - 7...), so two amounts that the user sees as equal may differ
// in their last bits. Every comparison of amounts therefore goes through
// Comparar, which rounds both sides to CasasQuantidade decimals first; a
// balance is "smaller than" a quantity only when it is smaller at that
// precision.
//
// Amounts written into texts that are stored or sent on (leftovers of a meal,
// values of a file) use one locale-free form: digits, a point as the decimal
// separator, a fixed number of decimals, never thousand separators. The
// Brazilian form with the decimal comma is for the user only.
#include <QString>

#include <optional>

namespace Decimal {

// Stock quantities are typed with two decimals and computed totals are shown
// with three: three decimals hold both without loss.
inline constexpr int CasasQuantidade = 3;

// Rounded half away from zero at the given decimals (0 to 9).
double Arredondar(double valor, int casas = CasasQuantidade);
// -1, 0 or 1 after rounding both amounts to the given decimals.
int Comparar(double a, double b, int casas = CasasQuantidade);
inline bool Iguais(double a, double b) { return Comparar(a, b) == 0; }
inline bool Menor(double a, double b) { return Comparar(a, b) < 0; }
inline bool Maior(double a, double b) { return Comparar(a, b) > 0; }

// "7.50" for (7.5, 2): point, exactly `casas` decimals, no grouping, whatever
// the locale; a value that rounds to zero is "0.00", never "-0.00".
QString ParaTexto(double valor, int casas);
// Reads a decimal text written with a point or with a comma ("7.5", "7,5",
// " 12 "); nothing for an empty text or anything that is not one number
// (letters, two separators, thousand grouping).
std::optional<double> DeTexto(const QString& texto);

// The leftovers of a meal day: the typed text as stored, two decimals with a
// point ("3,5" -> "3.50"); a blank text or one holding only the separator is
// "0". Nothing for a text that is not a number, so the caller refuses it
// instead of storing a value the user did not type.
std::optional<QString> SobraParaArmazenar(const QString& digitado);

}  // namespace Decimal
