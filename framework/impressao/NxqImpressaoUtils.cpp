/*
 * Builds the HTML letterheads of printed documents and fills document models. The institution's
 * data comes from one callable, kept for the whole process and set through DefinirFonteTimbre;
 * DadosTimbre calls it anew on each request, so nothing is cached. Timbre writes markup styled by
 * class names and Cabecalho a table with inline styles, both picking the layout by Formato and
 * sharing the helpers for logos and addresses. The overloads without data fetch it once and pass
 * it on. QuebraTexto, Espacos and PreencherModelo stand apart from that data.
 */
#include "NxqImpressaoUtils.h"

#include "ClsTexto.h"
#include "EnumFormatoTimbre.h"
#include "NxqHtml.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ImpressaoUtils {

namespace {

// A function-local static is built on first use, so the source can be set or read even while other
// translation units are still initializing. It starts empty, which DadosTimbre tests for.
TFonteTimbre& Fonte()
{
    static TFonteTimbre fonte;
    return fonte;
}

bool Preenchido(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

// A postal code or telephone holding no digit is not given (the empty masks
// of the edit fields included).
bool TemDigito(const QString& texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return true;
    return false;
}

// A logo whose file is not there would show as a broken picture: its place
// stays empty instead.
QString Imagem(const QString& caminho, const QString& atributos = QString())
{
    // The attributes are inserted as they come, right after the closing quote of src, so they must
    // be ready markup beginning with a blank. Both arguments go in through one arg() call: the
    // address is percent-encoded, and a chained call could take a piece such as "%20" for a place
    // marker.
    if (caminho.trimmed().isEmpty() || !QFileInfo(caminho).isFile())
        return QString();
    // An address the browser reads whatever the path holds (blanks, "#", a drive letter).
    return QStringLiteral("<img src=\"%1\"%2>").arg(Html::Escapar(Html::Endereco(caminho)), atributos);
}

}  // namespace

// Unlike Imagem, this does not look whether the file exists, and the result is not yet
// HTML-escaped.
QString EnderecoLogo(const QString& caminho)
{
    return caminho.trimmed().isEmpty() ? QString() : Html::Endereco(caminho);
}

namespace {

QString Nome(const QString& nome, int tamanho)
{
    // The size is filled in first and the text last, so a "%1" typed in a name is not taken for a
    // place marker. Linha keeps the same order.
    return QStringLiteral("<span style=\"font-family: Arial; font-size: %1pt\"><b>%2</b></span><br>")
        .arg(tamanho)
        .arg(Html::Escapar(nome));
}

QString Linha(const QString& endereco, int tamanho)
{
    return QStringLiteral("<span style=\"font-family: Arial; font-size: %1pt\">%2</span>")
        .arg(tamanho)
        .arg(Html::Escapar(endereco));
}

// Format 2 and the fallback of format 0.
QString TimbreLadoALado(const TDadosTimbre& d)
{
    QString html = QStringLiteral("<div id=\"Timbre\">\n<table>\n<tr>\n");
    // Appends one logo cell and one text cell to the shared row. The entity's pair is skipped when
    // its name is blank, but the establishment's is written even without a name, so the table
    // always has content.
    const auto lado = [&html](const TEnderecoTimbre& e, const QString& endereco) {
        html += QStringLiteral("<td class=\"CelulaLogo\">%1</td>\n").arg(Imagem(e.Logo));
        html += QStringLiteral("<td class=\"CelulaTexto\"><h1>%1</h1><h2>%2</h2></td>\n")
                    .arg(Html::Escapar(e.Nome), Html::Escapar(endereco));
    };
    if (Preenchido(d.Entidade.Nome))
        lado(d.Entidade, Endereco(d.Entidade, false));
    lado(d.Estabelecimento, Endereco(d.Estabelecimento, true));
    return html + QStringLiteral("</tr>\n</table>\n</div>\n");
}

QString CabecalhoLadoALado(const TDadosTimbre& d, int titulo, int endereco)
{
    QString html = QStringLiteral(
        "<table width=\"100%\" height=\"70\" cellpadding=\"0\" "
        "style=\"border-bottom: 1px solid #000000; border-collapse: collapse\" id=\"table2\">\n<tr>\n");
    // Each side is a half-width cell holding its own table, with the logo at 65 pixels in a
    // 70-pixel column. As in TimbreLadoALado, a blank entity name leaves the establishment alone
    // in the row.
    const auto lado = [&](const TEnderecoTimbre& e, const QString& linha) {
        html += QStringLiteral("<td width=\"50%\">\n<table width=\"100%\" cellspacing=\"0\" "
                               "style=\"font-size: 8pt\" valign=\"middle\">\n<tr>\n");
        html += QStringLiteral("<td width=\"70\" align=\"left\">%1</td>\n")
                    .arg(Imagem(e.Logo, QStringLiteral(" width=\"65\" height=\"65\"")));
        html += QStringLiteral("<td align=\"left\">%1%2</td>\n").arg(Nome(e.Nome, titulo), Linha(linha, endereco));
        html += QStringLiteral("</tr>\n</table>\n</td>\n");
    };
    if (Preenchido(d.Entidade.Nome))
        lado(d.Entidade, Endereco(d.Entidade, false));
    lado(d.Estabelecimento, Endereco(d.Estabelecimento, true));
    return html + QStringLiteral("</tr>\n</table>\n");
}

// The tag is left open on purpose: Cabecalho adds an id in one layout and just the closing ">" in
// the other.
const QString kTabelaBorda = QStringLiteral(
    "<table width=\"100%\" height=\"70\" cellpadding=\"0\" cellspacing=\"0\" "
    "style=\"border-bottom: 1px solid #000000; border-collapse: collapse\"");
// An opening tag only; whoever uses it writes the content and the closing "</td>".
const QString kCelulaTexto = QStringLiteral("<td align=\"center\" style=\"font-size: 8pt\" heigth=\"50%\">");

}

// Its braces make it match the placeholder pattern of PreencherModelo.
const QString kMarcadorObservacoes = QStringLiteral("{OBSERVACOES DOCUMENTOS DECLARACOES}");

void DefinirFonteTimbre(TFonteTimbre fonte)
{
    // Replaces the previous source; an empty callable brings back the state without one.
    Fonte() = std::move(fonte);
}

TFonteTimbre FonteTimbre()
{
    // Returns a copy, which can later be given back to DefinirFonteTimbre to restore this source.
    return Fonte();
}

TDadosTimbre DadosTimbre()
{
    // The first pair of parentheses gets the stored callable and the second runs it. With none
    // set, the result is a default TDadosTimbre.
    return Fonte() ? Fonte()() : TDadosTimbre{};
}

QString Endereco(const TEnderecoTimbre& e, bool comEmail)
{
    // Blank parts are left out, so no separator stands beside a gap: street "Rua A, 10", a blank
    // district, "Recife", "PE" and a postal code mask without digits give "Rua A, 10 - Recife -
    // PE". The result is plain text that the callers escape when they put it into markup; Linha
    // does so itself.
    QStringList partes;
    for (const QString& parte : {e.Endereco, e.Bairro, e.Municipio, e.UF})
        if (Preenchido(parte))
            partes << parte.trimmed();
    if (TemDigito(e.CEP))
        partes << e.CEP.trimmed();
    if (TemDigito(e.Telefone))
        partes << e.Telefone.trimmed();
    if (comEmail && Preenchido(e.Email))
        partes << e.Email.trimmed().toLower();
    return partes.join(QStringLiteral(" - ")).trimmed();
}

QString EnderecoEntidade()
{
    return Endereco(DadosTimbre().Entidade, false);
}

QString EnderecoEstabelecimento()
{
    return Endereco(DadosTimbre().Estabelecimento, true);
}

QString Timbre()
{
    return Timbre(DadosTimbre());
}

QString Timbre(const TDadosTimbre& d)
{
    // Both names must be filled in for the centred layouts here. Without one of them,
    // TimbreCentralizado falls back to the side-by-side form, while TimbreEntidadeCentralizado
    // gives an empty string.
    const bool ambos = Preenchido(d.Entidade.Nome) && Preenchido(d.Estabelecimento.Nome);
    switch (d.Formato) {
    case EnFormatoTimbre::TimbreCentralizado: {
        if (!ambos)
            return TimbreLadoALado(d);
        return QStringLiteral("<div id=\"Timbre\">\n<table>\n<tr>\n")
               + QStringLiteral("<td class=\"CelulaLogo\">%1</td>\n").arg(Imagem(d.Entidade.Logo))
               + QStringLiteral("<td class=\"CelulaTextoCentro\"><h1>%1</h1><h2>%2</h2><h1>%3</h1><h2>%4</h2></td>\n")
                     .arg(Html::Escapar(d.Entidade.Nome), Html::Escapar(Endereco(d.Entidade, false)),
                          Html::Escapar(d.Estabelecimento.Nome), Html::Escapar(Endereco(d.Estabelecimento, true)))
               + QStringLiteral("<td class=\"CelulaLogo\" rowspan=\"2\">%1</td>\n").arg(Imagem(d.Estabelecimento.Logo))
               + QStringLiteral("</tr>\n</table>\n</div>\n");
    }
    case EnFormatoTimbre::TimbreEntidadeCentralizado: {
        if (!ambos)
            return QString();
        // This layout shows the entity's logo and the establishment's address; the establishment's
        // logo and the entity's address do not appear.
        return QStringLiteral("<div id=\"Timbre\">\n<div class=\"TimbreEntidadeCentralizado\">\n")
               + Imagem(d.Entidade.Logo, QStringLiteral(" class=\"imgEntidadeCentralizado \""))
               + QStringLiteral("\n<h3>%1</h3>\n<h3>%2</h3>\n<h2>%3</h2>\n")
                     .arg(Html::Escapar(d.Entidade.Nome), Html::Escapar(d.Estabelecimento.Nome),
                          Html::Escapar(Endereco(d.Estabelecimento, true)))
               + QStringLiteral("</div>\n</div>\n");
    }
    default:
        return TimbreLadoALado(d);
    }
}

QString Cabecalho(int tamanhoTitulo, int tamanhoEndereco)
{
    return Cabecalho(DadosTimbre(), tamanhoTitulo, tamanhoEndereco);
}

QString Cabecalho(const TDadosTimbre& d, int titulo, int endereco)
{
    const bool ambos = Preenchido(d.Entidade.Nome) && Preenchido(d.Estabelecimento.Nome);
    switch (d.Formato) {
    case EnFormatoTimbre::TimbreCentralizado: {
        // The fallback uses fixed sizes of 11 and 7 points and not the ones passed in.
        if (!ambos)
            return CabecalhoLadoALado(d, 11, 7);
        // Both logo cells span two rows, so the second row holds a single cell, the
        // establishment's text, which falls between them under the entity's.
        const QString logo = QStringLiteral("<td rowspan=\"2\" width=\"70\" align=\"center\">%1</td>\n");
        const QString dimensao = QStringLiteral(" width=\"65\" height=\"65\"");
        return kTabelaBorda + QStringLiteral(" id=\"table2\">\n<tr>\n")
               + logo.arg(Imagem(d.Entidade.Logo, dimensao))
               + kCelulaTexto + Nome(d.Entidade.Nome, titulo) + Linha(Endereco(d.Entidade, false), endereco)
               + QStringLiteral("</td>\n") + logo.arg(Imagem(d.Estabelecimento.Logo, dimensao))
               + QStringLiteral("</tr>\n<tr>\n") + kCelulaTexto + Nome(d.Estabelecimento.Nome, titulo)
               + Linha(Endereco(d.Estabelecimento, true), endereco) + QStringLiteral("</td>\n</tr>\n</table>\n");
    }
    // Unlike Timbre, this case is written even when a name is missing. The sizes are fixed at 8
    // points for the names and 6 for the address, so the parameters have no effect here.
    case EnFormatoTimbre::TimbreEntidadeCentralizado:
        return kTabelaBorda + QStringLiteral(">\n<tr>\n<td align=\"center\">")
               + Imagem(d.Entidade.Logo, QStringLiteral(" width=\"40\" height=\"40\""))
               + QStringLiteral("</td>\n</tr>\n<tr>\n") + kCelulaTexto + Nome(d.Entidade.Nome, 8)
               + Nome(d.Estabelecimento.Nome, 8) + Linha(Endereco(d.Estabelecimento, true), 6)
               + QStringLiteral("</td>\n</tr>\n</table>\n");
    default:
        return CabecalhoLadoALado(d, titulo, endereco);
    }
}

// Wraps each line of the text at largura characters, breaking after a blank where there is one.
// Existing line breaks and empty lines are kept, and an empty text gives one empty line. A width
// of zero or less turns wrapping off.
QStringList QuebraTexto(const QString& texto, int largura)
{
    QStringList linhas;
    const QStringList originais = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (QString linha : originais) {
        while (largura > 0 && linha.size() > largura) {
            // The search starts at the last position that fits. With a width of 10, "aaaa bbbb
            // cccc" has a blank at 9, is cut at 10 and gives "aaaa bbbb" and "cccc". A word with
            // no blank in reach is split at the width: "abcdefghijkl" gives "abcdefghij" and "kl".
            // The cut is at least 1, so the line shrinks on each turn and the loop ends.
            const int branco = linha.lastIndexOf(QLatin1Char(' '), largura - 1);
            const int corte = branco >= 0 ? branco + 1 : largura;
            QString parte = linha.left(corte);
            while (parte.endsWith(QLatin1Char(' ')))
                parte.chop(1);
            linhas << parte;
            linha = linha.mid(corte);
        }
        linhas << linha;
    }
    return linhas;
}

// Browsers collapse a run of ordinary blanks into one. The result is markup, so escaping it would
// show the references as text.
QString Espacos(int quantidade)
{
    return quantidade > 0 ? QStringLiteral("&nbsp;").repeated(quantidade) : QString();
}

// Keys in both lists include their braces. Entries of valores are plain text, escaped here with
// line breaks as "<br>"; entries of blocos go in untouched, so they must already be finished
// markup with their own values escaped.
QString PreencherModelo(const QString& modelo, const TValoresModelo& valores, const TValoresModelo& blocos)
{
    // One pass over the model: a value is never searched again, so a value
    // that holds a placeholder's text stays as typed. Users write the
    // placeholders in any letter case.
    static const QRegularExpression marcadores(QStringLiteral("\\{[^{}]*\\}"));
    QString pagina;
    // Marks where the part of the model not yet copied begins. The text between placeholders is
    // copied from there, and the tail after the last one is added on return; a model without
    // placeholders comes back whole.
    qsizetype inicio = 0;
    for (auto it = marcadores.globalMatch(modelo); it.hasNext();) {
        const QRegularExpressionMatch achado = it.next();
        pagina += modelo.mid(inicio, achado.capturedStart() - inicio);
        inicio = achado.capturedEnd();
        // Starts as the matched text itself, so an unknown placeholder stays in the page. That
        // also preserves style rules in the model: "{margin:0}" matches the pattern but has no
        // entry.
        QString substituto = achado.captured();
        const QString chave = Texto::MaiusculaAZ(substituto);
        // Neither loop stops at a match: the last of several equal keys wins, and an entry in
        // blocos overrides one in valores.
        for (const auto& [marcador, valor] : valores)
            if (Texto::MaiusculaAZ(marcador) == chave)
                substituto = Html::EscaparComQuebras(valor);
        for (const auto& [marcador, bloco] : blocos)
            if (Texto::MaiusculaAZ(marcador) == chave)
                substituto = bloco;
        pagina += substituto;
    }
    return pagina + modelo.mid(inicio);
}

}
