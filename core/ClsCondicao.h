#pragma once
// The filter of a data source: a WHERE condition without the keyword and the
// values of the parameters it names (":NOME"). A value typed by a user
// travels among the values, never inside the text. Conditions are combined
// as a whole, never by looking into the SQL text.
#include "ClsComandoSQL.h"

// How a described test compares its field: the SQL it stands for.
enum class EnComparacao {
    Igual,            // =
    Diferente,        // <>
    Maior,            // >
    MaiorIgual,       // >=
    Menor,            // <
    MenorIgual,       // <=
    Entre,            // BETWEEN first AND second
    NaoEntre,         // NOT BETWEEN
    ComecaCom,        // STARTING WITH
    NaoComecaCom,     // NOT STARTING WITH
    Contem,           // CONTAINING
    NaoContem,        // NOT CONTAINING
    Como,             // LIKE (the value is the pattern)
    NaoComo,          // NOT LIKE
    Nulo,             // IS NULL
    NaoNulo,          // IS NOT NULL
    NuloOuVazio,      // IS NULL OR = ''
    NemNuloNemVazio,  // IS NOT NULL AND <> ''
};

// One test of a condition, as the code that wrote the text tells it: the
// field, the comparison, and the parameters holding the values compared
// with, in order (none for the null tests, two for a range).
struct TTermoCondicao {
    QString Campo;
    EnComparacao Comparacao = EnComparacao::Igual;
    TParametros Valores;
    // Only the date of the field is compared (a date-time filtered as a date).
    bool SoData = false;

    bool operator==(const TTermoCondicao& outro) const = default;
};

struct TCondicao {
    QString Texto;
    TParametros Parametros;
    // What the text is made of, told by the code that wrote it; nobody reads
    // it back from the text. A condition written as text has no terms.
    QList<TTermoCondicao> Termos;
    // A row passes only if it passes every term: nothing but AND joins the
    // terms to each other and to the rest of the text.
    bool SomenteE = true;
    // Every test of the text is one of the terms (see DeTermos); a text set
    // or written any other way is not.
    bool Descrita = false;

    TCondicao() = default;
    TCondicao(const QString& texto, const TParametros& parametros = {})  // NOLINT: a text is a condition
        : Texto(texto), Parametros(texto.trimmed().isEmpty() ? TParametros() : parametros)
    {
    }
    // Some of the text is no term: it may test anything.
    bool TextoLivre() const { return !Vazia() && !Descrita; }
    // A text whose every test is one of the terms, joined by AND only when
    // somenteE.
    static TCondicao DeTermos(const QString& texto, const TParametros& parametros,
                              const QList<TTermoCondicao>& termos, bool somenteE);

    bool Vazia() const { return Texto.trimmed().isEmpty(); }
    // Both must hold: "(a) AND (b)"; an empty side gives the other one. A
    // parameter named on both sides must carry the same value (Excecao
    // otherwise). The terms of both sides, in order.
    static TCondicao E(const TCondicao& a, const TCondicao& b);
    // " WHERE (texto)", or nothing when empty.
    QString ClausulaWhere() const;

    // The text typed in a search, found anywhere inside any of the text
    // fields and compared the Portuguese way, without regard to letter case
    // or accents ("arroz", "ARROZ" and "árroz" all find "Arroz"): the
    // collation WIN_PTBR of the fields' WIN1252 text. Its "%", "_" and "\"
    // are letters, not wildcards. The text goes in the parameter named,
    // never in the SQL; a blank text gives the empty condition.
    static TCondicao Contem(const QStringList& campos, const QString& parametro, const QString& texto);

    bool operator==(const TCondicao& outra) const = default;
};
