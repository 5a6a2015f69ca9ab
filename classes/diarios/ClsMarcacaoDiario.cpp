/*
 * Scans the raw bytes of a diary file tag by tag and overwrites one attribute value in place,
 * without building a document tree. LerMarca parses a single tag and reports where its attribute
 * values lie; Marcar keeps the stack of open elements and uses its depth to know whether it is
 * inside the wanted diary and one of its periods. The attribute's position is remembered at the
 * period's start tag and used only once a child ID confirms the code.
 */
#include "ClsMarcacaoDiario.h"

#include <QByteArrayList>

#include <optional>

namespace {

bool Espaco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct TAtributo {
    QByteArray Nome;
    // Inicio and Fim are offsets in the whole text, not in the tag, with Fim exclusive, so Marcar
    // can replace the value directly.
    qsizetype Inicio = 0;  // of the value, inside the quotes
    qsizetype Fim = 0;
};

struct TMarca {
    QByteArray Nome;
    QList<TAtributo> Atributos;
    bool Fecha = false;      // </NOME>
    bool SemFilhos = false;  // <NOME/>
    qsizetype Depois = 0;    // the position after '>'
};

// The tag that starts at `pos` ('<' of an element's start or end tag); none
// when the text ends inside it.
std::optional<TMarca> LerMarca(const QByteArray& t, qsizetype pos)
{
    TMarca marca;
    qsizetype i = pos + 1;
    if (i < t.size() && t[i] == '/') {
        marca.Fecha = true;
        ++i;
    }
    const qsizetype inicioNome = i;
    while (i < t.size() && !Espaco(t[i]) && t[i] != '>' && t[i] != '/')
        ++i;
    marca.Nome = t.mid(inicioNome, i - inicioNome);
    for (;;) {
        while (i < t.size() && Espaco(t[i]))
            ++i;
        if (i >= t.size())
            return std::nullopt;
        if (t[i] == '>') {
            marca.Depois = i + 1;
            return marca;
        }
        // The slash is only noted here; the loop goes on to the '>' that ends the tag and sets
        // Depois.
        if (t[i] == '/') {
            marca.SemFilhos = true;
            ++i;
            continue;
        }
        TAtributo atributo;
        const qsizetype inicio = i;
        while (i < t.size() && t[i] != '=' && !Espaco(t[i]))
            ++i;
        atributo.Nome = t.mid(inicio, i - inicio);
        while (i < t.size() && t[i] != '\'' && t[i] != '"')
            ++i;
        if (i >= t.size())
            return std::nullopt;
        const char aspas = t[i];
        atributo.Inicio = ++i;
        // The search is for the same quote that opened the value, so a '>' or the other kind of
        // quote inside it ends nothing. In <A B="x"> at position 0, Inicio is 6, Fim 7 and Depois
        // 9.
        i = t.indexOf(aspas, i);
        if (i < 0)
            return std::nullopt;
        atributo.Fim = i++;
        marca.Atributos << atributo;
    }
}

std::optional<TAtributo> Atributo(const TMarca& marca, const char* nome)
{
    for (const TAtributo& a : marca.Atributos)
        if (a.Nome == nome)
            return a;
    return std::nullopt;
}

}  // namespace

namespace MarcacaoDiario {

bool Marcar(QByteArray& texto, int idDiario, int codigoPeriodo, bool importado)
{
    QByteArrayList caminho;  // the open elements
    bool noDiario = false;   // inside the diary asked for
    std::optional<TAtributo> marcaPeriodo;
    bool emPeriodo = false;
    qsizetype pos = 0;
    while ((pos = texto.indexOf('<', pos)) >= 0) {
        // Comments, character data, instructions and declarations hold no
        // element of their own.
        const auto pular = [&](const char* inicio, const char* fim) {
            if (!texto.mid(pos, qsizetype(qstrlen(inicio))).startsWith(inicio))
                return false;
            const qsizetype f = texto.indexOf(fim, pos);
            // An unclosed section moves the position to the end of the text, so the outer search
            // finds no more tags and Marcar returns false.
            pos = f < 0 ? texto.size() : f + qsizetype(qstrlen(fim));
            return true;
        };
        // The general "<!" must come last: tried earlier, it would end a comment or character data
        // at the first '>' inside it.
        if (pular("<!--", "-->") || pular("<![CDATA[", "]]>") || pular("<?", "?>") || pular("<!", ">"))
            continue;
        const std::optional<TMarca> marca = LerMarca(texto, pos);
        if (!marca)
            return false;
        pos = marca->Depois;
        if (marca->Fecha) {
            if (!caminho.isEmpty())
                caminho.removeLast();
            // The depth is taken after the removal. Closing a period's ID goes from 5 to 4 and
            // keeps the period; closing the BIMESTRE itself leaves 3 and drops it.
            if (caminho.size() < 4)
                emPeriodo = false;
            if (caminho.size() < 2)
                noDiario = false;
            continue;
        }
        const qsizetype nivel = caminho.size();  // of this element's parent
        if (nivel == 1 && marca->Nome == "DIARIO") {
            const auto id = Atributo(*marca, "ID");
            noDiario = id && texto.mid(id->Inicio, id->Fim - id->Inicio).trimmed().toInt() == idDiario;
        } else if (noDiario && nivel == 3 && marca->Nome == "BIMESTRE" && caminho[2] == "BIMESTRES") {
            emPeriodo = !marca->SemFilhos;
            // Replaced at every period start, so a mark never carries over from the period before;
            // the offsets hold because the text is untouched until the final replacement.
            marcaPeriodo = Atributo(*marca, "IMPORTADO");
        } else if (emPeriodo && nivel == 4 && marca->Nome == "ID" && !marca->SemFilhos) {
            const qsizetype fim = texto.indexOf('<', pos);
            bool numero = false;
            const int codigo = texto.mid(pos, fim - pos).trimmed().toInt(&numero);
            // Without the numero test, an ID that is not a number would convert to 0 and match a
            // period code of 0.
            if (numero && codigo == codigoPeriodo) {
                // The first such period is the one marked, as a query of the
                // document would find it.
                if (!marcaPeriodo)
                    return false;
                texto.replace(marcaPeriodo->Inicio, marcaPeriodo->Fim - marcaPeriodo->Inicio,
                              importado ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE"));
                // Changing FALSE to TRUE shortens the text by one byte, which makes later offsets
                // stale, so the scan ends here.
                return true;
            }
        }
        // A self-closed element has no end tag to remove it, so adding it would shift the depth of
        // all that follows.
        if (!marca->SemFilhos)
            caminho << marca->Nome;
    }
    return false;
}

}  // namespace MarcacaoDiario
