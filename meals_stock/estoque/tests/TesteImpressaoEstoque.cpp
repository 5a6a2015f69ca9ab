// The remittance guide and the stock control report: their pages (42 lines
// a guide page, the last one not filled; 35 rows every report page), what
// they refuse to print, and every value escaped.
#include "SuporteEstoque.h"

#include "ClsImpressaoGuiaRemessa.h"
#include "ClsImpressaoMovimentacaoEstoque.h"
#include "NxqHtml.h"
#include "PaginaTeste.h"

#include <QFile>

using namespace Merenda;
using namespace Estoque;

namespace {
// Gives an empty string when the file cannot be opened, so a page that was not written fails the
// text checks instead of stopping the test. Latin-1 turns each byte into one character, which is
// enough for the plain ASCII texts looked for here.
QString Ler(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromLatin1(arquivo.readAll()) : QString();
}

// Counts pages by the opening tag of the table that wraps one. The match is on the exact text, so
// changing the attributes, their order or the width in the page makes this count 0 and fails both
// page tests.
int Paginas(const QString& html)
{
    return int(html.count(QStringLiteral("<table align=\"center\" width=\"678\"")));
}

TLinhasGuiaRemessa LinhasGuia(int quantidade)
{
    TLinhasGuiaRemessa linhas;
    for (int i = 0; i < quantidade; ++i) {
        TLinhaGuiaRemessa linha;
        linha.NomeProduto = QStringLiteral("PRODUTO %1").arg(i);
        linha.UnidadeMedida = QStringLiteral("KG");
        linha.Quantidade = 1.5;
        linha.Validade = TData(2030, 1, 1);
        linhas.append(linha);
    }
    return linhas;
}

// The braces are positional: reordering the members of the row type would silently move these
// numbers to other columns. Codes start at 1 while the names start at PRODUTO 0.
TListaItensMovImpressao LinhasRelatorio(int quantidade)
{
    TListaItensMovImpressao linhas;
    for (int i = 0; i < quantidade; ++i)
        linhas.push_back({i + 1, QStringLiteral("PRODUTO %1").arg(i), QStringLiteral("PNAE"), 2, 1, 1.5, 0.5});
    return linhas;
}
}  // namespace

TEST_F(TesteEstoque, PaginasDaGuiaDeRemessa)
{
    TMovEstoque saida;
    // The cases sit on both sides of each page limit: 42 lines still fit one page and 43 open a
    // second, 84 fill two and 85 open a third.
    struct {
        int linhas;
        int paginas;
    } casos[] = {{1, 1}, {42, 1}, {43, 2}, {84, 2}, {85, 3}};
    for (const auto& caso : casos) {
        TImpressaoGuiaRemessa guia(saida, LinhasGuia(caso.linhas));
        const QString html = guia.MontarHtml();
        EXPECT_EQ(Paginas(html), caso.paginas) << caso.linhas;
        // The break class marks the passage from one page to the next, so there is one less than
        // the pages: 85 lines make 3 pages and 2 breaks.
        EXPECT_EQ(html.count(QStringLiteral("class=\"NovaPagina\"")), caso.paginas - 1) << caso.linhas;
        EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaGuia\"")), caso.linhas) << "the last page is not filled";
    }
}

TEST_F(TesteEstoque, PaginasDoRelatorioDeControle)
{
    // Exact multiples of 35 are here to catch an extra blank page: 70 rows must give 2 pages, and
    // 71 the third.
    struct {
        int linhas;
        int paginas;
    } casos[] = {{1, 1}, {35, 1}, {70, 2}, {71, 3}};
    for (const auto& caso : casos) {
        // The empty header is enough, since this test counts rows and pages and reads no heading.
        TImpressaoMovimentacaoEstoque relatorio(LinhasRelatorio(caso.linhas), {});
        const QString html = relatorio.MontarHtml();
        EXPECT_EQ(Paginas(html), caso.paginas) << caso.linhas;
        EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaProduto\"")), caso.linhas);
        // Blank rows fill what the products leave free: 71 products on 3 pages give 3 * 35 - 71 =
        // 34, and 70 products give none.
        EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaVazia\"")), caso.paginas * 35 - caso.linhas)
            << "every page has its 35 rows";
    }
    // A whole quantity is printed bare, without even the thousands dot; a fraction brings both the
    // dot and two decimals.
    EXPECT_EQ(TImpressaoMovimentacaoEstoque::Numero(1500), QStringLiteral("1500"));
    EXPECT_EQ(TImpressaoMovimentacaoEstoque::Numero(1500.5), QStringLiteral("1.500,50"));
}

TEST_F(TesteEstoque, ValoresEscapadosNasPaginas)
{
    // Holds the characters that HTML treats specially: angle brackets, ampersand and both kinds of
    // quote.
    const QString hostil = QStringLiteral("<script>alert('x')</script> & \"B\"");
    TMovEstoque saida;
    saida.SetDestino(hostil);
    saida.SetRecurso(hostil);
    saida.SetObservacao(hostil);
    TLinhasGuiaRemessa linhas = LinhasGuia(1);
    linhas[0].NomeProduto = hostil;
    linhas[0].Marca = hostil;
    linhas[0].UnidadeMedida = QStringLiteral("<b>");
    TImpressaoGuiaRemessa guia(saida, linhas);
    const QString paginaGuia = guia.MontarHtml();

    TListaItensMovImpressao itens = LinhasRelatorio(1);
    itens[0].NomeProduto = hostil;
    itens[0].Recurso = QStringLiteral("<i>");
    TCabecalhoControleEstoque cabecalho;
    cabecalho.NomeEscola = hostil;
    cabecalho.Municipio = hostil;
    cabecalho.Cargo = hostil;
    cabecalho.Responsavel = hostil;
    cabecalho.Autorizacao = hostil;
    // A fixed day, so that the date written out in the report can be compared as a whole text.
    cabecalho.Hoje = QDate(2024, 5, 3);
    TImpressaoMovimentacaoEstoque relatorio(itens, cabecalho);
    const QString paginaRelatorio = relatorio.MontarHtml();

    for (const QString& pagina : {paginaGuia, paginaRelatorio}) {
        EXPECT_FALSE(pagina.contains(QStringLiteral("<script>")));
        // The tag is sought together with the end of its cell, as the unit would leave it, so that
        // bold text elsewhere in the page does not fail the test.
        EXPECT_FALSE(pagina.contains(QStringLiteral("<b>") + QStringLiteral("</td>")));
        // The absence checks alone would pass on a page that dropped the values; this one requires
        // the escaped text to be there.
        EXPECT_TRUE(pagina.contains(Html::Escapar(hostil)));
    }
    EXPECT_FALSE(paginaRelatorio.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(paginaRelatorio.contains(QStringLiteral("03 de MAIO de 2024")));
}

TEST_F(TesteEstoque, ImpressoesSemLinhasRecusadasEComLinhasAbertas)
{
    TMovEstoque saida;
    TImpressaoGuiaRemessa::Imprimir(saida, {});
    TImpressaoMovimentacaoEstoque::Imprimir(*m_logica, m_escola, QStringLiteral("ESCOLA A"), TData(2024, 1, 1),
                                            TData(2024, 12, 31), QString());
    EXPECT_EQ(Mensagens(), (QStringList{U8("O relatório não foi gerado, pois não existem produtos."),
                                        U8("O relatório não foi gerado, pois não existe movimentação para o período "
                                           "informado.")}));
    EXPECT_TRUE(m_abertos.isEmpty());
    EXPECT_FALSE(QFile::exists(PaginaImpressa()));

    // With a movement: the report of the school is written and opened, its
    // signer from the school's row, and no log line.
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}}, QDate(2024, 3, 1));
    Executar(QStringLiteral("UPDATE TABESCOLA SET CARGOI = 'DIRETORA', RESPONSAVELI = 'MARIA'"));
    // Counted after the setup, so whatever the entry above logged is not taken for a log line of
    // the report.
    const int linhasLog = Contar(QStringLiteral("SELECT COUNT(*) FROM TABACOES"));
    TImpressaoMovimentacaoEstoque::Imprimir(*m_logica, m_escola, QStringLiteral("ESCOLA A"), TData(2024, 1, 1),
                                            TData(2024, 12, 31), QString());
    // The two refused prints opened nothing, so the single item is this report.
    ASSERT_EQ(m_abertos.size(), 1);
    const QString pagina = Ler(PaginaImpressa());
    EXPECT_TRUE(pagina.contains(QStringLiteral("ARROZ")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("MARIA")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<title>Controle de estoque | Velkor +</title>")));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABACOES")), linhasLog);
}

TEST_F(TesteEstoque, PaginasNomeiamSoArquivosQueExistemEDeclaramSeuCharset)
{
    TimbreComLogos();
    TMovEstoque saida;
    TImpressaoGuiaRemessa::Imprimir(saida, LinhasGuia(3));
    EXPECT_TRUE(PaginaCompleta(PaginaImpressa())) << "remittance guide";

    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}}, QDate(2024, 3, 1));
    // The guide and the report are written to the same path. Without this removal, a report that
    // wrote nothing would be judged by the guide's page and pass.
    QFile::remove(PaginaImpressa());
    TImpressaoMovimentacaoEstoque::Imprimir(*m_logica, m_escola, QStringLiteral("ESCOLA A"), TData(2024, 1, 1),
                                            TData(2024, 12, 31), QString());
    EXPECT_TRUE(PaginaCompleta(PaginaImpressa())) << "stock movement";
    EXPECT_EQ(m_abertos.size(), 2);
}
