/*
 * Turns a list of filters into SQL text with named parameters and, alongside it, a list of terms
 * describing that text. MontaWhere passes the active filters in turn to one TMontagem, which
 * checks each filter, resolves its field, registers its values as parameters and returns a
 * parenthesised expression. The joins are written between those expressions, and text, parameters
 * and terms are then packed into one TCondicao. ValorFixo, SoCampos and Campos later answer
 * questions about such a condition by walking its terms.
 */
#include "NxqCondicao.h"

#include "ClsErroConversao.h"
#include "NxqExcecoes.h"
#include "NxqFiltro.h"
#include "NxqMorUtils.h"

#include <QRegularExpression>

#include <algorithm>

namespace Condicao {

namespace {

// "%" and "_" typed in a "termina com" value mean themselves, as they do for
// "começa com" and "contém".
const QString kEscape = QStringLiteral("\\");

// Puts the escape character before each wildcard and before itself, so "50%" becomes "50\%" and
// "a\b" becomes "a\\b". The result only means the original text in a LIKE that declares the same
// character in its ESCAPE clause.
QString EscaparLike(const QString& valor)
{
    QString r;
    for (const QChar c : valor) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == kEscape.at(0))
            r += kEscape;
        r += c;
    }
    return r;
}

// The longest text a filter compares with; escaped for LIKE it may double.
constexpr int kTamanhoValorTexto = 1000;

// Accumulates the parameters and terms of one condition. The same instance must serve all of its
// filters, because parameter names are numbered from the shared list; a fresh one per filter would
// start again at 1 and produce duplicate names.
class TMontagem {
public:
    TMontagem(const TResolvedorCampo& resolver, const QString& prefixo) : m_resolver(resolver), m_prefixo(prefixo) {}

    // The filter's text; its term is added to Termos().
    QString Expressao(const TFiltro& f)
    {
        // Marks where this filter's parameters begin. After an equality took F1, a range filter
        // starts with antes = 1 and its term receives the values of F2 and F3; a null test adds
        // none and gets an empty list.
        const qsizetype antes = m_parametros.size();
        TTermoCondicao termo;
        const QString texto = Montar(f, termo);
        termo.Valores = m_parametros.mid(antes);
        m_termos.append(termo);
        return texto;
    }

    const TParametros& Parametros() const { return m_parametros; }
    const QList<TTermoCondicao>& Termos() const { return m_termos; }

private:
    QString Montar(const TFiltro& f, TTermoCondicao& termo)
    {
        using namespace Filtros;
        const QString tipo = f.TipoDados();
        if (!TipoValido(tipo))
            throw FiltroInvalidoException(QStringLiteral("Tipo de dados inválido no filtro da coluna \"%1\": \"%2\".")
                                              .arg(f.NomeColuna(), tipo));
        const QString sqlOperador = OperadorSQL(f.Operador());
        // Fills Campo and SoData of the term as well as returning the SQL for the field, which is
        // the cast expression when only the date counts.
        const QString campo = Campo(f, termo);
        const int op = f.Operador();
        termo.Comparacao = Comparacao(op, tipo == kTexto);
        // The outer parentheses keep this OR together when the expression is joined to others by
        // AND.
        if (tipo == kTexto && op == Nulo)
            return QStringLiteral("((%1 IS NULL) OR (%1 = ''))").arg(campo);
        if (tipo == kTexto && op == NaoNulo)
            return QStringLiteral("((%1 IS NOT NULL) AND (%1 <> ''))").arg(campo);
        // Returns before any value is converted, so leftover text in the filter's value cannot
        // raise a conversion error in a null test.
        if (op == Nulo || op == NaoNulo)
            return QStringLiteral("(%1 %2)").arg(campo, sqlOperador);
        // All three texts are measured, even those the operator does not use.
        if (tipo == kTexto && qMax(f.Valor().size(), qMax(f.LimiteInferior().size(), f.LimiteSuperior().size()))
                                  > kTamanhoValorTexto)
            throw FiltroInvalidoException(
                QStringLiteral("O valor do filtro da coluna \"%1\" tem mais de %2 caracteres.")
                    .arg(f.NomeColuna())
                    .arg(kTamanhoValorTexto));
        if (op == Entre || op == NaoEntre) {
            // The lower limit is registered in its own statement, before the upper one: inside a
            // single call the order of evaluation would be unspecified and the numbering could
            // swap.
            const QString inferior = Parametro(tipo, f.LimiteInferior());
            const QString superior = Parametro(tipo, f.LimiteSuperior());
            return QStringLiteral("(%1 %2 %3 AND %4)").arg(campo, sqlOperador, inferior, superior);
        }
        if (tipo == kTexto && (op == TerminaCom || op == NaoTerminaCom)) {
            // Only the typed value is escaped, so the leading "%" remains a wildcard: "5%" travels
            // as "%5\%". The pattern is registered directly because Parametro would send the value
            // unescaped.
            const QString p = Texto(Adicionar(QStringLiteral("%") + EscaparLike(f.Valor())));
            return QStringLiteral("(%1 %2 %3 ESCAPE '%4')").arg(campo, sqlOperador, p, kEscape);
        }
        return QStringLiteral("(%1 %2 %3)").arg(campo, sqlOperador, Parametro(tipo, f.Valor()));
    }

    // The comparison the SQL of an operator makes ("termina com" is a LIKE
    // pattern; a text's null tests take the blank text too).
    static EnComparacao Comparacao(int operador, bool texto)
    {
        using namespace Filtros;
        switch (operador) {
        case Igual: return EnComparacao::Igual;
        case Diferente: return EnComparacao::Diferente;
        case Entre: return EnComparacao::Entre;
        case NaoEntre: return EnComparacao::NaoEntre;
        case ComecaCom: return EnComparacao::ComecaCom;
        case NaoComecaCom: return EnComparacao::NaoComecaCom;
        case Contem: return EnComparacao::Contem;
        case NaoContem: return EnComparacao::NaoContem;
        case TerminaCom: return EnComparacao::Como;
        case NaoTerminaCom: return EnComparacao::NaoComo;
        case Maior: return EnComparacao::Maior;
        case MaiorIgual: return EnComparacao::MaiorIgual;
        case Menor: return EnComparacao::Menor;
        case MenorIgual: return EnComparacao::MenorIgual;
        case Nulo: return texto ? EnComparacao::NuloOuVazio : EnComparacao::Nulo;
        case NaoNulo: return texto ? EnComparacao::NemNuloNemVazio : EnComparacao::NaoNulo;
        default: throw FiltroInvalidoException(QStringLiteral("Operador relacional inválido."));
        }
    }

    QString Campo(const TFiltro& f, TTermoCondicao& termo) const
    {
        // An empty resolver counts as one that knows no field, so the filter is refused. The name
        // is checked too, since it is written into the SQL text and cannot be a parameter.
        const std::optional<TCampoSQL> campo = m_resolver ? m_resolver(f.CampoBD()) : std::nullopt;
        if (!campo || !IdentificadorValido(campo->Campo))
            throw FiltroInvalidoException(
                QStringLiteral("O filtro da coluna \"%1\" se refere a um campo que não pertence a esta grade.")
                    .arg(f.NomeColuna()));
        termo.Campo = campo->Campo;
        // A date-time column is cut to its date only for a filter of the date type; a row at 14:30
        // then equals its day.
        termo.SoData = campo->DataHora && f.TipoDados() == Filtros::kData;
        if (termo.SoData)
            return QStringLiteral("CAST(%1 AS DATE)").arg(campo->Campo);
        return campo->Campo;
    }

    QString Parametro(const QString& tipo, const QString& texto)
    {
        const QString nome = Adicionar(ValorParametro(tipo, texto));
        return tipo == Filtros::kTexto ? Texto(nome) : nome;
    }

    // A text parameter travels as a long text of its own: typed as the
    // column, a value at or past the column's length (or its LIKE pattern)
    // would be refused instead of just finding nothing.
    static QString Texto(const QString& parametro)
    {
        // With the limit at 1000 this gives 2001: every character escaped, 2000, plus the leading
        // "%".
        return QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(parametro).arg(2 * kTamanhoValorTexto + 1);
    }

    QString Adicionar(const QVariant& valor)
    {
        // The number comes from the list size before the append, so with two parameters present
        // and prefix F the next is F3. The list keeps the bare name; the colon belongs only to the
        // SQL text.
        const QString nome = m_prefixo + QString::number(m_parametros.size() + 1);
        m_parametros.append({nome, valor});
        return QLatin1Char(':') + nome;
    }

    // Held by reference, so the resolver must outlive this object.
    const TResolvedorCampo& m_resolver;
    QString m_prefixo;
    TParametros m_parametros;
    QList<TTermoCondicao> m_termos;
};

}

bool IdentificadorValido(const QString& campo)
{
    // Empty names, lowercase letters, quotes, spaces and dots do not match.
    static const QRegularExpression kIdentificador(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    return kIdentificador.match(campo).hasMatch();
}

// Relies on the ErroConversao calls raising instead of returning; otherwise an unset date, time or
// number would go on as the value. A type matching none of the branches is treated as text, so
// callers check the type first, as Montar does.
QVariant ValorParametro(const QString& tipo, const QString& texto)
{
    if (tipo == Filtros::kData) {
        QDate data;
        if (!MorUtils::TextoParaData(texto, data))
            ErroConversao::Data(texto);
        return data;
    }
    if (tipo == Filtros::kHora) {
        QTime hora;
        if (!MorUtils::TextoParaHora(texto, hora))
            ErroConversao::Hora(texto);
        return hora;
    }
    if (tipo == Filtros::kInteiro) {
        bool ok = false;
        // Surrounding blanks are accepted, but a number outside the int range, such as 3000000000,
        // fails like any non-number.
        const int valor = texto.trimmed().toInt(&ok);
        if (!ok)
            ErroConversao::Numero(texto);
        return valor;
    }
    if (tipo == Filtros::kReal)
        return MorUtils::TextoParaReal(texto);
    return texto;
}

TCondicao MontaWhere(const std::vector<const TFiltro*>& filtros, const TResolvedorCampo& resolver,
                     const QString& prefixo)
{
    TMontagem montagem(resolver, prefixo);
    QString texto;
    bool somenteE = true;
    for (const TFiltro* f : filtros) {
        // Skipped filters are not validated, so an inactive one with a bad field or value does not
        // stop the others.
        if (!f || !f->Ativo())
            continue;
        // Checked for the first active filter as well, although its operator is never written.
        if (!Filtros::OperadorLogicoValido(f->OperadorLogico()))
            throw FiltroInvalidoException(QStringLiteral("Operador lógico inválido."));
        const QString expressao = montagem.Expressao(*f);
        if (!texto.isEmpty()) {
            // For A, B with Ou and C with an AND join the text is "A OR B AND C", which the
            // database reads as A OR (B AND C). A single OR leaves somenteE false for good.
            const bool ou = f->OperadorLogico() == Filtros::Ou;
            somenteE = somenteE && !ou;
            texto += ou ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        }
        texto += expressao;
    }
    return TCondicao::DeTermos(texto, montagem.Parametros(), montagem.Termos(), somenteE);
}

std::optional<QVariant> ValorFixo(const TCondicao& condicao, const QString& campo)
{
    // With an OR, a row may pass through another branch without meeting the equality, so no value
    // is certain.
    if (!condicao.SomenteE)
        return std::nullopt;
    for (const TTermoCondicao& termo : condicao.Termos) {
        // Equality on the date alone leaves the time open, so it does not fix the field's value.
        if (termo.Campo != campo || termo.SoData)
            continue;
        if (termo.Comparacao == EnComparacao::Igual && termo.Valores.size() == 1)
            return termo.Valores.first().second;
        // Between a value and itself: the value.
        if (termo.Comparacao == EnComparacao::Entre && termo.Valores.size() == 2
            && termo.Valores[0].second == termo.Valores[1].second)
            return termo.Valores.first().second;
    }
    return std::nullopt;
}

bool SoCampos(const TCondicao& condicao, const std::function<bool(const QString& campo)>& conhecido)
{
    if (condicao.TextoLivre())
        return false;
    // True for an empty list of terms: a condition that tests nothing needs no field.
    return std::all_of(condicao.Termos.begin(), condicao.Termos.end(),
                       [&](const TTermoCondicao& termo) { return conhecido(termo.Campo); });
}

QStringList Campos(const TCondicao& condicao)
{
    // Fields used in free text do not appear here, so an empty list alone does not prove that the
    // condition tests nothing.
    QStringList campos;
    for (const TTermoCondicao& termo : condicao.Termos)
        if (!campos.contains(termo.Campo))
            campos.append(termo.Campo);
    return campos;
}

}
