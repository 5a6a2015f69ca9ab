// What every layout shares, shown on the layouts themselves: a real print
// through the record print (escaped values, the page opened, the log line),
// refusals (a warning, nothing written), the limits of each model, how
// grades show, one calendar read per calendar, dates and totals that are not
// what they should be, and the period names of the guide.
#include "SuporteLayouts.h"

#include "ClsCalendario.h"
#include "ClsErroConversao.h"
#include "ClsEscola.h"
#include "ClsWin1252.h"
#include "DocumentosTeste.h"
#include "PaginaTeste.h"
#include "UntCaminhos.h"
#include "UntRegistroLayoutsHistorico.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Drives the fifteen history layouts along two routes: ImprimirHistorico, which writes the export
// file, opens it and logs the print, and the Pagina and Layout helpers, which hand the HTML
// straight to the test. The fixture registers the layouts on top of the base set-up and empties
// the registrations afterwards. Results are read from shared places: messages from Dialogos,
// opened addresses from m_abertos, the page from the export file and log lines by code. A test
// that prints repeatedly must therefore clear or mark the places it checks before the next print.
class LayoutsHistorico : public TesteLayouts {
protected:
    // The base set-up runs first because the later steps build on it. Dialogs are cleared last, so
    // that a message shown while setting up is not counted against the test.
    void SetUp() override
    {
        TesteLayouts::SetUp();
        // The document double receives m_abertos and adds the opened addresses to it, so the list
        // must outlive the double. Declaring the list before the pointer ensures that, since
        // members are destroyed in reverse order.
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        RegistrarLayoutsHistorico();
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        // Registration goes through the class, not through an object of this fixture, so it would
        // stay in place for later tests. Giving models 1 to 15 an empty value undoes it; a
        // sixteenth model would need this bound raised.
        for (int m = 1; m <= 15; ++m)
            TLGImpressaoHistoricos::RegistrarLayout(EnModeloHistorico::Valores(m), {});
        m_documentos.reset();
        TesteLayouts::TearDown();
    }
    // The page written by the last print, as the browser reads it.
    static QString Escrita()
    {
        // A file that cannot be opened gives an empty string. Checks that something is absent
        // would then pass by themselves, so they need a check for present text beside them.
        QFile arquivo(CaminhoExportFile());
        return arquivo.open(QIODevice::ReadOnly) ? Win1252::Decodificar(arquivo.readAll()) : QString();
    }
    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

// Shared by the refusal test and the table of limits. One model also uses this text when the
// transfer has too many disciplines.
const QString kAvisoDisciplinas = QStringLiteral("O documento possui mais disciplinas do que o limite que pode ser impresso.");

}  // namespace

// Hostile markup is put in the student, the observation, a series' school and the school's
// authorisation, and the same record is printed in all fifteen models.
TEST_F(LayoutsHistorico, ImpressaoEscapaOsValoresAbreAPaginaERegistraOLog)
{
    // Two series: within every model's limits, the cycles' too.
    const std::unique_ptr<THistorico> historico = Historico({1, 2});
    historico->SetNomeAluno(QStringLiteral("ANA <script>alert(1)</script>"));
    // The CR LF pair separates two lines. In the page it must become a break tag followed by a
    // plain line feed, with the user's own tags and ampersand turned into text.
    historico->SetObservacao(QStringLiteral("Linha <b>um</b>\r\nLinha & dois"));
    historico->ListaSeriesHistorico()->Item(0)->SetNomeEscola(QStringLiteral("EMEF \"A\" <i>"));
    // Only the raw form is looked for later, as absent, so the check holds whether or not a model
    // prints this field.
    m_escola->SetAutorizacaoI(QStringLiteral("<img src=x>"));
    for (EnModeloHistorico::Valores modelo :
         {EnModeloHistorico::ModeloFundamentalPicoredo, EnModeloHistorico::ModeloFundamentalCafelda,
          EnModeloHistorico::ModeloFundamentalCafelda1ao5Ano, EnModeloHistorico::ModeloFundamentalFozendra,
          EnModeloHistorico::ModeloFundamentalTorrilha, EnModeloHistorico::ModeloFundamentalMarinco,
          EnModeloHistorico::ModeloFundamentalMarincoInt, EnModeloHistorico::ModeloFundamentalQuintelo,
          EnModeloHistorico::ModeloEjaSerrabel, EnModeloHistorico::ModeloFundamentalSerrabel8Anos,
          EnModeloHistorico::ModeloFundamentalSerrabel9Anos, EnModeloHistorico::ModeloEjaFozendra,
          EnModeloHistorico::ModeloEjaLontravo, EnModeloHistorico::ModeloEjaMarinco1e2Ciclo,
          EnModeloHistorico::ModeloEjaMarinco3e4Ciclo}) {
        // Without this, the size check below would count the pages opened for earlier models.
        m_abertos.clear();
        // The last log code before the print is the mark: LinhasLog then returns what this print
        // added, and not the lines of the models before it.
        const int antes = UltimoCodigoLog();
        TLGImpressaoHistoricos::ImprimirHistorico(Impressao(*historico, nullptr, modelo));
        EXPECT_TRUE(Dialogos::Exibidos().isEmpty()) << int(modelo);
        // Asserted rather than expected, because first() on an empty list is not allowed and the
        // next check calls it.
        ASSERT_EQ(m_abertos.size(), 1) << int(modelo);
        EXPECT_EQ(m_abertos.first(), QUrl::fromLocalFile(QFileInfo(CaminhoExportFile()).absoluteFilePath()));
        EXPECT_EQ(LinhasLog(antes), QStringList{QStringLiteral("IMPRESSÃO DO HISTÓRICO ESCOLAR DO ALUNO Nº 7.")});

        const QString pagina = Escrita();
        EXPECT_TRUE(pagina.contains(QStringLiteral("<meta charset=\"windows-1252\">"))) << int(modelo);
        EXPECT_TRUE(pagina.contains(QStringLiteral("ANA &lt;script&gt;alert(1)&lt;/script&gt;"))) << int(modelo);
        // This also means that no layout may carry a bare script tag of its own, and the check for
        // the italic tag below restricts the templates likewise.
        EXPECT_FALSE(pagina.contains(QStringLiteral("<script>"))) << int(modelo);
        EXPECT_FALSE(pagina.contains(QStringLiteral("<img src=x>"))) << int(modelo);
        EXPECT_FALSE(pagina.contains(QStringLiteral("<i>"))) << int(modelo);
        if (modelo != EnModeloHistorico::ModeloFundamentalTorrilha) {  // it prints the school's acts only
            EXPECT_TRUE(pagina.contains(QStringLiteral("EMEF JOÃO &amp; MARIA"))) << int(modelo);
        }
        // Each observation line escaped, then closed by the fixed break (the
        // 3rd-4th cycles print each period's own observation only).
        EXPECT_EQ(pagina.contains(QStringLiteral("Linha &lt;b&gt;um&lt;/b&gt;<br>\nLinha &amp; dois<br>")),
                  modelo != EnModeloHistorico::ModeloEjaMarinco3e4Ciclo)
            << int(modelo);
        // The stylesheets beside the program, named from the page's folder.
        EXPECT_TRUE(pagina.contains(QStringLiteral("href=\"../css/Base.css\""))) << int(modelo);
    }
}

TEST_F(LayoutsHistorico, CadaModeloNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    m_documentos->TimbreComLogos();
    const std::unique_ptr<THistorico> historico = Historico({1, 2});
    for (int m = 1; m <= 15; ++m) {
        // Removing the previous page keeps a model that writes nothing from passing on the page
        // left by the model before it.
        QFile::remove(CaminhoExportFile());
        TLGImpressaoHistoricos::ImprimirHistorico(Impressao(*historico, nullptr, EnModeloHistorico::Valores(m)));
        EXPECT_TRUE(PaginaCompleta(CaminhoExportFile())) << "model " << m;
    }
    // Dialogs are not cleared inside the loop, so this single check covers all fifteen prints.
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
}

TEST_F(LayoutsHistorico, RecusaAvisaENadaEscreveAbreOuRegistra)
{
    // Twenty-six disciplines is one more than the 25 this model accepts in the table of limits.
    const std::unique_ptr<THistorico> historico = Historico({1, 2}, 26);
    const int antes = UltimoCodigoLog();
    // A refusal is reported as a dialog and ends the print normally. The invalid date further down
    // takes the other way out, an exception that the caller has to handle.
    EXPECT_NO_THROW(TLGImpressaoHistoricos::ImprimirHistorico(
        Impressao(*historico, nullptr, EnModeloHistorico::ModeloFundamentalCafelda)));
    EXPECT_EQ(Mensagens(), QStringList{kAvisoDisciplinas});
    // This holds only if no export file is left at the path when the test starts, because the test
    // does not remove one itself.
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
    EXPECT_TRUE(m_abertos.isEmpty());
    EXPECT_TRUE(LinhasLog(antes).isEmpty());

    // A print date that is no date fails before the file, and reaches the caller.
    const std::unique_ptr<THistorico> valido = Historico({1, 2});
    TLGHistoricos::TImpressao impressao = Impressao(*valido, nullptr, EnModeloHistorico::ModeloFundamentalCafelda);
    impressao.DataImpressao = QStringLiteral("31/02/2026");
    EXPECT_THROW(TLGImpressaoHistoricos::ImprimirHistorico(impressao), EErroConversao);
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
}

// Rows come in pairs around a limit: the largest accepted value, then one more with its message.
// For example, 14 disciplines print in ModeloFundamentalPicoredo and 15 are refused. When a limit
// changes in a layout, both rows must move together.
TEST_F(LayoutsHistorico, CadaModeloImprimeSeuLimiteERecusaOSeguinte)
{
    const QString ordemZero = QStringLiteral("O documento possui uma série com a ordem anterior à 1ª. Não é possível "
                                             "imprimir no modelo atual do curso.");
    // Given for an order above the model's last. Orders 1 and 6 are just two series, yet a model
    // that ends at 5 refuses them with this message and not with the one about too many series.
    const QString ordem = QStringLiteral("O documento possui uma ou mais séries com a ordem inválida para o modelo.");
    // To reach this message the orders must themselves be valid, so the rows repeat one: 1, 2, 3,
    // 4, 5, 5 has six series, none above 5.
    const QString series = QStringLiteral("O documento possui mais séries do que o limite que pode ser impresso.");
    const QString transferencia = QStringLiteral("O documento possui mais disciplinas na transferência do que o limite "
                                                 "que pode ser impresso.");
    using M = EnModeloHistorico::Valores;
    const struct {
        M Modelo;
        // One series is built for each entry, and a repeated number gives two series of the same
        // order. A row with a transfer needs at least one entry, because the last one decides the
        // order of the transferred series.
        QList<int> Ordens;
        int Disciplinas;
        int DisciplinasTransferencia;  // 0: a record print
        QString Aviso;                 // empty: printed
    } casos[] = {
        {M::ModeloFundamentalPicoredo, {1, 2, 3, 4, 5}, 14, 0, {}},
        {M::ModeloFundamentalPicoredo, {1, 2}, 15, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalPicoredo, {0, 1}, 3, 0, ordemZero},
        {M::ModeloFundamentalPicoredo, {1, 6}, 3, 0, ordem},
        {M::ModeloFundamentalPicoredo, {1, 2, 3, 4, 5, 5}, 3, 0, series},
        {M::ModeloFundamentalPicoredo, {1, 2}, 3, 17, {}},
        {M::ModeloFundamentalPicoredo, {1, 2}, 3, 18, transferencia},
        {M::ModeloFundamentalCafelda, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 25, 17, {}},
        {M::ModeloFundamentalCafelda, {1}, 3, 18, transferencia},
        {M::ModeloFundamentalCafelda1ao5Ano, {1, 2, 3, 4, 5}, 15, 0, {}},
        {M::ModeloFundamentalCafelda1ao5Ano, {1, 2, 3, 4}, 3, 15, {}},
        {M::ModeloFundamentalCafelda1ao5Ano, {1}, 16, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalCafelda1ao5Ano, {0, 1}, 3, 0, ordemZero},
        {M::ModeloFundamentalCafelda1ao5Ano, {1}, 3, 16, transferencia},
        {M::ModeloFundamentalFozendra, {1, 2}, 22, 12, {}},
        {M::ModeloFundamentalFozendra, {1, 2}, 23, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalFozendra, {1}, 3, 13, transferencia},
        {M::ModeloFundamentalTorrilha, {1, 2, 3, 4, 5}, 13, 0, {}},
        {M::ModeloFundamentalTorrilha, {1, 2, 3, 4}, 3, 10, {}},
        {M::ModeloFundamentalTorrilha, {1}, 14, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalTorrilha, {0, 1}, 3, 0, ordemZero},
        {M::ModeloFundamentalTorrilha, {2, 6}, 3, 0, ordem},
        {M::ModeloFundamentalTorrilha, {1, 1, 2, 3, 4, 5}, 3, 0, series},
        {M::ModeloFundamentalTorrilha, {1}, 3, 11, transferencia},
        {M::ModeloFundamentalMarinco, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 13, 10, {}},
        {M::ModeloFundamentalMarinco, {1}, 14, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalMarinco, {1}, 3, 11, transferencia},
        {M::ModeloFundamentalMarincoInt, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, 20, {}},
        {M::ModeloFundamentalMarincoInt, {1, 2}, 21, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalMarincoInt, {1}, 3, 21, transferencia},
        // No limit on orders or series: what lies past the last row is not printed.
        {M::ModeloFundamentalQuintelo, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 25, 17, {}},
        {M::ModeloFundamentalQuintelo, {1, 2}, 26, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalQuintelo, {1}, 3, 18, transferencia},
        {M::ModeloEjaSerrabel, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 25, 17, {}},
        {M::ModeloEjaSerrabel, {1, 2}, 26, 0, kAvisoDisciplinas},
        {M::ModeloEjaSerrabel, {1}, 3, 18, transferencia},
        // The record's own series in progress adds a row of its own: 19 + 1.
        {M::ModeloFundamentalSerrabel8Anos, {1, 2, 3, 4, 5, 6, 7}, 19, 17, {}},
        {M::ModeloFundamentalSerrabel8Anos, {1, 2}, 21, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalSerrabel8Anos, {0, 1}, 3, 0, ordemZero},
        {M::ModeloFundamentalSerrabel8Anos, {1, 9}, 3, 0, ordem},
        {M::ModeloFundamentalSerrabel8Anos, {1, 2, 3, 4, 5, 6, 7, 8, 8}, 3, 0, series},
        {M::ModeloFundamentalSerrabel8Anos, {1}, 3, 18, transferencia},
        {M::ModeloFundamentalSerrabel9Anos, {1, 2, 3, 4, 5, 6, 7, 8}, 19, 17, {}},
        {M::ModeloFundamentalSerrabel9Anos, {0, 1, 9}, 3, 0, {}},  // a series before the first is not checked
        // Only a series before the first: no last series to check, and it prints.
        {M::ModeloFundamentalSerrabel9Anos, {0}, 3, 0, {}},
        {M::ModeloFundamentalSerrabel9Anos, {1, 10}, 3, 0, ordem},
        {M::ModeloFundamentalSerrabel9Anos, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, 3, 0, series},
        {M::ModeloFundamentalSerrabel9Anos, {1, 2}, 21, 0, kAvisoDisciplinas},
        {M::ModeloFundamentalSerrabel9Anos, {1}, 3, 18, transferencia},
        {M::ModeloEjaFozendra, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 22, 12, {}},
        {M::ModeloEjaFozendra, {1, 2}, 23, 0, kAvisoDisciplinas},
        {M::ModeloEjaFozendra, {1}, 3, 13, transferencia},
        {M::ModeloEjaLontravo, {1, 2, 3, 4, 5, 6, 7}, 30, 10, {}},  // no limit on the grid's rows
        {M::ModeloEjaLontravo, {0, 1}, 3, 0, ordemZero},
        {M::ModeloEjaLontravo, {1, 9}, 3, 0, ordem},
        {M::ModeloEjaLontravo, {1, 2, 3, 4, 5, 6, 7, 8, 8}, 3, 0, series},
        // Too many in the transfer reads as too many disciplines.
        {M::ModeloEjaLontravo, {1}, 3, 11, kAvisoDisciplinas},
        // No limit on the transfer's disciplines in the cycles.
        {M::ModeloEjaMarinco1e2Ciclo, {1}, 15, 15, {}},
        {M::ModeloEjaMarinco1e2Ciclo, {1, 2}, 16, 0, kAvisoDisciplinas},
        {M::ModeloEjaMarinco1e2Ciclo, {1, 2, 2}, 3, 0, series},
        {M::ModeloEjaMarinco1e2Ciclo, {1, 3}, 3, 0, ordem},
        {M::ModeloEjaMarinco1e2Ciclo, {0, 1}, 3, 0, ordemZero},
        {M::ModeloEjaMarinco3e4Ciclo, {1, 2, 3}, 8, 30, {}},
        {M::ModeloEjaMarinco3e4Ciclo, {1, 2}, 9, 0, kAvisoDisciplinas},
        {M::ModeloEjaMarinco3e4Ciclo, {1, 2, 3, 4, 4}, 3, 0, series},
        {M::ModeloEjaMarinco3e4Ciclo, {1, 5}, 3, 0, ordem},
        {M::ModeloEjaMarinco3e4Ciclo, {0, 1}, 3, 0, ordemZero},
    };
    // Every row builds its own record, so the series added below for a transfer cannot leak into
    // the next case.
    for (const auto& c : casos) {
        const std::unique_ptr<THistorico> historico = Historico(c.Ordens, c.Disciplinas);
        // The transfer's series follows the record's last, which holds it in
        // progress with few disciplines: the transfer's own count is checked.
        const std::unique_ptr<THistorico> transf =
            c.DisciplinasTransferencia ? Transferencia(c.Ordens.last() + 1, c.DisciplinasTransferencia) : nullptr;
        if (transf) {
            // This series takes the order after the last one listed and counts towards the limits.
            // That is why rows with a transfer often list one series fewer: orders 1 to 4 become 1
            // to 5, just filling a model that ends at 5, where a listed 5 would lead to 6 and be
            // refused for its order.
            TSerieHistorico* cursando = NovaSerie(*historico, c.Ordens.last() + 1);
            cursando->SetAno(QStringLiteral("2026"));
            cursando->SetResultadoFinal(QStringLiteral("CURSANDO"));
            NovaDisciplina(*cursando, NomeDisciplina(0), QString());
        }
        // Both lists are emptied for each row, since the checks below compare whole contents and
        // not just the latest entry.
        Dialogos::LimparExibidos();
        m_abertos.clear();
        // The transfer is passed as a plain pointer and stays owned by the test; it is null for a
        // record print.
        TLGImpressaoHistoricos::ImprimirHistorico(Impressao(*historico, transf.get(), c.Modelo));
        // Names the failing row in the output, because all rows share the same assertions.
        const std::string caso = QStringLiteral("model %1, %2 disciplines, %3 in the transfer")
                                     .arg(int(c.Modelo))
                                     .arg(c.Disciplinas)
                                     .arg(c.DisciplinasTransferencia)
                                     .toStdString();
        if (c.Aviso.isEmpty()) {
            EXPECT_TRUE(Mensagens().isEmpty()) << caso << Mensagens().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(m_abertos.size(), 1) << caso;
        } else {
            // The whole list is compared, so a refusal must show exactly one message. A row that
            // breaks two limits would depend on which one the model checks first.
            EXPECT_EQ(Mensagens(), QStringList{c.Aviso}) << caso;
            EXPECT_TRUE(m_abertos.isEmpty()) << caso;
        }
    }
}

TEST_F(LayoutsHistorico, NotasSeguemAsCasasEOMinimoDoCalendarioDaSerie)
{
    // Starts without series, so the page holds only the grades placed by the cases below.
    auto historico = Historico({});
    TSerieHistorico* atual = NovaSerie(*historico, 3);    // calendar 1: one decimal, 60 of 100 to pass
    TSerieHistorico* antiga = NovaSerie(*historico, 2);   // calendar 2: two decimals, 6 of 10 to pass
    TSerieHistorico* perdida = NovaSerie(*historico, 4);  // a calendar that is gone
    // No calendar answers to this code, so there are neither decimals nor a minimum to apply.
    // Grades keep the decimals they were typed with, 7.25 as 7,25 and 3 as 3, and neither is
    // highlighted although both are low.
    perdida->SetCodigoCalendario(99);
    // Each case gives the stored grade, with a point, and the cell expected for it. In calendar 1,
    // 59 becomes 59,0 and is highlighted for being under 60; in calendar 2, 5.99 is under 6, while
    // 1234.5 gains a thousands point and a second decimal. Grades that are not numbers pass
    // through unchanged and are not highlighted.
    const struct {
        TSerieHistorico* Serie;
        const char* Nota;
        const char* Celula;
    } casos[] = {
        {atual, "75.5", "<td>75,5</td>"},      {atual, "59", "<td class=\"NotaAbaixoMedia\">59,0</td>"},
        {atual, "B", "<td>B</td>"},            {atual, "-", "<td>-</td>"},
        {antiga, "7.5", "<td>7,50</td>"},      {antiga, "5.99", "<td class=\"NotaAbaixoMedia\">5,99</td>"},
        {antiga, "1234.5", "<td>1.234,50</td>"}, {perdida, "7.25", "<td>7,25</td>"},
        {perdida, "3", "<td>3</td>"},
    };
    // Gives every case a discipline of its own, so no grade shares a row with another and the
    // remaining cells of the row have no grade. Nine disciplines stay well within the model's 25.
    int d = 0;
    for (const auto& c : casos)
        NovaDisciplina(*c.Serie, NomeDisciplina(d++), QString::fromUtf8(c.Nota));
    const QString pagina = Pagina(Impressao(*historico, nullptr, EnModeloHistorico::ModeloFundamentalCafelda));
    // A single hyphen cell would prove nothing about missing grades, since one case types a
    // hyphen. The check after the loop therefore asks for two side by side, which takes at least
    // one cell without a grade.
    for (const auto& c : casos)
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(c.Celula))) << c.Nota;
    // A discipline a series lacks shows the installation's choice.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>-</td><td>-</td>")));
    // With both options off, only the presentation changes: 59 still gets its decimal from the
    // calendar but loses the highlight, and a missing grade becomes a blank cell instead of a
    // hyphen.
    TOpcoesLayoutHistorico semDestaque = Opcoes();
    semDestaque.DestacarNotasHistorico = false;
    semDestaque.TracosSemNota = false;
    const QString simples = Pagina(Impressao(*historico, nullptr, EnModeloHistorico::ModeloFundamentalCafelda), semDestaque);
    EXPECT_FALSE(simples.contains(QStringLiteral("NotaAbaixoMedia")));
    EXPECT_TRUE(simples.contains(QStringLiteral("<td>59,0</td>")));
    EXPECT_TRUE(simples.contains(QStringLiteral("<td>&nbsp; </td>")));
}

TEST_F(LayoutsHistorico, CadaCalendarioLidoUmaVezPorImpressao)
{
    // Many series and disciplines share two calendars, so a read per series or per grade would
    // show at once. Twenty disciplines is also the most that ModeloFundamentalMarincoInt accepts.
    const std::unique_ptr<THistorico> historico = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9}, 20);
    QList<int> lidos;
    TConsultasLayoutHistorico consultas = TConsultasLayoutHistorico::DaLogica();
    // The real query is kept before being replaced. Calling consultas.Calendario from inside the
    // new function would call itself without end.
    const auto ler = consultas.Calendario;
    // Notes the code, then passes on the real answer, so the layout still works with real
    // calendars. It captures local variables by reference and must not be called after this test
    // returns.
    consultas.Calendario = [&](int codigo) {
        lidos << codigo;
        return ler(codigo);
    };
    for (EnModeloHistorico::Valores modelo : {EnModeloHistorico::ModeloFundamentalCafelda,
                                              EnModeloHistorico::ModeloFundamentalMarincoInt}) {
        lidos.clear();
        const QString pagina = Layout(Impressao(*historico, nullptr, modelo), Opcoes(), consultas)->Html();
        // Sorting makes the order of the reads irrelevant but keeps repeats: reading calendar 1
        // twice would give 1, 1, 2 and fail.
        std::sort(lidos.begin(), lidos.end());
        EXPECT_EQ(lidos, (QList<int>{1, 2})) << int(modelo);
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td>7,50</td>"))) << "calendar 2 still formats";
    }
}

TEST_F(LayoutsHistorico, DataZeroEmBrancoETotalNaoInteiroComoZero)
{
    // No approval date: a blank, never the first day the dates count from.
    m_escola->SetDataAprovacaoEscola(TData());
    // The birth date is emptied as well, so both the school's and the student's dates go through
    // the blank case in every model.
    m_aluno->SetDataNascimento(TData());
    const std::unique_ptr<THistorico> historico = Historico({1, 2, 3});
    for (int modelo : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        const QString pagina = Pagina(Impressao(*historico, nullptr, EnModeloHistorico::Valores(modelo)));
        // The year 1899 in a page would mean that an empty date was printed as a real day.
        EXPECT_FALSE(pagina.contains(QStringLiteral("1899"))) << modelo;
        // Supports the check above, which an empty page would also pass.
        EXPECT_FALSE(pagina.isEmpty());
    }
    // A transfer whose totals are not whole numbers prints them as none.
    const std::unique_ptr<THistorico> transferencia = Transferencia(4);
    TSerieHistorico* serie = transferencia->ListaSeriesHistorico()->Item(0);
    serie->SetModulo(QStringLiteral("II"));
    // Neither a hyphen nor 2,5 is a whole number. Both must count as zero without raising an
    // error, and each model then shows that zero in its own way: a blank in the first, 0 in the
    // second and 0,0 in the third.
    serie->SetTotalCargaHoraria(QStringLiteral("-"));
    serie->SetTotalFalta(QStringLiteral("2,5"));
    QString pagina;
    // The assignment sits inside the assertion, so a conversion error stops the test here and the
    // checks below never read a page left from an earlier step.
    ASSERT_NO_THROW(pagina = Pagina(Impressao(*historico, transferencia.get(), EnModeloHistorico::ModeloFundamentalCafelda)));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Horas: <strong>&nbsp;</strong>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("% de Faltas: <strong>&nbsp;</strong>")));
    ASSERT_NO_THROW(pagina = Pagina(Impressao(*historico, transferencia.get(), EnModeloHistorico::ModeloFundamentalFozendra)));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Aulas: <strong>0</strong>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("% de Faltas: <strong>0</strong>")));
    ASSERT_NO_THROW(pagina = Pagina(Impressao(*historico, transferencia.get(), EnModeloHistorico::ModeloFundamentalTorrilha)));
    EXPECT_TRUE(pagina.contains(QStringLiteral("com <strong>0,0</strong>% de faltas.")));
}

TEST_F(LayoutsHistorico, PeriodosDoGuiaPelaSerieDaTransferenciaOuPeloPadrao)
{
    const std::unique_ptr<THistorico> historico = Historico({1, 2});
    // The same print request is changed step by step below, so the order of the steps matters.
    TLGHistoricos::TImpressao impressao = Impressao(*historico, nullptr, EnModeloHistorico::ModeloFundamentalCafelda);
    // A record print: the normal periods of the student's series.
    QString pagina = Pagina(impressao);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeTrimestres\" colspan=\"3\">3º TRI</td>")));
    // The student's series may have recovery periods too, and none of them may get a column group
    // in the guide.
    EXPECT_FALSE(pagina.contains(QStringLiteral("RECUPERAÇÃO")));
    // Without a series: the model's own names.
    impressao.CodigoSerie = 0;
    pagina = Pagina(impressao);
    EXPECT_TRUE(pagina.contains(QStringLiteral(">3º TRIMESTRE</td>")));
    // The series code is still zero here, so this model falls back on its own names as well: four
    // two-month periods instead of three terms.
    impressao.Modelo = EnModeloHistorico::ModeloFundamentalPicoredo;
    pagina = Pagina(impressao);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeBimestres\" colspan=\"3\">4º BIMESTRE</td>")));
    // A transfer whose series names no period has no period groups.
    const std::unique_ptr<THistorico> transferencia = Transferencia(3);
    // The period name is stored on each discipline, so it is cleared from all of them; one left
    // behind would still give the series a period.
    for (TDisciplinaHistorico* d : *transferencia->ListaSeriesHistorico()->Item(0)->ListaDisciplinasHistorico())
        d->SetNomePeriodo(QString());
    pagina = Pagina(Impressao(*historico, transferencia.get(), EnModeloHistorico::ModeloFundamentalCafelda));
    // Without groups, the transfer heading must shrink too, which the last check confirms through
    // its span of a single column.
    EXPECT_FALSE(pagina.contains(QStringLiteral("NomeTrimestres")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("colspan=\"1\">Para fins de transferência")));
}
