// The printed minutes of one class in every layout: pages and their rows,
// the limits of disciplines, the grade and result cells, the notices of the
// students who left, the sentences and signatures, the preview, escaping and
// the golden pages. Each print goes through the print logic to the export
// file, with the minutes' calendar and school read from the database.
#include "SuporteLayoutsAtas.h"

#include "ClsAplicacao.h"
#include "PaginaTeste.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntImpressaoAtaEja.h"
#include "UntImpressaoAtaFundamental.h"
#include "UntImpressaoAtaIntegralCafelda.h"
#include "UntImpressaoAtaMarinco.h"
#include "UntLGImpressaoAtas.h"
#include "UntUIVisualizadorDocumento.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

using namespace EnModeloAta;
using TiposEnumerados::ModuloI;
using TiposEnumerados::ModuloII;

namespace {
int Contar(const QString& texto, const QString& parte)
{
    return int(texto.count(parte));
}

// The blank rows of a page and the cells of the first of them.
std::pair<int, int> LinhasVazias(const QString& pagina)
{
    // Only the first blank row is measured; the others are just counted. A full page gives {0, 0},
    // which is what the cases without blank rows expect.
    int linhas = 0;
    int celulas = 0;
    for (const QString& linha : pagina.split(QStringLiteral("\r\n"))) {
        if (!linha.startsWith(QStringLiteral("<tr><td class=\"tdVazio\">")))
            continue;
        if (linhas++ == 0)
            celulas = Contar(linha, QStringLiteral("<td class=\"tdVazio\">&nbsp;</td>"));
    }
    return {linhas, celulas};
}

const char* kAvisoLimite = "Não foi possível realizar a impressão pois a quantidade de disciplinas é superior ao "
                           "limite do modelo da ata selecionada.";
}  // namespace

TEST_F(LayoutsAtas, PaginasComTodasAsLinhasDeCadaLayout)
{
    const struct {
        Valores Modelo;
        TiposEnumerados::Modulo Modulo;
        const char* Cabecalho;
        int Alunos;
        int Paginas;
        int VaziasNaUltima;
        int CelulasVazias;
    } casos[] = {
        {ModeloAtaFundamentalPicoredo, ModuloI, "DETALHADO", 25, 1, 0, 0},
        {ModeloAtaFundamentalPicoredo, ModuloI, "DETALHADO", 26, 2, 24, 21},
        {ModeloAtaFundamentalPicoredo, ModuloI, "SIMPLIFICADO", 30, 1, 0, 0},
        {ModeloAtaFundamentalPicoredo, ModuloI, "SIMPLIFICADO", 31, 2, 29, 21},
        {ModeloAtaFundamentalCafelda, ModuloII, "DETALHADO", 30, 1, 0, 0},
        {ModeloAtaFundamentalCafelda, ModuloII, "DETALHADO", 31, 2, 29, 25},
        {ModeloAtaFundamentalCafelda, ModuloII, "SIMPLIFICADO", 35, 1, 0, 0},
        {ModeloAtaFundamentalTorrilha, ModuloI, "DETALHADO", 21, 2, 19, 21},
        {ModeloAtaFundamentalTorrilha, ModuloI, "SIMPLIFICADO", 25, 1, 0, 0},
        {ModeloAtaFundamentalTorrilha, ModuloII, "DETALHADO", 21, 2, 19, 23},
        {ModeloAtaFundamentalMarinco, ModuloI, "SIMPLIFICADO", 26, 2, 24, 23},
        {ModeloAtaFundamentalMarinco, ModuloII, "DETALHADO", 25, 1, 0, 0},
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, "DETALHADO", 13, 2, 11, 26},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, "DETALHADO", 23, 1, 0, 0},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, "DETALHADO", 24, 2, 22, 10},
        {ModeloAtaEja3e4CicloMarinco, ModuloII, "DETALHADO", 24, 1, 0, 0},
        {ModeloAtaEja3e4CicloMarinco, ModuloII, "DETALHADO", 25, 2, 23, 21},
        {ModeloAtaFundamentalIntegralCafelda, ModuloI, "DETALHADO", 13, 1, 0, 0},
        {ModeloAtaFundamentalIntegralCafelda, ModuloI, "DETALHADO", 14, 2, 12, 25},
        {ModeloAtaFundamentalIntegralCafelda, ModuloII, "SIMPLIFICADO", 15, 1, 0, 0},
    };
    for (const auto& caso : casos) {
        // The header's format changes how many rows fit, so the settings are loaded again for each
        // case before it prints.
        UsarCabecalho(caso.Cabecalho);
        const auto ata = NovaAta(caso.Alunos, 3, caso.Modulo);
        const QString html = Imprimir(*ata, caso.Modelo);
        const std::string nome = QStringLiteral("%1 %2 %3 %4")
                                     .arg(ToStr(caso.Modelo), QString::number(caso.Modulo),
                                          QLatin1String(caso.Cabecalho), QString::number(caso.Alunos))
                                     .toStdString();
        const QStringList paginas = Paginas(html);
        // Stops the test here when nothing was printed, since the checks below take the last page
        // of the list.
        ASSERT_EQ(paginas.size(), caso.Paginas) << nome;
        // Every page but the last sits in its page break.
        EXPECT_EQ(Contar(html, QStringLiteral("<div id=\"QuebraPagina\">")), caso.Paginas - 1) << nome;
        EXPECT_EQ(LinhasVazias(paginas.last()), std::make_pair(caso.VaziasNaUltima, caso.CelulasVazias)) << nome;
        // The last student must be there and no number may follow. Together these show that the
        // blank rows carry no number and that nobody is dropped at the page break.
        EXPECT_FALSE(LinhaDoAluno(html, caso.Alunos).isEmpty()) << nome;
        EXPECT_TRUE(LinhaDoAluno(html, caso.Alunos + 1).isEmpty()) << nome;
        // The school data table goes with the detailed header (Marinco always has its own).
        const bool propria = caso.Modelo == ModeloAtaFundamentalMarinco || caso.Modelo == ModeloAtaFundamentalIntegralMarinco;
        // Relies on the order of the enum: values from ModeloAtaEja1e2CicloMarinco on are expected
        // to print no school data table, whatever the header.
        const bool eja = caso.Modelo >= ModeloAtaEja1e2CicloMarinco;
        EXPECT_EQ(Contar(html, QStringLiteral("class=\"DadosEscola\"")),
                  eja ? 0 : propria || QLatin1String(caso.Cabecalho) == "DETALHADO" ? caso.Paginas : 0)
            << nome;
    }
}

TEST_F(LayoutsAtas, LimiteDeDisciplinasDeCadaLayout)
{
    const struct {
        Valores Modelo;
        TiposEnumerados::Modulo Modulo;
        int Limite;
    } casos[] = {
        {ModeloAtaFundamentalPicoredo, ModuloI, 16},         {ModeloAtaFundamentalVargelo, ModuloII, 10},
        {ModeloAtaFundamentalTorrilha, ModuloI, 16},         {ModeloAtaFundamentalTorrilha, ModuloII, 9},
        {ModeloAtaFundamentalMarinco, ModuloI, 16},          {ModeloAtaFundamentalMarinco, ModuloII, 8},
        {ModeloAtaFundamentalIntegralMarinco, ModuloII, 19}, {ModeloAtaEja1e2CicloMarinco, ModuloI, 4},
        {ModeloAtaEja3e4CicloMarinco, ModuloI, 7},           {ModeloAtaFundamentalIntegralCafelda, ModuloI, 19},
    };
    for (const auto& caso : casos) {
        const std::string nome = ToStr(caso.Modelo).toStdString();
        // Without this, a refusal from the case before would show up in the empty list expected
        // after the accepted print.
        Dialogos::LimparExibidos();
        const QString aceita = Imprimir(*NovaAta(2, caso.Limite, caso.Modulo), caso.Modelo);
        // Years 6 to 9 of the standard layout print one word a line.
        EXPECT_TRUE(aceita.contains(QStringLiteral("DISCIPLINA %1").arg(caso.Limite))
                    || aceita.contains(QStringLiteral("DISCIPLINA<br>%1").arg(caso.Limite)))
            << nome;
        EXPECT_TRUE(Mensagens().isEmpty()) << nome;
        // A refusal has two signs, both checked: no page in the export file and exactly one
        // warning shown.
        EXPECT_TRUE(Imprimir(*NovaAta(2, caso.Limite + 1, caso.Modulo), caso.Modelo).isEmpty()) << nome;
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(kAvisoLimite)}) << nome;
    }
    // No student and no discipline come first, before any file is written.
    Dialogos::LimparExibidos();
    // This record breaks two rules, no student and 17 disciplines where 16 fit. The message
    // expected is the one about students, so that check has to run before the limit.
    EXPECT_TRUE(Imprimir(*NovaAta(0, 17), ModeloAtaFundamentalPicoredo).isEmpty());
    EXPECT_TRUE(Imprimir(*NovaAta(3, 0), ModeloAtaEja1e2CicloMarinco).isEmpty());
    EXPECT_EQ(Mensagens(), QStringList({"Não foi possível realizar a impressão pois não existe nenhum aluno vinculado "
                                        "à ata selecionada.",
                                        "Não foi possível realizar a impressão pois não existe nenhuma disciplina "
                                        "vinculada à ata selecionada."}));
}

// Builds the layouts directly, without the print logic, because that logic catches their
// exceptions and shows its own wording. The texts are compared letter by letter, and they differ
// between families: the adult course layout writes "Ata" with a capital where the standard one
// does not.
TEST_F(LayoutsAtas, MensagensDasRecusasDosLayouts)
{
    // The layouts' own texts, which the print logic turns into its warnings.
    using TFabrica = std::function<std::unique_ptr<TDocumentoImpresso>(const TAta&)>;
    // Each case breaks one rule: no student, no discipline, or 20 disciplines in a layout that
    // takes 19.
    const struct {
        TFabrica Layout;
        int Alunos;
        int Disciplinas;
        const char* Mensagem;
    } casos[] = {
        {[](const TAta& a) { return std::make_unique<TImpressaoAtaFundamental>(a, false, TModeloAtaFundamental{&CaminhoCssAtaFund1ao5AnoLontravo}); },
         0, 1, "Não existe nenhum aluno vinculado à ata selecionada."},
        {[](const TAta& a) { return std::make_unique<TImpressaoAtaEja>(a, false, TModeloAtaEja{&CaminhoCssAtaEja3e4CicloMarinco, true}); },
         0, 1, "Não existe nenhum aluno vinculado à Ata selecionada."},
        {[](const TAta& a) {
             return std::make_unique<TImpressaoAtaMarinco>(
                 a, false, TModeloAtaMarinco{&CaminhoCssAtaFund1ao5AnoMarinco, TModeloAtaMarinco::AnosIniciais});
         },
         1, 0, "Não existe nenhuma disciplina vinculada à ata selecionada."},
        {[](const TAta& a) { return std::make_unique<TImpressaoAtaIntegralCafelda>(a, false); }, 1, 20,
         "Quantidade de disciplinas superior ao limite máximo."},
    };
    for (const auto& caso : casos) {
        const auto ata = NovaAta(caso.Alunos, caso.Disciplinas);
        QFile::remove(CaminhoExportFile());
        try {
            caso.Layout(*ata)->Imprimir();
            // Reached only when the layout printed a record it had to refuse.
            ADD_FAILURE() << caso.Mensagem;
        } catch (const Excecao& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(caso.Mensagem));
        }
        EXPECT_FALSE(QFile::exists(CaminhoExportFile())) << "refused before any file is written";
    }
}

// Follows one grade from the record to its cell in each family of layouts. With the minimum at 6,
// 5.500 is marked and 6.000 is not, as the minimum itself is enough. Text that is not a number,
// such as B or 1,2,3, is printed as given apart from escaping, and -2.000 becomes a dash. An empty
// grade is a dash or a blank depending on the result and the layout.
TEST_F(LayoutsAtas, CelulasDeNota)
{
    const QString abaixo = QStringLiteral("<td class=\"NotaAbaixoMedia\">%1</td>");
    const QString plana = QStringLiteral("<td>%1</td>");
    const QString negrito = QStringLiteral("<td class=\"Negrito\">%1</td>");
    const struct {
        Valores Modelo;
        TiposEnumerados::Modulo Modulo;
        const char* Nota;
        EnResultado::Valores Resultado;
        // Whether grades under the minimum are marked at all: the same 5.500 is expected plain
        // when this is off.
        bool Marcar;
        QString Celula;
    } casos[] = {
        {ModeloAtaFundamentalPicoredo, ModuloI, "7.500", EnResultado::Aprovado, true, plana.arg("7,50")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "5.500", EnResultado::Aprovado, true, abaixo.arg("5,50")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "5.500", EnResultado::Aprovado, false, plana.arg("5,50")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "6.000", EnResultado::Aprovado, true, plana.arg("6,00")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "-2.000", EnResultado::Aprovado, true, plana.arg("-")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "B", EnResultado::Aprovado, true, plana.arg("B")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "", EnResultado::Promovido, true, plana.arg("-")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "", EnResultado::Retido, true, plana.arg("-")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "", EnResultado::Aprovado, true, plana.arg("&nbsp;")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "<b>", EnResultado::Aprovado, true, plana.arg("&lt;b&gt;")},
        {ModeloAtaFundamentalPicoredo, ModuloI, "1,2,3", EnResultado::Aprovado, true, plana.arg("1,2,3")},
        // Years 6 to 9 print no dash for a missing grade.
        {ModeloAtaFundamentalPicoredo, ModuloII, "", EnResultado::Promovido, true, plana.arg("&nbsp;")},
        {ModeloAtaFundamentalPicoredo, ModuloII, "5.500", EnResultado::Aprovado, true, abaixo.arg("5,50")},
        // Marinco years 6 to 9 and integral print every grade in bold.
        {ModeloAtaFundamentalMarinco, ModuloI, "5.500", EnResultado::Aprovado, true, abaixo.arg("5,50")},
        {ModeloAtaFundamentalMarinco, ModuloII, "5.500", EnResultado::Aprovado, true,
         QStringLiteral("<td class=\"Negrito NotaAbaixoMedia\">5,50</td>")},
        {ModeloAtaFundamentalMarinco, ModuloII, "-2.000", EnResultado::Aprovado, true, negrito.arg("-")},
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, "", EnResultado::Retido, true, negrito.arg("-")},
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, "", EnResultado::Aprovado, true, plana.arg("&nbsp;")},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, "", EnResultado::Promovido, true, plana.arg("-")},
        {ModeloAtaEja3e4CicloMarinco, ModuloI, "4.000", EnResultado::Aprovado, false, plana.arg("4,00")},
        {ModeloAtaFundamentalIntegralCafelda, ModuloI, "5.000", EnResultado::Aprovado, true, abaixo.arg("5,00")},
    };
    for (const auto& caso : casos) {
        // Set before each print, because the settings are shared and keep the value of the case
        // before.
        MarcarAbaixoMedia(caso.Marcar);
        const auto ata = NovaAta(1, 2, caso.Modulo);
        TAlunoAta& aluno = *ata->Alunos()->GetItem(0);
        SetResultado(aluno, caso.Resultado);
        // Only discipline 1 changes; discipline 2 keeps its 7.000, so the cell read below cannot
        // be mistaken for its neighbour.
        SetNota(aluno, 1, QString::fromUtf8(caso.Nota));
        const QStringList celulas = Celulas(LinhaDoAluno(Imprimir(*ata, caso.Modelo), 1));
        // The first grade cell follows the number, code and name (and the
        // "Notas" label of the integral layouts).
        const bool rotulo = caso.Modelo == ModeloAtaFundamentalIntegralMarinco
                            || caso.Modelo == ModeloAtaFundamentalIntegralCafelda;
        // Makes index 4, used for the integral layouts, valid before it is read.
        ASSERT_GT(celulas.size(), 4) << caso.Nota;
        EXPECT_EQ(celulas.at(rotulo ? 4 : 3), caso.Celula)
            << ToStr(caso.Modelo).toStdString() << " " << caso.Nota << " " << int(caso.Resultado);
    }
}

// Reprovado and Retido are the two results that count as failing in KitAtas::Reprovou. Both must
// be marked when the setting is on and neither when it is off. One layout of each family is
// printed, since each family builds its own result cell.
TEST_F(LayoutsAtas, ResultadoMarcadoSoComAConfiguracao)
{
    for (const bool marcar : {true, false}) {
        MarcarAbaixoMedia(marcar);
        const auto ata = NovaAta(2, 1);
        SetResultado(*ata->Alunos()->GetItem(0), EnResultado::Reprovado);
        SetResultado(*ata->Alunos()->GetItem(1), EnResultado::Retido);
        for (Valores modelo : {ModeloAtaFundamentalFozendra, ModeloAtaFundamentalMarinco, ModeloAtaEja1e2CicloMarinco,
                               ModeloAtaFundamentalIntegralCafelda}) {
            const QString html = Imprimir(*ata, modelo);
            for (int k : {1, 2}) {
                // The result is the last cell of the student's row. In the integral layouts it
                // belongs to the row of grades and spans the row of absences, so it is found in
                // the same place.
                const QString resultado = Celulas(LinhaDoAluno(html, k)).last();
                EXPECT_EQ(resultado.contains(QStringLiteral("NotaAbaixoMedia")), marcar)
                    << ToStr(modelo).toStdString() << " " << resultado.toStdString();
            }
        }
    }
}

// Students who left get a notice in place of their grades, and each family words and measures it
// in its own way. The standard layouts and the Cafelda integral one put dashes around it and let
// it run to the end of the row. Marinco and the adult courses print it bare and keep three cells
// after it for absences, percentage and result.
TEST_F(LayoutsAtas, AvisosDosAlunosQueSairam)
{
    const QString t56 = QString(56, QLatin1Char('-'));
    const QString t62 = QString(62, QLatin1Char('-'));
    const struct {
        Valores Modelo;
        TiposEnumerados::Modulo Modulo;
        EnResultado::Valores Resultado;
        QString Aviso;       // the notice cell
        QStringList Depois;  // the cells after it
    } casos[] = {
        {ModeloAtaFundamentalPicoredo, ModuloI, EnResultado::Transferido,
         QStringLiteral("<td class=\"Negrito\" colspan=\"18\">%1 TRANSFERIDO EM: 10/10/2026 %1 </td>").arg(t56), {}},
        {ModeloAtaFundamentalPicoredo, ModuloI, EnResultado::Avancado,
         QStringLiteral("<td class=\"Negrito\" colspan=\"18\">%1 AVANÇADO PARA 6º ANO EM: 10/10/2026 %1 </td>").arg(t56),
         {}},
        {ModeloAtaFundamentalPicoredo, ModuloII, EnResultado::Evadido,
         QStringLiteral("<td class=\"Negrito\" colspan=\"22\">%1 EVADIDO EM: 10/10/2026 %1 </td>").arg(t62), {}},
        {ModeloAtaFundamentalTorrilha, ModuloII, EnResultado::Remanejado,
         QStringLiteral("<td class=\"Negrito\" colspan=\"20\">%1 REMANEJADO PARA 6º ANO EM: 10/10/2026 %1 </td>").arg(t62),
         {}},
        {ModeloAtaFundamentalMarinco, ModuloI, EnResultado::Avancado,
         QStringLiteral("<td class=\"Negrito\" colspan=\"16\">AVANÇADO PARA 6º ANO EM 10/10/2026</td>"),
         {"<td class=\"Negrito\">-</td>", "<td class=\"Negrito\">-</td>", "<td class=\"Negrito\">************</td>"}},
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, EnResultado::Evadido,
         QStringLiteral("<td class=\"Negrito\" colspan=\"20\">EVADIDO EM 10/10/2026</td>"),
         {"<td class=\"Negrito\">4</td>", "<td class=\"Negrito\">2,0</td>", "<td class=\"Negrito\">EVADIDO</td>"}},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, EnResultado::Transferido,
         QStringLiteral("<td class=\"ResultadoNegrito\" colspan=\"4\">TRANSFERIDO EM 10/10/2026</td>"),
         {"<td>-</td>", "<td>-</td>", "<td>-</td>"}},
        {ModeloAtaEja3e4CicloMarinco, ModuloI, EnResultado::Avancado,
         QStringLiteral("<td class=\"ResultadoNegrito\" colspan=\"14\">AVANÇADO PARA 6º ANO</td>"),
         {"<td>-</td>", "<td>-</td>", "<td>-</td>"}},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, EnResultado::Evadido,
         QStringLiteral("<td class=\"ResultadoNegrito\" colspan=\"4\">EVADIDO</td>"),
         {"<td>4</td>", "<td>2,0</td>", "<td>EVADIDO</td>"}},
        {ModeloAtaFundamentalIntegralCafelda, ModuloI, EnResultado::Remanejado,
         QStringLiteral("<td class=\"Negrito\" colspan=\"22\">%1 REMANEJADO PARA 6º ANO EM: 10/10/2026 %1 </td>").arg(t56),
         {}},
    };
    for (const auto& caso : casos) {
        const auto ata = NovaAta(1, 3, caso.Modulo);
        TAlunoAta& aluno = *ata->Alunos()->GetItem(0);
        SetResultado(aluno, caso.Resultado);
        // Gives the Evadido cases a figure to print: 4 absences in 200 school days are 4 * 1000 /
        // 200 = 20 tenths, shown as 2,0. The other results show dashes or stars instead, the split
        // made by KitAtas::ResultadoEmTracos.
        aluno.SetTotalFalta(QStringLiteral("4"));
        // Set for every case, so a notice that named the new series for a student who did not
        // change series would fail.
        aluno.SetSerieAvanco(QStringLiteral("6º ANO"));
        aluno.SetDataSaida(TData(2026, 10, 10));
        const QStringList celulas = Celulas(LinhaDoAluno(Imprimir(*ata, caso.Modelo), 1));
        // The whole cell has to match, markup and column span included. When it does not, the
        // message lists every cell of the row.
        const int aviso = int(celulas.indexOf(caso.Aviso));
        ASSERT_GE(aviso, 0) << ToStr(caso.Modelo).toStdString() << " " << int(caso.Resultado) << "\n"
                            << celulas.join(QLatin1Char('\n')).toStdString();
        // Compares everything left in the row, so an extra cell after the notice fails as well.
        EXPECT_EQ(celulas.mid(aviso + 1), caso.Depois) << ToStr(caso.Modelo).toStdString();
    }

    // A leaving date that is not set prints blank, never the day dates count from.
    const auto ata = NovaAta(1, 3);
    SetResultado(*ata->Alunos()->GetItem(0), EnResultado::Transferido);
    const QString html = Imprimir(*ata, ModeloAtaFundamentalPicoredo);
    // The two spaces are expected: one follows "EM:", the other comes before the closing dashes,
    // and the date between them is empty.
    EXPECT_TRUE(LinhaDoAluno(html, 1).contains(QStringLiteral(" TRANSFERIDO EM:  -")));
    EXPECT_FALSE(html.contains(QStringLiteral("1899")));
}

// Checks which base each layout divides the absences by and how the quotient is cut. The figure is
// truncated to tenths: 2 of 3 is 2000 / 3 = 666, printed 66,6 and not 66,7. A base of zero gives
// 0,0, while absences that are missing or a workload that is not a whole number give a dash.
TEST_F(LayoutsAtas, PercentualDeFaltas)
{
    const struct {
        Valores Modelo;
        TiposEnumerados::Modulo Modulo;
        const char* Faltas;
        const char* Carga;
        const char* Numero;
        const char* Percentual;
    } casos[] = {
        // Years 1 to 5: the 200 school days.
        {ModeloAtaFundamentalMarinco, ModuloI, "25", "x", "25", "12,5"},
        {ModeloAtaFundamentalMarinco, ModuloI, "0", "800", "0", "0,0"},
        {ModeloAtaFundamentalMarinco, ModuloI, "", "800", "-", "-"},
        // Years 6 to 9: the total workload, which must be a whole number.
        {ModeloAtaFundamentalMarinco, ModuloII, "1", "3", "1", "33,3"},
        {ModeloAtaFundamentalMarinco, ModuloII, "1", "800:30", "1", "-"},
        {ModeloAtaFundamentalMarinco, ModuloII, "5", "0", "5", "0,0"},
        // Integral: the school days in module I, the workload otherwise.
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, "25", "3", "25", "12,5"},
        {ModeloAtaFundamentalIntegralMarinco, ModuloII, "1", "3", "1", "33,3"},
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, "25", "x", "25", "-"},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, "3", "x", "3", "1,5"},
        {ModeloAtaEja3e4CicloMarinco, ModuloI, "2", "3", "2", "66,6"},
    };
    for (const auto& caso : casos) {
        const auto ata = NovaAta(1, 1, caso.Modulo);
        ata->SetTotalCargaHoraria(QString::fromUtf8(caso.Carga));
        ata->Alunos()->GetItem(0)->SetTotalFalta(QString::fromUtf8(caso.Faltas));
        const QStringList celulas = Celulas(LinhaDoAluno(Imprimir(*ata, caso.Modelo), 1));
        // The number and the percentage are counted from the end of the row, where the result is
        // last, so the number of discipline columns does not matter.
        ASSERT_GE(celulas.size(), 3);
        const std::string nome = ToStr(caso.Modelo).toStdString() + " " + caso.Faltas + "/" + caso.Carga;
        // Looks for the value between tags, so any class on the cell is accepted but a longer
        // number is not: 25 does not match 125.
        EXPECT_TRUE(celulas.at(celulas.size() - 3).contains(QStringLiteral(">%1<").arg(QString::fromUtf8(caso.Numero))))
            << nome;
        EXPECT_TRUE(celulas.at(celulas.size() - 2).contains(QStringLiteral(">%1<").arg(caso.Percentual))) << nome;
    }
}

// The closing sentence turns on whether a second person signs for the record. An empty second name
// gives the singular wording, a filled one the plural with both names and both posts. Names and
// posts are stored in capitals and printed here with only the first letter of each word large, so
// PROFESSORA becomes Professora.
TEST_F(LayoutsAtas, FrasesDeEncerramentoEAssinaturas)
{
    // The nine hard spaces that indent the sentence; they have to match one by one.
    const QString espacos = QString(QStringLiteral("&nbsp;")).repeated(9);
    const struct {
        const char* Segundo;
        const char* CargoEscola;
        const char* Frase;
        // Two with one signer, the writer of the record and the head of the school, and three when
        // a second person signs. An empty post of the school's signer removes the table, yet the
        // sentence stays the same.
        int CelulasDeNome;  // 0: no signature table
        // The spacer cell between signatures is expected only when there are exactly two.
        bool Espaco;
    } casos[] = {
        {"", "DIRETOR",
         "E para constar, eu, Maria, Secretária, lavrei a presente ata que vai assinada por mim e pelo Responsável do "
         "Estabelecimento.",
         2, true},
        {"ANA LIMA", "DIRETOR",
         "E para constar, nós, Maria e Ana Lima, Secretária e Professora, respectivamente, lavramos a presente ata que "
         "vai assinada por nós e pelo Responsável do Estabelecimento.",
         3, false},
        {"", "",
         "E para constar, eu, Maria, Secretária, lavrei a presente ata que vai assinada por mim e pelo Responsável do "
         "Estabelecimento.",
         0, false},
    };
    for (const auto& caso : casos) {
        const auto ata = NovaAta(1, 1);
        ata->SegundoResponsavelAta()->SetNome(QString::fromUtf8(caso.Segundo));
        // Filled even when the second name is empty, which shows that the name alone decides
        // between singular and plural.
        ata->SegundoResponsavelAta()->SetCargo(QStringLiteral("PROFESSORA"));
        ata->ResponsavelEscola()->SetCargo(QString::fromUtf8(caso.CargoEscola));
        // One standard and one integral layout, which must give the same sentence and the same
        // signature table.
        for (Valores modelo : {ModeloAtaFundamentalSerrabel, ModeloAtaFundamentalIntegralCafelda}) {
            const QString html = Imprimir(*ata, modelo);
            const std::string nome = ToStr(modelo).toStdString() + " " + caso.Segundo + caso.CargoEscola;
            EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"TextoResponsavel\">") + espacos
                                      + QString::fromUtf8(caso.Frase) + QStringLiteral("</td>")))
                << nome;
            EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"LinhaEspacoAssinatura\">&nbsp;</td>"))) << nome;
            EXPECT_EQ(Contar(html, QStringLiteral("class=\"CampoNomeAssinatura\"")), caso.CelulasDeNome) << nome;
            EXPECT_EQ(html.contains(QStringLiteral("<td class=\"CampoEspaco\" rowspan=\"3\">&nbsp;</td>")), caso.Espaco)
                << nome;
        }
    }

    // Marinco and the adult courses: one signer, the school's director and the inspector's stamp.
    const auto ata = NovaAta(1, 1);
    // The authorisation number is added after the signer's post, as the cell checked in the loop
    // below shows.
    ata->ResponsavelAta()->SetAutorizacao(QStringLiteral("123"));
    const struct {
        Valores Modelo;
        const char* Frase;
    } inspetor[] = {
        {ModeloAtaFundamentalMarinco, "E para constar eu <b>Maria, Secretária</b>, lavrei a presente Ata que vai por "
                                      "mim assinada e pelo Diretor deste estabelecimento."},
        {ModeloAtaEja3e4CicloMarinco, "E para constar, eu, Maria, lavrei a presente Ata que vai assinada por mim e "
                                      "pelo diretor José."},
    };
    for (const auto& caso : inspetor) {
        const QString html = Imprimir(*ata, caso.Modelo);
        EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"TextoResponsavel\">%1</td>").arg(QString::fromUtf8(caso.Frase))))
            << caso.Frase;
        EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"CampoCargoAssinatura\">SECRETÁRIA - Reg. Aut, Nº123</td>")));
        EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"CampoVisto\">Visto em ___/___/______</td>")));
        EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"CampoInspetor\">Inspetor Escolar/SEMED</td>")));
    }
}

// One record is printed again and again with its type or its calendar changed between prints. The
// type picks the title, the date in the opening sentence, the wording and the observation. The
// principal record is dated 12 December, from the end of the calendar, and the NOA record 20
// December, from the assessment date set here.
TEST_F(LayoutsAtas, AberturaObservacaoETipoDaAta)
{
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET PERIODOANO = '1° SEMESTRE', DATAAVALIACAONOA = '2026-12-20' "
                            "WHERE CODIGOCALENDARIO = 1"));
    const auto ata = NovaAta(1, 1);
    ata->SetObservacao(QStringLiteral("PRINCIPAL OK"));
    // Both observations are filled from the start, so each print shows that it picked the one of
    // its type.
    ata->SetObservacaoNoa(QStringLiteral("NOA OK"));
    const QString espacos = QString(QStringLiteral("&nbsp;")).repeated(9);

    QString html = Imprimir(*ata, ModeloAtaFundamentalGeral);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>ATA DOS RESULTADOS FINAIS</h1>")));
    EXPECT_TRUE(html.contains(espacos + QStringLiteral(
                                  "Aos 12 dias do mês de dezembro de 2026, terminou-se o processo de apuração dos "
                                  "resultados finais dos alunos da Série 5º Ano - Turma 5A, do Curso Ensino "
                                  "Fundamental turno matutino deste Estabelecimento, com os seguintes resultados:")));
    EXPECT_TRUE(html.contains(espacos + QStringLiteral("Observação: PRINCIPAL OK")));

    ata->SetTipo(EnTipoAta::AtaNoa);
    // Torrilha also words the series in its own way: "do 5º Ano" instead of "da Série 5º Ano".
    html = Imprimir(*ata, ModeloAtaFundamentalTorrilha);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>ATA DE RECUPERAÇÃO ESPECIAL</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Aos 20 dias do mês de dezembro de 2026, terminou-se o processo de "
                                             "apuração dos Estudos Especiais de Recuperação dos alunos do 5º Ano - "
                                             "Turma 5A,")));
    EXPECT_TRUE(html.contains(QStringLiteral("Observação: NOA OK")));

    // Back to the principal type, or the two Marinco prints below would take the NOA date and
    // observation.
    ata->SetTipo(EnTipoAta::AtaPrincipal);
    html = Imprimir(*ata, ModeloAtaEja1e2CicloMarinco);
    EXPECT_TRUE(html.contains(QStringLiteral(
        "Aos <b>12 dias do mês de dezembro de 2026</b>, terminou-se o processo de apuração dos resultados finais dos "
        "alunos do <b>5º ANO</b> - <b>5A</b>, do Ensino Fundamental/EJA (1° SEMESTRE), turno <b>MATUTINO</b> deste "
        "estabelecimento de ensino, com os seguintes resultados:")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"Observacao\"><b>OBS:</b> PRINCIPAL OK</td>")));

    html = Imprimir(*ata, ModeloAtaFundamentalMarinco);
    EXPECT_TRUE(html.contains(QStringLiteral("Aos <b>12</b> dias do mês de <b>Dezembro</b> de <b>2026</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<td class=\"CampoEndereco\">Endereço:<b> RUA DAS FLORES, 10 - CENTRO - CEP: 12345-000</b></td>")));

    // A calendar without an end date leaves the date blank.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET TERMINO = NULL WHERE CODIGOCALENDARIO = 1"));
    // The record is the same object as before, so the blank date shows that the calendar is read
    // again for each print.
    html = Imprimir(*ata, ModeloAtaFundamentalGeral);
    EXPECT_TRUE(html.contains(espacos + QStringLiteral("Aos  dias do mês de  de , terminou-se")));
    EXPECT_FALSE(html.contains(QStringLiteral("1899")));
}

// A preview has to be told apart from the real document. It has its own title, a class that marks
// the table, and a fixed notice where the observation would be. The closing sentence and the
// signatures are left out.
TEST_F(LayoutsAtas, PreVisualizacao)
{
    const auto ata = NovaAta(2, 2);
    // Filled only to prove that it is not printed: the fixed notice has to replace it.
    ata->SetObservacao(QStringLiteral("NÃO SAI NA PRÉVIA"));
    const QString aviso = QStringLiteral(
        "Observação: Este documento não tem valor como Ata de Resultado Final, é apenas uma pré-visualização dos dados "
        "contidos no sistema antes da finalização da turma ou do período letivo.");
    const struct {
        Valores Modelo;
        // The two Marinco layouts in the list wrap the notice in bold, the other three print it
        // plain.
        bool Negrito;
    } casos[] = {{ModeloAtaFundamentalPicoredo, false},
                 {ModeloAtaFundamentalTorrilha, false},
                 {ModeloAtaFundamentalIntegralMarinco, true},
                 {ModeloAtaEja1e2CicloMarinco, true},
                 {ModeloAtaFundamentalIntegralCafelda, false}};
    for (const auto& caso : casos) {
        const QString html = Imprimir(*ata, caso.Modelo, true);
        const std::string nome = ToStr(caso.Modelo).toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>PRÉ-VISUALIZAÇÃO DA ATA DOS RESULTADOS FINAIS</h1>"))) << nome;
        EXPECT_TRUE(html.contains(QStringLiteral("<table class=\"TabelaAta ImagemSemValor\">"))) << nome;
        EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"Observacao\">%1</td>")
                                      .arg(caso.Negrito ? QStringLiteral("<b>%1</b>").arg(aviso) : aviso)))
            << nome;
        EXPECT_FALSE(html.contains(QStringLiteral("NÃO SAI NA PRÉVIA"))) << nome;
        EXPECT_FALSE(html.contains(QStringLiteral("TextoResponsavel"))) << nome;
        EXPECT_FALSE(html.contains(QStringLiteral("TabelaAssinaturas"))) << nome;
        // The log has the same text for every model, because it names the school, series and class
        // but not the layout.
        EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("IMPRESSÃO DA PRÉ-VISUALIZAÇÃO DA ATA DE RESULTADOS FINAIS (PRINCIPAL) "
                                                   "DO ANO LETIVO 2026, DA ESCOLA ESCOLA A, DA SÉRIE 5º ANO, DA TURMA 5A"))
            << nome;
    }
    // One opening for each of the five cases, since the recorder's list starts empty in every
    // test.
    EXPECT_EQ(m_abertos.size(), 5) << "each page opened in the browser";
}

// Puts markup into the texts of a record and looks for it in each family of layouts. Two checks
// are needed: the raw tag must not appear, and the escaped form must, which shows that the text
// was printed and not just dropped.
TEST_F(LayoutsAtas, ValoresDaAtaSaemEscapados)
{
    // The ampersand at the end catches text that is escaped twice, which would print &amp;amp; and
    // no longer match the whole expected form.
    const QString marca = QStringLiteral("<script>x</script>&");
    const QString escapada = QStringLiteral("&lt;script&gt;x&lt;/script&gt;&amp;");
    const auto ata = NovaAta(2, 2, ModuloII);
    ata->SetNomeEscola(marca);
    ata->SetNomeTurma(marca);
    ata->SetAtoAprovacaoEscola(marca);
    ata->SetEntidadeMantenedora(marca);
    ata->SetTotalCargaHoraria(marca);
    ata->SetObservacao(marca + QStringLiteral("\nlinha 2"));
    ata->ResponsavelAta()->SetNome(marca);
    ata->ResponsavelEscola()->SetAutorizacao(marca);
    // The words after the mark make the name long, so the heading is also tested where it may have
    // to be split or shortened.
    ata->Disciplinas()->GetItem(0)->SetNome(marca + QStringLiteral(" COM NOME LONGO DE DISCIPLINA"));
    ata->Disciplinas()->GetItem(0)->SetCargaHoraria(marca);
    TAlunoAta& aluno = *ata->Alunos()->GetItem(0);
    aluno.SetNomeAluno(marca);
    aluno.SetTotalFalta(marca);
    // Text that is not a number takes the path where a grade is printed as given, which has to
    // escape it as well.
    SetNota(aluno, 2, marca, marca);
    TAlunoAta& saiu = *ata->Alunos()->GetItem(1);
    // Only a change of series prints the new series, so this result is needed for the text set on
    // the next line to reach the page.
    SetResultado(saiu, EnResultado::Avancado);
    saiu.SetSerieAvanco(marca);
    for (Valores modelo : {ModeloAtaFundamentalPicoredo, ModeloAtaFundamentalTorrilha, ModeloAtaFundamentalMarinco,
                           ModeloAtaFundamentalIntegralMarinco, ModeloAtaEja1e2CicloMarinco, ModeloAtaEja3e4CicloMarinco,
                           ModeloAtaFundamentalIntegralCafelda}) {
        const QString html = Imprimir(*ata, modelo);
        // An empty page would pass the check for the raw tag, so a refused print has to fail here
        // first.
        ASSERT_FALSE(html.isEmpty()) << ToStr(modelo).toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<script>"))) << ToStr(modelo).toStdString();
        EXPECT_TRUE(html.contains(escapada)) << ToStr(modelo).toStdString();
    }
    // The observation's line breaks stay breaks.
    EXPECT_TRUE(Imprimir(*ata, ModeloAtaFundamentalPicoredo).contains(escapada + QStringLiteral("<br>linha 2")));
}

TEST_F(LayoutsAtas, PaginasDeReferencia)
{
    // One small record in every layout: grades above, below and at the
    // minimum, an exempt grade, a concept, a missing grade of a PROMOVIDO
    // student, a transferred and a moved student, two signers.
    const struct {
        Valores Modelo;
        TiposEnumerados::Modulo Modulo;
        const char* Arquivo;
    } casos[] = {
        {ModeloAtaFundamentalPicoredo, ModuloI, "AtaFund1ao5AnoPicoredo.htm"},
        {ModeloAtaFundamentalPicoredo, ModuloII, "AtaFund6ao9AnoPicoredo.htm"},
        {ModeloAtaFundamentalTorrilha, ModuloI, "AtaFund1ao5AnoTorrilha.htm"},
        {ModeloAtaFundamentalMarinco, ModuloI, "AtaFund1ao5AnoMarinco.htm"},
        {ModeloAtaFundamentalMarinco, ModuloII, "AtaFund6ao9AnoMarinco.htm"},
        {ModeloAtaFundamentalIntegralMarinco, ModuloI, "AtaFundIntegralMarinco.htm"},
        {ModeloAtaEja1e2CicloMarinco, ModuloI, "AtaEja1e2CicloMarinco.htm"},
        {ModeloAtaEja3e4CicloMarinco, ModuloI, "AtaEja3e4CicloMarinco.htm"},
        {ModeloAtaFundamentalIntegralCafelda, ModuloI, "AtaFundIntegralCafelda.htm"},
    };
    // The reference files depend on the header format and on the marking, so both are fixed before
    // the record is printed.
    UsarCabecalho("SIMPLIFICADO");
    MarcarAbaixoMedia(true);
    const auto ata = NovaAta(4, 3);
    ata->SegundoResponsavelAta()->SetNome(QStringLiteral("ANA"));
    ata->SegundoResponsavelAta()->SetCargo(QStringLiteral("PROFESSORA"));
    ata->Disciplinas()->GetItem(2)->SetNome(QStringLiteral("LÍNGUA ESTRANGEIRA MODERNA - INGLÊS"));
    TAlunoAta& primeiro = *ata->Alunos()->GetItem(0);
    SetNota(primeiro, 1, QStringLiteral("5.500"), QStringLiteral("3"));
    SetNota(primeiro, 2, QStringLiteral("6.000"));
    // Printed as a dash. The first student so has one grade under the minimum, one exactly at it
    // and one that is not a figure.
    SetNota(primeiro, 3, QStringLiteral("-2.000"));
    TAlunoAta& segundo = *ata->Alunos()->GetItem(1);
    SetResultado(segundo, EnResultado::Promovido);
    // The missing grade that some layouts print as a dash and others as a blank for PROMOVIDO, so
    // the references differ between layouts.
    SetNota(segundo, 1, QString());
    SetNota(segundo, 3, QStringLiteral("B"));
    SetResultado(*ata->Alunos()->GetItem(2), EnResultado::Transferido);
    ata->Alunos()->GetItem(2)->SetDataSaida(TData(2026, 5, 4));
    // No leaving date is set for this student, so the references also hold a notice whose date is
    // blank.
    SetResultado(*ata->Alunos()->GetItem(3), EnResultado::Avancado);
    ata->Alunos()->GetItem(3)->SetSerieAvanco(QStringLiteral("6º ANO"));
    for (const auto& caso : casos) {
        // The same record is used for every case and only its module changes, so the pages differ
        // by layout and module and not by their data.
        ata->SetModulo(caso.Modulo);
        CompararComReferencia(Imprimir(*ata, caso.Modelo), QString::fromLatin1(caso.Arquivo));
    }
}

// In the integral layouts a student takes two rows, grades above and absences below. The number
// and the result span both rows, so the second row starts straight at its own label.
TEST_F(LayoutsAtas, IntegralImprimeLinhaDeNotasEDeFaltas)
{
    const struct {
        Valores Modelo;
        int CelulasNotas;  // number, code, name, label, 19 grades, the result cells
    } casos[] = {{ModeloAtaFundamentalIntegralMarinco, 4 + 19 + 3}, {ModeloAtaFundamentalIntegralCafelda, 4 + 19 + 2}};
    for (const auto& caso : casos) {
        const auto ata = NovaAta(1, 2);
        SetNota(*ata->Alunos()->GetItem(0), 2, QStringLiteral("8.000"), QStringLiteral("5"));
        const QStringList linhas = Imprimir(*ata, caso.Modelo).split(QStringLiteral("\r\n"));
        // Finds the student's row by its text and then its place in the list, because the row of
        // absences has no number and can only be reached as the next line.
        const int primeira = int(linhas.indexOf(LinhaDoAluno(linhas.join(QStringLiteral("\r\n")), 1)));
        ASSERT_GE(primeira, 0);
        const QStringList notas = Celulas(linhas.at(primeira));
        const QStringList faltas = Celulas(linhas.at(primeira + 1));
        const std::string nome = ToStr(caso.Modelo).toStdString();
        // 26 cells for Marinco and 25 for Cafelda: 4 before the grades, 19 disciplines, and 3 or 2
        // closing cells.
        ASSERT_EQ(notas.size(), caso.CelulasNotas) << nome;
        EXPECT_EQ(notas.at(0), QStringLiteral("<td rowspan=\"2\">01</td>")) << nome;
        EXPECT_EQ(notas.at(3), QStringLiteral("<td class=\"CampoLabelNotasFaltas\">Notas</td>")) << nome;
        EXPECT_TRUE(notas.last().contains(QStringLiteral("rowspan=\"2\""))) << nome;
        // The label and 19 absences. The cells that span from the row above are not repeated here.
        ASSERT_EQ(faltas.size(), 1 + 19) << nome;
        // The first absence is the 1 given by NovaAta, the second is the 5 set above, and the
        // third column is blank because the record has only two disciplines.
        EXPECT_EQ(faltas.mid(0, 4), QStringList({"<td class=\"CampoLabelNotasFaltas\">Faltas</td>", "<td>1</td>",
                                                 "<td>5</td>", "<td>&nbsp;</td>"}))
            << nome;
    }
}

TEST_F(LayoutsAtas, EscolaLidaUmaVezPorImpressao)
{
    // The program's indexed reads, as Firebird's monitoring tables show them
    // to another connection, grow by the same amount for a page and for
    // three: nothing is read again per page.
    const auto leituras = [this] {
        // Adds up the reads of all connections but the one asking, so the query does not count
        // itself. Firebird holds its monitoring figures still within a transaction, so each call
        // needs a transaction of its own to see new reads.
        return Confirmado(QStringLiteral("SELECT SUM(R.MON$RECORD_IDX_READS) FROM MON$ATTACHMENTS A JOIN "
                                         "MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                                         "WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
            .toLongLong();
    };
    const auto umaPagina = NovaAta(2, 2);
    // At 25 students a page, 60 fill two pages and put 10 on a third.
    const auto tresPaginas = NovaAta(60, 2);
    Imprimir(*umaPagina, ModeloAtaFundamentalMarinco);  // the first print warms what is read once a session
    qint64 antes = leituras();
    const QString html = Imprimir(*umaPagina, ModeloAtaFundamentalMarinco);
    const qint64 uma = leituras() - antes;
    antes = leituras();
    const QString tres = Imprimir(*tresPaginas, ModeloAtaFundamentalMarinco);
    const qint64 tresLeituras = leituras() - antes;
    ASSERT_EQ(Paginas(tres).size(), 3);
    // The address stands on all three pages, so equal counts of reads mean it was kept and not
    // that it was left out.
    EXPECT_EQ(Contar(tres, QStringLiteral("RUA DAS FLORES, 10 - CENTRO - CEP: 12345-000")), 3);
    // Two counts of zero would also be equal, so the comparison below means something only when
    // the first print did read.
    EXPECT_GT(uma, 0) << "the print reads its calendar and school";
    EXPECT_EQ(tresLeituras, uma);
}

// Walks every model and module instead of a fixed list, so a model added between the two ends of
// the enum is checked without a change here. Logos are turned on first to have their image files
// among the names the pages refer to.
TEST_F(LayoutsAtas, CadaLayoutNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    TimbreComLogos();
    const auto ata = NovaAta(3, 3);
    for (int modelo = ModeloAtaFundamentalPicoredo; modelo <= ModeloAtaEja3e4CicloMarinco; ++modelo) {
        for (const TiposEnumerados::Modulo modulo : {ModuloI, ModuloII}) {
            ata->SetModulo(modulo);
            if (Imprimir(*ata, Valores(modelo)).isEmpty())
                continue;  // a layout of the other module's series
            EXPECT_TRUE(PaginaCompleta(CaminhoExportFile())) << "model " << modelo << ", module " << int(modulo);
        }
    }
    // Every combination may be skipped in the loop, so this makes sure that at least one page was
    // really printed.
    EXPECT_FALSE(m_abertos.isEmpty());
}

namespace {
// The cells of the first row holding `texto` in any table of the document,
// each with whether it draws a left border.
QList<std::pair<QString, bool>> LinhaComTexto(QTextFrame* quadro, const QString& texto)
{
    // Searches depth first: the rows of a table come before any table nested in its cells, and the
    // first row that matches ends the search. The text must equal the whole cell once trimmed, so
    // 00001 inside a longer text does not count.
    for (QTextFrame* filho : quadro->childFrames()) {
        if (auto* tabela = qobject_cast<QTextTable*>(filho)) {
            for (int l = 0; l < tabela->rows(); ++l) {
                QList<std::pair<QString, bool>> linha;
                bool achou = false;
                for (int c = 0; c < tabela->columns(); ++c) {
                    const QTextTableCell celula = tabela->cellAt(l, c);
                    // Qt gives the same cell for every column it covers, so a wide cell would be
                    // listed several times. Only the column is compared, so a cell that spans down
                    // is listed in each row it covers.
                    if (celula.column() != c)
                        continue;  // the rest of a spanning cell
                    QTextCursor cursor = celula.firstCursorPosition();
                    // Selects from the first to the last position of the cell, which takes in all
                    // its paragraphs.
                    cursor.setPosition(celula.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    const QString conteudo = cursor.selectedText().trimmed();
                    achou = achou || conteudo == texto;
                    linha.append({conteudo, celula.format().toTableCellFormat().leftBorder() > 0});
                }
                if (achou)
                    return linha;
            }
        }
        const auto dentro = LinhaComTexto(filho, texto);
        if (!dentro.isEmpty())
            return dentro;
    }
    // An empty list means that the text was not found, and the recursion above relies on it to go
    // on with the next frame.
    return {};
}
}  // namespace

// In the program's own document window the number and the code of a
// student are two bordered cells of the grade table, in every layout that
// prints the code: the shared minutes sheet reaches the window, which
// follows no @import of the layout's own sheet.
TEST_F(LayoutsAtas, NumeroECodigoDoAlunoEmColunasProprias)
{
    // The stylesheets shipped in the program folder, as an installation has them.
    const QDir origem(QStringLiteral(VELKOR_CSS_ORIGEM));
    // The window loads the stylesheets from the program folder, which in a test is its own, so
    // they are copied there before the first print.
    const QDir destino(QDir(Aplicacao::PastaPrograma()).filePath(QStringLiteral("css")));
    ASSERT_TRUE(QDir().mkpath(destino.path()));
    for (const QString& nome : origem.entryList({QStringLiteral("*.css")}, QDir::Files))
        QFile::copy(origem.filePath(nome), destino.filePath(nome));
    const auto ata = NovaAta(3, 3);
    int impressas = 0;
    for (int modelo = ModeloAtaFundamentalPicoredo; modelo <= ModeloAtaEja3e4CicloMarinco; ++modelo) {
        for (const TiposEnumerados::Modulo modulo : {ModuloI, ModuloII}) {
            // Adds the model and module to any failure below, including the ASSERT lines that have
            // no message of their own.
            SCOPED_TRACE(testing::Message() << "model " << modelo << ", module " << int(modulo));
            ata->SetModulo(modulo);
            const QString pagina = Imprimir(*ata, Valores(modelo));
            // Student 1 has code 1, printed with five digits. A page without that plain cell has
            // no code column to check.
            if (pagina.isEmpty() || !pagina.contains(QStringLiteral("<td>00001</td>")))
                continue;  // another module's layout, or one that prints the birth date instead
            ++impressas;
            // A new window for each page, so nothing of the page before can stay in the document
            // searched.
            TUIVisualizadorDocumento janela;
            ASSERT_TRUE(janela.Carregar(CaminhoExportFile()));
            auto* texto = Controle<QTextBrowser>(&janela, "TxtDocumento");
            const auto linha = LinhaComTexto(texto->document()->rootFrame(), QStringLiteral("00001"));
            // Stops before the cells are judged when the row was not found, as the helper then
            // gives an empty list.
            ASSERT_GE(linha.size(), 3);
            EXPECT_EQ(linha.value(0).first, QStringLiteral("01"));
            EXPECT_EQ(linha.value(1).first, QStringLiteral("00001"));
            EXPECT_TRUE(linha.value(0).second && linha.value(1).second) << "cells without borders run together";
        }
    }
    // Pages are skipped without a failure, so a minimum count keeps the test from passing when
    // hardly any page shows the code.
    EXPECT_GE(impressas, 6);
}
