// The quarterly meals statement: its page against a golden file for a
// fixture read from a real database (a common year's February, a Saturday
// with a day counted, a holiday's abbreviation and name, the stock lines cut
// to their widths, every value escaped), the averages as printed, and the
// statement refused without a day in the quarter.
#include "SuporteRefeicoes.h"
#include "SuporteEstoque.h"

#include "ClsImpressaoDemonstrativoRefeicoes.h"
#include "ClsTexto.h"
#include "UntLGCalendarios.h"

#include <QFile>
#include <QRegularExpression>

using namespace Merenda;
using namespace Refeicoes;

namespace {
// A file that cannot be opened reads as an empty string, so a missing reference makes the
// comparison fail instead of stopping the test.
QString LerTexto(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// The text of the daily-average cell of box 10.
QString Media(const QString& html)
{
    // Group 1 runs to the next tag, so only the text directly inside the cell is taken. Only the
    // first such cell is looked at; with none, captured(1) is empty and the comparison in the test
    // fails.
    static const QRegularExpression celula(QStringLiteral("class=\"Media\"[^>]*>([^<]*)<"));
    return celula.match(html).captured(1);
}
}  // namespace

// Before each test a school, its calendar, one meals record and some stock movements are written
// to the database. Dados() then reads them back through LerDados, and the tests build the page
// from that result, so the reading and the layout are checked together.
class DemonstrativoRefeicoes : public TesteRefeicoes {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the statements below already need the database and the
        // school m_escola.
        TesteRefeicoes::SetUp();
        // The state comes before the municipality and both before the school's UPDATE, so that
        // codes 98 and 9800001 exist when a later row names them.
        Executar(QStringLiteral("INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (98, 'ZZ', 'ESTADO')"));
        Executar(QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (9800001, 98, "
                                "'VILA <NOVA> & CIA')"));
        // The texts carry <, >, & and double quotes on purpose: the page must show them escaped,
        // and PaginaIgualAReferencia looks for the raw forms.
        Executar(QStringLiteral("UPDATE TABESCOLA SET NOME = 'ESCOLA <B>A</B> & FILHOS', ENDERECO = 'RUA \"A\"', "
                                "NUMERO = '10', BAIRRO = 'CENTRO', CODIGOUF = 98, CODIGOMUNICIPIO = 9800001, "
                                "LOCALIZACAO = 'URBANA', CODIGODEPADMINISTRATIVA = 3, CARGOI = 'DIRETORA', "
                                "RESPONSAVELI = 'MARIA <SCRIPT>' WHERE CODIGOESCOLA = :E"),
                 {{QStringLiteral("E"), m_escola}});
        const int letivo = Calendarios::NovoTipo(QStringLiteral("DL"), QStringLiteral("DIA LETIVO"), true, 0xFFFFFF);
        const int feriado = Calendarios::NovoTipo(QStringLiteral("FER"), QStringLiteral("CARNAVAL <FERIADO>"), false, 0x0000FF);
        // February 21, 2023 is a Tuesday, a weekday whose cells the holiday takes over. January 14
        // is a Saturday without a meal: being a school day in the calendar does not stop it from
        // printing as a Saturday.
        m_calendario = NovoCalendario(m_escola, QStringLiteral("2023"), QStringLiteral("CALENDÁRIO 2023"),
                                      {{QDate(2023, 2, 21), feriado}, {QDate(2023, 1, 14), letivo}});
        // Two days: a Monday and a Saturday (a distribution day too).
        NovaRefeicao(m_escola, 1, QStringLiteral("2023"),
                     {{QDate(2023, 1, 2), QStringLiteral("ARROZ <COM> FEIJÃO & OVO"), 20, 20},
                      {QDate(2023, 1, 7), QString(70, QLatin1Char('M')), 23, 22}},
                     m_calendario);
        // The quarter's stock: a long product name and resource, cut on the page.
        auto* estoque = TLGMovEstoque::Criar();
        const int feijao = IncluirProduto(QStringLiteral("FEIJÃO <CARIOCA> DE PRIMEIRA QUALIDADE TIPO 1"));
        const int sal = IncluirProduto(QStringLiteral("SAL"));
        Estoque::Entrada(*estoque, m_escola, {{feijao, 10.5, QDate(2024, 1, 1)}, {sal, 3, QDate(2024, 1, 1)}},
                         QDate(2023, 1, 3), QStringLiteral("PNAE <FEDERAL>"));
        // Of the 10.5 that came in, 2.25 go out inside the quarter, which leaves 8.25. Salt has an
        // entry only. Two products moved, hence the two stock lines the page test expects.
        Estoque::Saida(*estoque, m_escola, {{feijao, 2.25}}, QDate(2023, 2, 1));
    }

    // The calendar is held by a member because LerDados gets a bare pointer to it: it has to
    // outlive this call for as long as the statement may use it. A second call frees the calendar
    // of the first. The fixed date of April 5, 2023 keeps the page identical from one run to the
    // next.
    TDadosDemonstrativoRefeicoes Dados()
    {
        m_calendarioLido = m_logica->RecuperarCalendario(m_calendario);
        return TImpressaoDemonstrativoRefeicoes::LerDados(*m_logica, QStringLiteral("2023"),
                                                          EnTrimestre::PrimeiroTrimestre, m_calendarioLido.get(),
                                                          m_escola, QDate(2023, 4, 5));
    }

    int m_calendario = 0;
    std::unique_ptr<TCalendario> m_calendarioLido;
};

TEST_F(DemonstrativoRefeicoes, PaginaIgualAReferencia)
{
    TImpressaoDemonstrativoRefeicoes demonstrativo(Dados());
    const QString html = demonstrativo.MontarHtml();
    const QString caminho = QStringLiteral(VELKOR_GOLDEN "/demonstrativo_refeicoes.htm");
    // With the variable set to 1 the new page replaces the reference, so the comparison below only
    // reads back what was just written. The counts and texts after it still check the content.
    if (qEnvironmentVariableIntValue("VELKOR_GRAVAR_REFERENCIAS") == 1) {
        // The end of this block closes the file and flushes it, before LerTexto opens the same
        // path.
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(html.toUtf8());
    }
    EXPECT_EQ(html, LerTexto(caminho));

    // What the reference holds, in words.
    EXPECT_EQ(html.count(QStringLiteral("<tr class=\"Dia\">")), 31);
    EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaEstoque\"")), 2);
    // Blank rows fill up what the stock lines leave: 32 - 2 = 30.
    EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaVazia\"")), 30) << "the stock table holds 32 rows";
    // The average is taken from the first figure of each day, 20 + 23 = 43. The second figures, 20
    // + 22 = 42, would print 21.
    EXPECT_EQ(Media(html), QStringLiteral("21,50")) << "43 students over 2 days";
    // The name is cut at 35 characters counted before escaping: each < or > counts as one, not as
    // the four of its entity. The final < opens the next tag and proves that nothing follows the
    // cut.
    EXPECT_TRUE(html.contains(QStringLiteral("FEIJÃO &lt;CARIOCA&gt; DE PRIMEIRA QUALID<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">PNAE &lt;<"))) << "the resource cut at 6";
    EXPECT_TRUE(html.contains(QStringLiteral("CARNAVAL &lt;FERIADO&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("VILA &lt;NOVA&gt; &amp; CIA - ZZ, 05 de ABRIL de 2023")));
    for (const char* cru : {"<B>A</B>", "<SCRIPT>", "<COM>", "<CARIOCA>", "<NOVA>", "<FERIADO>", "\"A\""})
        EXPECT_FALSE(html.contains(QString::fromUtf8(cru))) << cru;
}

TEST_F(DemonstrativoRefeicoes, DiasDoQuadro1EDoCardapio)
{
    TImpressaoDemonstrativoRefeicoes demonstrativo(Dados());
    const QString html = demonstrativo.MontarHtml();
    // Row n of box 1 (day n) and of box 14, as the cell texts.
    const auto celulas = [&](const QString& classe, int dia) {
        // Starting at -1 makes the first search begin at position 0. Each pass resumes one
        // character after the row just found, so the nth pass stops at the nth row.
        int inicio = -1;
        for (int i = 0; i < dia; ++i)
            inicio = html.indexOf(QStringLiteral("<tr class=\"%1\">").arg(classe), inicio + 1);
        const QString linha = html.mid(inicio, html.indexOf(QStringLiteral("</tr>"), inicio) - inicio);
        QStringList textos;
        // An optional span stays outside group 1, so cells with and without one give just their
        // content. Entities are not decoded, which is why the expected texts are written escaped.
        static const QRegularExpression celula(QStringLiteral("<td[^>]*>(?:<span[^>]*>)?(.*?)(?:</span>)?</td>"));
        for (auto it = celula.globalMatch(linha); it.hasNext();)
            textos << it.next().captured(1);
        return textos;
    };
    // A row of box 1 has seven cells: the day number, then two for each of the three months. This
    // is the content of a cell with nothing to show.
    const QString b = QStringLiteral("&nbsp;");
    // Day 2: a Monday with its figures; February 2 a Thursday; March 2 a Thursday.
    EXPECT_EQ(celulas(QStringLiteral("Dia"), 2), (QStringList{QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("20"), b, b, b, b}));
    // Day 7: the Saturday with an item; February 7 a Tuesday; March 7 a Tuesday.
    EXPECT_EQ(celulas(QStringLiteral("Dia"), 7), (QStringList{QStringLiteral("7"), QStringLiteral("23"), QStringLiteral("22"), b, b, b, b}));
    // Day 14: a Saturday the calendar calls a school day; February 14 a Tuesday.
    EXPECT_EQ(celulas(QStringLiteral("Dia"), 14), (QStringList{QStringLiteral("14"), U8("SÁB"), U8("SÁB"), b, b, b, b}));
    // Day 21: the holiday in February; January 21 a Saturday.
    EXPECT_EQ(celulas(QStringLiteral("Dia"), 21),
              (QStringList{QStringLiteral("21"), U8("SÁB"), U8("SÁB"), QStringLiteral("FER"), QStringLiteral("FER"), b, b}));
    // Days 29 to 31: no February date in a common year.
    for (int dia = 29; dia <= 31; ++dia) {
        const QStringList linha = celulas(QStringLiteral("Dia"), dia);
        // The size is asserted before the cells are indexed. Cells 3 and 4 are February's pair.
        ASSERT_EQ(linha.size(), 7) << dia;
        EXPECT_EQ(linha[3], b) << dia;
        EXPECT_EQ(linha[4], b) << dia;
        const QStringList cardapio = celulas(QStringLiteral("Cardapio"), dia);
        // A menu row has six cells, a day number and a text for each month, so 2 and 3 are
        // February's and 1 is January's text.
        ASSERT_EQ(cardapio.size(), 6) << dia;
        EXPECT_EQ(cardapio[2], QString::number(dia)) << "the day number stays";
        EXPECT_EQ(cardapio[3], b) << dia;
    }
    EXPECT_EQ(celulas(QStringLiteral("Cardapio"), 21)[3], QStringLiteral("CARNAVAL &lt;FERIADO&gt;"));
    EXPECT_EQ(celulas(QStringLiteral("Cardapio"), 14)[1], U8("SÁBADO"));
    EXPECT_EQ(celulas(QStringLiteral("Cardapio"), 7)[1], QString(57, QLatin1Char('M'))) << "the menu cut at 57";
    // Box 10: the distribution days (the Saturday counts).
    EXPECT_EQ(demonstrativo.DiasDistribuicao(0), 2);
    // February and March have stock and calendar entries but no meals, so they count no
    // distribution day.
    EXPECT_EQ(demonstrativo.DiasDistribuicao(1), 0);
    EXPECT_EQ(demonstrativo.DiasDistribuicao(2), 0);
}

TEST_F(DemonstrativoRefeicoes, MediaComoImpressa)
{
    // A whole average prints without decimals, any other with a comma and two places: 44 / 2 gives
    // 22, 43 / 2 gives 21,50 and 4 / 3 gives 1,33.
    struct {
        QList<int> alunos;  // the students of the days, one day each
        const char* media;
    } casos[] = {{{0, 0}, "0"}, {{20, 23}, "21,50"}, {{22, 22}, "22"}, {{1, 1, 2}, "1,33"}};
    for (const auto& caso : casos) {
        TDadosDemonstrativoRefeicoes dados;
        dados.Ano = QStringLiteral("2023");
        dados.Trimestre = 3;
        dados.Meses = {QStringLiteral("JULHO"), QStringLiteral("AGOSTO"), QStringLiteral("SETEMBRO")};
        dados.NumerosMeses = {7, 8, 9};
        auto itens = std::make_shared<TListaItensRefeicao>();
        // July 3, 2023 is a Monday, so the longest case, three days, stays within the working
        // week.
        int dia = 3;
        for (int alunos : caso.alunos) {
            auto item = std::make_unique<TItemRefeicao>();
            item->SetData(TData(2023, 7, dia++));
            item->SetQuantidadeSolicitada(alunos);
            // The month's total is kept in step with the items by hand, as LerDados is not used
            // here. Slot 0 is July, the first of the quarter's months.
            dados.Alunos[0] += alunos;
            itens->Adicionar(std::move(item));
        }
        dados.Itens = itens;
        TImpressaoDemonstrativoRefeicoes demonstrativo(std::move(dados));
        EXPECT_EQ(Media(demonstrativo.MontarHtml()), QString::fromLatin1(caso.media)) << caso.media;
    }

    // 40 stock lines: 40 rows and no blank one; no zone, dependency (nor
    // quarter): no mark.
    TDadosDemonstrativoRefeicoes dados;
    dados.Ano = QStringLiteral("2023");
    auto itens = std::make_shared<TListaItensRefeicao>();
    auto item = std::make_unique<TItemRefeicao>();
    item->SetData(TData(2023, 7, 3));
    itens->Adicionar(std::move(item));
    dados.Itens = itens;
    for (int i = 0; i < 40; ++i)
        dados.Estoque.push_back({i, QStringLiteral("PRODUTO %1").arg(i), QString(), 1, 1, 0, 0});
    const QString html = TImpressaoDemonstrativoRefeicoes(std::move(dados)).MontarHtml();
    EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaEstoque\"")), 40);
    EXPECT_EQ(html.count(QStringLiteral("class=\"LinhaVazia\"")), 0);
    EXPECT_FALSE(html.contains(QStringLiteral(">X</td>")));
}

TEST_F(DemonstrativoRefeicoes, ImpressoNoNavegadorSemLinhaDeLogOuRecusadoSemDias)
{
    // Counted beforehand, so that lines the set-up may have logged do not matter.
    const int linhasLog = Quantidade(QStringLiteral("TABACOES"));
    auto calendario = m_logica->RecuperarCalendario(m_calendario);
    TImpressaoDemonstrativoRefeicoes::Imprimir(*m_logica, QStringLiteral("2023"), EnTrimestre::PrimeiroTrimestre,
                                               calendario.get(), m_escola);
    EXPECT_EQ(Mensagens(), QStringList());
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_TRUE(QFile::exists(PaginaImpressa()));
    EXPECT_EQ(Quantidade(QStringLiteral("TABACOES")), linhasLog);

    // The first page is removed so that the last check on the file speaks of the second call
    // alone.
    QFile::remove(PaginaImpressa());
    TImpressaoDemonstrativoRefeicoes::Imprimir(*m_logica, QStringLiteral("2023"), EnTrimestre::SegundoTrimestre,
                                               nullptr, m_escola);
    EXPECT_EQ(Mensagens(), QStringList{U8("O relatório não foi gerado, pois não existe movimentação para o período "
                                          "informado.")});
    EXPECT_FALSE(QFile::exists(PaginaImpressa()));
    // Still the one page from the first call: the refusal opens nothing.
    EXPECT_EQ(m_abertos.size(), 1);
}
