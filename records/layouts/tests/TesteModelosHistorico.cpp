// What belongs to one model or a few: where each series is printed, the
// widths and rows that fill a grid, the absence percentages, the
// certificate, the pages of model 7 and the transfer's own series.
#include "SuporteLayouts.h"

#include "ClsAluno.h"
#include "PastaTeste.h"
#include "UntLGConfiguracoes.h"

#include <QRegularExpression>

#include <tuple>

#include <gtest/gtest.h>

namespace {

using M = EnModeloHistorico::Valores;

// Adds to the shared fixture a single step from record to page text; the tests compare pieces of
// that text literally, so a change in a tag, a class or a space of a layout shows up here.
class ModelosHistorico : public TesteLayouts {
protected:
    // A null transfer gives a record print. A transfer that is given but has no series is another
    // case, with tests of its own further down.
    QString Html(const THistorico& historico, M modelo, const THistorico* transferencia = nullptr) const
    {
        return Pagina(Impressao(historico, transferencia, modelo));
    }
};

// Counts a literal piece of the page, used where the number of rows or cells matters and not just
// their presence.
int Contar(const QString& texto, const QString& parte)
{
    // The count is narrowed to int so that it compares with the int literals of the tests without
    // a signedness or width mismatch.
    return texto.count(parte);
}

}  // namespace

// The divisor depends on the module: "I" divides the absences by the school days, "II" by the
// workload. One decimal place is kept and the rest dropped.
TEST_F(ModelosHistorico, PercentualDeFaltasCortadoEmUmaCasa)
{
    // Traced: 5 of 200 days is 2,5; 7 of 3 days is 233,33 and shows as 233,3, with no ceiling at
    // 100; 18 of 800 lessons is 2,25 and shows as 2,2. Empty days give 0,0 and no division, and a
    // series in progress has a dash instead of a rate.
    const struct {
        const char* Modulo;
        const char* Faltas;
        const char* Dias;
        const char* Carga;
        const char* Resultado;
        const char* Celula;
    } casos[] = {
        {"I", "5", "200", "800", "APROVADO", "<td rowspan=\"3\">2,5</td>"},
        {"I", "7", "3", "800", "APROVADO", "<td rowspan=\"3\">233,3</td>"},
        {"II", "18", "200", "800", "APROVADO", "<td rowspan=\"3\">2,2</td>"},  // 2,25 cut, not rounded
        {"I", "5", "", "800", "APROVADO", "<td rowspan=\"3\">0,0</td>"},
        {"I", "5", "200", "800", "CURSANDO", "<td rowspan=\"3\">-</td><td class=\"ValorCampoResultado\""},
    };
    // The record is built anew for each case, so nothing set for one case is left for the next.
    for (const auto& c : casos) {
        auto historico = Historico({1});
        TSerieHistorico* s = historico->ListaSeriesHistorico()->Item(0);
        s->SetModulo(QLatin1String(c.Modulo));
        s->SetTotalFalta(QLatin1String(c.Faltas));
        s->SetDiasLetivos(QLatin1String(c.Dias));
        s->SetTotalCargaHoraria(QLatin1String(c.Carga));
        s->SetResultadoFinal(QLatin1String(c.Resultado));
        // The expected text includes the cell's tag with its rowspan, so the same number elsewhere
        // on the page doesn't satisfy the check.
        EXPECT_TRUE(Html(*historico, M::ModeloFundamentalTorrilha).contains(QString::fromUtf8(c.Celula)))
            << c.Faltas << "/" << c.Dias << " " << c.Resultado;
    }
}

// Model 3 picks its divisor by module as model 5 does, but writes two places and the percent sign.
TEST_F(ModelosHistorico, PercentualDoModelo3EmDuasCasas)
{
    // Days and workload stay as the fixture gives them, 200 and 800: 18 absences are 9,00% of the
    // days in module "I" and 2,25% of the lessons in module "II". No absences recorded counts as
    // zero, not as a blank cell.
    const struct {
        const char* Modulo;
        const char* Faltas;
        const char* Percentual;
    } casos[] = {{"I", "18", "9,00%"}, {"II", "18", "2,25%"}, {"I", "", "0,00%"}};
    // The result is left alone here, so each of these series counts as finished and gets a figure,
    // not a dash.
    for (const auto& c : casos) {
        auto historico = Historico({1});
        TSerieHistorico* s = historico->ListaSeriesHistorico()->Item(0);
        s->SetModulo(QLatin1String(c.Modulo));
        s->SetTotalFalta(QLatin1String(c.Faltas));
        EXPECT_TRUE(Html(*historico, M::ModeloFundamentalCafelda1ao5Ano)
                        .contains(QStringLiteral("<td class=\"TotalFaltasAnual\" colspan=\"3\">%1</td>")
                                      .arg(QLatin1String(c.Percentual))))
            << c.Modulo << " " << c.Faltas;
    }
}

TEST_F(ModelosHistorico, AreasDoModelo1PreenchemAsQuatorzeColunas)
{
    // 9 + 5 disciplines fill the 14 columns; 7 + 5 leave two to the last area.
    for (const auto& [primeira, segunda] : {std::pair{9, 5}, std::pair{7, 5}}) {
        // The record starts without series, because the fixture's own disciplines would add areas
        // and upset the column count.
        auto historico = Historico({});
        TSerieHistorico* s = NovaSerie(*historico, 1);
        // The first disciplines by index go to one area and the rest to the other, so each area is
        // a single run of columns and gets a single heading cell.
        for (int d = 0; d < primeira + segunda; ++d)
            NovaDisciplina(*s, NomeDisciplina(d), QStringLiteral("8"),
                           d < primeira ? QStringLiteral("LINGUAGENS") : QStringLiteral("MATEMÁTICA"));
        const QString pagina = Html(*historico, M::ModeloFundamentalPicoredo);
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"Areas\" colspan=\"%1\">LINGUAGENS</td>").arg(primeira)));
        // The last area takes its own columns and those left over: 5 + 14 - 14 = 5 in the first
        // case, 5 + 14 - 12 = 7 in the second.
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"Areas\" colspan=\"%1\">MATEMÁTICA</td>")
                                        .arg(segunda + 14 - primeira - segunda)));
    }
}

// Blank rows fill the grid up to 15, so its height doesn't change with the number of disciplines.
TEST_F(ModelosHistorico, GradeDoModelo3SempreComQuinzeLinhas)
{
    // 9 disciplines leave 6 blank rows; 15 is the edge where none is left.
    for (int disciplinas : {9, 15}) {
        auto historico = Historico({1, 2}, disciplinas);
        // Both series hold the same disciplines, so the count below also proves that a discipline
        // has one row for all series, not one for each.
        const QString pagina = Html(*historico, M::ModeloFundamentalCafelda1ao5Ano);
        // Named areas without items: the discipline cell follows the area's.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeDisciplina\">")), disciplinas);
        // A blank row is known by its empty area cell two columns wide, which a row with a named
        // area doesn't have.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"AreaConhecimentoComDisciplina\" colspan=\"2\"></td>")),
                  15 - disciplinas);
    }
}

// Hiding the first series moves the others one position back. The labels printed for the positions
// stay where they are, so a label and the series under it no longer have the same number.
TEST_F(ModelosHistorico, SemAPrimeiraSerieCadaPosicaoMostraASeguinte)
{
    auto historico = Historico({1, 2, 3, 4, 5});
    // Has to be set before the page is made, since the page is plain text from then on.
    historico->SetExibirPrimeiraSerie(false);
    // Model 5's first block is the second year; its last stays blank.
    QString pagina = Html(*historico, M::ModeloFundamentalTorrilha);
    // The capture stops at the next tag, so it takes the name of the series or the &nbsp; of an
    // empty block.
    const QRegularExpression blocos(QStringLiteral("<td class=\"ValorCampoSerie\" rowspan=\"3\">([^<]*)</td>"));
    QStringList nomes;
    // The matches come in page order, which is what lets the list check the order of the blocks as
    // well as their content.
    for (auto it = blocos.globalMatch(pagina); it.hasNext();)
        nomes << it.next().captured(1);
    // Five blocks for four series: orders 2 to 5 move up and the fifth block is blank. The hidden
    // series must not reappear at the end.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("2º ANO"), QStringLiteral("3º ANO"), QStringLiteral("4º ANO"),
                                  QStringLiteral("5º ANO"), QStringLiteral("&nbsp;")}));
    // Model 1's first year slot holds the second year's entry.
    pagina = Html(*historico, M::ModeloFundamentalPicoredo);
    // The slot keeps its printed label "1° ano" while the year beside it, 2018, is that of the
    // second series.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ValorCampoFaseResumo\">&nbsp;Fase Introdutória</td>"
                                               "<td class=\"Negrito\">1° ano</td><td>2018</td>")));
}

// Three outcomes: a filled certificate when the ninth year is approved, the blank form when it
// isn't, and no certificate in a transfer print.
TEST_F(ModelosHistorico, CertificadoSoNoHistoricoDeQuemConcluiuONonoAno)
{
    // The tab after the colon is part of the page's text and has to be matched as it is.
    const QString preenchido = QStringLiteral("Certificamos que:\t<strong>ANA CLARA</strong>");
    // Matches the underscores of the blank form, with or without a space after the colon, so that
    // one expression serves both models.
    const QRegularExpression emBranco(QStringLiteral("Certificamos que: ?___"));
    auto concluiu = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto cursando = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Item counts from zero, so 8 is the ninth series. Only its approval changes; the two records
    // are otherwise alike, and so the flag alone decides.
    cursando->ListaSeriesHistorico()->Item(8)->SetSerieAprovada(false);
    const std::unique_ptr<THistorico> transferencia = Transferencia(9);
    for (M modelo : {M::ModeloFundamentalMarinco, M::ModeloFundamentalMarincoInt}) {
        const QString pagina = Html(*concluiu, modelo);
        EXPECT_TRUE(pagina.contains(preenchido)) << int(modelo);
        // The wording of model 7 alone is checked; the two spaces in the middle are in the page
        // and belong to the expected text.
        if (modelo == M::ModeloFundamentalMarincoInt) {
            EXPECT_TRUE(pagina.contains(QStringLiteral("</strong>, CONCLUIU o 9º ANO  CONCLUIU o Ensino Fundamental")));
        }
        EXPECT_TRUE(Html(*cursando, modelo).contains(emBranco)) << int(modelo);
        // A transfer, of one who leaves the course unfinished, has none at
        // all, not even the blank form.
        const QString transferida = Html(*concluiu, modelo, transferencia.get());
        // Uses the record of the student who did finish, so the certificate is missing because of
        // the transfer and not for want of an approved ninth year.
        EXPECT_FALSE(transferida.contains(QStringLiteral("CERTIFICADO DE CONCLUSÃO"))) << int(modelo);
        EXPECT_FALSE(transferida.contains(QStringLiteral("Certificamos que"))) << int(modelo);
    }
}

// The "filho(a) de" sentence names the parents the registration gives: both
// joined by "e de", or the one given alone, never "de  e de MARIA", in every
// model that writes it (the student's sentence, and the certificate of one
// who finished the ninth year).
TEST_F(ModelosHistorico, FiliacaoSoComOsPaisInformados)
{
    // All nine years are approved, so the models with a certificate write the sentence there too
    // and both places are checked.
    auto concluiu = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A name of blanks only, as the mother's in the last case, counts as not given: neither "e de"
    // nor an empty name may follow the father's.
    const struct {
        const char* Caso;
        const char* Pai;
        const char* Mae;
        const char* Filiacao;
    } casos[] = {
        {"both", "PEDRO", "LÚCIA", "<strong>PEDRO</strong> e de <strong>LÚCIA</strong>"},
        {"mother only", "", "MARIA SOUZA", "<strong>MARIA SOUZA</strong>"},
        {"father only", "PEDRO", "  ", "<strong>PEDRO</strong>"},
    };
    for (const auto& caso : casos) {
        // The student belongs to the fixture and is shared by all prints of this test, so both
        // names are set in every case, the empty one included.
        m_aluno->SetNomePai(QString::fromUtf8(caso.Pai));
        m_aluno->SetNomeMae(QString::fromUtf8(caso.Mae));
        for (M modelo : {M::ModeloFundamentalCafelda1ao5Ano, M::ModeloFundamentalTorrilha, M::ModeloFundamentalMarinco,
                         M::ModeloFundamentalMarincoInt}) {
            SCOPED_TRACE(std::string(caso.Caso) + " " + std::to_string(int(modelo)));
            const QString pagina = Html(*concluiu, modelo);
            // Takes one name or two joined by "e de", after "filho(a) de" with or without a colon.
            // It is static so that it is compiled once for the twelve prints.
            static const QRegularExpression frase(QStringLiteral("filho\\(a\\) de:? ((?:<strong>[^<]*</strong>)(?: e de <strong>[^<]*</strong>)?)"));
            QStringList filiacoes;
            // Every such sentence of the page is gathered, since a page may hold more than one and
            // a right one must not hide a wrong one.
            for (const auto& achado : frase.globalMatch(pagina))
                filiacoes << achado.captured(1);
            // Without this the loop below would pass on a page that has no such sentence. The page
            // is printed on failure because nothing else would tell what it holds.
            ASSERT_FALSE(filiacoes.isEmpty()) << pagina.toStdString();
            for (const QString& filiacao : filiacoes)
                EXPECT_EQ(filiacao, QString::fromUtf8(caso.Filiacao));
            // These two look at the whole page, so they also catch an empty name in a sentence
            // that the expression above doesn't match.
            EXPECT_FALSE(pagina.contains(QStringLiteral("</strong> e de <strong></strong>")));
            EXPECT_FALSE(pagina.contains(QStringLiteral("<strong></strong> e de")));
        }
    }
}

// Nine series are spread over four pages as 3, 2, 2 and 2 tables.
TEST_F(ModelosHistorico, Modelo7EspalhaAsSeriesEmTresDuasDuasEDuasTabelas)
{
    auto nove = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Splitting at the page breaks gives one part more than there are breaks: part 0 is what comes
    // before the first, and parts 1 to 4 are the pages counted below.
    const QStringList paginas = Html(*nove, M::ModeloFundamentalMarincoInt).split(QStringLiteral("<div id=\"QuebraPagina\">"));
    // Stops the test if the number of parts differs, since the list of tables below would then
    // compare other pages.
    ASSERT_EQ(paginas.size(), 5);
    QList<int> tabelas;
    // Starts at 1 because part 0 precedes the first break and is not one of the four counted
    // pages.
    for (int p = 1; p < paginas.size(); ++p)
        tabelas << Contar(paginas.at(p), QStringLiteral("<table class=\"TabelaSeries\">"));
    EXPECT_EQ(tabelas, (QList<int>{3, 2, 2, 2}));
    // Orders 6 to 9 have their workload and absence rows.
    EXPECT_EQ(Contar(paginas.join(QString()), QStringLiteral("<td class=\"LabelNota\">C.H.</td>")), 4);

    auto oito = Historico({1, 2, 3, 4, 5, 6, 7, 8});
    // The course itself is shortened to eight series; leaving the ninth out of the record would
    // only be a student who hasn't reached it.
    oito->SetQuantidadeSeries(8);
    const QString pagina = Html(*oito, M::ModeloFundamentalMarincoInt);
    // One table fewer than in the course of nine, while the C.H. rows counted next are still four.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<table class=\"TabelaSeries\">")), 8);
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"LabelNota\">C.H.</td>")), 4);
}

// The area headings share a row of 20 columns: each spans its disciplines, and a blank heading
// spans what is left.
TEST_F(ModelosHistorico, Modelo7AgrupaAsDisciplinasPorAreaEMarcaAsQueFaltamNaArea)
{
    // 12 disciplines in one area and 5 in the other make 17, so the blank heading at the end spans
    // 20 - 17 = 3.
    auto historico = Historico({});
    TSerieHistorico* s = NovaSerie(*historico, 1);
    for (int d = 0; d < 12; ++d)
        NovaDisciplina(*s, NomeDisciplina(d), QStringLiteral("8"), QStringLiteral("LINGUAGENS"));
    for (int d = 12; d < 17; ++d)
        NovaDisciplina(*s, NomeDisciplina(d), QStringLiteral("8"), QStringLiteral("MATEMÁTICA"));
    QString pagina = Html(*historico, M::ModeloFundamentalMarincoInt);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeArea\" colspan=\"12\">LINGUAGENS</td>"
                                               "<td class=\"NomeArea\" colspan=\"5\">MATEMÁTICA</td>"
                                               "<td class=\"NomeArea\" colspan=\"3\">&nbsp;</td>")));
    // Each name is in one area here, so no column lacks its discipline and no mark may appear.
    EXPECT_FALSE(pagina.contains(QStringLiteral("<td>*</td>")));

    // A name kept under two items of one area widens that area by a column,
    // and the column that falls to the area without a discipline of its
    // name is marked.
    auto duplicado = Historico({});
    TSerieHistorico* d = NovaSerie(*duplicado, 1);
    // The helper returns the discipline it has added; the item is set through that pointer, as the
    // helper takes only name, grade and area.
    NovaDisciplina(*d, QStringLiteral("ARTE"), QStringLiteral("8"), QStringLiteral("LINGUAGENS"))
        ->SetNomeItemAreaConhecimento(QStringLiteral("A"));
    NovaDisciplina(*d, QStringLiteral("ARTE"), QStringLiteral("8"), QStringLiteral("LINGUAGENS"))
        ->SetNomeItemAreaConhecimento(QStringLiteral("B"));
    NovaDisciplina(*d, QStringLiteral("MATEMÁTICA"), QStringLiteral("9"), QStringLiteral("EXATAS"));
    pagina = Html(*duplicado, M::ModeloFundamentalMarincoInt);
    // The cell of ARTE with its 8,00 is followed at once by the marked one, which fixes the place
    // of the mark as well as its presence.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>8,00</td><td>*</td>")));
}

// The series being left is shown in two ways: dashes in the summary, where finished years have
// figures, and its real grades by period in the guide.
TEST_F(ModelosHistorico, NaTransferenciaASeriePropriaMostraTracosNaGradeEValoresNoGuia)
{
    auto historico = Historico({1, 2, 3});
    // The record has orders 1 to 3 and the transfer order 4, so the "4º ANO" on the page can only
    // come from the transfer.
    const std::unique_ptr<THistorico> transferencia = Transferencia(4);
    const QString pagina = Html(*historico, M::ModeloFundamentalCafelda, transferencia.get());
    // The summary of the transfer's series: its name and dashes.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeSerieResumo\">4º ANO</td><td class=\"CampoResumo\">-</td>"
                                               "<td class=\"CampoResumo\">-</td><td class=\"CampoResumo\">-</td>")));
    // Its grades are in the guide: 6,0 below the period's 7,0.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeDisciplinas\">LÍNGUA PORTUGUESA</td>"
                                               "<td class=\"NotaAbaixoMedia\">6,0</td><td>80</td><td>1</td>")));
    // The date the figures were taken at is the transfer's; in the record print below the same
    // place holds &nbsp;.
    EXPECT_TRUE(pagina.contains(QStringLiteral("apurados até: <strong>15/06/2026</strong>")));
    // A record print of the same student leaves the guide blank.
    const QString registro = Html(*historico, M::ModeloFundamentalCafelda);
    // The discipline still has its row in the grid of the record; the text looked for is a name
    // cell followed by a cell with a class, as the guide writes a low grade.
    EXPECT_FALSE(registro.contains(QStringLiteral("LÍNGUA PORTUGUESA</td><td class=")));
    EXPECT_TRUE(registro.contains(QStringLiteral("apurados até: <strong>&nbsp;</strong>")));
}

// Two things apart from each other: the country of a foreign student, and the sentence that names
// the last series concluded.
TEST_F(ModelosHistorico, AlunoEstrangeiroELinhaDeConclusao)
{
    // Changes the fixture's student, so both models below print the same country, each in its own
    // markup.
    m_aluno->SetPaisOrigem(QStringLiteral("PORTUGAL"));
    auto historico = Historico({1, 2});
    EXPECT_TRUE(Html(*historico, M::ModeloFundamentalMarinco).contains(QStringLiteral("país de origem: <strong>PORTUGAL</strong>")));
    QString pagina = Html(*historico, M::ModeloFundamentalFozendra);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ValorCampoNacionalidade\">PORTUGAL</td>")));
    // Of the two approved series the later one is named, order 2 with its year 2018.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Concluiu no ano letivo de 2018 a(o) 2º série/ano do Ensino Fundamental")));
    // With no approved series left there is nothing to name, and the sentence keeps its X marks in
    // place of year and series.
    for (int i = 0; i < 2; ++i)
        historico->ListaSeriesHistorico()->Item(i)->SetSerieAprovada(false);
    pagina = Html(*historico, M::ModeloFundamentalFozendra);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Concluiu no ano letivo de XXXX a(o) XX série/ano")));
}

// The options come from three sources: an XML file and an INI file in the folder, and the settings
// object, whose municipality and state codes are looked up in the database.
TEST_F(ModelosHistorico, OpcoesLidasDasConfiguracoesDaInstalacaoEDaEstacao)
{
    // The rows have to exist before the options are read, because the settings hold just the codes
    // 98 and 9800001 while the options hold the names.
    Executar(QStringLiteral("INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (98, 'ZZ', 'ESTADO')"));
    Executar(QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (9800001, 98, 'VILA ZETA')"));
    TPastaTeste pasta;
    QByteArray custom = pasta.Ler(QStringLiteral("Custom.config"));
    // Replaces the exact text of the element. Were it written otherwise in the file, nothing would
    // change and the check of TracosSemNota would fail.
    custom.replace("<INSERIRTRACOSCAMPOSSEMNOTA HABILITADO=\"TRUE\"/>", "<INSERIRTRACOSCAMPOSSEMNOTA HABILITADO=\"FALSE\"/>");
    pasta.Gravar(QStringLiteral("Custom.config"), custom);
    // The two values differ on purpose: with equal ones, a mix-up of record and transfer wouldn't
    // show.
    pasta.Gravar(QStringLiteral("Configuracao.ini"), "[DOCUMENTOS]\nImprimirHistorico=0\nImprimirTransferencia=1\n");
    // A single settings object for the whole process; whatever is set here lasts until Liberar.
    TLGConfiguracoes& config = TLGConfiguracoes::Criar();
    config.SetNomeSecretaria(QStringLiteral("SEMED"));
    config.SetCodigoMunicipioEmitente(9800001);
    config.SetCodigoUFEmitente(98);
    config.SetConectado(true);
    // Read while the settings object exists. The result is held by value, so the checks can follow
    // its release.
    const TOpcoesLayoutHistorico opcoes = TOpcoesLayoutHistorico::DasConfiguracoes();
    // Released before the checks, so that the municipality and state of this test don't remain for
    // the next.
    TLGConfiguracoes::Liberar();
    EXPECT_FALSE(opcoes.TracosSemNota);
    EXPECT_FALSE(opcoes.DestacarNotasHistorico);
    EXPECT_TRUE(opcoes.DestacarNotasTransferencia);
    EXPECT_EQ(opcoes.NomeSecretaria, QStringLiteral("SEMED"));
    // From code to text: 9800001 becomes the name in the municipality table and 98 the two-letter
    // sign in the state table.
    EXPECT_EQ(opcoes.Municipio, QStringLiteral("VILA ZETA"));
    EXPECT_EQ(opcoes.UF, QStringLiteral("ZZ"));
}

// The totals are stored as text and the leading whole number is what counts: "800:30" and "800,5"
// are both read as 800, "20%" as 20.
TEST_F(ModelosHistorico, Modelo8LeOsTotaisDaTransferenciaPeloNumeroInicial)
{
    const QString espaco = QStringLiteral("&nbsp;");
    // In module "I" the total is turned into days first: 200 / 4 = 50, and 10 absences are 20,00%
    // of them. 202 / 4 also gives 50, as the fraction is dropped before the percentage is taken. A
    // total that is empty, has no number or comes to zero days, as 3 / 4, leaves both fields
    // blank; empty absences count as 0.
    const struct {
        const char* Modulo;  // of the transfer's series; series 3 gives 4 lessons a day
        const char* Total;
        const char* Faltas;
        QString Horas;
        QString Percentual;
    } casos[] = {
        {"I", "200", "10", QStringLiteral("50"), QStringLiteral("20,00%")},  // 200 lessons are 50 days
        {"I", "202", "10", QStringLiteral("50"), QStringLiteral("20,00%")},  // the whole part of the days
        {"II", "800:30", "20%", QStringLiteral("800"), QStringLiteral("2,50%")},
        {"II", "800,5", "8", QStringLiteral("800"), QStringLiteral("1,00%")},
        {"II", "7", "", QStringLiteral("7"), QStringLiteral("0,00%")},
        {"II", "", "5", espaco, espaco},
        {"II", "h", "5", espaco, espaco},
        {"I", "3", "1", espaco, espaco},  // under one day
    };
    auto historico = Historico({1, 2, 3});
    for (const auto& c : casos) {
        // A new transfer for each case, because its series is changed below.
        auto transferencia = Transferencia(4);
        TSerieHistorico* s = transferencia->ListaSeriesHistorico()->Item(0);
        s->SetModulo(QLatin1String(c.Modulo));
        s->SetTotalCargaHoraria(QLatin1String(c.Total));
        s->SetTotalFalta(QLatin1String(c.Faltas));
        // The two models share this sentence and must agree in every case.
        for (M modelo : {M::ModeloFundamentalQuintelo, M::ModeloEjaSerrabel}) {
            const QString pagina = Html(*historico, modelo, transferencia.get());
            // Date, hours and percentage are matched as one text with the runs of 60 and 20 hard
            // spaces between them, so the spacing on paper is checked too.
            EXPECT_TRUE(pagina.contains(QStringLiteral("apurados até: <strong>15/06/2026</strong>%1Total de Horas: "
                                                       "<strong>%2</strong>%3 % de Faltas: <strong>%4</strong>")
                                            .arg(espaco.repeated(60), c.Horas, espaco.repeated(20), c.Percentual)))
                << int(modelo) << " " << c.Modulo << " " << c.Total << " " << c.Faltas;
        }
    }
    // Without the transfer's series, not even its date; a record print has none.
    const QString vazio = QStringLiteral("apurados até: <strong>&nbsp;</strong>%1Total de Horas: <strong>&nbsp;</strong>")
                              .arg(espaco.repeated(60));
    // This transfer has a date and no series, which shows that the date is printed only together
    // with the series.
    THistorico semSeries;
    semSeries.SetDataTransferencia(TData(2026, 6, 15));
    EXPECT_TRUE(Html(*historico, M::ModeloFundamentalQuintelo, &semSeries).contains(vazio));
    EXPECT_TRUE(Html(*historico, M::ModeloFundamentalQuintelo).contains(vazio));
}

// The totals need two things: a series of module "I" and a free row in the guide's 17.
TEST_F(ModelosHistorico, Modelo8TotalizaOsPeriodosNaLinha17SoNoModuloI)
{
    auto historico = Historico({1, 2, 3});
    // One case where the totals appear and two where they don't: no series known, and 17
    // disciplines, which take up every row.
    for (const auto& [codigoSerie, disciplinas, totais] :
         {std::tuple{3, 12, true}, std::tuple{0, 12, false}, std::tuple{3, 17, false}}) {
        auto transferencia = Transferencia(4, disciplinas);
        TLGHistoricos::TImpressao impressao = Impressao(*historico, transferencia.get(), M::ModeloFundamentalQuintelo);
        // Set after the print is built, so that it replaces the series code the helper gave.
        impressao.CodigoSerie = codigoSerie;  // series 3 is of module "I"; 0 is none
        const QString pagina = Pagina(impressao);
        const qsizetype linha = pagina.indexOf(QStringLiteral("<strong>TOTAL DE DIAS LETIVOS E FALTAS</strong>"));
        EXPECT_EQ(linha >= 0, totais) << codigoSerie << " " << disciplinas;
        // The rest is about the content of the row, so a case without it ends here, once its
        // absence has been checked.
        if (linha < 0)
            continue;
        // 12 disciplines of 80 lessons and 1 absence in each of the two periods with grades.
        EXPECT_TRUE(pagina.mid(linha).startsWith(
            QStringLiteral("<strong>TOTAL DE DIAS LETIVOS E FALTAS</strong></td><td><strong>-</strong></td>"
                           "<td><strong>960</strong></td><td><strong>12</strong></td>")));
        // The count of name cells is 17 with just 12 disciplines and the totals on the page, so
        // the grid keeps its full height.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeDisciplinas\">")), 17);
    }
}

// In the grades row a series covered by a legal provision has one cell with the text in place of
// its grades; the detail below keeps its own figures.
TEST_F(ModelosHistorico, Modelo8AmparoLegalNaLinhaDeNotasEValoresNoDetalhe)
{
    // 25 disciplines name every column, so the cell of the provision spans 25 and no blank heading
    // remains.
    auto historico = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9}, 25);
    TSerieHistorico* amparada = historico->ListaSeriesHistorico()->PorCodigoOrdem(7);
    amparada->SetSerieAmparada(true);
    amparada->SetAmparoLegal(QStringLiteral("Amparo: Lei <9.394>"));
    const QString pagina = Html(*historico, M::ModeloFundamentalQuintelo);
    // The text is typed by a user, so its angle brackets have to be escaped or the browser would
    // take them for a tag.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td colspan=\"25\">Amparo: Lei &lt;9.394&gt;</td>")));
    // Its lessons and absences still show, as in the other detailed series.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"LabelAulasDadas\" colspan=\"2\">Aulas Dadas</td>"
                                            "<td>80</td>")),
              4);
    // Every one of the 25 discipline columns is named.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<span class=\"NomeDisciplina\">&nbsp;</span>")), 0);
    // The search text is also the start of a blank heading, so this count proves 25 names only
    // together with the zero before it.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<span class=\"NomeDisciplina\">")), 25);
}

// The two models may differ in nothing but the stylesheet's name, so a change made for one has to
// hold for the other.
TEST_F(ModelosHistorico, Modelo14EOModelo8ComOutraFolhaDeEstilo)
{
    auto historico = Historico({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto ate = Historico({1, 2, 3});
    auto transferencia = Transferencia(4);
    const QString oito = QStringLiteral("HistoricoFundamentalQuintelo.css");
    const QString quatorze = QStringLiteral("HistoricoEjaSerrabel.css");
    // The cast gives both pairs the same type, which the braced list needs; a bare nullptr would
    // make a pair of another type. The first is a record print, the second a transfer print.
    for (const auto& [h, t] : {std::pair{historico.get(), static_cast<THistorico*>(nullptr)}, std::pair{ate.get(), transferencia.get()}}) {
        const QString pagina8 = Html(*h, M::ModeloFundamentalQuintelo, t);
        const QString pagina14 = Html(*h, M::ModeloEjaSerrabel, t);
        EXPECT_TRUE(pagina8.contains(oito));
        EXPECT_FALSE(pagina8.contains(quatorze));
        // The name is replaced in a copy and the whole pages are compared, so any other difference
        // fails the test.
        EXPECT_EQ(QString(pagina14).replace(quatorze, oito), pagina8);
    }
}

// The grid has 20 rows in both models, and the cell with the legal text beside it spans them all
// whatever the number of disciplines.
TEST_F(ModelosHistorico, GradeDoModelo9SempreComVinteLinhasAoLadoDoAmparoLegal)
{
    // Each pair adds up to 20, from 3 + 17 to the full grid of 20 + 0.
    for (const auto& [disciplinas, vazias] : {std::pair{3, 17}, std::pair{12, 8}, std::pair{20, 0}})
        for (M modelo : {M::ModeloFundamentalSerrabel8Anos, M::ModeloFundamentalSerrabel9Anos}) {
            // The temporary record lives until the end of this statement; the page is a QString of
            // its own and doesn't refer to it.
            const QString pagina = Html(*Historico({1, 2}, disciplinas), modelo);
            EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"AreaConhecimentoComDisciplina\" colspan=\"2\"></td>")),
                      vazias)
                << disciplinas;
            EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeDisciplina\">")), disciplinas);
            EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"tdAmparoLegal\" rowspan=\"20\"><span class=\"AmparoLegal\">"
                                                    "Amparo Legal: Lei n° 9394/1996 de 20/12/1996</span></td>")),
                      1);
        }
}

// The heading of the grid takes one of three forms: no area named, areas named, or areas with
// items. The label column widens with it.
TEST_F(ModelosHistorico, CabecaDasAreasDoModelo9PelasAreasEItensNomeados)
{
    const QString comBarra = QStringLiteral("<td class=\"LabelAreasConhecimento\" colspan=\"2\" rowspan=\"2\">Áreas de "
                                            "Conhecimento /<br> Componente Curricular</td><td class=\"LabelNomeSerie\"");
    const QString componentes =
        QStringLiteral("<td class=\"LabelAreasConhecimento\" rowspan=\"2\">Componentes<br>Curriculares</td>");
    // The widths add up: 2 columns with no names; 2 for the areas and 1 for the components, 3,
    // when areas are named; 3 and 1, 4, when items are named too. The label of the totals has to
    // span the same number, or the series columns would no longer line up.
    const struct {
        const char* Area;
        const char* Item;
        QString Cabeca;
        QString Disciplina;  // the first discipline's row, as it opens
        int Totais;          // the label's width
    } casos[] = {
        {"", "", comBarra, QStringLiteral("<td class=\"AreaConhecimentoComDisciplina\" colspan=\"2\">LÍNGUA PORTUGUESA"), 2},
        {"LINGUAGENS", "",
         QStringLiteral("<td class=\"LabelAreasConhecimento\" colspan=\"2\" rowspan=\"2\">Áreas de Conhecimento</td>")
             + componentes,
         QStringLiteral("<td class=\"AreaConhecimentoComItem\" rowspan=\"3\">LINGUAGENS</td><td class=\"NomeDisciplina\">"
                        "LÍNGUA PORTUGUESA"),
         3},
        {"LINGUAGENS", "LÍNGUAS",
         QStringLiteral("<td class=\"LabelAreasConhecimento\" colspan=\"3\" rowspan=\"2\">Áreas de Conhecimento</td>")
             + componentes,
         QStringLiteral("<td class=\"AreaConhecimento\" rowspan=\"3\">LINGUAGENS</td><td class=\"ItemAreaConhecimento\" "
                        "rowspan=\"3\">LÍNGUAS</td><td class=\"NomeDisciplina\">LÍNGUA PORTUGUESA"),
         4},
    };
    for (const auto& c : casos) {
        auto historico = Historico({1, 2});
        // Both series get the same names, so the three disciplines form one area and one item,
        // each spanning three rows.
        for (TSerieHistorico* s : *historico->ListaSeriesHistorico())
            for (TDisciplinaHistorico* d : *s->ListaDisciplinasHistorico()) {
                d->SetNomeAreaConhecimento(QString::fromUtf8(c.Area));
                d->SetNomeItemAreaConhecimento(QString::fromUtf8(c.Item));
            }
        const QString pagina = Html(*historico, M::ModeloFundamentalSerrabel9Anos);
        EXPECT_TRUE(pagina.contains(c.Cabeca)) << c.Area << "/" << c.Item;
        EXPECT_TRUE(pagina.contains(c.Disciplina)) << c.Area << "/" << c.Item;
        EXPECT_TRUE(pagina.contains(
            QStringLiteral("<td class=\"LabelResultadoFinal\" colspan=\"%1\">Resultado Final</td>").arg(c.Totais)))
            << c.Area << "/" << c.Item;
    }
}

// Joins hidden first series, a failed year and a covered year in one page, since all three touch
// the same columns.
TEST_F(ModelosHistorico, Modelo9SemAPrimeiraSerieResultadoEmTresLetrasEAmparo)
{
    auto historico = Historico({1, 2, 3, 4, 5, 6, 7, 8});
    historico->SetExibirPrimeiraSerie(false);
    historico->ListaSeriesHistorico()->PorCodigoOrdem(2)->SetResultadoFinal(QStringLiteral("REPROVADO"));
    // Looked up by order and not by position, so this is the fourth series of the course; with the
    // first hidden it is printed in the third column.
    TSerieHistorico* amparada = historico->ListaSeriesHistorico()->PorCodigoOrdem(4);
    amparada->SetSerieAmparada(true);
    amparada->SetAmparoLegal(QStringLiteral("Parecer <7>"));
    const QString pagina = Html(*historico, M::ModeloFundamentalSerrabel8Anos);
    // Column 1ª shows the second series; the last column stays empty.
    QStringList anos;
    // Captures the column label and the year beside it; the joined pairs below show which series
    // each column holds.
    const QRegularExpression resumo(QStringLiteral("<td class=\"Anos\">(\\dª)</td><td>([^<]*)</td>"));
    for (auto it = resumo.globalMatch(pagina); it.hasNext();) {
        const auto m = it.next();
        anos << m.captured(1) + QLatin1Char('=') + m.captured(2);
    }
    EXPECT_EQ(anos, (QStringList{QStringLiteral("1ª=2018"), QStringLiteral("2ª=2019"), QStringLiteral("3ª=2020"),
                                 QStringLiteral("4ª=2021"), QStringLiteral("5ª=2022"), QStringLiteral("6ª=2023"),
                                 QStringLiteral("7ª=2024"), QStringLiteral("8ª=&nbsp;")}));
    // The stored result of an older calendar, the course's wording of the current one: three letters each.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Resultado Final</td><td class=\"ResultadoFinal\">REP</td>"
                                               "<td class=\"ResultadoFinal\">APR</td>")));
    // Seven series are shown, orders 2 to 8. One is REP, which leaves six APR, the covered series
    // among them.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"ResultadoFinal\">APR</td>")), 6);
    // The provision prints once, over the 20 rows of the grid, with its angle brackets escaped.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"tdAmparoLegal\" rowspan=\"20\"><span class=\"AmparoLegal\">"
                                            "&nbsp;Parecer &lt;7&gt;</span></td>")),
              1);
    // It keeps its totals.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"TotalCargaHorariaAnual\">800</td>")), 7);
}

// The own series of the transfer has a column in the grid after the three finished ones, though it
// has no final figures yet.
TEST_F(ModelosHistorico, Modelo10NaTransferenciaAColunaPropriaETotaisComTraco)
{
    auto historico = Historico({1, 2, 3});
    auto transferencia = Transferencia(4);
    TSerieHistorico* propria = transferencia->ListaSeriesHistorico()->Item(0);
    // Emptied so that the closing sentence has no workload to show and must write a dash; the
    // absences keep their value and are printed as 9.
    propria->SetTotalCargaHoraria(QString());
    const QString pagina = Html(*historico, M::ModeloFundamentalSerrabel9Anos, transferencia.get());
    // One dash per discipline row in the fourth column, dashes in three
    // totals, its result: the series the student is leaving.
    for (const char* total : {"TotalCargaHorariaAnual", "TotalDiasLetivos", "TotalFaltasAnual"})
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"%1\">-</td><td class=\"%1\">&nbsp;</td>")
                                        .arg(QLatin1String(total))))
            << total;
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ResultadoFinal\">TRA</td>")));
    // The row shows all three states side by side: grades of the finished years, the dash of the
    // year being left, and the blank of a year to come.
    EXPECT_TRUE(pagina.contains(QStringLiteral("LÍNGUA PORTUGUESA</td><td>7,50</td><td>7,50</td><td class=\"NotaAbaixoMedia\">7,5</td><td>-</td>"
                                               "<td>&nbsp;</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("O (a) aluno (a) está cursando o <strong>4º ANO</strong> do Ensino "
                                               "Fundamental e até a data <strong>15/06/2026 </strong>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total da Carga Horária: <strong>-</strong>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Faltas: <strong>9</strong>")));
}

// Two kinds of missing data: a transfer without a series, and a print without the student's series
// code.
TEST_F(ModelosHistorico, ModelosDeGradePorAreaSemSerieDaTransferenciaOuSemSerieDoCurso)
{
    auto historico = Historico({1, 2, 3});
    THistorico vazia;
    for (M modelo : {M::ModeloFundamentalSerrabel8Anos, M::ModeloFundamentalSerrabel9Anos}) {
        // A transfer print whose transfer has no series: blanks to fill by hand.
        QString pagina = Html(*historico, modelo, &vazia);
        // The article goes with the course: "a" in the eight-year model, "o" in the nine-year one.
        // Series and date turn into underscores to write on.
        EXPECT_TRUE(pagina.contains(QStringLiteral("cursando %1 <strong>______</strong> do Ensino Fundamental e até a "
                                                   "data <strong>__/__/____ </strong>")
                                        .arg(modelo == M::ModeloFundamentalSerrabel8Anos ? QLatin1Char('a')
                                                                                          : QLatin1Char('o'))));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Total da Carga Horária: <strong>&nbsp;</strong>")));
        // The grid still has a column for every series of the course, eight or nine, though the
        // record has just three.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeSerie\">")), modelo == M::ModeloFundamentalSerrabel8Anos ? 8 : 9);
        // Without the student's series the guide has no period.
        TLGHistoricos::TImpressao impressao = Impressao(*historico, nullptr, modelo);
        // No series code, so no periods can be found for the guide; its heading is gone and its 17
        // rows stay blank.
        impressao.CodigoSerie = 0;
        pagina = Pagina(impressao);
        EXPECT_FALSE(pagina.contains(QStringLiteral("NomeBimestres")));
        EXPECT_EQ(Contar(pagina, QStringLiteral("<tr><td class=\"NomeDisciplinas\">&nbsp;</td></tr>")), 17);
    }
}

// Reads the leading number as model 8 does, but the label follows the module and empty totals are
// printed as zeros.
TEST_F(ModelosHistorico, Modelo11LeOsTotaisDaTransferenciaPeloNumeroInicial)
{
    const QString espaco = QStringLiteral("&nbsp;");
    // Module "I" counts days: 200 / 4 = 50, and 10 of 50 is 20,00%. Module "II" counts lessons: 20
    // of 800 is 2,50%. With both texts empty the page shows 0 and a bare 0, without decimals or
    // percent sign, where model 8 would leave blanks.
    const struct {
        const char* Modulo;  // of the transfer's series; series 3 gives 4 lessons a day
        const char* Total;
        const char* Faltas;
        QString Rotulo;
        QString Horas;
        QString Percentual;
    } casos[] = {
        {"I", "200", "10", QStringLiteral("Total de Dias Letivos:"), QStringLiteral("50"), QStringLiteral("20,00%")},
        {"II", "800:30", "20%", QStringLiteral("Total de Aulas:"), QStringLiteral("800"), QStringLiteral("2,50%")},
        {"II", "800,5", "8", QStringLiteral("Total de Aulas:"), QStringLiteral("800"), QStringLiteral("1,00%")},
        {"II", "", "", QStringLiteral("Total de Aulas:"), QStringLiteral("0"), QStringLiteral("0")},
    };
    auto historico = Historico({1, 2, 3});
    for (const auto& c : casos) {
        auto transferencia = Transferencia(4);
        TSerieHistorico* s = transferencia->ListaSeriesHistorico()->Item(0);
        s->SetModulo(QLatin1String(c.Modulo));
        s->SetTotalCargaHoraria(QLatin1String(c.Total));
        s->SetTotalFalta(QLatin1String(c.Faltas));
        const QString pagina = Html(*historico, M::ModeloEjaFozendra, transferencia.get());
        // The label is inside the matched text, so a right number under the wrong label fails as
        // well.
        EXPECT_TRUE(pagina.contains(QStringLiteral("apurados até: <strong>15/06/2026</strong>%1%2 <strong>%3</strong>%4"
                                                   "% de Faltas: <strong>%5</strong>")
                                        .arg(espaco.repeated(109), c.Rotulo, c.Horas, espaco.repeated(26), c.Percentual)))
            << c.Modulo << " " << c.Total << " " << c.Faltas;
    }
    // A record print: no transfer series, two bimesters without the student's series, no certificate line.
    TLGHistoricos::TImpressao impressao = Impressao(*historico, nullptr, M::ModeloEjaFozendra);
    // Without a series code this model falls back on two bimesters, unlike models 9 and 10, whose
    // guide then has none.
    impressao.CodigoSerie = 0;
    const QString pagina = Pagina(impressao);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<strong>&nbsp;</strong>%1Total de Aulas: <strong>&nbsp;</strong>")
                                    .arg(espaco.repeated(109))));
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeBimestres\" colspan=\"3\">")), 2);
    EXPECT_TRUE(pagina.contains(QStringLiteral(">2º BIMESTRE</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(">Período/Segmento <br>Escolar</td>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("Certificado")));
}

// Ten rows are a minimum and not a fixed height: with 12 disciplines the grid grows to 12.
TEST_F(ModelosHistorico, GradeDoModelo15ComAoMenosDezLinhas)
{
    // Disciplines, blank rows, height: 4 + 6 and 10 + 0 give 10; 12 + 0 gives 12.
    for (const auto& [disciplinas, vazias, altura] : {std::tuple{4, 6, 10}, std::tuple{10, 0, 10}, std::tuple{12, 0, 12}}) {
        auto historico = Historico({1, 2, 3});
        TSerieHistorico* amparada = historico->ListaSeriesHistorico()->PorCodigoOrdem(2);
        amparada->SetSerieAmparada(true);
        amparada->SetAmparoLegal(QStringLiteral("Parecer 11"));
        // The fixture gives every series the disciplines 0 to 2; the others go to the third series
        // alone, so the rows come from all series taken together.
        for (int d = 3; d < disciplinas; ++d)
            NovaDisciplina(*historico->ListaSeriesHistorico()->PorCodigoOrdem(3), NomeDisciplina(d), QStringLiteral("58"),
                           Area(d));
        const QString pagina = Html(*historico, M::ModeloEjaLontravo);
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"AreaConhecimentoComDisciplina\" colspan=\"2\"></td>")), vazias)
            << disciplinas;
        // The grid's disciplines and the ten blank rows of the transfer grid.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeDisciplina\">")), disciplinas + 10);
        // The stage covered by a legal provision states it once, as tall as the grid.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"tdAmparoLegalSerie\" rowspan=\"%1\"><span "
                                                "class=\"AmparoLegalSerie\">&nbsp;Parecer 11</span></td>")
                                     .arg(altura)),
                  1)
            << disciplinas;
        // 58 is below the 60 of calendar 1.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NotaAbaixoMedia\">58,0</td>")), disciplinas - 3);
        // A print dated in March.
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"CampoLocalData\">Vila Velha - ES, 05 de março de 2026</td>")));
    }
}

// Stages are shifted by the hidden first series, and a series in progress is treated differently
// in the grid and in the summary.
TEST_F(ModelosHistorico, Modelo15EtapasResumoETransferencia)
{
    auto historico = Historico({1, 2, 3});
    historico->SetExibirPrimeiraSerie(false);
    historico->ListaSeriesHistorico()->PorCodigoOrdem(3)->SetResultadoFinal(QStringLiteral("CURSANDO"));
    const QString pagina = Html(*historico, M::ModeloEjaLontravo);
    // Stage 1 shows the second series; the one in progress has no summary but keeps its result.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"LabelResultadoFinal\" colspan=\"2\">Resultado</td>"
                                               "<td class=\"ResultadoFinal\">APROVADO</td>"
                                               "<td class=\"ResultadoFinal\">CURSANDO</td>"
                                               "<td class=\"ResultadoFinal\">&nbsp;</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<tr><td>&nbsp;2º ANO</td><td>&nbsp;EMEF CENTRAL</td><td>&nbsp;2018</td>"
                                               "<td>&nbsp;VITÓRIA -&nbsp;ES</td><td>&nbsp;200</td><td>&nbsp;800</td>"
                                               "<td>&nbsp;4</td></tr>")));
    // One row is filled, by the second series, and seven stay blank; the third series has none
    // because it is in progress.
    EXPECT_EQ(Contar(pagina, QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>"
                                            "<td>&nbsp;</td><td>&nbsp;</td></tr>")),
              7);

    // A transfer print: one dash per discipline in the stage being attended, its periods in the guide.
    auto ate = Historico({1, 2, 3});
    auto transferencia = Transferencia(4);
    const QString transf = Html(*ate, M::ModeloEjaLontravo, transferencia.get());
    // The dash stands in the fourth column only; the stage after it is blank.
    EXPECT_TRUE(transf.contains(QStringLiteral("LÍNGUA PORTUGUESA</td><td>7,50</td><td>7,50</td><td class=\"NotaAbaixoMedia\">7,5</td><td>-</td>"
                                               "<td>&nbsp;</td>")));
    EXPECT_TRUE(transf.contains(QStringLiteral("apurados até: 15/06/2026</td>")));
    EXPECT_TRUE(transf.contains(QStringLiteral("<td class=\"NomeBimestre\" colspan=\"3\">3º TRIMESTRE</td>")));
    EXPECT_TRUE(transf.contains(QStringLiteral("<tr><td class=\"NomeDisciplina\">LÍNGUA PORTUGUESA</td><td class=\"NotaAbaixoMedia\">6,0</td>")));
    // Of the transfer's texts the observation is printed and the criterion isn't.
    EXPECT_FALSE(transf.contains(QStringLiteral("Critério da transferência.")));
    EXPECT_TRUE(transf.contains(QStringLiteral("Transferida a pedido.<br>")));
}

// The dates at the head go by the order of the series, while the results below go by position, so
// hiding the first series affects the two in different ways.
TEST_F(ModelosHistorico, Modelo12ResultadosPorCicloEDatasDasOrdensUmEDois)
{
    // The calendar gets known dates, which the head below must show for order 2.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET INICIO = '2017-02-01', TERMINO = '2017-12-15' WHERE CODIGOCALENDARIO = 2"));
    auto historico = Historico({1, 2});
    historico->SetExibirPrimeiraSerie(false);
    historico->ListaSeriesHistorico()->PorCodigoOrdem(2)->SetObservacao(QStringLiteral("Ciclo <2>"));
    const QString pagina = Html(*historico, M::ModeloEjaMarinco1e2Ciclo);
    // Order 1 is not printed: its date head is blank; the first cycle's columns show order 2.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<tr class=\"CabecalhoSeries\"><td class=\"Ciclo\">&nbsp;</td>"
                                               "<td class=\"Ciclo\">01/02/2017 à 15/12/2017</td></tr>")));
    // Order 2 has moved to the first column: its result and its observation come first and the
    // second column of each is blank. The observation's angle brackets are escaped.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"tdResultadoSerie\" rowspan=\"15\"><span class=\"ResultadoSerie\">"
                                               "APROVADO</span></td><td class=\"tdResultadoSerie\" rowspan=\"15\"><span "
                                               "class=\"ResultadoSerie\">&nbsp;</span></td><td class=\"ObservacaoSerie\" "
                                               "rowspan=\"15\">Ciclo &lt;2&gt;</td><td class=\"ObservacaoSerie\" "
                                               "rowspan=\"15\">&nbsp;</td>")));
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeDisciplina\">")), 15);
    // No transfer: no statement on the front.
    EXPECT_FALSE(pagina.contains(QStringLiteral("- TRANSFERÊNCIA")));
    // A student who has a transfer carries its statement in a record print too.
    auto transferencia = Transferencia(2);
    TLGHistoricos::TImpressao impressao = Impressao(*historico, nullptr, M::ModeloEjaMarinco1e2Ciclo);
    // Set on a print built without a transfer, so the print is still a record print that merely
    // knows of one.
    impressao.Transferencia = transferencia.get();
    EXPECT_TRUE(Pagina(impressao).contains(QStringLiteral("<td class=\"Transferencia\">A PRESENTE TRANSFERÊNCIA FOI "
                                                          "EXPEDIDA EM VISTA A SOLICITAÇÃO EM <strong>15/06/2026</strong>.</td>")));
}

// The rate is absences over workload, cut after one place and written without a decimal when it is
// whole.
TEST_F(ModelosHistorico, Modelo13TaxaDeFaltasCortadaEmUmaCasa)
{
    // 7 of 60 is 11,66 and shows as 11,6; 12 of 60 shows as 20. A workload of zero gives 0 and no
    // division. "60:30" also gives 0, since this model doesn't take the leading number as models 8
    // and 11 do. A series in progress has a dash.
    const struct {
        const char* Faltas;
        const char* Carga;
        const char* Resultado;
        const char* Taxa;
    } casos[] = {
        {"7", "60", "APROVADO", "11,6 %"}, {"12", "60", "APROVADO", "20 %"}, {"7", "0", "APROVADO", "0 %"},
        {"7", "60:30", "APROVADO", "0 %"},  {"7", "60", "CURSANDO", "-"},
    };
    for (const auto& c : casos) {
        auto historico = Historico({1});
        TSerieHistorico* s = historico->ListaSeriesHistorico()->Item(0);
        s->SetTotalFalta(QLatin1String(c.Faltas));
        s->SetTotalCargaHoraria(QLatin1String(c.Carga));
        s->SetResultadoFinal(QLatin1String(c.Resultado));
        EXPECT_TRUE(Html(*historico, M::ModeloEjaMarinco3e4Ciclo)
                        .contains(QStringLiteral("<td class=\"tdResultados\" rowspan=\"8\"><span class=\"Resultados\">%1"
                                                 "</span></td>")
                                      .arg(QLatin1String(c.Taxa))))
            << c.Faltas << "/" << c.Carga << " " << c.Resultado;
    }
}

// The same block in three states: finished, in progress in a record print, and being left in a
// transfer print.
TEST_F(ModelosHistorico, Modelo13BlocoConcluidoCursandoEDaTransferencia)
{
    // The period's name matters as well: its leading 1 becomes the "/1" after the year at the foot
    // of the block.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET INICIO = '2017-02-01', TERMINO = '2017-07-10', PERIODOANO = '1° SEMESTRE' "
                            "WHERE CODIGOCALENDARIO = 2"));
    auto historico = Historico({1, 2});
    TSerieHistorico* cursando = historico->ListaSeriesHistorico()->PorCodigoOrdem(2);
    cursando->SetResultadoFinal(QStringLiteral("CURSANDO"));
    cursando->SetDiasLetivos(QStringLiteral("0"));
    // The same discipline twice: its row shows the first entry, the next row the next discipline.
    NovaDisciplina(*historico->ListaSeriesHistorico()->PorCodigoOrdem(1), NomeDisciplina(0), QStringLiteral("9"));
    const QString pagina = Html(*historico, M::ModeloEjaMarinco3e4Ciclo);
    // Cuts the page from the block's heading to the next DadosAno, so that a match can't come from
    // another period. If the heading is missing the piece is empty and the checks below fail.
    const QString periodo1 = pagina.section(QStringLiteral("1º PERÍODO -<br> 1º ANO"), 1).section(QStringLiteral("DadosAno"), 0, 0);
    // Four dashes for the bimesters, which a finished year doesn't show, then the final grade
    // 7,50. Dates and days are cells that span the eight rows; workload and absences are given by
    // discipline.
    EXPECT_TRUE(periodo1.contains(QStringLiteral("<td class=\"NomeDisciplina\">LÍNGUA PORTUGUESA</td><td>-</td><td>-</td>"
                                                 "<td>-</td><td>-</td><td>7,50</td><td class=\"tdResultados\" rowspan=\"8\">"
                                                 "<span class=\"Resultados\">01/02/2017 à 10/07/2017</span></td>"
                                                 "<td class=\"tdResultados\" rowspan=\"8\"><span class=\"Resultados\">200 dias"
                                                 "</span></td><td>80</td><td>1</td>")));
    // The added LÍNGUA PORTUGUESA with grade 9 gets no row of its own; the first entry's 7,50 is
    // the one shown above.
    EXPECT_TRUE(periodo1.contains(QStringLiteral("<td class=\"NomeDisciplina\">MATEMÁTICA</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"DadosAno\">Ano: 2017/1</td>")));
    // In progress in a record print: no final grade, dates, days or rate; its own values stay.
    const QString periodo2 = pagina.section(QStringLiteral("2º PERÍODO -<br> 2º ANO"), 1).section(QStringLiteral("DadosAno"), 0, 0);
    EXPECT_TRUE(periodo2.contains(QStringLiteral("<td class=\"NomeDisciplina\">LÍNGUA PORTUGUESA</td><td>-</td><td>-</td>"
                                                 "<td>-</td><td>-</td><td>-</td><td class=\"tdResultados\" rowspan=\"8\">"
                                                 "<span class=\"Resultados\">-</span></td><td class=\"tdResultados\" "
                                                 "rowspan=\"8\"><span class=\"Resultados\">-</span></td><td>80</td><td>1</td>"
                                                 "<td class=\"tdResultados\" rowspan=\"8\"><span class=\"Resultados\">-</span>")));

    // A transfer print: the transfer's bimesters, the summed workload and absences, its observation.
    auto ate = Historico({1, 2});
    auto transferencia = Transferencia(3);
    const QString transf = Html(*ate, M::ModeloEjaMarinco3e4Ciclo, transferencia.get());
    const QString periodo3 = transf.section(QStringLiteral("1º PERÍODO -<br> 3º ANO"), 1).section(QStringLiteral("DadosAno"), 0, 0);
    // The third order opens a new pair of periods, so its heading is again "1º PERÍODO". Two
    // bimesters have grades, 6,0 marked as low; the other two and the final grade are dashes.
    EXPECT_TRUE(periodo3.contains(QStringLiteral("<td class=\"NomeDisciplina\">LÍNGUA PORTUGUESA</td><td "
                                                 "class=\"NotaAbaixoMedia\">6,0</td><td>7,0</td><td>-</td><td>-</td>"
                                                 "<td>-</td>")));
    // Sums over the periods of the transfer, not the 80 lessons and 1 absence of a single one.
    EXPECT_TRUE(periodo3.contains(QStringLiteral("<td>240</td><td>3</td>")));
    EXPECT_TRUE(periodo3.contains(QStringLiteral("rowspan=\"8\">Transferida a pedido.</td>")));
    // Who asked and why are not filled in, so their places are empty while the sentence and its
    // date are still printed.
    EXPECT_TRUE(transf.contains(QStringLiteral("SOLICITAÇÃO DE <strong></strong> DATADA EM <strong>15/06/2026</strong> "
                                               "POR MOTIVOS <strong></strong>.")));
}
