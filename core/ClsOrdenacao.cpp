/*
 * Builds an ORDER BY from checked fields. PorCampo and DeTexto both make their items through Item,
 * which throws when CampoValido refuses the field; Texto and ClausulaOrderBy then only join what
 * is there. An item put straight into Itens must already meet the same rule, as it is not checked
 * again.
 */
#include "ClsOrdenacao.h"

#include "ClsTexto.h"
#include "UntExcecoes.h"

#include <QRegularExpression>

namespace {
// A field, optionally qualified by its table, or a column number.
bool CampoValido(const QString& campo)
{
    // "C.NOME" and "12" pass; "0", "12345" and quoted names do not.
    static const QRegularExpression nome(
        QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_$]*\\.)?[A-Za-z_][A-Za-z0-9_$]*$|^[1-9][0-9]{0,3}$"));
    return nome.match(campo).hasMatch();
}

TOrdenacao::TItem Item(const QString& campo, bool crescente)
{
    if (!CampoValido(campo))
        throw Excecao(QStringLiteral("Campo de ordenação inválido: \"%1\".").arg(campo));
    return {campo, crescente};
}
}

TOrdenacao TOrdenacao::PorCampo(const QString& campo, bool crescente)
{
    TOrdenacao r;
    r.Itens.append(Item(campo.trimmed(), crescente));
    return r;
}

TOrdenacao TOrdenacao::DeTexto(const QString& texto)
{
    TOrdenacao r;
    // A blank text means no order, but an empty part, as in "A,,B", has no words and throws below.
    if (texto.trimmed().isEmpty())
        return r;
    for (const QString& parte : texto.split(QLatin1Char(','))) {
        const QStringList palavras = parte.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool crescente = true;
        if (palavras.size() == 2) {
            const QString direcao = Texto::MaiusculaAZ(palavras[1]);
            if (direcao == QLatin1String("DESC"))
                crescente = false;
            else if (direcao != QLatin1String("ASC"))
                throw Excecao(QStringLiteral("Ordenação inválida: \"%1\".").arg(texto));
        } else if (palavras.size() != 1) {
            throw Excecao(QStringLiteral("Ordenação inválida: \"%1\".").arg(texto));
        }
        r.Itens.append(Item(palavras[0], crescente));
    }
    return r;
}

QString TOrdenacao::Texto() const
{
    QStringList partes;
    // "nome desc, 2" comes back as "nome DESC, 2 ASC": the field keeps its case and the direction
    // is always written.
    for (const TItem& item : Itens)
        partes.append(item.Campo + (item.Crescente ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
    return partes.join(QStringLiteral(", "));
}

QString TOrdenacao::ClausulaOrderBy() const
{
    return Vazia() ? QString() : QStringLiteral(" ORDER BY ") + Texto();
}
