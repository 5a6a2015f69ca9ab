/*
 * Drives the program's start, login, module switching and end through TLGPrincipal, and judges
 * them by the boxes shown, the widgets and the rows left in the database. A typical test prepares
 * a database file, points the settings at it, queues answers for the dialogs to come and then
 * calls TLGPrincipal::Create(), which runs the start-up against those answers. Answers must be
 * queued before the call that opens their dialog. The settings, access control, database
 * connection, list of shown dialogs and end-of-program flag are global, so a test that starts the
 * program twice resets them in between.
 */
#include "ClsAplicacao.h"
#include "ClsArquivoAcoes.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "SuportePrincipal.h"
#include "UntDatabaseAccess.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "UntLGAcoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGPerfis.h"
#include "UntLGPrincipal.h"
#include "UntPrograma.h"
#include "UntUIConsultaAcoes.h"
#include "UntUIControleAcesso.h"
#include "UntUIPrincipal.h"
#include "VelkorVersao.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBox>
#include <QToolButton>

// The database path points into folders that do not exist, so the start cannot get as far as a
// main window. The expected sequence is notice, settings window, closing notice, and then the end
// flag.
TEST_F(Inicio, BancoInexistenteMostraConfiguracoesEEncerra)
{
    TLGConfiguracoes::Instancia()->SetCaminhoBanco(m_pasta->Caminho("nao/existe/velkor.fdb"));
    TLGPrincipal::Create();
    const QStringList textos = Textos();
    // Fatal on purpose: the lines below index positions 0 and 1 and call last(). With at least
    // three entries these are distinct, so the closing notice cannot be confused with the settings
    // window.
    ASSERT_GE(textos.size(), 3) << textos.join(" | ").toStdString();
    EXPECT_EQ(textos[0], "O banco de dados não está disponível ou o caminho está incorreto. Verifique as "
                         "configurações do sistema.");
    EXPECT_EQ(textos[1], "[TUIConfiguracoes]");
    EXPECT_EQ(textos.last(), "O sistema será finalizado para que as configurações sejam atualizadas.");
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    EXPECT_EQ(JanelaPrincipal(), nullptr);
}

// The cases share one database and build on each other, so their order matters. The '.0' row makes
// the answer false although matching rows are still in the table, and the next matching row makes
// it true again although the '.0' row remains. The outcome follows the latest insertion, not the
// presence of a match somewhere. An empty table counts as incompatible.
TEST_F(Inicio, VersaoDoEsquema)
{
    const QString banco = NovoBanco();
    BancoTeste::Conectar(banco);
    EXPECT_TRUE(TLGPrincipal::VersaoBancoCompativel());
    struct Caso {
        QString sql;
        bool compativel;
    };
    const QString versao = QStringLiteral(VELKOR_VERSAO);
    // The first case adds a trailing space to the version and must still match, while the second
    // adds '.0' and must not. The comparison therefore ignores padding but does not treat a longer
    // number as equal.
    const Caso casos[] = {
        {"INSERT INTO TABATUALIZACOES (VERSAO) VALUES ('" + versao + " ')", true},
        {"INSERT INTO TABATUALIZACOES (VERSAO) VALUES ('" + versao + ".0')", false},
        {"INSERT INTO TABATUALIZACOES (VERSAO) VALUES ('" + versao + "')", true},
        {"DELETE FROM TABATUALIZACOES", false},
    };
    for (const Caso& c : casos) {
        TDatabaseAccess::Instancia()->Database()->ExecutarImediato(c.sql);
        EXPECT_EQ(TLGPrincipal::VersaoBancoCompativel(), c.compativel) << c.sql.toStdString();
    }
}

// Two separate starts, each stopped by a different problem in the data. Textos() is compared as a
// whole list, so a second box after the first message would fail the test too.
TEST_F(Inicio, VersaoIncompativelEIdBancoZeroEncerram)
{
    const QString banco = NovoBanco();
    BancoTeste::ExecutarOutraConexao(banco, "DELETE FROM TABATUALIZACOES");
    TLGPrincipal::Create();
    EXPECT_EQ(Textos(), QStringList({"A versão do sistema não é compatível com o esquema de banco de dados. Entre "
                                     "em contato com o suporte técnico."}));
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    // Ends the first start before preparing the second. Without clearing the flag and the shown
    // boxes, the first start's message would still be in the list compared below.
    TLGPrincipal::Liberar();
    Aplicacao::RedefinirTermino();

    Dialogos::LimparExibidos();
    TLGConfiguracoes::Criar();
    const QString outro = NovoBanco();
    // The establishment is filled in so that IDBANCO = 0 is the one thing wrong. An incomplete
    // establishment brings up a message of its own.
    PreencherEstabelecimento(outro);
    BancoTeste::ExecutarOutraConexao(outro, "UPDATE TABCONFIGURACOES SET IDBANCO = 0");
    TLGPrincipal::Create();
    EXPECT_EQ(Textos(), QStringList({"Não foi possível localizar dados necessários para a execução do sistema no "
                                     "banco de dados. Entre em contato com o suporte técnico."}));
    EXPECT_EQ(JanelaPrincipal(), nullptr);
}

TEST_F(Inicio, LoginMostraAJanelaPrincipalComAsPermissoesDoPerfil)
{
    const QString banco = NovoBanco();
    PreencherEstabelecimento(banco);
    BancoTeste::Conectar(banco);
    // The profile grants a single pair, the Configurações entry under Ferramentas. The enabled and
    // disabled actions checked below are measured against that one permission.
    const int perfil = Acesso::CriarPerfil("SECRETARIA", {{"Ferramentas", "Configurações"}});
    // The login and the person's name differ, so the label check can tell which of them is
    // displayed: it must be the name.
    Acesso::CriarConta("MARIA", "SEGREDO", perfil, true, "MARIA DAS GRAÇAS");
    Acesso::ResponderLogin("MARIA", "SEGREDO");

    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    // Waits on LoginRealizado() because the main window can exist before the login is complete.
    // The title, label and permissions are meaningful once it is true.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return janela->LoginRealizado(); }));
    EXPECT_EQ(janela->windowTitle(), "Velkor +");
    EXPECT_EQ(Controle<QLabel>(janela, "LblUsuarioLogado")->text(), "Usuário logado: MARIA DAS GRAÇAS");
    QToolBox* menu = janela->MenuLateral();
    QStringList cabecalhos;
    for (int i = 0; i < menu->count(); ++i)
        cabecalhos << menu->itemText(i);
    // Compares the complete list, so a header that is missing, added or moved fails here. The
    // order is part of what is checked.
    EXPECT_EQ(cabecalhos, QStringList({"Cadastros", "Documentos", "Gráficos", "Relatórios", "Biblioteca", "Merenda",
                                       "Censo escolar", "Ferramentas"}));
    EXPECT_EQ(menu->currentWidget()->objectName(), "HdrCadastros");
    EXPECT_TRUE(Controle<QAction>(janela, "ActConfiguracoes")->isEnabled());
    EXPECT_EQ(Controle<QToolButton>(janela, "BtnConfiguracoes")->text(), QStringLiteral("Configurações..."));
    // Neither this action nor ActRedefinirSenha is in the profile's single pair, yet both must be
    // enabled. ActLogAcoes, also absent from the profile, must stay disabled.
    EXPECT_TRUE(Controle<QAction>(janela, "ActContasUsuarios")->isEnabled());
    EXPECT_TRUE(Controle<QAction>(janela, "ActRedefinirSenha")->isEnabled());
    EXPECT_FALSE(Controle<QAction>(janela, "ActLogAcoes")->isEnabled());
    // Running an action shows its header.
    menu->setCurrentIndex(0);
    Controle<QAction>(janela, "ActRedefinirSenha")->trigger();  // the prompt is refused: nothing else happens
    // The menu was put back on index 0, Cadastros, just before the trigger, so arriving at
    // Ferramentas can be credited to the action.
    EXPECT_EQ(menu->currentWidget()->objectName(), "HdrFerramentas");
}

namespace {
// Flattens the action tree depth first, adding a node before its children: a node with two leaf
// children adds three pairs, the parent's first. It appends to pares without clearing it, which
// lets the recursive calls share one list. An empty vector adds nothing, and that ends the
// recursion at the leaves.
void TodasAsAcoes(const std::vector<std::unique_ptr<TNoAcao>>& nos, Acesso::TPares& pares)
{
    for (const auto& no : nos) {
        pares << qMakePair(no->ID, no->Descricao);
        TodasAsAcoes(no->Filhos, pares);
    }
}
}

// Grants every pair in the action file, so a missing permission cannot be the reason for a
// disabled action. What remains is whether the module has been built.
TEST_F(Inicio, ModuloNaoConstruidoNuncaHabilitadoNemComTodasAsPermissoes)
{
    const QString banco = NovoBanco();
    PreencherEstabelecimento(banco);
    BancoTeste::Conectar(banco);
    Acesso::TPares todas;
    // Takes the pairs from the action file itself, so entries added to that file are granted here
    // without changing the test.
    TodasAsAcoes(TLGPerfis::CarregarArquivoAcoes()->Nos(), todas);
    Acesso::CriarConta("TOTAL", "X", Acesso::CriarPerfil("TUDO", todas));
    Acesso::ResponderLogin("TOTAL", "X");
    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return janela->LoginRealizado(); }));

    // Built so far, one module per line: each module's issue adds its own.
    const QStringList construidas = {
        "ActContasUsuarios",
        "ActConfiguracoes",
        "ActRedefinirSenha",
        "ActCursos",
        "ActCalendarios",
        "ActEscolas",
        "ActServidores",
        "ActLogAcoes",
        "ActProdutos",
        "ActMovEstoque",
        "ActRefeicoes",
        "ActCalculoMerenda",
        "ActAlunos",
        "ActLivros",
        "ActTurmas", // the regular class finder, until the class query window exists
        "ActHistoricos",
        "ActTransferencias",
        "ActAtas",
        "ActExportacaoCensoInicial",
        "ActExportacaoCensoFinal",
        "ActImportacaoCenso",
        "ActRelatorioAlunosPendentes",
        "ActRelatorioNotasTurma",
        "ActRelatorioFrequencia",
        "ActRelatorioSituacaoEscolarAlunos",
        "ActRelatorioAlunosAbaixoMedia",
        "ActGraficoAlunos",
        "ActGraficoTurmas",
        "ActGraficoAlunosTurmas",
        "ActGraficoTurmasDisciplinas",
        "ActGraficoDistribuicaoAlunos",
        "ActGraficoRendimentoAlunos",
    };
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    for (const TAcaoPrincipal& a : TUIPrincipal::Acoes()) {
        // Actions tied to NenhumModulo have no module permission to ask about and skip this check.
        // For the others, the assertion separates a permission that was not granted from a module
        // that is not there.
        if (a.Modulo != EnModulos::NenhumModulo) {
            ASSERT_TRUE(controle->PermiteEntradaMenu(a.Modulo)) << a.Nome << " is permitted";
        }
        // An equality, so it fails both ways: when a listed action is disabled and when an
        // unlisted one is enabled. Making a new module available means adding its action to the
        // list above.
        EXPECT_EQ(Controle<QAction>(janela, a.Nome)->isEnabled(), construidas.contains(QLatin1String(a.Nome)))
            << a.Nome;
    }
}

// Cancelling the login must lead to the message first and the request to end afterwards. The main
// window object exists throughout, but its login stays unfinished.
TEST_F(Inicio, LoginCanceladoMostraAMensagemEDepoisEncerra)
{
    const QString banco = NovoBanco();
    PreencherEstabelecimento(banco);
    BancoTeste::Conectar(banco);
    // An account must exist for the login window to be what opens. With no users, the start goes
    // through the creation of the first account instead.
    Acesso::CriarConta("MARIA", "SEGREDO", Acesso::CodigoPerfil("ADMINISTRADOR"));
    Responder<TUIControleAcesso>([](TUIControleAcesso* login) {
        Clicar(login, "BtnCancelar");
        return login->result();
    });
    // A quit asked for before the message would close its box at once.
    bool terminoDuranteAMensagem = true;
    // Samples the end flag while the message is open, since looking after Create() could not show
    // the order. The variable starts as true, so the check below also fails if this handler is not
    // run.
    Dialogos::EnfileirarAcao([&](QWidget*) {
        terminoDuranteAMensagem = Aplicacao::TerminoSolicitado();
        return int(QMessageBox::Ok);
    });
    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    // The request to end may come after Create() has returned, so it is waited for rather than
    // checked at once.
    ASSERT_TRUE(BancoTeste::EsperarAte([] { return Aplicacao::TerminoSolicitado(); }));
    EXPECT_EQ(Textos(), QStringList({"[TUIControleAcesso]", "Não foi possível realizar o login."}));
    EXPECT_FALSE(terminoDuranteAMensagem);
    EXPECT_FALSE(principal->JanelaPrincipal()->LoginRealizado());
}

namespace {
// A module that writes down the calls it receives, so the dispatcher's order can be compared as a
// list of strings. It can also be told to fail on opening, in one of two ways.
struct Modulo : THospedeModulo {
    // Negar throws the permission exception and Quebrar an ordinary runtime_error. The dispatcher
    // must report the two differently.
    enum EnFalha { Nenhuma, Negar, Quebrar };
    explicit Modulo(QStringList& registro, EnModulos::Valores codigo, EnFalha falha = Nenhuma)
        : m_registro(registro), m_codigo(codigo), m_falha(falha)
    {
    }
    // Throws before recording, so a failed opening leaves no 'abrir' entry in the list.
    void Abrir() override
    {
        if (m_falha == Negar)
            throw PermissaoNegadaException("Sem permissão.");
        if (m_falha == Quebrar)
            throw std::runtime_error("falha interna");
        m_registro << QStringLiteral("abrir %1").arg(int(m_codigo));
    }
    // Records its own code first and then the code of the module being opened: closing module 2
    // because 3 was requested gives 'fechar 2 por 3'. Closing does not fail, even in modules set
    // to fail on opening.
    void Fechar(EnModulos::Valores aberto) override
    {
        m_registro << QStringLiteral("fechar %1 por %2").arg(int(m_codigo)).arg(int(aberto));
    }
    // A reference to the test's local list, not a copy. The list must outlive the module, which is
    // why the test empties the registry before it returns.
    QStringList& m_registro;
    EnModulos::Valores m_codigo;
    EnFalha m_falha;
};
}

TEST_F(Inicio, DespachanteFechaOsOutrosEAbreOPedido)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);

    QStringList registro;
    using namespace EnModulos;
    // These four have the codes 2, 3, 36 and 37, as they appear in the expected strings. The last
    // two fail on opening but must still be told to close.
    RegistroModulos::Registrar(ModuloCursos, std::make_unique<Modulo>(registro, ModuloCursos));
    RegistroModulos::Registrar(ModuloEscolas, std::make_unique<Modulo>(registro, ModuloEscolas));
    RegistroModulos::Registrar(ModuloProdutos, std::make_unique<Modulo>(registro, ModuloProdutos, Modulo::Negar));
    RegistroModulos::Registrar(ModuloMovimentacaoEstoque,
                               std::make_unique<Modulo>(registro, ModuloMovimentacaoEstoque, Modulo::Quebrar));

    principal->AbrirModulo(ModuloEscolas);
    // The others are closed before the requested module opens, and the requested one, 3, is not
    // asked to close itself.
    EXPECT_EQ(registro, QStringList({"fechar 2 por 3", "fechar 36 por 3", "fechar 37 por 3", "abrir 3"}));
    registro.clear();
    principal->AbrirModulo(ModuloCargos);  // no module: closes what is open, opens nothing
    // Module 3, opened by the previous call, is now closed first, ahead of 2, although 2 was
    // registered before it. The remaining ones follow in the earlier order, and there is no
    // 'abrir' entry for 45.
    EXPECT_EQ(registro, QStringList({"fechar 3 por 45", "fechar 2 por 45", "fechar 36 por 45", "fechar 37 por 45"}));
    registro.clear();
    Dialogos::LimparExibidos();
    principal->AbrirModulo(ModuloProdutos);
    // A denied permission shows the exception's own text with nothing added, unlike the unexpected
    // error below.
    EXPECT_EQ(Textos(), QStringList({"Sem permissão."}));
    // Anything else is unexpected, and the box says what was being done.
    Dialogos::LimparExibidos();
    principal->AbrirModulo(ModuloMovimentacaoEstoque);
    EXPECT_EQ(Textos(), QStringList({"Ocorreu um erro inesperado ao tentar abrir o módulo. A operação não pôde ser "
                                     "realizada.\nDescrição do erro: falha interna"}));

    // The accounts and the settings, registered from their own folders, open
    // their windows.
    Dialogos::LimparExibidos();
    principal->AbrirModulo(ModuloUsuarios);
    principal->AbrirModulo(ModuloConfiguracoes);
    const QStringList janelas = Textos();
    // Uses contains() because opening these windows may show other boxes as well. The test asks
    // that both windows appear, not that they are alone.
    EXPECT_TRUE(janelas.contains("[TUIGerenciamentoContas]")) << janelas.join(" | ").toStdString();
    EXPECT_TRUE(janelas.contains("[TUIConfiguracoes]")) << janelas.join(" | ").toStdString();
    RegistroModulos::Limpar();  // the test's modules record into this test's list
}

TEST_F(Inicio, LogDeAcoesAbreNaJanelaPrincipalEFechaComOutroModulo)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    Controle<QAction>(janela, "ActLogAcoes")->trigger();
    // Lets events queued by the trigger run before the instance and its window are looked up.
    QApplication::processEvents();
    ASSERT_NE(TLGAcoes::Instancia(), nullptr);
    TUIConsultaAcoes* consulta = TLGAcoes::Instancia()->Consulta();
    ASSERT_NE(consulta, nullptr);
    ASSERT_EQ(janela->Area()->subWindowList().size(), 1);
    EXPECT_EQ(janela->Area()->subWindowList().first()->widget(), consulta);
    // The login just made is listed.
    EXPECT_GT(consulta->Grade()->Modelo()->rowCount(), 0);

    // Another module closes it and frees its logic.
    principal->AbrirModulo(EnModulos::ModuloCargos);
    EXPECT_EQ(TLGAcoes::Instancia(), nullptr);
    // Qt delivers deleteLater() through a DeferredDelete event, which processEvents() does not
    // handle in general. Sending it explicitly removes the subwindow now, so the area can be
    // checked. The logic object is expected to be gone before this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela->Area()->subWindowList().isEmpty());
}

TEST_F(Inicio, EncerramentoRegistraLogoffEApagaImagens)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);

    // Prepares two chart images and one exported page, so the test can show that the clean-up at
    // the end is selective: the images go and the page stays.
    QDir().mkpath(m_pasta->Caminho("temp"));
    for (const char* nome : {"temp/grafico1.jpg", "temp/grafico2.jpg", "temp/ExportFile.htm"}) {
        QFile f(m_pasta->Caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Closing the window ends the program and releases the TLGPrincipal instance. The local
    // pointer is dangling from here on and must not be used.
    principal->JanelaPrincipal()->close();
    EXPECT_EQ(TLGPrincipal::Instancia(), nullptr);
    EXPECT_FALSE(QFile::exists(m_pasta->Caminho("temp/grafico1.jpg")));
    EXPECT_FALSE(QFile::exists(m_pasta->Caminho("temp/grafico2.jpg")));
    EXPECT_TRUE(QFile::exists(m_pasta->Caminho("temp/ExportFile.htm")));
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());

    // Requires exactly one row, so a logoff written twice fails as well as one not written.
    EXPECT_EQ(BancoTeste::ValorConfirmado(
                  banco, "SELECT COUNT(*) FROM TABACOES WHERE ACAO = 'LOGOFF EFETUADO PELO USUARIO ANA'")
                  .toInt(),
              1);
}

TEST_F(Inicio, EncerramentoSemPastaTempNaoFalha)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    // Makes the precondition explicit: if the fixture started to create this folder, the test
    // would no longer cover a missing one.
    ASSERT_FALSE(QDir(m_pasta->Caminho("temp")).exists());
    TLGPrincipal::Liberar();
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
}

#include "UntUICadastroContasUsuarios.h"
#include "UntUICadastroSenha.h"
#include "UntUIConfiguracoes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Goes through a complete first run and then a restart on the same database. The first run creates
// the account, logs in, fills in the establishment and ends without a main window, and the second
// opens it.
TEST_F(Inicio, PrimeiraExecucaoContaEstabelecimentoReinicioELogin)
{
    const QString banco = NovoBanco();
    // Each answer is queued in the order its dialog or box opens.
    Dialogos::EnfileirarResposta(QMessageBox::Ok);  // establishment missing
    Dialogos::EnfileirarResposta(QMessageBox::Ok);  // no users yet
    // Clicking BtnDefinirSenha opens the password dialog while this handler is still running. The
    // password handler is therefore queued right after this one and runs inside it, before
    // BtnSalvar is clicked here.
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* janela) {
        // Typed in lower case, but the label after the restart must read SECRETÁRIA GERAL and the
        // log must name SEC. The login itself is answered with 'sec' in lower case both times.
        Digitar(janela, "EdtNome", "secretária geral");
        Digitar(janela, "EdtLogin", "sec");
        Clicar(janela, "BtnDefinirSenha");
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    Responder<TUICadastroSenha>([](TUICadastroSenha* dialogo) {
        Digitar(dialogo, "EdtSenha", "abc123");
        Digitar(dialogo, "EdtConfirmarSenha", "abc123");
        Clicar(dialogo, "BtnSalvar");
        return dialogo->result();
    });
    Acesso::ResponderLogin("sec", "abc123");
    Responder<TUIConfiguracoes>([](TUIConfiguracoes* janela) {
        EXPECT_EQ(janela->Modo(), TUIConfiguracoes::EnModo::SomenteEstabelecimento);
        // Name, state and city are the three fields the start asks for. With them saved, the
        // restart goes on to the main window.
        Controle<QLineEdit>(janela, "EdtNomeEstabelecimento")->setText("EMEF PRIMEIRA");
        Controle<QComboBox>(janela, "CbxUFEstabelecimento")->setCurrentText("SP");
        Controle<QComboBox>(janela, "CbxCidadeEstabelecimento")->setCurrentText("Campinas");
        Controle<QPushButton>(janela, "BtnOk")->click();
        return janela->result();
    });
    Dialogos::EnfileirarResposta(QMessageBox::Ok);  // the program will end

    TLGPrincipal::Create();
    // Zero pending answers shows that each queued dialog really opened. One that was skipped would
    // leave its answer behind.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    EXPECT_EQ(Textos().last(), "O sistema será finalizado para que as configurações sejam atualizadas.");
    // The session of the first run ends as any other: its logoff is written.
    const QString logoff = "SELECT COUNT(*) FROM TABACOES WHERE ACAO = 'LOGOFF EFETUADO PELO USUARIO SEC'";
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, logoff).toInt(), 1);

    // The restart: the establishment is there, the login opens the main window.
    TLGPrincipal::Liberar();
    Aplicacao::RedefinirTermino();
    Dialogos::LimparExibidos();
    // Creates the settings again and points them at the same file, so the second start finds the
    // account and establishment saved by the first.
    TLGConfiguracoes::Criar().SetCaminhoBanco(banco);
    Acesso::ResponderLogin("sec", "abc123");
    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    ASSERT_NE(principal->JanelaPrincipal(), nullptr);
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return principal->JanelaPrincipal()->LoginRealizado(); }));
    EXPECT_EQ(Controle<QLabel>(principal->JanelaPrincipal(), "LblUsuarioLogado")->text(),
              QString::fromUtf8("Usuário logado: SECRETÁRIA GERAL"));
    EXPECT_TRUE(Controle<QAction>(principal->JanelaPrincipal(), "ActConfiguracoes")->isEnabled());
    principal->JanelaPrincipal()->close();
    // The count covers both sessions: one logoff from the first run plus one from closing this
    // window gives 2.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, logoff).toInt(), 2);
}

#include "UntUISplashScreen.h"

TEST_F(Inicio, EstabelecimentoIncompletoComLoginCanceladoAvisaEEncerra)
{
    // Each field of the establishment is needed: a new database has none, and
    // a name and a state without the city are not enough either.
    const struct {
        const char* Caso;
        const char* Estabelecimento;
    } casos[] = {
        {"new database", nullptr},
        {"name and state, no city",
         "UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'ESCOLA MUNICIPAL JOÃO', CODIGOUFEMITENTE = 35, "
         "CODIGOMUNICIPIOEMITENTE = NULL"},
    };
    // Starts each case from nothing: program, access control, connection, end flag and shown boxes
    // are discarded, and a new database file is used. Otherwise the second case would see the
    // login state and messages of the first.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TLGPrincipal::Liberar();
        TLGControleAcesso::Destruir();
        TDatabaseAccess::Destruir();
        Aplicacao::RedefinirTermino();
        Dialogos::LimparExibidos();
        // The program's end took the settings with it.
        const QString banco = BancoTeste::NovoArquivo();
        TLGConfiguracoes::Criar().SetCaminhoBanco(banco);
        // A null statement leaves the new database as created. The other case sets the name and
        // state and forces the city to NULL.
        if (caso.Estabelecimento)
            BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(caso.Estabelecimento));
        BancoTeste::Conectar(banco);
        // An account is created so that the start reaches the login window instead of the creation
        // of a first user.
        Acesso::CriarConta("ANA", "X", Acesso::CodigoPerfil("ADMINISTRADOR"));
        // Drops the connection used for the preparation, so Create() has to make its own as a real
        // start would.
        TDatabaseAccess::Destruir();
        TLGPrincipal::Create();  // the login window is refused: nobody logs in
        const QStringList textos = Textos();
        // value() returns an empty string when the index is out of range, so an empty list fails
        // the comparison with a readable message instead of reading past the end.
        EXPECT_EQ(textos.value(0), "Os campos Nome, UF e Cidade do estabelecimento de ensino estão incorretos ou não "
                                   "estão preenchidos. Verifique as configurações do sistema.")
            << textos.join(" | ").toStdString();
        EXPECT_TRUE(textos.contains("Não foi possível realizar o login.")) << textos.join(" | ").toStdString();
        EXPECT_EQ(textos.value(textos.size() - 1), "O sistema será finalizado para que as configurações sejam atualizadas.");
        EXPECT_TRUE(Aplicacao::TerminoSolicitado());
        EXPECT_EQ(JanelaPrincipal(), nullptr);
        // Matches by prefix, so a logoff written under any user name would be counted.
        EXPECT_EQ(
            BancoTeste::ValorConfirmado(banco, "SELECT COUNT(*) FROM TABACOES WHERE ACAO STARTING WITH 'LOGOFF'").toInt(),
            0)
            << "nobody logged in, nobody logs off";
    }
}

// Warns of the lost connection twice, as several failing operations might, and expects a single
// window. It has no fixture, so it resets the global state before and after itself.
TEST(ConexaoPerdida, OProgramaMostraAJanelaUmaVezEEncerra)
{
    Aplicacao::RedefinirTermino();
    Dialogos::LimparExibidos();
    InstalarAvisoConexaoPerdida();
    TDatabaseAccess::AvisarConexaoPerdida();
    TDatabaseAccess::AvisarConexaoPerdida();
    int janelas = 0;
    // Adds a bool for each shown dialog, which makes the sum the number of connection error
    // windows.
    for (const auto& exibido : Dialogos::Exibidos())
        janelas += exibido.Tipo == "TUIErroConexao";
    EXPECT_EQ(janelas, 1);
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    // An empty callback removes the handler installed above, so it does not stay active for the
    // tests that follow.
    TDatabaseAccess::SetAoPerderConexao({});
    Aplicacao::RedefinirTermino();
    Dialogos::LimparExibidos();
}

TEST(Splash, MostraAVersaoEFechaSozinha)
{
    TUISplashScreen splash;
    splash.show();
    EXPECT_EQ(Controle<QLabel>(&splash, "LblVersao")->text(), QStringLiteral("Versão: " VELKOR_VERSAO));
    EXPECT_EQ(splash.size(), QSize(648, 470));
    // Nothing here closes the window, so it has to hide by itself within the time EsperarAte()
    // allows.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return !splash.isVisible(); }));
}

#include "ClsCredenciaisBanco.h"

// The database password file: used only when nobody but its owner may read or
// write it. Otherwise the start-up names the file and the reason (never the
// password) and ends before connecting.
TEST_F(Inicio, ArquivoDeSenhaDoBancoSoComPermissoesDoDono)
{
    // Clears the environment variable so that the password file is what gets examined.
    qunsetenv("VELKOR_SENHA_BANCO");
    const QString banco = NovoBanco();
    // No connection is opened during the preparation, unlike in most tests here. The later check
    // that TDatabaseAccess has no instance depends on that.
    PreencherEstabelecimento(banco);
    const QString arquivo = CredenciaisBanco::CaminhoArquivoSenha();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(arquivo).absolutePath()));
    const struct {
        QFile::Permissions permissoes;
        const char* motivo;  // null: the password is used
    } casos[] = {
        {QFile::ReadOwner | QFile::WriteOwner, nullptr},                                          // 0600
        {QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther,            // 0622
         "pode ser alterado por outros usuários (permissões 0622)"},
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,              // 0644
         "pode ser lido por outros usuários (permissões 0644)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.motivo ? caso.motivo : "0600");
        {
            // The inner block destroys the QFile, which flushes and closes it, before the
            // permissions are changed and the file is read.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Written with a final newline, while the accepted case expects the password without
            // it, so the line ending must not become part of the password.
            f.write("Segr3do-do-banco\n");
        }
        // Set in each round because truncating an existing file keeps its mode. In 0622 the
        // owner's 6 is read plus write and each 2 is write, hence 'pode ser alterado'; in 0644
        // each 4 is read, hence 'pode ser lido'.
        ASSERT_TRUE(QFile::setPermissions(arquivo, caso.permissoes));
        Dialogos::LimparExibidos();
        Aplicacao::RedefinirTermino();
        if (!caso.motivo) {
            EXPECT_EQ(CredenciaisBanco::Senha(), "Segr3do-do-banco");
            continue;
        }
        // Checks the refusal directly first. The start that follows must turn the same refusal
        // into one box and end.
        EXPECT_THROW(CredenciaisBanco::Senha(), ArquivoSenhaBancoException);
        TLGPrincipal::Create();
        const QStringList textos = Textos();
        ASSERT_EQ(textos.size(), 1) << textos.join(" | ").toStdString();
        EXPECT_EQ(textos[0], QStringLiteral("O arquivo de senha do banco de dados \"%1\" %2 e não foi usado. Deixe-o "
                                            "legível e gravável somente pelo seu dono (chmod 600) e inicie o sistema "
                                            "novamente.")
                                 .arg(arquivo, QString::fromUtf8(caso.motivo)));
        EXPECT_FALSE(textos[0].contains("Segr3do"));
        EXPECT_TRUE(Aplicacao::TerminoSolicitado());
        // A null instance shows that the start stopped before the connection, not after a failed
        // attempt to connect.
        EXPECT_EQ(TDatabaseAccess::Instancia(), nullptr) << "no connection is made";
        EXPECT_EQ(JanelaPrincipal(), nullptr);
        TLGPrincipal::Liberar();
    }
}

TEST_F(Inicio, BancoDeVersaoAnteriorEAtualizadoAoIniciar)
{
    // A database of the first release, with its own accounts and data.
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    TLGConfiguracoes::Instancia()->SetCaminhoBanco(banco);
    // Counted before the upgrade and compared afterwards, so students lost or duplicated by it are
    // noticed.
    const int alunos = BancoTeste::ValorConfirmado(banco, "SELECT COUNT(*) FROM TABALUNO").toInt();
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // the upgrade's notice
    Acesso::ResponderLogin("ADMIN", "VELKOR");

    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    const QStringList textos = Textos();
    ASSERT_FALSE(textos.isEmpty());
    // Compares the beginning of the notice, leaving the rest of its text free to vary.
    EXPECT_TRUE(textos[0].startsWith("O banco de dados foi atualizado para a versão " VELKOR_VERSAO))
        << textos.join(" | ").toStdString();
    ASSERT_NE(JanelaPrincipal(), nullptr) << textos.join(" | ").toStdString();
    EXPECT_TRUE(BancoTeste::EsperarAte([] { return JanelaPrincipal()->LoginRealizado(); }))
        << Textos().join(" | ").toStdString();
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, "SELECT COUNT(*) FROM TABALUNO").toInt(), alunos);
    // The upgraded database must have rows in TABESQUEMAS; how many is left open.
    EXPECT_GT(BancoTeste::ValorConfirmado(banco, "SELECT COUNT(*) FROM TABESQUEMAS").toInt(), 0);
}

TEST_F(Inicio, ServidoresAbreAConsultaEIncluirMostraONovoNaGrade)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    auto* consulta = AbrirConsulta(janela, "ActServidores", "TUIConsultaServidores");
    ASSERT_EQ(janela->Area()->subWindowList().size(), 1);
    EXPECT_EQ(janela->Area()->subWindowList().first()->widget(), consulta);
    TGradeConsulta* grade = consulta->Grade();
    // Starting from zero makes the later counts meaningful: 1 is the record saved in the dialog
    // and 2 adds the one from the other connection.
    EXPECT_EQ(grade->Modelo()->rowCount(), 0);

    // Incluir opens the registration dialog; a name and a birth date save.
    Dialogos::LimparExibidos();
    // Runs while the dialog is open. The cast is needed because the handler receives a plain
    // QWidget, and it relies on the dialog being a QDialog, as its result() is the answer
    // returned.
    Dialogos::EnfileirarAcao([](QWidget* dialogo) {
        EXPECT_EQ(dialogo->objectName(), "TUICadastroServidores");
        Controle<QLineEdit>(dialogo, "EdtNome")->setText(QStringLiteral("MARIA DO CARMO"));
        // Only digits are given, day first: 15081979 is 15 August 1979.
        Controle<QLineEdit>(dialogo, "MskDataNascimento")->setText(QStringLiteral("15081979"));
        Controle<QPushButton>(dialogo, "BtnSalvar")->click();
        return static_cast<QDialog*>(dialogo)->result();
    });
    Controle<QAction>(consulta, "ActIncluir")->trigger();
    // The grid is refreshed some time after the dialog has closed, so the row is waited for
    // instead of being read at once.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 1; }))
        << Textos().join(" | ").toStdString();
    EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("NOME")).toString(), QStringLiteral("MARIA DO CARMO"));
    EXPECT_TRUE(Textos().first().startsWith(QStringLiteral("[TUICadastroServidores]")))
        << Textos().join(" | ").toStdString();

    // A staff member saved by another workstation arrives by the event alone.
    TBancoDados outra;
    // A connection separate from the program's own plays the part of the other workstation.
    outra.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    outra.ExecutarImediato(QStringLiteral("INSERT INTO TABSERVIDORES (NOME) VALUES ('AAA OUTRA ESTAÇÃO')"));
    // Firebird delivers events when the transaction commits, and other transactions do not see
    // uncommitted rows. Without this commit the wait below would run out.
    outra.Confirmar();
    // Nothing touches the query window between the insertion and this wait, so going from 1 to 2
    // rows has to come from the notification.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 2; }));
}
