#pragma once
// The condition a grid's filters give its data source (TCondicao: a text with
// named parameters and the values of those parameters). Fields come only from the
// grid's column templates (through the resolver), operators only from the
// fixed table, and every value typed by a user is a parameter.
#include "ClsCondicao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class TFiltro;

// How the field of a filter reaches SQL: the field of a grid column, and
// whether that column holds date-times (filtered as dates).
struct TCampoSQL {
    QString Campo;
    bool DataHora = false;
};
// Answers the grid column of a field name, or nothing when the grid has none.
using TResolvedorCampo = std::function<std::optional<TCampoSQL>(const QString& campoBD)>;

namespace Condicao {

// The condition of the active filters, in list order. The first active
// filter takes no joint; each later one is joined by " AND " (logical
// operator 0, also 2, which only the first filter should hold) or " OR " (1),
// without further parentheses, so the database's precedence applies (AND
// before OR). Parameters are named <prefixo>1, <prefixo>2, ...
//
// The condition says what it is made of: a term per active filter (its
// field as the resolver gave it, the comparison its SQL makes, the
// parameters of its values), whether only AND joins them, and no free text;
// so its readers need not parse the text back.
//
// Raises FiltroInvalidoException for a field the resolver refuses or an
// unknown type, operator or logical operator, and EErroConversao for a value
// that cannot be read as its type.
TCondicao MontaWhere(const std::vector<const TFiltro*>& filtros, const TResolvedorCampo& resolver,
                     const QString& prefixo = QStringLiteral("F"));

// The value text of a filter as the parameter of its type: "data" dd/mm/yyyy,
// "hora" hh:mm[:ss], "inteiro" an integer, "real" with the decimal comma
// ("." grouping dropped, blank 0), "texto" as it is.
QVariant ValorParametro(const QString& tipo, const QString& texto);

// What the rows a condition lets through have in common, from its terms
// (never from its text):
// - the value every such row holds in the field: a term of only AND joins
//   that makes the field equal to one value (=, or between a value and
//   itself), the field as it is (not its date); nothing otherwise;
// - whether every test names a field the predicate knows (no free text,
//   however the terms are joined): the text can then be run on any source
//   whose fields of those names hold the same values;
// - the fields the terms name, each once, in order.
std::optional<QVariant> ValorFixo(const TCondicao& condicao, const QString& campo);
bool SoCampos(const TCondicao& condicao, const std::function<bool(const QString& campo)>& conhecido);
QStringList Campos(const TCondicao& condicao);

// A plain unquoted identifier (letters A-Z, digits, "_", "$"; not starting
// with a digit): the only form a field name may take in the condition.
bool IdentificadorValido(const QString& campo);

}
