// The module "Log de ações" on a real database with its window on the
// offscreen platform: opened by the dispatcher's registration, the lines the
// program writes newest first and following new ones, filters by user and
// date, search, print and export, the view per user (which stays a count
// when a new line arrives), the permissions and the window's closing.
#include "ClsAbrirDocumento.h"
#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsRegistroModulos.h"
#include "ClsTransacaoLogica.h"
#include "ClsWin1252.h"
#include "DocumentosTeste.h"
#include "NxqGradeConsulta.h"
#include "NxqUtilsGrade.h"
#include "SuporteAcesso.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGAcoes.h"
#include "UntLGControleAcesso.h"
#include "UntModulosAcoes.h"
#include "UntOrigemDados.h"
#include "UntUIConsultaAcoes.h"
#include "UntVelkorLog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Gives each test the base fixture's database with the action log registered, plus helpers that
// write lines, open the window and read its grid.
class LogAcoes : public TesteAcesso {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the steps below and the helpers build on what it
        // prepares.
        TesteAcesso::SetUp();
        // The visibility strings and the printed page live beside the program.
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        RegistrarModulosAcoes();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse. The logic goes first, taking a window the test left open and
        // its data access with it, before the registration, the documents helper and the base
        // fixture are torn down.
        TLGAcoes::Liberar();
        RegistroModulos::Limpar();
        m_documentos.reset();
        TesteAcesso::TearDown();
    }

    // A line written by another workstation for that account (none: 0).
    void LinhaOutraConexao(int codigoUsuario, const QString& texto) const
    {
        // Both arguments go into one arg call, so a percent mark in the text is not taken for a
        // placeholder. The text lands between the quotes as it is, so callers pass it without
        // apostrophes. It is written in lower case here and read back in upper case by the tests.
        BancoTeste::ExecutarOutraConexao(
            m_arquivo,
            QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(%1, '%2')")
                .arg(codigoUsuario > 0 ? QString::number(codigoUsuario) : QStringLiteral("NULL"), texto));
    }

    // Opens the module as the main window's action does.
    static TUIConsultaAcoes* AbrirModulo()
    {
        // Goes through the registered host rather than calling the logic, so a missing
        // registration shows up here. EXPECT_NE does not leave the function, which is why the null
        // check follows it.
        THospedeModulo* hospede = RegistroModulos::Hospede(EnModulos::ModuloLogAcoes);
        EXPECT_NE(hospede, nullptr) << "the module registered itself";
        if (!hospede)
            return nullptr;
        hospede->Abrir();
        QApplication::processEvents();
        // Without a logic object there is no window to return, so callers assert on the pointer
        // before using it.
        return TLGAcoes::Instancia() ? TLGAcoes::Instancia()->Consulta() : nullptr;
    }

    // The values of one field from the top row down, as the grid holds them: first() is the top
    // line, and an empty grid gives an empty list.
    static QStringList Coluna(TGradeConsulta* grade, const QString& campo)
    {
        QStringList valores;
        const int coluna = grade->Modelo()->ColunaPorCampo(campo);
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha)
            valores << grade->Modelo()->Valor(linha, coluna).toString();
        return valores;
    }

    // Fires the action by its object name and then lets pending events run, so the caller sees the
    // grid after the work that was posted.
    static void Disparar(TUIConsulta* janela, const char* acao)
    {
        Controle<QAction>(janela, acao)->trigger();
        QApplication::processEvents();
    }

    // Builds an active filter. The first argument is the column's title and the second its
    // database field, as in "Usuário" and "NOMEUSUARIO". The caller hands the result on to the
    // filter list, which takes ownership.
    static std::unique_ptr<TFiltro> Filtro(const QString& coluna, const QString& campo, const QString& tipo, int operador,
                                           const QString& valor)
    {
        auto filtro = std::make_unique<TFiltro>();
        filtro->SetAtivo(true);
        filtro->SetNomeColuna(coluna);
        filtro->SetCampoBD(campo);
        filtro->SetTipoDados(tipo);
        filtro->SetOperador(operador);
        filtro->SetValor(valor);
        return filtro;
    }

    // Two users: the administrator (logged in, who writes through the
    // program) and a secretary, each with lines of two days.
    void PrepararLinhas()
    {
        m_secretaria = Acesso::CriarConta(QStringLiteral("SEC"), QStringLiteral("SENHA"),
                                          Acesso::CodigoPerfil(QStringLiteral("ADMINISTRADOR")), true,
                                          QStringLiteral("MARIA SECRETÁRIA"));
        // Logging in writes a line of its own, so with the next call the administrator has two
        // lines. The secretary gets two and one has no user: five in all, four of them dated
        // today.
        Acesso::LogarAdministrador();
        VelkorLog::Registra(QStringLiteral("inclusão de teste"));
        LinhaOutraConexao(m_secretaria, QStringLiteral("antiga da secretaria"));
        LinhaOutraConexao(m_secretaria, QStringLiteral("nova da secretaria"));
        // One line of the secretary is of the day before.
        LinhaOutraConexao(0, QStringLiteral("sem usuario"));
        // The procedure takes no date, so the line is moved to yesterday by a direct update. It is
        // found by its upper-case text, the form in which it was stored.
        TBancoDados outro;
        outro.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        outro.ExecutarImediato(
            QStringLiteral("UPDATE TABACOES SET DATA = DATEADD(-1 DAY TO CURRENT_DATE) WHERE ACAO = 'ANTIGA DA SECRETARIA'"));
        // Until this commit the window's connection would still read the line with today's date.
        outro.Confirmar();
    }

    // Handed to the documents helper, which puts here the documents the program opens. Declared
    // before the helper so that it outlives it.
    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
    // The secretary's account code, set by PrepararLinhas. Before that it is 0, which
    // LinhaOutraConexao writes as a line without a user.
    int m_secretaria = 0;
};

}  // namespace

// Checks the order of the lines on opening, the arrival of a line from another connection, and
// that opening the module twice gives the same window.
TEST_F(LogAcoes, ListaAsLinhasMaisNovasPrimeiroESegueAsNovas)
{
    PrepararLinhas();
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Log de ações"));
    TGradeConsulta* grade = janela->Grade();
    EXPECT_EQ(grade->objectName(), QStringLiteral("DbgConsultaAcoes"));
    ASSERT_EQ(grade->QuantidadeColunas(), 5);
    // The line without a user was written last, so it must be on top; row 1 is then the
    // secretary's "NOVA DA SECRETARIA".
    EXPECT_EQ(Coluna(grade, QStringLiteral("ACAO")).first(), QStringLiteral("SEM USUARIO"));
    // The login line and the four written here.
    EXPECT_EQ(grade->Modelo()->rowCount(), 5);
    EXPECT_EQ(Coluna(grade, QStringLiteral("NOMEUSUARIO")).at(1), QStringLiteral("MARIA SECRETÁRIA"));

    // A line another workstation writes comes on top; opening again changes nothing.
    LinhaOutraConexao(m_secretaria, QStringLiteral("chegou agora"));
    // The refresh comes from a database event and so at no fixed moment: the test waits for the
    // sixth row instead of reading at once.
    ASSERT_TRUE(BancoTeste::EsperarAte([grade] { return grade->Modelo()->rowCount() == 6; }));
    EXPECT_EQ(Coluna(grade, QStringLiteral("ACAO")).first(), QStringLiteral("CHEGOU AGORA"));
    EXPECT_EQ(AbrirModulo(), janela);
}

// Takes one window through filter, search, print and export; each step starts from the filters the
// step before it left.
TEST_F(LogAcoes, FiltraPorUsuarioEDataLocalizaImprimeEExporta)
{
    PrepararLinhas();
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    TGradeConsulta* grade = janela->Grade();

    // The secretary's lines of today.
    janela->Filtros()->AdicionaFiltro(Filtro(QStringLiteral("Usuário"), QStringLiteral("NOMEUSUARIO"), Filtros::kTexto,
                                             Filtros::Igual, QStringLiteral("MARIA SECRETÁRIA")));
    janela->Filtros()->AdicionaFiltro(Filtro(QStringLiteral("Data"), QStringLiteral("DATA"), Filtros::kData,
                                             Filtros::MaiorIgual, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    janela->AtualizarFiltros();
    // The filters combine: the user leaves two lines and the date drops yesterday's. Comparing
    // whole lists also proves that no other line came through.
    EXPECT_EQ(Coluna(grade, QStringLiteral("ACAO")), QStringList(QStringLiteral("NOVA DA SECRETARIA")));
    EXPECT_TRUE(Controle<QAction>(janela, "ActFiltros")->isChecked());

    // Search on the filtered grid's user column finds its one line.
    janela->Filtros()->LimpaFiltros();
    // The search works on the current column, so ACAO is made current first. The filters are gone
    // by now, which lets the search reach yesterday's line that the date filter had hidden.
    grade->SetColunaAtual(grade->Modelo()->ColunaPorCampo(QStringLiteral("ACAO")));
    // Queued before the action is fired, because the dialog runs inside the trigger and the test
    // gets control back after it closes. The grid must already be on the line while the text is
    // being typed.
    Dialogos::EnfileirarAcao([grade](QWidget* w) {
        QTest::keyClicks(Controle<QLineEdit>(w, "EdtValor"), QStringLiteral("antiga"));
        EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("ACAO")).toString(), QStringLiteral("ANTIGA DA SECRETARIA"));
        return int(QDialog::Rejected);
    });
    Disparar(janela, "ActLocalizar");
    // The dialog was left with Rejected, and the grid must still stay on the line found.
    EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("ACAO")).toString(), QStringLiteral("ANTIGA DA SECRETARIA"));

    // Print: the grid's page in the browser, titled, with its lines.
    janela->Filtros()->AdicionaFiltro(Filtro(QStringLiteral("Usuário"), QStringLiteral("NOMEUSUARIO"), Filtros::kTexto,
                                             Filtros::Igual, QStringLiteral("MARIA SECRETÁRIA")));
    Disparar(janela, "ActImprimir");
    ASSERT_EQ(m_abertos.size(), 1);
    QFile pagina(m_abertos.first().toLocalFile());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    // The page is written in Windows-1252, so it is decoded as such before looking for accented
    // text like "Log de ações".
    const QString html = Win1252::Decodificar(pagina.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("Log de ações")));
    EXPECT_TRUE(html.contains(QStringLiteral("NOVA DA SECRETARIA")));
    // The user filter is active again, and the line without a user falls outside it.
    EXPECT_FALSE(html.contains(QStringLiteral("SEM USUARIO")));

    // Export: the same lines to the file the user chooses.
    const QString csv = m_documentos->Caminho(QStringLiteral("log.csv"));
    // Also queued ahead of its action. It answers the file dialog by choosing the name filter that
    // mentions csv and then the path; if another kind of dialog appears, it is rejected and the
    // test records the failure.
    Dialogos::EnfileirarAcao([csv](QWidget* w) {
        auto* arquivos = qobject_cast<QFileDialog*>(w);
        EXPECT_NE(arquivos, nullptr);
        if (!arquivos)
            return int(QDialog::Rejected);
        arquivos->selectNameFilter(arquivos->nameFilters().filter(QStringLiteral("csv"), Qt::CaseInsensitive).value(0));
        arquivos->selectFile(csv);
        return int(QDialog::Accepted);
    });
    Disparar(janela, "ActExportar");
    QFile exportado(csv);
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly)) << csv.toStdString();
    const QString texto = Win1252::Decodificar(exportado.readAll());
    // There is no date filter this time, so yesterday's line belongs in the file, while the
    // administrator's line stays out because of the user filter.
    EXPECT_TRUE(texto.contains(QStringLiteral("ANTIGA DA SECRETARIA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("INCLUSÃO DE TESTE")));
}

// Groups the lines, lets another connection write one, and checks that the counts grow while the
// layout stays; then ungroups and checks that the lines come back as they were.
TEST_F(LogAcoes, AgrupadoPorUsuarioSobreviveAoEventoACOES)
{
    PrepararLinhas();
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    TGradeConsulta* grade = janela->Grade();
    const int data = grade->Modelo()->ColunaPorCampo(QStringLiteral("DATA"));
    // Makes the visibility differ from the default, so that restoring it later can be told apart
    // from merely showing all columns.
    grade->SetColunaVisivel(data, false);

    Controle<QAction>(janela->MenuExibir(), "PmiPorUsuario")->trigger();
    ASSERT_TRUE(janela->Agrupado());
    const int acao = grade->Modelo()->ColunaPorCampo(QStringLiteral("ACAO"));
    const int usuario = grade->Modelo()->ColunaPorCampo(QStringLiteral("NOMEUSUARIO"));
    // Each row as user=count in grid order, for example "MARIA SECRETÁRIA=2"; a line without a
    // user has nothing before the sign.
    const auto contagens = [grade, acao, usuario] {
        QStringList linhas;
        for (int i = 0; i < grade->Modelo()->rowCount(); ++i)
            linhas << grade->Modelo()->Valor(i, usuario).toString() + QLatin1Char('=')
                          + grade->Modelo()->Valor(i, acao).toString();
        return linhas;
    };
    const auto layoutAgrupado = [&] {
        // One letter per column in declared order, T for visible: code, user, action, date, time.
        // Grouped, the second and third remain.
        EXPECT_EQ(grade->TextoVisibilidade(), QStringLiteral("FTTFF"));
        EXPECT_EQ(grade->Modelo()->headerData(acao, Qt::Horizontal).toString(), QStringLiteral("Nº de ações"));
    };
    // Ordered by user, the lines without a user first.
    EXPECT_EQ(contagens(), QStringList({QStringLiteral("=1"), QStringLiteral("ADMINISTRADOR DO SISTEMA=2"),
                                        QStringLiteral("MARIA SECRETÁRIA=2")}));
    layoutAgrupado();

    // Another workstation writes: the view refreshes as counts, not lines.
    LinhaOutraConexao(m_secretaria, QStringLiteral("mais uma"));
    // value(2) gives an empty string when the row is missing, so the wait can poll even while the
    // grid is being refilled.
    ASSERT_TRUE(BancoTeste::EsperarAte(
        [&] { return contagens().value(2) == QStringLiteral("MARIA SECRETÁRIA=3"); }))
        << contagens().join(QLatin1Char(' ')).toStdString();
    // Three users make three rows. Had the event brought the lines back, there would be six.
    EXPECT_EQ(grade->Modelo()->rowCount(), 3);
    layoutAgrupado();

    // The grouped view refuses the tools that need lines.
    Dialogos::LimparExibidos();
    Disparar(janela, "ActFiltros");
    EXPECT_EQ(Mensagens(),
              QStringList(QStringLiteral("Este recurso não está disponível para dados agrupados. "
                                         "Remova o agrupamento atual e tente novamente.")));

    // "Limpar grupos": the lines, the visibility kept before and the title.
    Controle<QAction>(janela->MenuExibir(), "PmiLimparGrupos")->trigger();
    EXPECT_FALSE(janela->Agrupado());
    // The five prepared lines and the one that arrived while the window was grouped.
    EXPECT_EQ(grade->Modelo()->rowCount(), 6);
    EXPECT_EQ(Coluna(grade, QStringLiteral("ACAO")).first(), QStringLiteral("MAIS UMA"));
    // The fourth letter is DATA, hidden before grouping: the stored visibility is back, not the
    // grouped "FTTFF".
    EXPECT_EQ(grade->TextoVisibilidade(), QStringLiteral("TTTFT"));
    EXPECT_EQ(grade->Modelo()->headerData(acao, Qt::Horizontal).toString(), QStringLiteral("Ação realizada"));
}

// Checks that the counts follow the filters, and the difference between clearing the groups and
// clearing the filters.
TEST_F(LogAcoes, AgrupadoComFiltroContaSoAsLinhasFiltradas)
{
    PrepararLinhas();
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    TGradeConsulta* grade = janela->Grade();
    janela->Filtros()->AdicionaFiltro(Filtro(QStringLiteral("Data"), QStringLiteral("DATA"), Filtros::kData,
                                             Filtros::MaiorIgual, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    // Groups straight after adding the filter, with no call to AtualizarFiltros in between: the
    // counts must respect it all the same.
    Controle<QAction>(janela->MenuExibir(), "PmiPorUsuario")->trigger();
    const int acao = grade->Modelo()->ColunaPorCampo(QStringLiteral("ACAO"));
    // Row 2 is the secretary, after the line without a user and the administrator. She has two
    // lines, but one is from yesterday, so the count is 1.
    EXPECT_EQ(grade->Modelo()->Valor(2, acao).toInt(), 1) << "the secretary's line of yesterday is not counted";

    // The filter survives "Limpar grupos"...
    Controle<QAction>(janela->MenuExibir(), "PmiLimparGrupos")->trigger();
    // Four of the five lines are from today; five here would mean that ungrouping had lost the
    // filter.
    EXPECT_EQ(grade->Modelo()->rowCount(), 4);
    EXPECT_TRUE(janela->Filtros()->PossuiFiltros());
    // ...but not "Limpar filtros", which clears the groups as well.
    Controle<QAction>(janela->MenuExibir(), "PmiPorUsuario")->trigger();
    // This action is also connected to PmiLimparGruposClick, so one trigger has to undo both the
    // filter and the grouping.
    Disparar(janela, "ActLimparFiltros");
    EXPECT_FALSE(janela->Agrupado());
    EXPECT_FALSE(janela->Filtros()->PossuiFiltros());
    EXPECT_EQ(grade->Modelo()->rowCount(), 5);
    // Checks the data source itself, not just the grid: the query of the lines must be back in
    // place of the count per user.
    EXPECT_EQ(TLGAcoes::Instancia()->Dados()->OrigemDados(0)->Consulta(), QStringLiteral("SELECT * FROM VISACOES"));
}

// Closes the window while it is grouped. The grouped layout must not be stored as the user's
// visibility, and the next opening must start from the lines.
TEST_F(LogAcoes, FecharAgrupadoGuardaAVisibilidadeDeAntesELiberaALogica)
{
    PrepararLinhas();
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    janela->Grade()->SetColunaVisivel(janela->Grade()->Modelo()->ColunaPorCampo(QStringLiteral("HORA")), false);
    Controle<QAction>(janela->MenuExibir(), "PmiPorUsuario")->trigger();
    QPointer<TUIConsultaAcoes> aberta = janela;
    janela->close();
    // The logic is freed during the closing itself, so this holds before events are processed; the
    // window is still waiting for its deferred deletion.
    EXPECT_EQ(TLGAcoes::Instancia(), nullptr);
    // No event loop is running to carry out deleteLater, so the deferred deletions are delivered
    // by hand; the guarded pointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());
    // HORA, the fifth column, was hidden before grouping. "FTTFF" here would mean that closing had
    // stored the grouped layout.
    EXPECT_EQ(ColunasVisiveis::Ler(QStringLiteral("ACOES")), QStringLiteral("TTTTF"));

    // Opened again: the lines with that visibility.
    janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    EXPECT_FALSE(janela->Agrupado());
    EXPECT_EQ(janela->Grade()->TextoVisibilidade(), QStringLiteral("TTTTF"));
    EXPECT_EQ(janela->Grade()->Modelo()->rowCount(), 5);
}

// Runs the window inside a main window's MDI area, where the closing takes the other path: the
// frame, not the logic, frees the window.
TEST_F(LogAcoes, NaJanelaPrincipalODespachanteAbreEFecha)
{
    Acesso::LogarAdministrador();
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(1400, 900);
    principal.show();
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    // The test never passes the area on, so having a subwindow as parent shows that the window
    // found its place by itself.
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    ASSERT_NE(moldura, nullptr);
    EXPECT_TRUE(moldura->isMaximized());
    // Another module opening closes this one, which frees its logic.
    QPointer<QMdiSubWindow> aberta = moldura;
    // The argument names a module other than this one, as when another is about to open.
    RegistroModulos::Hospede(EnModulos::ModuloLogAcoes)->Fechar(EnModulos::ModuloAlunos);
    EXPECT_EQ(TLGAcoes::Instancia(), nullptr);
    // The logic is already gone, but the frame's deletion is deferred; once delivered, the guarded
    // pointer is null and the area's list is empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

// Opens the module with an account whose profile holds a single permission, "Exibir" on the action
// log, and checks which actions it leaves.
TEST_F(LogAcoes, SoExibirDesabilitaFiltrosImprimirEFerramentas)
{
    const int perfil = Acesso::CriarPerfil(QStringLiteral("SÓ LOG"), {{QStringLiteral("Log de ações"), QStringLiteral("Exibir")}});
    Acesso::CriarConta(QStringLiteral("LEITOR"), QStringLiteral("SENHA"), perfil);
    Acesso::Logar(QStringLiteral("LEITOR"), QStringLiteral("SENHA"));
    TUIConsultaAcoes* janela = AbrirModulo();
    ASSERT_NE(janela, nullptr);
    // A login writes a line, so the grid has something to show without PrepararLinhas.
    EXPECT_GT(janela->Grade()->Modelo()->rowCount(), 0);
    const QList<QPair<const char*, bool>> acoes = {
        {"ActExibir", true}, {"ActFiltros", false}, {"ActImprimir", false}, {"ActFerramentas", false}};
    for (const auto& [nome, habilitada] : acoes)
        EXPECT_EQ(Controle<QAction>(janela, nome)->isEnabled(), habilitada) << nome;
    // These four are checked for being hidden, not just disabled like the ones above.
    for (const char* nome : {"ActIncluir", "ActAlterar", "ActVisualizar", "ActExcluir"})
        EXPECT_FALSE(Controle<QAction>(janela, nome)->isVisible()) << nome;
}

// Checks that a line belongs to the unit open when it is written: undone with it, committed with
// it, or committed alone without one. It also checks that the prepared call is reused, and that
// logging works again after a reconnection.
TEST_F(LogAcoes, LinhaNaUnidadeDeQuemGravaSegueAUnidadeComOComandoPreparadoUmaVezPorConexao)
{
    // Counts committed lines alone, unlike Valor, which also sees what the open unit has written.
    // The tests below depend on that difference.
    const auto confirmadas = [this](const char* acao) {
        return BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO = '%1'")
                                                          .arg(QLatin1String(acao)))
            .toInt();
    };
    // Outside any unit the line commits by itself.
    VelkorLog::Registra(QStringLiteral("fora"));
    EXPECT_EQ(confirmadas("FORA"), 1);

    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    {
        TTransacaoLogica unidade(QStringLiteral("GravacaoDoTeste"));
        // Read after the unit has started and after the "fora" line has already used the call, so
        // the difference covers just the three lines.
        const qint64 compilados = banco->QuantidadePreparacoes();
        for (int n = 0; n < 3; ++n)
            VelkorLog::Registra(QStringLiteral("desfeita"));
        EXPECT_EQ(banco->QuantidadePreparacoes() - compilados, 0)
            << "neither the call nor a savepoint compiled again for each line";
        // The lines are there inside the unit. It then leaves its scope without Confirmar, which
        // undoes them, and the same query gives 0.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABACOES WHERE ACAO = 'DESFEITA'").toInt(), 3);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABACOES WHERE ACAO = 'DESFEITA'").toInt(), 0)
        << "undone with the unit it was written in";
    {
        TTransacaoLogica unidade(QStringLiteral("GravacaoDoTeste"));
        VelkorLog::Registra(QStringLiteral("confirmada"));
        EXPECT_EQ(confirmadas("CONFIRMADA"), 0) << "not before the unit commits";
        unidade.Confirmar();
    }
    EXPECT_EQ(confirmadas("CONFIRMADA"), 1);

    // A new connection: the call is prepared again on it.
    BancoTeste::Desconectar();
    // A prepared statement belongs to the connection it was made on, so the one used so far is of
    // no use here and the next line needs a fresh one.
    BancoTeste::Conectar(m_arquivo);
    VelkorLog::Registra(QStringLiteral("reconectado"));
    EXPECT_EQ(confirmadas("RECONECTADO"), 1);
}
