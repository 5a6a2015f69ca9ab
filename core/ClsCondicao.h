#pragma once
// The filter of a data source: a WHERE condition without the keyword and the
// values of the parameters it names (":NOME"). A value typed by a user
// travels among the values, never inside the text. Conditions are combined
// as a whole, never by looking into the SQL text.
#include "ClsComandoSQL.h"

struct TCondicao {
    QString Texto;
    TParametros Parametros;

    TCondicao() = default;
    TCondicao(const QString& texto, const TParametros& parametros = {})  // NOLINT: a text is a condition
        : Texto(texto), Parametros(texto.trimmed().isEmpty() ? TParametros() : parametros)
    {
    }

    bool Vazia() const { return Texto.trimmed().isEmpty(); }
    // Both must hold: "(a) AND (b)"; an empty side gives the other one. A
    // parameter named on both sides must carry the same value (Excecao
    // otherwise).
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
