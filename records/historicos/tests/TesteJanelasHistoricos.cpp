// The record and transfer windows on a real database, opened as the query
// windows open them (inside "HISTORICOS"): a new record takes entries only
// once saved, a failed save leaves it new, a second record of the student is
// refused, printing needs the printed name and the date, entries of the
// current year, from minutes or with a transfer are kept, and closing
// undoes what came after the last save. The transfer window: the days of
// module I, Save closing with OK and committing, Print staying open with the
// saved values, a view printing without writing; and the grade grid's rules.
#include "SuporteHistoricos.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsDisciplina.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsPeriodoLetivo.h"
#include "ClsSerie.h"
#include "DialogosTeste.h"
#include "IntDialogos.h"
#include "JanelasTeste.h"
#include "UntColunasTransferencias.h"
#include "UntExcecoes.h"
#include "UntGradeNotasTransferencia.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroTransferencias.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <tuple>

namespace {

// Shared ground for the window tests. Each test prepares rows, opens a window through Abrir with a
// function that drives its controls, then checks what reached the database. The checks inside that
// function see the window while its work may still be undone; those after Abrir see what is left
// once it has closed.
class TesteJanelasHistoricos : public TesteHistoricosBase {
protected:
    // The base comes first because the INSERT already needs its database. The record logic is
    // created before InstalarJanelas, which gives it the real windows to open.
    void SetUp() override
    {
        TesteHistoricosBase::SetUp();
        // Calendar 2 gives the tests a year other than the current one of course 1: entries on
        // calendar 1 count as current and are refused on deletion, those on calendar 2 can pass.
        // NovaSerie and InstalarJanelaSerie write rows that refer to it.
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA) "
                                "VALUES (2, '2025', 'CALENDÁRIO 2025', 2)"));
        TLGAlunos::Criar();
        TLGHistoricos::Criar();
        TLGHistoricos::InstalarJanelas();
    }
    // The printer and the series window are set through static calls, so they are emptied here.
    // Many printers capture a counter or list local to the test by reference, and one left in
    // place would point at a dead variable in the next test. The logics go in the reverse of their
    // creation order, before the base.
    void TearDown() override
    {
        TLGHistoricos::SetImpressora({});
        TLGSeriesHistorico::SetJanela({});
        TLGHistoricos::Liberar();
        TLGAlunos::Liberar();
        TesteHistoricosBase::TearDown();
    }
    // Dereferences the instance without a check, so it is valid just between SetUp and TearDown.
    TLGHistoricos& Logica() { return *TLGHistoricos::Instancia(); }

    // Opens the record's window as the query window does, running `acao`
    // on it (shown); what AbrirCadastro answered.
    template <class Janela>
    bool Abrir(EnAcao::Valores acao, int codigo, EnTipoHistorico::Valores tipo, std::function<int(Janela*)> uso)
    {
        // The function is queued before AbrirCadastro is called, because that call returns only
        // when the window is done with. What `uso` returns serves as the window's outcome:
        // Rejected makes Abrir answer false, while returning janela->result() passes on whatever
        // the window itself decided, such as the Accepted of a successful Save.
        Dialogos::EnfileirarAcao(std::function<int(QWidget*)>([uso](QWidget* objeto) {
            auto* janela = qobject_cast<Janela*>(objeto);
            // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
            // value, hence the separate test below. Rejected lets the unexpected window close
            // instead of reaching a null pointer.
            EXPECT_NE(janela, nullptr);
            if (!janela)
                return int(QDialog::Rejected);
            // Qt reports a child of an unshown window as not visible. Without this, a check that
            // BtnSalvar is hidden would pass for any window, and the checks that a window stays
            // open would fail.
            janela->show();
            return uso(janela);
        }));
        return Logica().AbrirCadastro(acao, codigo, tipo);
    }

    // School 1, course 1 and the student chosen in the finders.
    static void Escolher(TUICadastroHistoricos* janela, qint64 aluno)
    {
        // The finders are given in the order school, course, student, and each hands over a new
        // object instead of opening a search window. School and course are fixed at 1; the
        // student's code comes from the test, so a code with no row in the database, such as 999,
        // can be chosen and carried as far as the save.
        janela->SetLocalizadores({[](int) {
                                      auto escola = std::make_unique<TEscola>();
                                      escola->SetCodigoEscola(1);
                                      escola->SetNome(QStringLiteral("ESCOLA MUNICIPAL A"));
                                      return escola;
                                  },
                                  [](int) {
                                      auto curso = std::make_unique<TCurso>();
                                      curso->SetCodigo(1);
                                      return curso;
                                  },
                                  [aluno] {
                                      auto a = std::make_unique<TAluno>();
                                      a->SetCodigoAluno(aluno);
                                      a->SetNome(QStringLiteral("ALUNO %1").arg(aluno));
                                      return a;
                                  }});
        // Setting the finders fills nothing by itself. Each button runs its own finder, so the
        // fields are filled by the same path as a user's choice.
        for (const char* botao : {"BtnLocalizarEscola", "BtnLocalizarCurso", "BtnLocalizarAluno"})
            Clicar(janela, botao);
    }

    // Adds an entry to a record directly in the database and returns its key. An `ata` of 0 means
    // that the entry comes from no minutes and is stored as NULL; another value must be the code
    // of a row in TABATA.
    int NovaSerie(int historico, int calendario, int ordem, int ata = 0)
    {
        Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, "
                                "CODIGOATA, ANOLETIVO, NOMESERIE) VALUES (:H, :C, :O, :A, '2025', 'SÉRIE')"),
                 {{QStringLiteral("H"), historico},
                  {QStringLiteral("C"), calendario},
                  {QStringLiteral("O"), ordem},
                  {QStringLiteral("A"), ata == 0 ? QVariant() : QVariant(ata)}});
        // The new key is read back as the highest one, which holds because the tests insert one
        // row at a time. It is a committed read, so call this outside an open window, where
        // Executar commits at once.
        return Confirmado(QStringLiteral("SELECT MAX(CODIGOSERIEHISTORICO) FROM TABSERIEHISTORICO")).toInt();
    }
};

// A series-entry window that types an entry of order 2 and saves it.
void InstalarJanelaSerie()
{
    // Takes the place of the series window: it fills the entry, ties it to the open record by its
    // key and saves it through the real PersistirSerie, whose answer it returns. The row is
    // therefore written inside the record window's own unit of work, which is what the test on
    // closing relies on. The action asked for is ignored; it is always an inclusion.
    TLGSeriesHistorico::SetJanela([](EnAcao::Valores, THistorico& historico, TSerieHistorico& serie) {
        serie.SetCodigoHistorico(historico.CodigoHistorico());
        serie.SetCodigoCalendario(2);
        serie.SetCodigoOrdem(2);
        serie.SetAno(QStringLiteral("2025"));
        serie.SetAcoes(EnAcoes{EnAcao::Inclusao});
        return TLGSeriesHistorico::Instancia()->PersistirSerie(EnAcao::Inclusao, EnTipoHistorico::TipoDocHistorico,
                                                               serie, 2);
    });
}

}  // namespace

// Follows one window through its two states. Before the first save the entries are locked, since
// they need the record's key; after it the same window goes on as an alteration. The record is
// committed at that point, while the entry added later disappears when the window is closed with
// Rejected.
TEST_F(TesteJanelasHistoricos, InclusaoRecebeSeriesSoDepoisDeSalvaEFecharDesfazOQueVeioDepois)
{
    // Must be set before the click on BtnIncluirSerieHistorico, which would otherwise not get the
    // entry typed here.
    InstalarJanelaSerie();
    EXPECT_FALSE(Abrir<TUICadastroHistoricos>(EnAcao::Inclusao, 0, EnTipoHistorico::TipoDocHistorico,
                                              [this](TUICadastroHistoricos* janela) {
        // The pointer is kept so that the same button is examined before and after the save: it
        // has to become enabled in place, not in a window opened again.
        auto* incluir = Controle<QToolButton>(janela, "BtnIncluirSerieHistorico");
        EXPECT_FALSE(incluir->isEnabled()) << "no entries before the first save";
        EXPECT_FALSE(Controle<QTreeWidget>(janela, "LstSeriesHistorico")->isEnabled());
        Escolher(janela, 7);
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Alteração"));
        EXPECT_TRUE(incluir->isEnabled()) << "usable without reopening";
        // Committed by the save, whatever the window ends with.
        EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
        // The list shows this entry while the window is open, yet the committed count after
        // closing is 0. The two checks together prove that the entry was written and then undone,
        // not that it was never added.
        Clicar(janela, "BtnIncluirSerieHistorico");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LstSeriesHistorico")->topLevelItemCount(), 1);
        return int(QDialog::Rejected);
    }));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0) << "the entry came after the last save";
}

// A refused save must leave no half-changed state: the action label, the locked entries and the
// key in memory all have to stay as they were before it. A key kept from the failed insert would
// make the next save update a row that does not exist.
TEST_F(TesteJanelasHistoricos, InclusaoQueFalhaContinuaInclusaoComChaveZero)
{
    Abrir<TUICadastroHistoricos>(EnAcao::Inclusao, 0, EnTipoHistorico::TipoDocHistorico,
                                 [this](TUICadastroHistoricos* janela) {
        // A student that is not in the database: the save is refused.
        Escolher(janela, 999);
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens().value(0).contains(QStringLiteral("salvar o histórico"))) << Mensagens().value(0).toStdString();
        EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Inclusão"));
        EXPECT_FALSE(Controle<QToolButton>(janela, "BtnIncluirSerieHistorico")->isEnabled());
        EXPECT_EQ(Logica().HistoricoAtual()->CodigoHistorico(), 0);
        // Printing a record never saved asks for the save first.
        Clicar(janela, "BtnImprimir");
        // Messages pile up over the test, so this is the second one, after the failed save at
        // index 0. value() gives an empty text when the message is absent, so the check fails
        // instead of reading past the list.
        EXPECT_EQ(Mensagens().value(1), QStringLiteral("É necessário salvar o histórico antes de imprimí-lo."));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 0);
}

TEST_F(TesteJanelasHistoricos, SegundoHistoricoDoAlunoNoCursoERecusado)
{
    // This record belongs to student 7 in course 1, the same pair that Escolher selects below. The
    // save has to notice it and refuse, leaving a single committed record.
    CriarHistorico();
    Abrir<TUICadastroHistoricos>(EnAcao::Inclusao, 0, EnTipoHistorico::TipoDocHistorico,
                                 [](TUICadastroHistoricos* janela) {
        Escolher(janela, 7);
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList({"O aluno já possui histórico para o curso selecionado. Cancele a inclusão e "
                                            "altere o histórico já existente."}));
        // A control has the keyboard focus only in an active window, and some platforms running
        // tests do not activate one. The focus on Close is therefore demanded only where the
        // window is active.
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnFechar")->hasFocus() || !janela->isActiveWindow());
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
}

TEST_F(TesteJanelasHistoricos, ImpressaoPedeNomeImpressoEDataESoImprimeOQueFoiSalvo)
{
    // The printing tests first give the course a record model. Without one the print would not be
    // tried under the conditions these tests are about.
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOHISTORICO = 'FUNDAMENTAL - MARINCO' WHERE CODIGOCURSO = 1"));
    const int codigo = CriarHistorico();
    QStringList impressos;
    // Stands in for the printer and keeps what it is handed: the document type, the name and the
    // date. The type shows as 1 for a record and as 2 for a transfer, as the transfer test further
    // down expects. The name and date go into one arg() call, so a percent sign in the name cannot
    // be taken for a placeholder.
    TLGHistoricos::SetImpressora([&impressos](const TLGHistoricos::TImpressao& i) {
        impressos << QStringLiteral("%1 %2 %3").arg(int(i.Tipo)).arg(i.Historico->NomeAluno(), i.DataImpressao);
    });
    Abrir<TUICadastroHistoricos>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocHistorico,
                                 [](TUICadastroHistoricos* janela) {
        auto* nome = Controle<QLineEdit>(janela, "EdtNomeAluno");
        auto* data = Controle<QLineEdit>(janela, "MskDataImpressao");
        // Three clicks for three outcomes: with the name blank the first message, with the date
        // blank the second, with both filled a print. One field is missing at a time, so each
        // message can be put down to its own field, and the single line in `impressos` shows that
        // the two refusals never reached the printer.
        nome->clear();
        Clicar(janela, "BtnImprimir");
        nome->setText(QStringLiteral("ANA"));
        data->clear();
        Clicar(janela, "BtnImprimir");
        data->setText(QStringLiteral("10/03/2026"));
        Clicar(janela, "BtnImprimir");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Mensagens(), QStringList({"É necessário informar o campo Nome do aluno que será impresso no histórico.",
                                        "É necessário informar o campo Data de impressão do histórico."}));
    EXPECT_EQ(impressos, QStringList({"1 ANA 10/03/2026"}));
    // The print saved the name first, and that save was committed.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOMEALUNO FROM TABHISTORICO")).toString(), QStringLiteral("ANA"));
}

TEST_F(TesteJanelasHistoricos, VisualizacaoSoLeVeAsSeriesEImprime)
{
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOHISTORICO = 'FUNDAMENTAL - MARINCO' WHERE CODIGOCURSO = 1"));
    const int codigo = CriarHistorico();
    // The name has to be stored beforehand, because its field is locked in a view and printing
    // refuses a blank one.
    Executar(QStringLiteral("UPDATE TABHISTORICO SET NOMEALUNO = 'ANA'"));
    NovaSerie(codigo, 2, 2);
    int impressos = 0;
    TLGHistoricos::SetImpressora([&impressos](const TLGHistoricos::TImpressao&) { ++impressos; });
    Abrir<TUICadastroHistoricos>(EnAcao::Visualizacao, codigo, EnTipoHistorico::TipoDocHistorico,
                                 [](TUICadastroHistoricos* janela) {
        EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Visualização"));
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnSalvar")->isVisible());
        // Two lists, one for what a view locks and one for what it leaves usable. Reading the
        // entries, printing and closing stay enabled; whatever would change the record does not. A
        // control newly added to the window belongs in one of them.
        for (const char* travado : {"BtnLocalizarEscola", "EdtNomeAluno", "MskDataImpressao", "MemObservacao",
                                    "BtnIncluirSerieHistorico", "BtnAlterarSerieHistorico", "BtnExcluirSerieHistorico"})
            EXPECT_FALSE(Controle<QWidget>(janela, travado)->isEnabled()) << travado;
        for (const char* livre : {"LstSeriesHistorico", "BtnVisualizarSerieHistorico", "BtnImprimir", "BtnFechar"})
            EXPECT_TRUE(Controle<QWidget>(janela, livre)->isEnabled()) << livre;
        Clicar(janela, "BtnImprimir");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(impressos, 1);
    // An empty message list shows that the print went through without asking for a field or a
    // save, neither of which could be supplied in a view.
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
}

// Runs the same deletion over four entries, three of which must be refused for a different reason
// each. The last is the control case: nothing ties it, so the window asks for confirmation
// instead. Without it, a window that refused every deletion would pass.
TEST_F(TesteJanelasHistoricos, SerieDoAnoAtualDeAtaOuComTransferenciaNaoEExcluida)
{
    const int codigo = CriarHistorico();
    // The minutes that the second case's entry refers to. They lie on calendar 2, so that entry
    // cannot be refused for being of the current year.
    Executar(QStringLiteral("INSERT INTO TABATA (CODIGOATA, CODIGOCALENDARIO) VALUES (5, 2)"));
    const struct {
        const char* Caso;
        int Calendario;
        int Ata;
        bool Transferencia;
        bool Recusada;
    } casos[] = {
        {"do calendário atual do curso", 1, 0, false, true},
        {"vinda de uma ata", 2, 5, false, true},
        {"com transferência do ano", 2, 0, true, true},
        {"de outro ano", 2, 0, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // Each case starts from one entry and no transfer. If the transfer of the third case
        // stayed, the fourth would be refused for it and the control case would be lost.
        Executar(QStringLiteral("DELETE FROM TABSERIEHISTORICO"));
        Executar(QStringLiteral("DELETE FROM TABHISTORICO WHERE TIPO = 'TRANSFERENCIA'"));
        // An Ata of 0 becomes NULL in NovaSerie, so in the table just the second case has minutes
        // behind it.
        NovaSerie(codigo, caso.Calendario, 2, caso.Ata);
        if (caso.Transferencia)
            CriarHistorico(QStringLiteral("TRANSFERENCIA"), QStringLiteral("2026"));
        // Drops the messages of the case before, so that the count of one below refers to this
        // deletion alone.
        Dialogos::LimparExibidos();
        Abrir<TUICadastroHistoricos>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocHistorico,
                                     [](TUICadastroHistoricos* janela) {
            auto* lista = Controle<QTreeWidget>(janela, "LstSeriesHistorico");
            EXPECT_EQ(lista->topLevelItemCount(), 1);
            lista->setCurrentItem(lista->topLevelItem(0));
            // The question is answered No: nothing is deleted either way.
            Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
            Clicar(janela, "BtnExcluirSerieHistorico");
            return int(QDialog::Rejected);
        });
        // A refused case asks no question, so its queued No may be left over. It is dropped here
        // so that it cannot answer a dialog of the next case.
        Dialogos::LimparRespostas();
        // ASSERT, because first() on an empty list is not allowed and the next check calls it.
        ASSERT_EQ(Mensagens().size(), 1);
        // Compares two booleans: the text is the refusal exactly when the case expects one. For
        // the control case it is enough that the one message shown is a different one, the
        // question.
        EXPECT_EQ(Mensagens().first() == QStringLiteral("Não foi possível excluir a série selecionada pois existem "
                                                        "lançamentos vinculados à mesma."),
                  caso.Recusada)
            << Mensagens().first().toStdString();
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIEHISTORICO")).toInt(), 1);
    }
}

// Calls a static function of the window class, so it needs neither the fixture, the database nor
// an open window.
TEST(JanelaHistoricos, PrimeiraSerieSoNosModelosDeNoveSeries)
{
    using namespace EnModeloHistorico;
    // The models that may show the first series. The loop below expects false for the other values
    // whatever the number of series, so a model that gains this right has to be added here too.
    const Valores permitem[] = {ModeloFundamentalCafelda, ModeloFundamentalFozendra, ModeloFundamentalMarinco,
                                ModeloFundamentalMarincoInt, ModeloFundamentalQuintelo, ModeloFundamentalSerrabel9Anos};
    // Goes through 16 model values, four counts of series and both settings of the flag, 128
    // combinations, so that both sides of each limit are covered.
    for (int modelo = 0; modelo <= 15; ++modelo) {
        const bool permite = std::find(std::begin(permitem), std::end(permitem), Valores(modelo)) != std::end(permitem);
        for (int series = 7; series <= 10; ++series)
            for (const bool ordemZero : {false, true}) {
                // For a model in the list, 9 series are enough by themselves, 8 need the
                // order-zero flag, and 7 and 10 never qualify. ModeloFundamentalMarinco with 8
                // series thus gives true with the flag and false without it.
                const bool esperado = permite && (series == 9 || (series == 8 && ordemZero));
                EXPECT_EQ(TUICadastroHistoricos::PermiteExibirPrimeiraSerie(Valores(modelo), series, ordemZero), esperado)
                    << "modelo " << modelo << ", " << series << " séries, ordem zero " << ordemZero;
            }
    }
}

// ----- the transfer window -----

namespace {

// Adds a ready transfer to the record fixture and inherits its SetUp, TearDown and Abrir, so the
// transfer window is opened and driven in the same way.
class TesteJanelaTransferencia : public TesteJanelasHistoricos {
protected:
    // A transfer of student 7 in course 1 with one entry of order 3 (the
    // course's series 1, module I, 4 lessons a day) and two disciplines in
    // the first period, each given the class's 200 days.
    int CriarTransferencia()
    {
        // The figures are chosen for the sums that the tests check: 200 days at 4 lessons a day
        // make a workload of 800.
        Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 4 WHERE CODIGOSERIE = 1"));
        Executar(QStringLiteral("UPDATE TABCURSO SET MODELOHISTORICO = 'FUNDAMENTAL - MARINCO' WHERE CODIGOCURSO = 1"));
        const int codigo = CriarHistorico(QStringLiteral("TRANSFERENCIA"), QStringLiteral("2026"));
        // Days and workload start at '0', so a later 200 and 800 can only come from a save, and a
        // value still at 0 shows that a save was refused or undone.
        Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, "
                                "MODULO, ANOLETIVO, DIASLETIVOS, TOTALCARGAHORARIA) VALUES (:H, 1, 3, 'I', '2026', '0', '0')"),
                 {{QStringLiteral("H"), codigo}});
        const int serie = Confirmado(QStringLiteral("SELECT MAX(CODIGOSERIEHISTORICO) FROM TABSERIEHISTORICO")).toInt();
        // Both disciplines carry the same 200 days and 2 absences. The days must be counted once,
        // giving 200, while the absences add up to 4; a window that summed the days per discipline
        // would show 400.
        for (const auto& [nome, aulas] : {std::pair{"MATEMÁTICA", "200"}, std::pair{"PORTUGUÊS", "200"}})
            Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, "
                                    "NOME, PERIODOLETIVO, NOTA, CARGAHORARIA, FALTA) "
                                    "VALUES (:S, 1, :N, '1º BIMESTRE', '7,00', :A, '2')"),
                     {{QStringLiteral("S"), serie},
                      {QStringLiteral("N"), QString::fromUtf8(nome)},
                      {QStringLiteral("A"), QString::fromUtf8(aulas)}});
        return codigo;
    }
};

}  // namespace

TEST_F(TesteJanelaTransferencia, ModuloIGuardaDiasECargaHorariaESalvarFechaComOK)
{
    const int codigo = CriarTransferencia();
    // Taken after the rows are prepared and before the window opens, so that LinhasLog returns
    // just what the window's own save logged.
    const int linhasLog = UltimoCodigoLog();
    EXPECT_TRUE(Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                                 [](TUICadastroTransferencias* janela) {
        auto* grade = Controle<QTableWidget>(janela, "SgrdNotas");
        // One column for the disciplines and three for the period: grade, days and absences. Each
        // further period of the entry brings three more.
        EXPECT_EQ(grade->columnCount(), 4);
        EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), QStringLiteral("Dias 1º BIMESTRE"));
        EXPECT_EQ(Controle<QLabel>(janela, "LblTotalAulas")->text(), QStringLiteral("Total de Dias Letivos:"));
        EXPECT_EQ(Controle<QLabel>(janela, "LblTotalAulasDadas")->text(), QStringLiteral("200"));
        Clicar(janela, "BtnSalvar");
        // Save closes the window by itself, so its own result is passed on. Abrir answers true
        // only if that save succeeded; a fixed Accepted here would hide a failure.
        return janela->result();
    }));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIASLETIVOS FROM TABSERIEHISTORICO")).toString(), QStringLiteral("200"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABSERIEHISTORICO")).toString(),
              QStringLiteral("800"));
    // The 2 absences of each of the two disciplines, added up.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALFALTA FROM TABSERIEHISTORICO")).toString(), QStringLiteral("4"));
    EXPECT_FALSE(LinhasLog(linhasLog).isEmpty());
}

// A series counted in school days gives each discipline the class's days,
// as the class's lessons given hold them: the window's "Total de Dias
// Letivos" is the days of the periods, once each (what the series' periods
// hold of the calendar's days), not once per discipline; what is saved is
// those days and those days times the lessons of a day.
TEST_F(TesteJanelaTransferencia, ModuloIContaCadaDiaUmaVezQualquerQueSejaADisciplina)
{
    Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 4 WHERE CODIGOSERIE = 1"));
    // Two periods of unequal length, 100 and 119 days. Unequal values show that both periods are
    // counted, since twice either one would not give 219.
    for (const auto& [ordem, nome, dias] : {std::tuple{1, "1º TRIMESTRE", 100}, std::tuple{2, "2º TRIMESTRE", 119}})
        Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, "
                                "MEDIA, DIASLETIVOS) VALUES (1, :O, :N, 'NORMAL', 'MÉDIA', 10, 6, :D)"),
                 {{QStringLiteral("O"), ordem}, {QStringLiteral("N"), QString::fromUtf8(nome)}, {QStringLiteral("D"), dias}});
    const int codigo = CriarHistorico(QStringLiteral("TRANSFERENCIA"), QStringLiteral("2026"));
    Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, "
                            "MODULO, ANOLETIVO, DIASLETIVOS, TOTALCARGAHORARIA) VALUES (:H, 1, 3, 'I', '2026', '0', '0')"),
             {{QStringLiteral("H"), codigo}});
    const int serie = Confirmado(QStringLiteral("SELECT MAX(CODIGOSERIEHISTORICO) FROM TABSERIEHISTORICO")).toInt();
    // As the transfer's generation writes them: each discipline, each
    // period, the days the class was given in it.
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, NOME, "
                            "PERIODOLETIVO, NOTA, CARGAHORARIA, FALTA) SELECT :S, P.CODIGOORDEM, D.NOME, P.NOME, '7,00', "
                            "P.DIASLETIVOS, '1' FROM TABPERIODOSLETIVOS P CROSS JOIN (SELECT 'MATEMÁTICA' AS NOME FROM "
                            "RDB$DATABASE UNION ALL SELECT 'PORTUGUÊS' FROM RDB$DATABASE) D WHERE P.CODIGOSERIE = 1"),
             {{QStringLiteral("S"), serie}});
    // The expected total is read from the periods themselves, and the ASSERT after it stops the
    // test if the preparation did not give 100 + 119. The checks in the window then compare
    // against this figure.
    const int dias = Confirmado(QStringLiteral("SELECT SUM(DIASLETIVOS) FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = 1 "
                                               "AND TIPO = 'NORMAL'")).toInt();
    ASSERT_EQ(dias, 219);
    EXPECT_TRUE(Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                                 [dias](TUICadastroTransferencias* janela) {
        EXPECT_EQ(Controle<QLabel>(janela, "LblTotalAulas")->text(), QStringLiteral("Total de Dias Letivos:"));
        EXPECT_EQ(Controle<QLabel>(janela, "LblTotalAulasDadas")->text(), QString::number(dias));
        // Absences are each discipline's own: they add up.
        EXPECT_EQ(Controle<QLabel>(janela, "LblTotalFaltas")->text(), QStringLiteral("4"));
        Clicar(janela, "BtnSalvar");
        return janela->result();
    }));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIASLETIVOS FROM TABSERIEHISTORICO")).toInt(), dias);
    // 219 days at 4 lessons a day: 876.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABSERIEHISTORICO")).toInt(), dias * 4);
}

// The grid's headings name each period whole ("ANUAL", not "ANUA"), and the
// window shown, each heading fits its column: none is cut short.
TEST_F(TesteJanelaTransferencia, CabecalhosDaGradeComOPeriodoInteiro)
{
    const int codigo = CriarTransferencia();
    // Renames the period in both rows but leaves its order at 1, so the grid still has one period
    // and four columns, now with the short name in three headings.
    Executar(QStringLiteral("UPDATE TABDISCIPLINAHISTORICO SET PERIODOLETIVO = 'ANUAL'"));
    Abrir<TUICadastroTransferencias>(EnAcao::Visualizacao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                     [](TUICadastroTransferencias* janela) {
        auto* grade = Controle<QTableWidget>(janela, "SgrdNotas");
        // Lets the pending layout and resize events run. Measured earlier, the columns could still
        // have widths from before the window was shown.
        QApplication::processEvents();
        QStringList titulos;
        for (int c = 0; c < grade->columnCount(); ++c) {
            const QString titulo = grade->horizontalHeaderItem(c)->text();
            titulos << titulo;
            QHeaderView* cabecalho = grade->horizontalHeader();
            // The header's style leaves a margin on either side of the text, so the room needed is
            // the text's width plus twice that margin. The width is taken with the header's own
            // font, which need not be the window's.
            const int margens = 2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
            EXPECT_GE(cabecalho->sectionSize(c), cabecalho->fontMetrics().horizontalAdvance(titulo) + margens)
                << titulo.toStdString();
        }
        EXPECT_EQ(titulos, QStringList({"Disciplinas", "Notas ANUAL", "Dias ANUAL", "Faltas ANUAL"}));
        return int(QDialog::Rejected);
    });
}

// Opens the same transfer twice. The first window prints after saving its changes, but is closed
// without Save and so undone; the second, a view, must then print the values as they were at the
// start. This differs from the record window, where the save made by a print is committed.
TEST_F(TesteJanelaTransferencia, ImprimirFicaAbertaEImprimeOSalvoEVisualizarNaoGrava)
{
    const int codigo = CriarTransferencia();
    QStringList impressos;
    TLGHistoricos::SetImpressora([&impressos](const TLGHistoricos::TImpressao& i) {
        // Keeps two values that the window has to bring up to date before printing: the legal text
        // typed in EdtComplemento and the workload of the first entry, calculated from the grid.
        impressos << QStringLiteral("%1 %2 %3").arg(int(i.Tipo)).arg(
                         i.Transferencia->FundamentacaoLegalCurso(),
                         i.Transferencia->ListaSeriesHistorico()->Primeiro()->TotalCargaHoraria());
    });
    EXPECT_FALSE(Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                                  [](TUICadastroTransferencias* janela) {
        Controle<QLineEdit>(janela, "EdtComplemento")->setText(QStringLiteral("LEI 9394"));
        Clicar(janela, "BtnImprimir");
        EXPECT_TRUE(janela->isVisible()) << "printing keeps the window open";
        // A dialog that has not been closed still reports Rejected, so this confirms that printing
        // did not finish the window with an OK.
        EXPECT_EQ(janela->result(), int(QDialog::Rejected));
        return int(QDialog::Rejected);
    }));
    // Type 2, the text just typed and 200 x 4 = 800: the printer received the values of the save
    // and not the '0' still stored before it.
    EXPECT_EQ(impressos, QStringList({"2 LEI 9394 800"}));
    // Closed without Save: what the print saved is undone with the window.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABSERIEHISTORICO")).toString(),
              QStringLiteral("0"));

    // Emptied so that the view's print is compared alone; the log position is likewise taken again
    // after the first window has closed.
    impressos.clear();
    const int linhasLog = UltimoCodigoLog();
    Abrir<TUICadastroTransferencias>(EnAcao::Visualizacao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                     [](TUICadastroTransferencias* janela) {
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnSalvar")->isVisible());
        Clicar(janela, "BtnImprimir");
        return int(QDialog::Rejected);
    });
    // The gap between the two blanks is the legal text, which is absent because the first window's
    // change was undone. The workload is 0 for the same reason.
    EXPECT_EQ(impressos, QStringList({"2  0"})) << "a view prints what is stored";
    EXPECT_TRUE(LinhasLog(linhasLog).isEmpty()) << "a view writes nothing";
}

// Viewing a transfer, the school's long name reads from its start ("ESCOLA
// MUNICIPAL ...", not "...CIPAL DE ENSINO ..."), and resting the mouse on
// it shows the whole name.
TEST_F(TesteJanelaTransferencia, NomeLongoDaEscolaAparecePeloInicio)
{
    const QString nome =
        QStringLiteral("ESCOLA MUNICIPAL DE ENSINO FUNDAMENTAL PROFESSORA ANA MARIA DA CONCEIÇÃO NASCIMENTO E SILVA");
    Executar(QStringLiteral("UPDATE TABESCOLA SET NOME = :N WHERE CODIGOESCOLA = 1"), {{QStringLiteral("N"), nome}});
    const int codigo = CriarTransferencia();
    Abrir<TUICadastroTransferencias>(EnAcao::Visualizacao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                     [&nome](TUICadastroTransferencias* janela) {
        // The part of the text that fits depends on the field's final width, which is settled once
        // the pending events have run.
        QApplication::processEvents();
        auto* escola = Controle<QLineEdit>(janela, "EdtEscola");
        EXPECT_EQ(escola->text(), nome);
        const QString visivel = TextoVisivel(escola);
        EXPECT_NE(visivel, nome) << "longer than the field";
        // Both conditions are needed. The first rejects a field scrolled to the end of the name,
        // the second makes sure that the visible part is an unbroken beginning of it.
        EXPECT_TRUE(visivel.startsWith(QStringLiteral("ESCOLA MUNICIPAL")) && nome.startsWith(visivel))
            << visivel.toStdString();
        EXPECT_EQ(DicaMostrada(escola), nome);
        return int(QDialog::Rejected);
    });
}

// Tests the grid's rules without a window. The columns repeat in threes after the name in column
// 0: 1 grade, 2 lessons or days, 3 absences for the first period, then 4 to 6 for the second.
// Column 4 is thus the grade of the concept period.
TEST(GradeTransferencia, RegrasDasCelulas)
{
    // Period 1 by average (weight 10), period 2 by concept; MATEMÁTICA
    // applies the approval criterion, ARTE does not.
    TSerie serie;
    for (const auto& [nome, valida] : {std::pair{"MATEMÁTICA", true}, std::pair{"ARTE", false}}) {
        auto d = std::make_unique<TDisciplina>();
        d->SetNome(QString::fromUtf8(nome));
        d->SetValidaNotas(valida);
        // The list takes over the discipline. `regras` later holds just a pointer to `serie`,
        // which has to outlive it.
        serie.ListaDisciplinas()->Adiciona(std::move(d));
    }
    for (const auto& [ordem, avaliacao] :
         {std::pair{1, EnTipoAvaliacao::AvalMedia}, std::pair{2, EnTipoAvaliacao::AvalConceito}}) {
        auto p = std::make_unique<TPeriodoLetivo>();
        p->SetCodigoOrdem(ordem);
        p->SetTipoAvaliacao(avaliacao);
        p->SetPeso(avaliacao == EnTipoAvaliacao::AvalMedia ? 10 : 0);
        serie.ListaPeriodosLetivos()->Adiciona(std::move(p));
    }
    TRegrasGradeTransferencia regras;
    regras.SerieCurso = &serie;
    regras.Ordens = {1, 2};
    const QString mat = QStringLiteral("MATEMÁTICA");
    const QString arte = QStringLiteral("ARTE");

    // Grades: weight 11 refused, 10 accepted; nothing is typed in a concept period.
    EXPECT_EQ(regras.Verificar(1, mat, QStringLiteral("11")),
              QStringLiteral("O valor da nota: 11 é superior ao peso do período letivo: 10."));
    // An empty answer from Verificar means that the value is accepted; otherwise it is the message
    // to show. The limit itself is allowed: 10 passes with weight 10, and 10,5, read with the
    // decimal comma, does not.
    EXPECT_EQ(regras.Verificar(1, mat, QStringLiteral("10")), QString());
    EXPECT_EQ(regras.Verificar(1, mat, QStringLiteral("10,5")).isEmpty(), false);
    EXPECT_FALSE(regras.Editavel(4, mat));
    EXPECT_FALSE(regras.Tecla(4, mat, QString(), QLatin1Char('7')).has_value());
    // Column 0 holds the names and is not typed in. A discipline that the series lacks has no rule
    // to check a grade against, so its grade is locked as well.
    EXPECT_FALSE(regras.Editavel(0, mat));
    EXPECT_FALSE(regras.Editavel(1, QStringLiteral("DISCIPLINA QUE A SÉRIE NÃO TEM")));
    // Keys: a point becomes the comma, once; without the criterion only "-".
    EXPECT_EQ(regras.Tecla(1, mat, QStringLiteral("7"), QLatin1Char('.')), QChar(QLatin1Char(',')));
    EXPECT_FALSE(regras.Tecla(1, mat, QStringLiteral("7,5"), QLatin1Char(',')).has_value());
    EXPECT_FALSE(regras.Tecla(1, mat, QString(), QLatin1Char('a')).has_value());
    // For a discipline without the approval criterion, any accepted key turns into the dash: 9
    // pressed in an empty cell gives "-". Once the dash is there further keys are dropped, so the
    // cell cannot grow beyond it.
    EXPECT_EQ(regras.Tecla(1, arte, QString(), QLatin1Char('9')), QChar(QLatin1Char('-')));
    EXPECT_FALSE(regras.Tecla(1, arte, QStringLiteral("-"), QLatin1Char('9')).has_value());
    EXPECT_FALSE(regras.Tecla(2, mat, QString(), QLatin1Char('a')).has_value());
    EXPECT_EQ(regras.Tecla(3, mat, QString(), QLatin1Char('3')), QChar(QLatin1Char('3')));

    // Without the student's class only the length is checked.
    EXPECT_EQ(regras.Verificar(2, mat, QStringLiteral("1000")), QStringLiteral("O valor informado: 1000 é inválido."));
    EXPECT_EQ(regras.Verificar(2, mat, QStringLiteral("999")), QString());
    // With it, the class's lessons given bound lessons and absences.
    regras.AulasTurma = [](const TPeriodoLetivo&, const TDisciplina&) { return 40; };
    EXPECT_EQ(regras.Verificar(3, mat, QStringLiteral("41")),
              QStringLiteral("O número de faltas: 41 é superior ao número de aulas da turma: 40."));
    EXPECT_EQ(regras.Verificar(2, mat, QStringLiteral("40")), QString());
    regras.ModuloI = true;
    EXPECT_EQ(regras.Verificar(2, mat, QStringLiteral("41")),
              QStringLiteral("O número de dias: 41 é superior ao número de dias da turma: 40."));

    // A column's period is the entry's k-th period order, for the checks as
    // for the save: an entry of period 2 alone puts the concept period first.
    regras.Ordens = {2};
    EXPECT_EQ(regras.OrdemPeriodo(1), 2);
    EXPECT_FALSE(regras.Editavel(1, mat));

    // Totals read the leading whole number, never a conversion error.
    const struct {
        const char* Texto;
        int Valor;
    } numeros[] = {{"-", 0}, {"", 0}, {"800:30", 800}, {"20%", 20}, {"12", 12}, {"x1", 0}};
    // Reading stops at the first character that is not a digit, so "800:30" gives 800 and "20%"
    // gives 20. A text that does not begin with a digit, such as "-" or "x1", gives 0.
    for (const auto& n : numeros)
        EXPECT_EQ(GradeTransferencia::NumeroInicial(QString::fromUtf8(n.Texto)), n.Valor) << n.Texto;
}

// An exception has to end the window's unit of work as a cancelled window does. Otherwise the row
// for student 30 could be committed later together with unrelated work, and later statements would
// wait inside a unit that nobody closes.
TEST_F(TesteJanelasHistoricos, ExcecaoQueSaiDaJanelaNaoDeixaAUnidadePresa)
{
    // Replaces the record window set in SetUp with a function that writes and then throws. The
    // return type is spelled out because a body that just throws gives the compiler no bool to
    // deduce.
    TLGHistoricos::SetJanela(EnTipoHistorico::TipoDocHistorico, [](EnAcao::Valores, THistorico&) -> bool {
        Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (30, 'NA JANELA')"));
        throw Excecao(QStringLiteral("falha na janela"));
    });
    EXPECT_THROW(Logica().AbrirCadastro(EnAcao::Inclusao, 0, EnTipoHistorico::TipoDocHistorico), Excecao);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOALUNO = 30")).toInt(), 0);
    // Nothing is held: the next statement is committed at once.
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (31, 'DEPOIS')"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOALUNO = 31")).toInt(), 1);
}

// A transfer is saved in steps, first its own row and then the entry's totals. The trigger makes
// the second step fail, and the test checks that the first is taken back, that nothing is printed
// and that the window stays open for another try.
TEST_F(TesteJanelaTransferencia, FalhaParaNoPrimeiroPassoFicaAbertaENaoImprime)
{
    const int codigo = CriarTransferencia();
    // The entry cannot be saved: the transfer's own save before it is not kept.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEHISTORICO 'entrada recusada'"));
    // Fires on UPDATE only, so it blocks the totals written by the window. It is created after
    // CriarTransferencia has put its rows in place.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEHISTORICO FOR TABSERIEHISTORICO BEFORE UPDATE AS "
                            "BEGIN EXCEPTION EXCTESTEHISTORICO; END"));
    int impressos = 0;
    TLGHistoricos::SetImpressora([&impressos](const TLGHistoricos::TImpressao&) { ++impressos; });
    EXPECT_FALSE(Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                                  [](TUICadastroTransferencias* janela) {
        Controle<QLineEdit>(janela, "EdtComplemento")->setText(QStringLiteral("LEI 9394"));
        // Print and Save are tried one after the other in the same window, since both begin with
        // the same save. Each must fail by itself, which gives the two messages counted below.
        Clicar(janela, "BtnImprimir");
        Clicar(janela, "BtnSalvar");
        EXPECT_TRUE(janela->isVisible()) << "a failed save keeps the window open";
        return janela->result();
    }));
    EXPECT_EQ(impressos, 0) << "nothing printed after a failed save";
    ASSERT_EQ(Mensagens().size(), 2);
    // The text names the step that failed, the entry's totals, which shows that the transfer's own
    // save before it had been reached.
    for (const QString& mensagem : Mensagens())
        EXPECT_TRUE(mensagem.contains(QStringLiteral("alterar o total de dias letivos/aulas dadas da transferência")))
            << mensagem.toStdString();
    // The typed "LEI 9394" must not be found here: the first step wrote it, and the failure of the
    // second undid it. COALESCE makes a NULL column read as a text.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(COMPLEMENTOCURSO, '') FROM TABHISTORICO")).toString(), QString());
}

TEST_F(TesteJanelaTransferencia, FaltasAcimaDasAulasNaGradeNaoSalvam)
{
    const int codigo = CriarTransferencia();
    Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                     [](TUICadastroTransferencias* janela) {
        auto* grade = Controle<QTableWidget>(janela, "SgrdNotas");
        // "-" lessons count as none.
        grade->item(0, 2)->setText(QStringLiteral("-"));
        Clicar(janela, "BtnSalvar");
        // The grid's cursor must be on the offending cell, row 0 and column 2, so that the user
        // sees which value to correct.
        EXPECT_EQ(grade->currentRow(), 0);
        EXPECT_EQ(grade->currentColumn(), 2);
        return janela->result();
    });
    EXPECT_EQ(Mensagens(), QStringList({"O número de dias: 0 da disciplina MATEMÁTICA é menor do o número de faltas 2."}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABSERIEHISTORICO")).toString(),
              QStringLiteral("0"));
}

// While the student is still enrolled in a class, saving the transfer also writes the grid's
// grades and absences to TABNOTA. The test covers both kinds of period: one by average, with no
// grade row yet, and one by concept, whose stored concept must survive.
TEST_F(TesteJanelaTransferencia, AlunoAindaNaTurmaRecebeAsNotasEOConceitoFica)
{
    const int codigo = CriarTransferencia();
    // The statements run one by one in this order, as later rows refer to earlier ones: the class
    // before the student's enrolment, periods, discipline and concept before the grade. The keys
    // are given explicitly so that the checks can name them: 11 is the average period, 12 the
    // concept period, 31 the concept. The last statement adds the entry's row for the second
    // period, with 1 absence.
    for (const char* sql : {
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (10, 1, 1, '3º A', "
             "'MATUTINO')",
             "UPDATE TABALUNO SET CODIGOTURMA = 10, MATRICULADO = 'SIM' WHERE CODIGOALUNO = 7",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (7, 10, 1, 'MATRICULADO', '2026-02-01')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
             "PESO, MEDIA) VALUES (11, 1, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO) "
             "VALUES (12, 1, 2, '2º BIMESTRE', 'NORMAL', 'CONCEITO')",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
             "VALUES (21, 1, 'MATEMÁTICA', 'SIM', 1)",
             "INSERT INTO TABCONCEITO (CODIGOCONCEITO, CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (31, 1, 'A', 'ÓTIMO')",
             "INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, CODIGOCONCEITO, FALTA) "
             "VALUES (7, 12, 21, 31, 0)",
             "UPDATE TABSERIEHISTORICO SET CODIGOSERIEMATRICULA = 1",
             "INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, NOME, PERIODOLETIVO, NOTA, "
             "CARGAHORARIA, FALTA) SELECT MAX(CODIGOSERIEHISTORICO), 2, 'MATEMÁTICA', '2º BIMESTRE', 'A', '30', '1' "
             "FROM TABSERIEHISTORICO",
         })
        Executar(QString::fromUtf8(sql));
    EXPECT_TRUE(Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                                 [](TUICadastroTransferencias* janela) {
        // Confirms the precondition. Were the student not recognised as enrolled, the save could
        // still succeed but would leave TABNOTA alone, and the checks further down would fail with
        // no clear cause.
        EXPECT_TRUE(janela->AlunoMatriculadoTransferencia());
        Clicar(janela, "BtnSalvar");
        return janela->result();
    })) << Mensagens().join(" | ").toStdString();
    // No grade existed for period 11, so this row was made by the save: the grid's text "7,00"
    // became a number, which the column returns with three decimals.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOTA FROM TABNOTA WHERE CODIGOPERIODOLETIVO = 11")).toString(),
              QStringLiteral("7.000"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT FALTA FROM TABNOTA WHERE CODIGOPERIODOLETIVO = 11")).toInt(), 2);
    // The concept period keeps the concept; only its absences follow the grid.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCONCEITO FROM TABNOTA WHERE CODIGOPERIODOLETIVO = 12")).toInt(), 31);
    // The stored absences were 0 and the grid holds 1, so this row was updated although its
    // concept was left alone.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT FALTA FROM TABNOTA WHERE CODIGOPERIODOLETIVO = 12")).toInt(), 1);
}

TEST_F(TesteJanelaTransferencia, NotaDigitadaNaGradeAcimaDoPesoEApagada)
{
    const int codigo = CriarTransferencia();
    // Gives the grid its rules: period 1 with weight 10 and, below, MATEMÁTICA as a discipline of
    // the series. Without them the grade cell would be locked and no editor would open.
    Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, "
                            "MEDIA) VALUES (1, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)"));
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
                            "VALUES (1, 'MATEMÁTICA', 'SIM', 1)"));
    Abrir<TUICadastroTransferencias>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocTransferencia,
                                     [](TUICadastroTransferencias* janela) {
        auto* grade = Controle<QTableWidget>(janela, "SgrdNotas");
        // The editor has to receive the focus and the keys, which needs an active window.
        QApplication::setActiveWindow(janela);
        // Types a text into the grade cell of a row as a user would and returns what the editor
        // held just before Enter. A locked cell opens no editor, which is reported by a text that
        // no typed grade can equal.
        const auto digitar = [grade](int linha, const QString& texto) {
            grade->setCurrentCell(linha, 1);
            grade->editItem(grade->item(linha, 1));
            auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(grade->model()->index(linha, 1)));
            if (!editor)
                return QStringLiteral("(sem editor)");
            editor->selectAll();
            QTest::keyClicks(editor, texto);
            // Read before Return is pressed, because that key closes the editor and the pointer
            // must not be used afterwards.
            const QString digitado = editor->text();
            QTest::keyClick(editor, Qt::Key_Return);
            // Lets the closed editor be removed, so that the next call finds a new one and not the
            // old one on its way out.
            QApplication::processEvents();
            return digitado;
        };
        // Refused as it is typed: the cell is emptied; a point is the decimal comma.
        EXPECT_EQ(digitar(0, QStringLiteral("11")), QString());
        // The keys are judged one at a time: "1", "10" and "10," stand, and the 5 makes it 10,5,
        // over the weight of 10, which empties the cell. With 11 this happens at the second digit.
        EXPECT_EQ(digitar(0, QStringLiteral("10.5")), QString());
        EXPECT_EQ(digitar(0, QStringLiteral("10")), QStringLiteral("10"));
        EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("10"));
        // PORTUGUÊS is not a discipline of the series: its grade takes no key.
        EXPECT_EQ(digitar(1, QStringLiteral("5")), QStringLiteral("(sem editor)"));
        return int(QDialog::Rejected);
    });
    // Two messages for the two refused grades. The second shows 10,5 though a point was typed, so
    // the comma was put in before the value was checked. The locked cell of the second row gives
    // no message.
    EXPECT_EQ(Mensagens(), QStringList({"O valor da nota: 11 é superior ao peso do período letivo: 10.",
                                        "O valor da nota: 10,5 é superior ao peso do período letivo: 10."}));
}

TEST_F(TesteJanelasHistoricos, DuasSeriesDeMesmaOrdemSoImprimemComUmaDesmarcada)
{
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOHISTORICO = 'FUNDAMENTAL - MARINCO' WHERE CODIGOCURSO = 1"));
    const int codigo = CriarHistorico();
    NovaSerie(codigo, 2, 2);
    // Same order as the entry before it, which is the conflict to be refused. Its key is kept to
    // find out which of the two was stored as not to be printed.
    const int segunda = NovaSerie(codigo, 2, 2);
    int impressos = 0;
    TLGHistoricos::SetImpressora([&impressos](const TLGHistoricos::TImpressao&) { ++impressos; });
    Abrir<TUICadastroHistoricos>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocHistorico,
                                 [&impressos](TUICadastroHistoricos* janela) {
        // Filled in so that the refusal below can only come from the repeated order and not from a
        // missing name.
        Controle<QLineEdit>(janela, "EdtNomeAluno")->setText(QStringLiteral("ANA"));
        Clicar(janela, "BtnImprimir");
        EXPECT_EQ(impressos, 0);
        // Unchecking the second row leaves one entry of order 2 to print. Nothing is saved by the
        // click itself; the print that follows stores the mark.
        Controle<QTreeWidget>(janela, "LstSeriesHistorico")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        Clicar(janela, "BtnImprimir");
        EXPECT_EQ(impressos, 1);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Mensagens().value(0), QStringLiteral("Não é possível imprimir o histórico, pois existe mais de uma série "
                                                   "selecionada com a mesma ordem."));
    // The unchecked entry is stored so, committed by the save the print made.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGOSERIEHISTORICO) FROM TABSERIEHISTORICO "
                                        "WHERE IMPRIMESERIE = 'NÃO'"))
                  .toInt(),
              segunda);
}

// Transfers come from a student's final result: the transfers window offers
// every action of a query window but inclusion.
// The transfer file's dialog proposes the student's name as the file's,
// without what a file name cannot hold; the name kept, ".transferencia" is
// appended.
TEST_F(TesteJanelasHistoricos, ArquivoDaTransferenciaPropostoComONomeDoAluno)
{
    // The second case has two characters that a file name cannot hold. They are dropped and not
    // replaced, so "JOÃO/DA" closes up to "JOÃODA", while accents and spaces stay.
    const struct {
        const char* Aluno;
        const char* Proposto;
    } casos[] = {
        {"ANA BEATRIZ SOUZA", "ANA BEATRIZ SOUZA.transferencia"},
        {"JOÃO/DA SILVA?", "JOÃODA SILVA.transferencia"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Aluno);
        QString proposto;
        // Accepts the dialog just as it was proposed, after noting the file it had selected. The
        // name returned by SolicitarArquivoTransferencia is then the proposal itself.
        Dialogos::EnfileirarAcao([&proposto](QWidget* dialogo) {
            auto* arquivo = qobject_cast<QFileDialog*>(dialogo);
            EXPECT_NE(arquivo, nullptr) << "a file dialog was expected";
            if (!arquivo)
                return int(QDialog::Rejected);
            proposto = QFileInfo(arquivo->selectedFiles().value(0)).fileName();
            return int(QDialog::Accepted);
        });
        const QString escolhido = Logica().SolicitarArquivoTransferencia(QString::fromUtf8(caso.Aluno));
        // Shows that the dialog did open and used the queued function. One left waiting would run
        // in a later dialog, with a reference to this round's `proposto`.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
        EXPECT_EQ(proposto, QString::fromUtf8(caso.Proposto));
        // Just the file name is compared, since the folder depends on the machine where the test
        // runs.
        EXPECT_EQ(QFileInfo(escolhido).fileName(), QString::fromUtf8(caso.Proposto));
    }
}

TEST_F(TesteJanelasHistoricos, ConsultaDeTransferenciasNaoOfereceInclusao)
{
    // The query window is built from its declaration in the registry, so this has to come before
    // ExibirConsulta. The registry is emptied at the end, after the window is closed, so that the
    // declaration does not stay for other tests.
    RegistroConsultas::Registrar(DeclaracaoConsultaTransferencias());
    Logica().ExibirConsulta(EnModulos::ModuloTransferencias);
    QWidget* consulta = Logica().JanelaConsulta();
    // ASSERT, because the lines below look for actions inside this window.
    ASSERT_NE(consulta, nullptr);
    EXPECT_FALSE(Controle<QAction>(consulta, "ActIncluir")->isVisible());
    for (const char* acao : {"ActAlterar", "ActVisualizar", "ActExcluir", "ActExibir", "ActFiltros"})
        EXPECT_TRUE(Controle<QAction>(consulta, acao)->isVisible()) << acao;
    Logica().FecharConsulta();
    RegistroConsultas::Limpar();
}

// On the page of the entries Delete asks to delete the chosen entry, with
// Shift or Ctrl held as well as alone.
TEST_F(TesteJanelasHistoricos, DeleteComOuSemModificadorPedeAExclusaoDaSerie)
{
    const int codigo = CriarHistorico();
    NovaSerie(codigo, 2, 2, 0);
    Abrir<TUICadastroHistoricos>(EnAcao::Alteracao, codigo, EnTipoHistorico::TipoDocHistorico,
                                 [](TUICadastroHistoricos* janela) {
        // Key events depend on the active window and the focus, so the window is activated, the
        // page of the entries brought to the front, an entry selected and the list focused, in
        // that order. A list on a hidden page could not take the focus.
        janela->activateWindow();
        QApplication::setActiveWindow(janela);
        Controle<QTabWidget>(janela, "PgcHistoricos")->setCurrentWidget(Controle<QWidget>(janela, "TabSeries"));
        auto* lista = Controle<QTreeWidget>(janela, "LstSeriesHistorico");
        lista->setCurrentItem(lista->topLevelItem(0));
        lista->setFocus();
        // Each round clears the messages and queues its own No, so that exactly one question per
        // key press can be demanded. Answering No keeps the entry in place for the next modifier
        // and leaves the one row that is counted at the end.
        for (const Qt::KeyboardModifiers modificador : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                        Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                        Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            Dialogos::LimparExibidos();
            Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
            QTest::keyClick(lista, Qt::Key_Delete, modificador);
            EXPECT_EQ(Mensagens().size(), 1) << "modifiers " << int(modificador);
            Dialogos::LimparRespostas();
        }
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIEHISTORICO")).toInt(), 1);
}
