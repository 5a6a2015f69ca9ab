// The page helpers: escaping, CSV fields, file types, wrapping, spacing, the
// letterhead and header in their formats, address lines and model filling.
#include "EnumFormatoTimbre.h"
#include "NxqExportador.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"

#include <QFile>
#include <QTemporaryDir>


#include <gtest/gtest.h>

namespace {

// The logos' files exist: a letterhead shows only a logo that is there.
QString Logo(const QString& nome)
{
    // One folder for the whole run, removed when the program ends, so a path handed out in one
    // test is still good in another.
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(nome);
    QFile arquivo(caminho);
    // The file is written the first time a name is asked for and reused afterwards. Four bytes are
    // enough, as these tests need a file that exists and not a picture that can be decoded.
    if (!arquivo.exists() && arquivo.open(QIODevice::WriteOnly))
        arquivo.write("JFIF");
    return caminho;
}

// The expected start of an image tag, up to the closing quote of src. It stops there because the
// letterhead and the header add different attributes after the address, such as a class in one and
// width and height in the other.
QString ImgLogo(const QString& nome)
{
    return QStringLiteral("<img src=\"") + Html::Escapar(Html::Endereco(Logo(nome))) + QLatin1Char('"');
}

// The fields are filled by position, so their order here must follow the struct. The e-mail, next
// to last, is left empty, while the logo is a real file.
TEnderecoTimbre Secretaria()
{
    return {QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"), QStringLiteral("Av. Central, 10"),
            QStringLiteral("Centro"), QStringLiteral("Vitória"), QStringLiteral("ES"), QStringLiteral("29010-000"),
            QStringLiteral("(27)33330000"), QString(), Logo(QStringLiteral("secretaria.jpg"))};
}

TEnderecoTimbre Escola()
{
    return {QStringLiteral("EMEF MODELO"), QStringLiteral("Rua das Acácias, 100"), QStringLiteral("Jardim"),
            QStringLiteral("Vitória"), QStringLiteral("ES"), QStringLiteral("29020-100"), QStringLiteral("(27)32220000"),
            QStringLiteral("Escola@Modelo.EDU.BR"), Logo(QStringLiteral("escola.jpg"))};
}

// Data for one letterhead format. Without the department just its name is cleared while its
// address and logo stay, so the cases that use it show that the missing name alone is enough to
// leave the department out.
TDadosTimbre Dados(int formato, bool comSecretaria = true, bool comLogos = true)
{
    TDadosTimbre d{formato, Secretaria(), Escola()};
    if (!comSecretaria)
        d.Entidade.Nome.clear();
    if (!comLogos) {
        d.Entidade.Logo.clear();
        d.Estabelecimento.Logo.clear();
    }
    return d;
}

}

TEST(ImpressaoUtils, EscaparTodoValorQueVaiParaAPagina)
{
    EXPECT_EQ(Html::Escapar(QStringLiteral("<script>alert('x')</script> & \"y\"")),
              QStringLiteral("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;y&quot;"));
    // Accented letters are not markup and pass unchanged; turning them into bytes is a later step,
    // done by CodificarWin1252 or CodificarPagina.
    EXPECT_EQ(Html::Escapar(QStringLiteral("JOSÉ DA SILVA")), QStringLiteral("JOSÉ DA SILVA"));
    // CR LF counts as one break, and a lone LF or a lone CR as one each, so the three line ends
    // give three <br>. The "<" is escaped while the <br> stays markup, so escaping must not run
    // over the inserted breaks.
    EXPECT_EQ(Html::EscaparComQuebras(QStringLiteral("a<b\r\nc\nd\re")), QStringLiteral("a&lt;b<br>c<br>d<br>e"));
    // A character Windows-1252 lacks is kept as a reference, not lost.
    EXPECT_EQ(Html::CodificarWin1252(QStringLiteral("Ação Őz €")),
              QByteArray("A\xE7\xE3o &#336;z \x80"));
}

// A page without a declaration gets one as early as its tags allow: inside the head, else after
// the html tag, else after the doctype, else at the very start. A declaration already there
// decides the bytes: UTF-8 is kept and written as such, ISO-8859-1 is kept but written as
// Windows-1252, and a charset that is not supported is replaced in the tag by windows-1252, so
// that tag and bytes agree.
TEST(ImpressaoUtils, PaginaDeclaraOCharsetEmQueSeusBytesEstao)
{
    const QByteArray meta = "<meta charset=\"windows-1252\">";
    // The tag name must match whole: "<header>" begins with "<head" but is no head, so its page
    // gets the declaration at the start. Upper case HEAD with attributes does count as one.
    const struct {
        const char* Nome;
        const char* Pagina;  // UTF-8 source text
        QByteArray Bytes;
    } casos[] = {
        {"sem declaração: no início do head", "<html><HEAD lang=\"pt\"><title>Ação</title></HEAD></html>",
         "<html><HEAD lang=\"pt\">" + meta + "<title>A\xE7\xE3o</title></HEAD></html>"},
        {"sem head: logo após o html", "<html><body>é</body></html>", "<html>" + meta + "<body>\xE9</body></html>"},
        {"sem html: após o doctype", "<!DOCTYPE html><p>é</p>", "<!DOCTYPE html>" + meta + "<p>\xE9</p>"},
        {"só o corpo", "<p>é</p>", meta + "<p>\xE9</p>"},
        {"um header não é o head", "<header>é</header>", meta + "<header>\xE9</header>"},
        {"declara windows-1252 por http-equiv",
         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>é",
         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>\xE9"},
        {"declara iso-8859-1, lido como 1252", "<meta charset='ISO-8859-1'>é €", "<meta charset='ISO-8859-1'>\xE9 \x80"},
        {"declara UTF-8: bytes em UTF-8", "<head><meta charset=\"UTF-8\"></head>é Ő",
         "<head><meta charset=\"UTF-8\"></head>\xC3\xA9 \xC5\x90"},
        {"declara um que o programa não grava", "<head><meta charset=\"shift_jis\"></head>é",
         "<head><meta charset=\"windows-1252\"></head>\xE9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QByteArray bytes = Html::CodificarPagina(QString::fromUtf8(c.Pagina));
        EXPECT_EQ(bytes, c.Bytes);
        // Read as a browser would: in the charset the bytes declare.
        const QString declarado = Html::CharsetDeclarado(QString::fromLatin1(bytes));
        EXPECT_FALSE(declarado.isEmpty());
    }
    // No declaration gives an empty string, which is how a caller can tell it from a page that
    // names its charset.
    EXPECT_EQ(Html::CharsetDeclarado(QStringLiteral("<html><body>sem</body></html>")), QString());
    // Tag and attribute names are found in upper case too, and the charset comes back in lower
    // case, so callers can compare it directly.
    EXPECT_EQ(Html::CharsetDeclarado(QStringLiteral("<META HTTP-EQUIV=x CONTENT=\"text/html; CHARSET=UTF-8\">")),
              QStringLiteral("utf-8"));
}

TEST(ImpressaoUtils, CamposCsvETsvSeguemARfc4180ENaoViramFormula)
{
    struct TCaso {
        QString Valor;
        // Quoting depends on this: "a,b" stays bare when fields are parted by semicolons, and
        // "a;b" does not.
        QChar Separador;
        // True for a text cell, where a leading "=", "+", "-" or "@" gets an apostrophe in front.
        // A numeric cell passes false, so -20,25 keeps its sign and stays a number.
        bool Texto;
        // Quotes every field, even an empty one, which becomes a pair of quotes.
        bool SempreAspas;
        QString Esperado;
    };
    // The apostrophe goes in before the quotes: "@cmd;x" first becomes '@cmd;x and is then quoted
    // for its semicolon, which leaves the apostrophe inside the quotes. A quote within a value is
    // doubled, and a line break or the separator itself also forces quoting.
    const QList<TCaso> casos = {
        {QStringLiteral("simples"), ';', true, false, QStringLiteral("simples")},
        {QStringLiteral("a;b"), ';', true, false, QStringLiteral("\"a;b\"")},
        {QStringLiteral("a,b"), ';', true, false, QStringLiteral("a,b")},
        {QStringLiteral("a,b"), ',', true, true, QStringLiteral("\"a,b\"")},
        {QStringLiteral("diz \"oi\""), ';', true, false, QStringLiteral("\"diz \"\"oi\"\"\"")},
        {QStringLiteral("diz \"oi\""), ',', true, true, QStringLiteral("\"diz \"\"oi\"\"\"")},
        {QStringLiteral("1\n2"), '\t', true, false, QStringLiteral("\"1\n2\"")},
        {QStringLiteral("a\tb"), '\t', true, false, QStringLiteral("\"a\tb\"")},
        {QString(), ',', true, true, QStringLiteral("\"\"")},
        // Formulas of a text cell get the apostrophe; numbers stay numbers.
        {QStringLiteral("=SOMA(A1:A9)"), ';', true, false, QStringLiteral("'=SOMA(A1:A9)")},
        {QStringLiteral("+55 27"), ';', true, false, QStringLiteral("'+55 27")},
        {QStringLiteral("-x"), ',', true, true, QStringLiteral("\"'-x\"")},
        {QStringLiteral("@cmd;x"), ';', true, false, QStringLiteral("\"'@cmd;x\"")},
        {QStringLiteral("-20,25"), ';', false, false, QStringLiteral("-20,25")},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(TExportador::CampoSeparado(c.Valor, c.Separador, c.Texto, c.SempreAspas), c.Esperado)
            << c.Valor.toStdString();
}

// The extension as the list writes it; in other letters it is none.
TEST(ImpressaoUtils, FormatoPelaExtensaoExata)
{
    using F = TExportador::EnFormato;
    // The case of the base name does not matter, as DADOS.csv shows. Near relatives such as .xls
    // and .html are refused, and so is a name without an extension.
    const QList<QPair<QString, F>> casos = {
        {QStringLiteral("a.xlsx"), F::Xlsx},     {QStringLiteral("A.XLSX"), F::Nenhum},   {QStringLiteral("b.txt"), F::Txt},
        {QStringLiteral("b.TXT"), F::Nenhum},    {QStringLiteral("c.htm"), F::Htm},       {QStringLiteral("d.xml"), F::Xml},
        {QStringLiteral("DADOS.csv"), F::Csv},   {QStringLiteral("e.csvi"), F::Csvi},     {QStringLiteral("e.CsvI"), F::Nenhum},
        {QStringLiteral("DADOS.tsv"), F::Tsv},   {QStringLiteral("DADOS.TSV"), F::Nenhum}, {QStringLiteral("f.xls"), F::Nenhum},
        {QStringLiteral("g.html"), F::Nenhum},   {QStringLiteral("semextensao"), F::Nenhum}};
    for (const auto& [arquivo, formato] : casos)
        EXPECT_EQ(TExportador::FormatoDoArquivo(arquivo), formato) << arquivo.toStdString();
    EXPECT_EQ(TExportador::TiposArquivo().first(), QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"));
    // One entry for each of the seven formats recognised above; a new format needs its line in
    // this list, its case in the table and this number changed.
    EXPECT_EQ(TExportador::TiposArquivo().size(), 7);
}

// A line longer than the width is cut after the last blank inside it, or right at the width when
// there is none: 25 letters at width 10 give pieces of 10, 10 and 5. Line breaks already in the
// text are kept as cuts, with CR LF counted once.
TEST(ImpressaoUtils, QuebraTexto)
{
    struct TCaso {
        QString Texto;
        int Largura;
        QStringList Linhas;
    };
    // Traced at width 16: "ESCOLA MUNICIPAL" is exactly 16 characters, yet the last blank inside
    // them is the seventh, so the line is "ESCOLA". The next 16 are "MUNICIPAL DE ENS", cut after
    // "DE". "ENSINO FUNDAMENTAL" is cut after its first word, and the 11 characters left fit
    // whole. An empty text still gives one empty line, and a width of 0 turns the wrapping off.
    const QList<TCaso> casos = {
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 10,
         {QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"), QStringLiteral("UVWXY")}},
        // The cut falls after the last blank within the width, even when a
        // word ends right at the width.
        {QStringLiteral("ESCOLA MUNICIPAL DE ENSINO FUNDAMENTAL"), 16,
         {QStringLiteral("ESCOLA"), QStringLiteral("MUNICIPAL DE"), QStringLiteral("ENSINO"),
          QStringLiteral("FUNDAMENTAL")}},
        // The blank at the width's edge ends the line; trailing blanks go.
        {QStringLiteral("AAAA  BBBB"), 5, {QStringLiteral("AAAA"), QStringLiteral(" BBBB")}},
        {QStringLiteral("curta\r\noutra linha longa\ncurta"), 8,
         {QStringLiteral("curta"), QStringLiteral("outra"), QStringLiteral("linha"), QStringLiteral("longa"),
          QStringLiteral("curta")}},
        {QStringLiteral("cabe"), 10, {QStringLiteral("cabe")}},
        {QString(), 10, {QString()}},
        {QStringLiteral("sem largura não corta"), 0, {QStringLiteral("sem largura não corta")}},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(ImpressaoUtils::QuebraTexto(c.Texto, c.Largura), c.Linhas) << c.Texto.toStdString();
}

TEST(ImpressaoUtils, Espacos)
{
    EXPECT_EQ(ImpressaoUtils::Espacos(3), QStringLiteral("&nbsp;&nbsp;&nbsp;"));
    // Zero and negative counts give an empty text, so a caller may pass the result of a
    // subtraction without checking it first.
    EXPECT_TRUE(ImpressaoUtils::Espacos(0).isEmpty());
    EXPECT_TRUE(ImpressaoUtils::Espacos(-2).isEmpty());
}

TEST(ImpressaoUtils, LinhaDeEnderecoSoComAsPartesInformadas)
{
    struct TCaso {
        const char* Nome;
        // Changes a fresh copy of Escola, so a case states just what differs from the complete
        // address.
        std::function<void(TEnderecoTimbre&)> Mudar;
        // Whether the e-mail joins the line; it is asked for separately because the department's
        // line goes without it.
        bool ComEmail;
        QString Esperado;
    };
    const QList<TCaso> casos = {
        {"completo", [](TEnderecoTimbre&) {}, true,
         QStringLiteral("Rua das Acácias, 100 - Jardim - Vitória - ES - 29020-100 - (27)32220000 - escola@modelo.edu.br")},
        {"sem e-mail para a secretaria", [](TEnderecoTimbre&) {}, false,
         QStringLiteral("Rua das Acácias, 100 - Jardim - Vitória - ES - 29020-100 - (27)32220000")},
        {"sem CEP", [](TEnderecoTimbre& e) { e.CEP.clear(); }, false,
         QStringLiteral("Rua das Acácias, 100 - Jardim - Vitória - ES - (27)32220000")},
        {"máscaras vazias", [](TEnderecoTimbre& e) {
             // What an input mask leaves when nothing was typed: the hyphen or the parentheses
             // with blanks around them. Such a value counts as not informed, or the line would end
             // in " -      -   ".
             e.CEP = QStringLiteral("     -   ");
             e.Telefone = QStringLiteral("(  )              ");
         }, false, QStringLiteral("Rua das Acácias, 100 - Jardim - Vitória - ES")},
        {"sem endereço e bairro em branco", [](TEnderecoTimbre& e) {
             // The first part and the one after it are both missing, so the line must start at the
             // municipality with no separator in front.
             e.Endereco.clear();
             e.Bairro = QStringLiteral("   ");
         }, false, QStringLiteral("Vitória - ES - 29020-100 - (27)32220000")},
        {"aspas ficam como digitadas", [](TEnderecoTimbre& e) {
             // The line is plain text, not HTML, so the quotes are untouched here. The letterhead
             // and the header escape it when they put it into the page.
             e.Endereco = QStringLiteral("Rua \"7 de Setembro\"");
             e.Bairro.clear();
             e.Municipio.clear();
             e.UF.clear();
             e.CEP.clear();
             e.Telefone.clear();
         }, false, QStringLiteral("Rua \"7 de Setembro\"")},
        {"nada", [](TEnderecoTimbre& e) { e = TEnderecoTimbre(); }, true, QString()},
    };
    for (const TCaso& c : casos) {
        // Built anew for each case, so that fields cleared by one do not stay cleared in the next.
        TEnderecoTimbre e = Escola();
        c.Mudar(e);
        EXPECT_EQ(ImpressaoUtils::Endereco(e, c.ComEmail), c.Esperado) << c.Nome;
    }
}

TEST(ImpressaoUtils, TimbreECabecalhoEmCadaFormato)
{
    using namespace EnFormatoTimbre;
    const QString imgSecretaria = ImgLogo(QStringLiteral("secretaria.jpg"));
    const QString imgEscola = ImgLogo(QStringLiteral("escola.jpg"));
    struct TCaso {
        const char* Nome;
        // Passed unchanged to both Timbre and Cabecalho, so each case checks that the two agree on
        // whom they show.
        TDadosTimbre Dados;
        QStringList Timbre;        // in the letterhead, in this order
        QStringList ForaTimbre;    // not in the letterhead
        QStringList Cabecalho;     // in the header, in this order
        QStringList ForaCabecalho;
    };
    // The department's missing name turns the centred format into the side by side one, and its
    // logo goes too although the file exists. An unknown format number, such as 9, is also laid
    // out side by side. Without logos the cell stays in the row, empty, so the text keeps its
    // column.
    const QList<TCaso> casos = {
        {"centralizado",
         Dados(TimbreCentralizado),
         {QStringLiteral("<div id=\"Timbre\">"), QStringLiteral("<td class=\"CelulaLogo\">") + imgSecretaria,
          QStringLiteral("<td class=\"CelulaTextoCentro\"><h1>SECRETARIA MUNICIPAL DE EDUCAÇÃO</h1>"
                         "<h2>Av. Central, 10 - Centro - Vitória - ES - 29010-000 - (27)33330000</h2>"
                         "<h1>EMEF MODELO</h1><h2>Rua das Acácias, 100 - Jardim - Vitória - ES - 29020-100 - "
                         "(27)32220000 - escola@modelo.edu.br</h2></td>"),
          QStringLiteral("<td class=\"CelulaLogo\" rowspan=\"2\">") + imgEscola},
         {QStringLiteral("CelulaTexto\"")},
         {QStringLiteral("id=\"table2\""), QStringLiteral("<td rowspan=\"2\" width=\"70\" align=\"center\">") + imgSecretaria
                                               + QStringLiteral(" width=\"65\" height=\"65\">"),
          QStringLiteral("heigth=\"50%\""), QStringLiteral("font-size: 14pt\"><b>SECRETARIA MUNICIPAL DE EDUCAÇÃO</b>"),
          QStringLiteral("font-size: 9pt\">Av. Central, 10"), imgEscola, QStringLiteral("</tr>\n<tr>\n"),
          QStringLiteral("font-size: 14pt\"><b>EMEF MODELO</b>")},
         {}},
        {"centralizado sem secretaria vira lado a lado com 11 e 7",
         Dados(TimbreCentralizado, false),
         {QStringLiteral("<td class=\"CelulaLogo\">") + imgEscola,
          QStringLiteral("<td class=\"CelulaTexto\"><h1>EMEF MODELO</h1>")},
         {imgSecretaria, QStringLiteral("CelulaTextoCentro")},
         {QStringLiteral("<td width=\"50%\">"), QStringLiteral("font-size: 11pt\"><b>EMEF MODELO"),
          QStringLiteral("font-size: 7pt\">Rua das Acácias")},
         {imgSecretaria, QStringLiteral("font-size: 14pt")}},
        {"entidade centralizada",
         Dados(TimbreEntidadeCentralizado),
         {QStringLiteral("<div class=\"TimbreEntidadeCentralizado\">"),
          imgSecretaria + QStringLiteral(" class=\"imgEntidadeCentralizado \">"),
          QStringLiteral("<h3>SECRETARIA MUNICIPAL DE EDUCAÇÃO</h3>"), QStringLiteral("<h3>EMEF MODELO</h3>"),
          QStringLiteral("<h2>Rua das Acácias, 100")},
         {imgEscola},
         {imgSecretaria + QStringLiteral(" width=\"40\" height=\"40\">"),
          QStringLiteral("font-size: 8pt\"><b>SECRETARIA MUNICIPAL DE EDUCAÇÃO</b></span><br>"),
          QStringLiteral("font-size: 8pt\"><b>EMEF MODELO</b></span><br>"), QStringLiteral("font-size: 6pt\">Rua das")},
         {QStringLiteral("id=\"table2\""), imgEscola}},
        {"lado a lado sem logos",
         Dados(TimbreLadoALado, true, false),
         {QStringLiteral("<td class=\"CelulaLogo\"></td>\n<td class=\"CelulaTexto\"><h1>SECRETARIA"),
          QStringLiteral("<td class=\"CelulaLogo\"></td>\n<td class=\"CelulaTexto\"><h1>EMEF MODELO</h1>")},
         {QStringLiteral("<img")},
         {QStringLiteral("font-size: 14pt\"><b>SECRETARIA"), QStringLiteral("font-size: 14pt\"><b>EMEF MODELO")},
         {QStringLiteral("<img")}},
        {"formato desconhecido é lado a lado",
         Dados(9, false),
         {QStringLiteral("<td class=\"CelulaTexto\"><h1>EMEF MODELO</h1>")},
         {QStringLiteral("SECRETARIA")},
         {QStringLiteral("id=\"table2\""), QStringLiteral("EMEF MODELO")},
         {QStringLiteral("SECRETARIA")}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString timbre = ImpressaoUtils::Timbre(c.Dados);
        // The same sizes are asked for in each case, but not each format uses them: the centred
        // one prints 14 and 9 with the department and 11 and 7 without it, while the centred
        // entity prints 8 and 6.
        const QString cabecalho = ImpressaoUtils::Cabecalho(c.Dados, 14, 9);
        qsizetype posicao = 0;
        for (const QString& parte : c.Timbre) {
            // The search starts where the previous part was found, so a part that shows up just
            // before that point counts as missing. This is what checks the order as well as the
            // presence.
            const qsizetype achado = timbre.indexOf(parte, posicao);
            EXPECT_GE(achado, 0) << parte.toStdString() << "\n" << timbre.toStdString();
            // A missing part gives -1; keeping the larger value lets the remaining parts still be
            // checked from the last good position.
            posicao = qMax(posicao, achado);
        }
        for (const QString& parte : c.ForaTimbre)
            EXPECT_FALSE(timbre.contains(parte)) << parte.toStdString();
        // The header is another text, so its search starts again from the beginning.
        posicao = 0;
        for (const QString& parte : c.Cabecalho) {
            const qsizetype achado = cabecalho.indexOf(parte, posicao);
            EXPECT_GE(achado, 0) << parte.toStdString() << "\n" << cabecalho.toStdString();
            posicao = qMax(posicao, achado);
        }
        for (const QString& parte : c.ForaCabecalho)
            EXPECT_FALSE(cabecalho.contains(parte)) << parte.toStdString();
    }

    // Centred entity without the department's name: no letterhead, but the
    // header table is still there.
    EXPECT_TRUE(ImpressaoUtils::Timbre(Dados(TimbreEntidadeCentralizado, false)).isEmpty());
    // The sizes do not matter here; the point is that the two functions differ when the name is
    // missing, one giving nothing and the other still a table.
    EXPECT_TRUE(ImpressaoUtils::Cabecalho(Dados(TimbreEntidadeCentralizado, false), 11, 7).startsWith(QStringLiteral("<table")));
}

TEST(ImpressaoUtils, LogoAusenteDeixaOLugarVazioSemImagemQuebrada)
{
    using namespace EnFormatoTimbre;
    for (int formato : {TimbreCentralizado, TimbreEntidadeCentralizado, TimbreLadoALado}) {
        SCOPED_TRACE(formato);
        TDadosTimbre d = Dados(formato);
        // Logo creates "nao-existe" as a plain file, so a path below it cannot exist.
        d.Entidade.Logo = Logo(QStringLiteral("nao-existe")) + QStringLiteral("/secretaria.jpg");
        // Blanks alone count as no logo, the same as a path that leads nowhere.
        d.Estabelecimento.Logo = QStringLiteral("  ");
        const QString timbre = ImpressaoUtils::Timbre(d);
        const QString cabecalho = ImpressaoUtils::Cabecalho(d, 11, 7);
        EXPECT_FALSE(timbre.contains(QStringLiteral("<img"))) << timbre.toStdString();
        EXPECT_FALSE(cabecalho.contains(QStringLiteral("<img"))) << cabecalho.toStdString();
        // The missing picture must not take the names with it.
        EXPECT_TRUE(timbre.contains(QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO")));
        // The logo that is there still shows.
        d.Estabelecimento.Logo = Logo(QStringLiteral("escola.jpg"));
        // The centred entity format shows the department's logo and not the school's, so there is
        // nothing to look for in it.
        if (formato != TimbreEntidadeCentralizado)
            EXPECT_TRUE(ImpressaoUtils::Timbre(d).contains(ImgLogo(QStringLiteral("escola.jpg"))));
    }
}

TEST(ImpressaoUtils, LogoDeUmaPastaComBrancosECerquilhaViraEnderecoValido)
{
    // A folder named as users name them: the address keeps the whole path.
    const QString logo = Logo(QStringLiteral("Logos da escola #1.jpg"));
    TDadosTimbre d = Dados(EnFormatoTimbre::TimbreCentralizado);
    // In an address an unencoded "#" would start the fragment and cut the path at "escola ", so it
    // becomes %23 and each blank %20. The quote at the end of the expected text shows that the
    // address ends with the extension.
    d.Estabelecimento.Logo = logo;
    const QString timbre = ImpressaoUtils::Timbre(d);
    EXPECT_TRUE(timbre.contains(QStringLiteral("Logos%20da%20escola%20%231.jpg\""))) << timbre.toStdString();
}

TEST(ImpressaoUtils, NomesEEnderecosEntramEscapados)
{
    TDadosTimbre d = Dados(EnFormatoTimbre::TimbreCentralizado);
    d.Estabelecimento.Nome = QStringLiteral("ESCOLA <b>\"A&B\"</b>");
    // Endereco hands the street on as typed, so the escaping seen below is done by the two
    // functions that build the page.
    d.Estabelecimento.Endereco = QStringLiteral("<script>x</script>");
    d.Entidade.Logo = Logo(QStringLiteral("a\"b.jpg"));
    // The letterhead and the header build their HTML separately, so both are held to the same
    // escapes.
    for (const QString& pagina : {ImpressaoUtils::Timbre(d), ImpressaoUtils::Cabecalho(d, 11, 7)}) {
        EXPECT_TRUE(pagina.contains(QStringLiteral("ESCOLA &lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;script&gt;x&lt;/script&gt;")));
        // The quote of the logo's name cannot close the attribute: the address encodes it.
        EXPECT_TRUE(pagina.contains(QStringLiteral("a%22b.jpg\"")));
        EXPECT_FALSE(pagina.contains(QStringLiteral("<script>")));
    }
}

TEST(ImpressaoUtils, FonteDoTimbreInstalada)
{
    // Holds only while no earlier test in the same program leaves a source behind, which is why
    // the tests that install one also remove it.
    EXPECT_TRUE(ImpressaoUtils::EnderecoEstabelecimento().isEmpty()) << "nothing installed";
    // The source is a function, so the letterhead data is supplied by a call and not stored as a
    // fixed value.
    ImpressaoUtils::DefinirFonteTimbre([] { return Dados(EnFormatoTimbre::TimbreLadoALado); });
    EXPECT_EQ(ImpressaoUtils::EnderecoEntidade(),
              QStringLiteral("Av. Central, 10 - Centro - Vitória - ES - 29010-000 - (27)33330000"));
    EXPECT_TRUE(ImpressaoUtils::EnderecoEstabelecimento().endsWith(QStringLiteral("escola@modelo.edu.br")));
    // The overloads without data must give the same HTML as the ones that receive it, with the
    // installed source as the one difference between them.
    EXPECT_EQ(ImpressaoUtils::Timbre(), ImpressaoUtils::Timbre(Dados(EnFormatoTimbre::TimbreLadoALado)));
    EXPECT_EQ(ImpressaoUtils::Cabecalho(11, 7), ImpressaoUtils::Cabecalho(Dados(EnFormatoTimbre::TimbreLadoALado), 11, 7));
    // Puts back the state the first check of this test relies on.
    ImpressaoUtils::DefinirFonteTimbre(nullptr);
}

TEST(ImpressaoUtils, ModeloPreenchidoComValoresEscapados)
{
    // {OUTRO} gets no value below, so it shows what happens to an unknown marker: it stays in the
    // page as written.
    const QString modelo = QStringLiteral("<html><body>{TIMBRE}<p class=\"x\">Declaro que {NOME} ...</p>"
                                          "<p>{OBSERVACOES DOCUMENTOS DECLARACOES}</p>{OUTRO}</body></html>");
    // The letterhead is the program's HTML; names and observations are data.
    const QString pagina = ImpressaoUtils::PreencherModelo(
        modelo,
        {{QStringLiteral("{NOME}"), QStringLiteral("ANA <script>alert(1)</script> {TIMBRE}")},
         {ImpressaoUtils::kMarcadorObservacoes, QStringLiteral("LINHA 1\nLINHA 2")}},
        {{QStringLiteral("{TIMBRE}"), QStringLiteral("<div id=\"Timbre\"></div>")}});
    // The name carries "{TIMBRE}" itself, and it stays as text: an inserted value is not searched
    // for markers again, so data cannot pull in the program's HTML. The line break of the
    // observation becomes <br>, while the letterhead, passed in the second list, goes in
    // unescaped.
    EXPECT_EQ(pagina, QStringLiteral("<html><body><div id=\"Timbre\"></div><p class=\"x\">Declaro que ANA "
                                     "&lt;script&gt;alert(1)&lt;/script&gt; {TIMBRE} ...</p><p>LINHA 1<br>LINHA 2</p>"
                                     "{OUTRO}</body></html>"));
}
