/*
 * Builds WHERE conditions as text plus parameter values and joins them without parsing the SQL.
 * Contem turns typed text into an escaped LIKE pattern, E merges two conditions, and ClausulaWhere
 * adds the keyword last. Both wrap the texts they receive in parentheses, so an OR inside one
 * cannot regroup with its neighbours.
 */
#include "ClsCondicao.h"

#include "ClsTexto.h"
#include "UntExcecoes.h"

namespace {
// Longer than any text field searched; the typed text is cut to what still
// fits once every character of it is escaped.
constexpr int kTamanhoPadrao = 1000;
// 300 characters, all escaped, make 600; the two outer % bring the pattern to 602, within 1000.
constexpr int kTamanhoTexto = 300;
}

TCondicao TCondicao::DeTermos(const QString& texto, const TParametros& parametros,
                              const QList<TTermoCondicao>& termos, bool somenteE)
{
    TCondicao r(texto, parametros);
    if (r.Vazia())
        return r;
    r.Termos = termos;
    r.SomenteE = somenteE;
    r.Descrita = true;
    return r;
}

TCondicao TCondicao::E(const TCondicao& a, const TCondicao& b)
{
    // An empty condition has Descrita false, so merging it instead of returning the other side
    // would mark a described condition as free text.
    if (a.Vazia())
        return b;
    if (b.Vazia())
        return a;
    TCondicao r;
    r.Texto = QStringLiteral("(") + a.Texto + QStringLiteral(") AND (") + b.Texto + QLatin1Char(')');
    r.Termos = a.Termos + b.Termos;
    r.SomenteE = a.SomenteE && b.SomenteE;
    r.Descrita = a.Descrita && b.Descrita;
    r.Parametros = a.Parametros;
    // Names match regardless of case: Cod = 5 joined with COD = 5 keeps one entry, while COD = 6
    // throws.
    for (const auto& par : b.Parametros) {
        const QString nome = Texto::MaiusculaAZ(par.first);
        bool presente = false;
        for (const auto& existente : a.Parametros) {
            if (Texto::MaiusculaAZ(existente.first) != nome)
                continue;
            if (existente.second != par.second)
                throw Excecao(
                    QStringLiteral("O parâmetro %1 tem dois valores diferentes na mesma consulta.").arg(nome));
            presente = true;
        }
        if (!presente)
            r.Parametros.append(par);
    }
    return r;
}

QString TCondicao::ClausulaWhere() const
{
    return Vazia() ? QString() : QStringLiteral(" WHERE (") + Texto + QLatin1Char(')');
}

TCondicao TCondicao::Contem(const QStringList& campos, const QString& parametro, const QString& texto)
{
    // With no fields the result is also empty, so it filters nothing rather than matching no row.
    if (texto.trimmed().isEmpty() || campos.isEmpty())
        return {};
    // The pattern travels as a long text of its own: a field's length would
    // refuse one typed longer than the field (which then just finds nothing).
    QStringList testes;
    for (const QString& campo : campos)
        testes << QStringLiteral("%1 COLLATE WIN_PTBR LIKE CAST(:%2 AS VARCHAR(%3)) ESCAPE '\\'")
                      .arg(campo, parametro)
                      .arg(kTamanhoPadrao);
    QString literal;
    for (const QChar c : texto.left(kTamanhoTexto)) {
        // Typed 50%_a is sent as %50\%\_a%, where only the outer signs are wildcards.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            literal += QLatin1Char('\\');
        literal += c;
    }
    const QString condicao = testes.size() == 1
        ? testes.first()
        : QLatin1Char('(') + testes.join(QStringLiteral(") OR (")) + QLatin1Char(')');
    // One value serves every field, since all the tests name the same parameter.
    return TCondicao(condicao, {{parametro, QLatin1Char('%') + literal + QLatin1Char('%')}});
}
