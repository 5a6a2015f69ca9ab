/*
 * Splits the select list of a SELECT into items and finds the one a sort field stands for. Ler
 * cuts the text at top-level commas up to FROM, and LerItem parts each piece into expression and
 * name. Item then searches the list by number, by name, by expression and by bare column, in that
 * order. It returns a pointer into the caller's TLista, good only while that list lives unchanged,
 * and it does not test Lida itself.
 */
#include "ClsListaSelecao.h"

#include "ClsTexto.h"

#include <QRegularExpression>

namespace {

bool LetraDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The word starting at `i` outside quotes and parentheses, a-to-z upper case.
QString PalavraEm(const QString& texto, qsizetype i)
{
    // A position inside a word gives an empty text, so the end of DATAFROM is not taken for FROM.
    if (i > 0 && LetraDeNome(texto.at(i - 1)))
        return {};
    qsizetype fim = i;
    while (fim < texto.size() && LetraDeNome(texto.at(fim)))
        ++fim;
    return Texto::MaiusculaAZ(texto.mid(i, fim - i));
}

QString SemAspas(const QString& nome)
{
    // A quoted name keeps its case and an unquoted one is folded to upper case. The minimum of two
    // characters keeps a lone quote from counting as both its own opening and closing.
    if (nome.size() >= 2 && nome.startsWith(QLatin1Char('"')) && nome.endsWith(QLatin1Char('"')))
        return nome.mid(1, nome.size() - 2);
    return Texto::MaiusculaAZ(nome);
}

// "A.B" or "B" (names with or without quotes) and the last name.
bool ColunaSimples(const QString& expressao, QString& nome)
{
    static const QRegularExpression coluna(QStringLiteral(
        "^(?:(?:[A-Za-z_][A-Za-z0-9_$]*|\"[^\"]+\")\\s*\\.\\s*)?([A-Za-z_][A-Za-z0-9_$]*|\"[^\"]+\")$"));
    const QRegularExpressionMatch m = coluna.match(expressao);
    if (!m.hasMatch())
        return false;
    nome = SemAspas(m.captured(1));
    return true;
}

// A plain column names itself: "T.NOME" gives NOME. Otherwise a last word may be the alias:
// "SUM(V) TOTAL" gives the expression SUM(V), the name TOTAL and Agregada true. "COUNT(*)" has no
// alias, so its name stays empty.
ListaSelecao::TItem LerItem(const QString& texto)
{
    // The first group is lazy so that AS is consumed as the keyword; a greedy one would leave "A.B
    // AS" as the expression of "A.B AS C".
    static const QRegularExpression apelido(
        QStringLiteral("^(.*?\\S)\\s+(?:AS\\s+)?([A-Za-z_][A-Za-z0-9_$]*|\"[^\"]+\")$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression agregada(QStringLiteral("\\b(COUNT|SUM|AVG|MIN|MAX|LIST|OVER)\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    ListaSelecao::TItem item;
    item.Expressao = texto.trimmed();
    QString nome;
    if (!ColunaSimples(item.Expressao, nome)) {
        const QRegularExpressionMatch m = apelido.match(item.Expressao);
        // "A || B", "A + B": the last word of an expression is no alias.
        const QString antes = m.hasMatch() ? m.captured(1) : QString();
        const QChar ultimo = antes.isEmpty() ? QChar() : antes.back();
        if (m.hasMatch() && (LetraDeNome(ultimo) || ultimo == QLatin1Char(')') || ultimo == QLatin1Char('\'') ||
                             ultimo == QLatin1Char('"'))) {
            item.Expressao = antes.trimmed();
            nome = SemAspas(m.captured(2));
        }
    }
    item.Nome = nome;
    item.Agregada = agregada.match(item.Expressao).hasMatch();
    return item;
}

// Drops all white space and folds case, so "t . c" and "T.C" compare equal.
QString Normalizada(const QString& expressao)
{
    QString r = Texto::MaiusculaAZ(expressao);
    r.remove(QRegularExpression(QStringLiteral("\\s+")));
    return r;
}

}  // namespace

namespace ListaSelecao {

TLista Ler(const QString& consulta)
{
    TLista lista;
    qsizetype i = 0;
    while (i < consulta.size() && consulta.at(i).isSpace())
        ++i;
    if (PalavraEm(consulta, i) != QLatin1String("SELECT"))
        return lista;
    i += 6;
    // The items, split at the commas outside parentheses and quotes, up to FROM.
    QStringList itens;
    qsizetype inicio = i;
    int nivel = 0;
    QChar aspa;
    bool achouFrom = false;
    for (; i < consulta.size() && !achouFrom; ++i) {
        const QChar c = consulta.at(i);
        // A doubled quote inside a literal closes and reopens it at once, so a comma in 'a''b, c'
        // still splits nothing.
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspa = c;
        } else if (c == QLatin1Char('(')) {
            // Below the top level neither commas nor FROM count, which keeps COALESCE(A, B) and
            // EXTRACT(YEAR FROM D) whole.
            ++nivel;
        } else if (c == QLatin1Char(')')) {
            --nivel;
        } else if (nivel == 0 && c == QLatin1Char(',')) {
            itens << consulta.mid(inicio, i - inicio);
            inicio = i + 1;
        } else if (nivel == 0 && PalavraEm(consulta, i) == QLatin1String("FROM")) {
            itens << consulta.mid(inicio, i - inicio);
            achouFrom = true;
        }
    }
    if (!achouFrom || itens.isEmpty())
        return lista;
    // DISTINCT or ALL before the first item; a list that limits its rows
    // (FIRST, SKIP) is not read.
    static const QRegularExpression prefixo(QStringLiteral("^\\s*(DISTINCT|ALL)\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limite(QStringLiteral("^\\s*(FIRST|SKIP)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (limite.match(itens.first()).hasMatch())
        return lista;
    // Left in place, "DISTINCT NOME" would be read by LerItem as an expression DISTINCT with the
    // alias NOME.
    itens.first().remove(prefixo);
    static const QRegularExpression curinga(QStringLiteral("^\\s*(?:[A-Za-z_][A-Za-z0-9_$]*\\s*\\.\\s*)?\\*\\s*$"));
    for (const QString& texto : itens) {
        if (curinga.match(texto).hasMatch()) {
            // The star stands for an unknown number of columns, so positions in this list no
            // longer match those of the result; Item refuses column numbers once this is set.
            lista.Curinga = true;
            lista.Itens.append({texto.trimmed(), QString(), false});
        } else {
            lista.Itens.append(LerItem(texto));
        }
    }
    lista.Lida = true;
    return lista;
}

const TItem* Item(const TLista& lista, const QString& campo)
{
    bool numero = false;
    const int posicao = campo.toInt(&numero);
    // For "SELECT A, B FROM T", "2" gives the second item, while "0" and "3" give nullptr.
    if (numero)
        return !lista.Curinga && posicao >= 1 && posicao <= lista.Itens.size() ? &lista.Itens[posicao - 1] : nullptr;
    const QString nome = Texto::MaiusculaAZ(campo);
    if (!campo.contains(QLatin1Char('.'))) {
        // An unqualified field is matched by name alone, and the first item wins when two carry
        // the same name.
        for (const TItem& item : lista.Itens)
            if (item.Nome == nome)
                return &item;
        return nullptr;
    }
    const QString expressao = Normalizada(campo);
    for (const TItem& item : lista.Itens)
        if (!item.Nome.isEmpty() && Normalizada(item.Expressao) == expressao)
            return &item;
    // "T.C" where the list names C without its table: a column named bare
    // is the one column of that name the query's tables have (the engine
    // refuses an ambiguous one), so it is T.C.
    QString coluna;
    if (!ColunaSimples(campo.trimmed(), coluna))
        return nullptr;
    for (const TItem& item : lista.Itens) {
        QString nome;
        // The expression is compared here, not the alias: for T.C, the item "C AS X" matches and
        // "A + B AS C" does not.
        if (!item.Nome.isEmpty() && !item.Expressao.contains(QLatin1Char('.')) &&
            ColunaSimples(item.Expressao, nome) && nome == coluna)
            return &item;
    }
    return nullptr;
}

}  // namespace ListaSelecao
