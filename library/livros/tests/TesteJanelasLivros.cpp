// The book query window (status legend, row colours, refusals of the tool
// actions, opening from the main window's dispatcher) and the registration
// window (loans made in it undone by its Cancel, kept by its Save).
#include "GradeTeste.h"
#include "SuporteLivros.h"

#include "ClsBancoDados.h"
#include "ClsConjuntoDados.h"
#include "ClsCoresQt.h"
#include "ClsRegistroModulos.h"
#include "NxqGradeConsulta.h"
#include "UntColunasLivros.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGLivros.h"
#include "UntUICadastroEmprestimos.h"
#include "UntUICadastroLivros.h"
#include "UntUIConsultaLivros.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTreeWidget>

using namespace Livros;

// Every test opens real windows through the module's logic object, of which one instance is alive
// at a time, so the fixture's main job is to release that object before the next test builds its
// own.
class JanelasLivros : public TesteLivros {
protected:
    void SetUp() override
    {
        TesteLivros::SetUp();
        QDir(m_pasta->Caminho(QString())).mkpath(QStringLiteral("temp"));
    }
    // The order matters: the logic object goes first, then the deletions Qt has only posted, and
    // the base fixture last. No event loop runs between tests, so without the explicit flush an
    // object waiting on deleteLater would outlive the state the base fixture takes down.
    void TearDown() override
    {
        TLGLivros::Liberar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TesteLivros::TearDown();
    }
    // Criar hands back the live instance when there is one, which is why calls made through here
    // after Abrir() act on the window already open. Tests that need no query window use it to
    // reach the registration and loan windows directly.
    TLGLivros& Logica() { return *TLGLivros::Criar(); }
    // Opens the window the way the main window does, through the host registered for the module,
    // and then asks the logic object for it. The result is null when no instance came up, so
    // callers assert on it before using it.
    TUIConsultaLivros* Abrir()
    {
        RegistroModulos::Hospede(EnModulos::ModuloLivros)->Abrir();
        TUIConsultaLivros* janela = TLGLivros::Instancia() ? TLGLivros::Instancia()->JanelaConsulta() : nullptr;
        if (janela)
            janela->resize(1200, 600);
        return janela;
    }
    // The leading :: is required: inside the class the plain name finds this member first and
    // hides the free helper taking a grid and a field. The codes come in grid order, so a test may
    // compare them directly to check the sorting.
    static QList<int> Codigos(TUIConsulta* janela) { return ::Codigos(janela->Grade(), QStringLiteral("CODIGOLIVRO")); }
    static void IrPara(TUIConsulta* janela, int codigo)
    {
        ::IrPara(janela->Grade(), QStringLiteral("CODIGOLIVRO"), codigo);
    }
};

TEST_F(JanelasLivros, AbreDoDespachanteComAsColunasELegenda)
{
    ASSERT_TRUE(RegistroModulos::Registrado(EnModulos::ModuloLivros));
    TUIConsultaLivros* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->Grade()->objectName(), QStringLiteral("DbgConsultaLivros"));
    EXPECT_EQ(janela->Grade()->QuantidadeColunas(), 25);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Controle<QPushButton>(janela, QStringLiteral("BtnLegenda%1").arg(i))->text(),
                  Legendas::Titulo(EnLegendaLivros::Entradas(), i));
    // Ordering by a column's field, the filters of a column and all of them.
    const int a = IncluirLivro(QStringLiteral("A"));
    const int b = IncluirLivro(QStringLiteral("B"));
    // The books were added after the window opened, so the query has to run again before the grid
    // can list them.
    Logica().AtualizarConsulta();
    // False asks for descending order: with identifications A and B the expected list is b, then
    // a.
    Logica().OrdenarConsulta(QStringLiteral("IDENTIFICACAO"), false);
    EXPECT_EQ(Codigos(janela), (QList<int>{b, a}));
    // Ascending is requested on purpose. Had the text been taken as the field IDENTIFICACAO, the
    // list would turn into a, b; staying at b, a shows that the call changed nothing.
    Logica().OrdenarConsulta(QStringLiteral("IDENTIFICACAO) UNION SELECT 1"), true);
    EXPECT_EQ(Codigos(janela), (QList<int>{b, a})) << "any other text orders nothing";
    // Neither book is inactive, so an empty grid is the proof that the filter reached the query.
    Logica().FiltrarSituacao(QStringLiteral("inativo"));
    EXPECT_TRUE(Logica().PossuiFiltros());
    EXPECT_TRUE(Codigos(janela).isEmpty());
    // A filter is cleared by its column's name, and the capital letter here does not stop it from
    // matching the "inativo" filter set above.
    Logica().LimparFiltros(QStringLiteral("Inativo"));
    EXPECT_FALSE(Logica().PossuiFiltros());
    Logica().FiltrarSituacao(QStringLiteral("emprestado"));
    Logica().LimparFiltros(QStringLiteral("todos"));
    EXPECT_EQ(Codigos(janela).size(), 2);

    // Closing the window frees the module's logic object.
    janela->close();
    // Deletion after a close is deferred, so the posted events must be delivered before the
    // instance can be expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TLGLivros::Instancia(), nullptr);
}

// "Atrasado" is due before today; the legend filters and the rows take the
// colour of their state.
TEST_F(JanelasLivros, LegendaFiltraPorSituacaoEColoreAsLinhas)
{
    // The loans are dated relative to the current day because lateness is judged against it; fixed
    // dates would change state as time passes.
    const QDate hoje = QDate::currentDate();
    const int livre = IncluirLivro(QStringLiteral("LIVRE"));
    const int ontem = IncluirLivro(QStringLiteral("ONTEM"));
    const int deHoje = IncluirLivro(QStringLiteral("HOJE"));
    const int amanha = IncluirLivro(QStringLiteral("AMANHA"));
    const int inativo = IncluirLivro(QStringLiteral("INATIVO"));
    // The three loans start on the same day and differ only in the due date, one on each side of
    // today and one on it, to pin down the boundary: due today is not yet late.
    IncluirEmprestimo(ontem, 41, hoje.addDays(-10), hoje.addDays(-1));
    IncluirEmprestimo(deHoje, 41, hoje.addDays(-10), hoje);
    IncluirEmprestimo(amanha, 41, hoje.addDays(-10), hoje.addDays(1));
    Executar(QStringLiteral("UPDATE TABLIVROS SET INATIVO = 'SIM' WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), inativo}});

    TUIConsultaLivros* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(Codigos(janela).size(), 5);
    // Indexed by book code, which relies on the codes running from 1 to 5 in the order of
    // insertion; position 0 is filler. ONTEM has code 2 and so expects entry 3, HOJE and AMANHA (3
    // and 4) expect entry 2, and INATIVO (5) expects entry 4.
    const QList<int> legendaEsperada = {0, 1, 3, 2, 2, 4};
    TConjuntoDados* dados = janela->Grade()->Dados();
    for (int i = 0; i < dados->rowCount(); ++i) {
        const int codigo = dados->Valor(i, QStringLiteral("CODIGOLIVRO")).toInt();
        const int entrada = legendaEsperada[codigo];
        EXPECT_EQ(janela->Grade()->CorLinha(i),
                  std::optional<QColor>(Cores::ParaQColor(Legendas::Cor(EnLegendaLivros::Entradas(), entrada))))
            << codigo;
    }

    struct Caso {
        int botao;
        QList<int> codigos;
    };
    // The filters overlap although each row has a single colour. ONTEM is painted with entry 3 yet
    // is also listed by button 2 with the other lent books, and the inactive book, not being lent,
    // also appears under button 1.
    const QList<Caso> casos = {
        {3, {ontem}}, {2, {ontem, deHoje, amanha}}, {1, {livre, inativo}}, {4, {inativo}}, {0, {livre, ontem, deHoje, amanha, inativo}},
    };
    // The buttons are clicked one after another without clearing anything, so each must replace
    // the previous filter. After button 3 leaves only ONTEM, button 2 has to bring back three
    // books, which stacked filters could not do.
    for (const Caso& c : casos) {
        Controle<QPushButton>(janela, QStringLiteral("BtnLegenda%1").arg(c.botao))->click();
        QList<int> codigos = Codigos(janela);
        // The grid's order is not under test here; sorting matches the expected lists, which are
        // written in ascending code order.
        std::sort(codigos.begin(), codigos.end());
        EXPECT_EQ(codigos, c.codigos) << "legend " << c.botao;
    }
}

TEST_F(JanelasLivros, LivroEmprestadoNaoSeExcluiNemSeEmprestaELivreNaoSeDevolve)
{
    const int livre = IncluirLivro(QStringLiteral("LIVRE"));
    const int emprestado = IncluirLivro(QStringLiteral("EMPRESTADO"));
    IncluirEmprestimo(emprestado, 41, QDate(2024, 3, 1), QDate(2024, 3, 8));
    TUIConsultaLivros* janela = Abrir();
    ASSERT_NE(janela, nullptr);

    struct Caso {
        int livro;
        const char* acao;
        QString aviso;
    };
    // Each case pairs a book with an action its state forbids, and with the only message that
    // action may show.
    const QList<Caso> casos = {
        {emprestado, "ActExcluir", U8("Não é possível realizar a operação, pois o livro selecionado está emprestado.")},
        {emprestado, "ActEmprestar", U8("Não é possível realizar a operação, pois o livro selecionado já está emprestado.")},
        {livre, "ActDevolver", U8("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado.")},
    };
    for (const Caso& c : casos) {
        // The tool actions work on the current row, so the grid is moved first. Clearing the
        // recorded dialogs keeps the previous case's message out of the comparison.
        IrPara(janela, c.livro);
        Dialogos::LimparExibidos();
        Controle<QAction>(janela, c.acao)->trigger();
        EXPECT_EQ(Mensagens(), QStringList{c.aviso}) << c.acao;
    }
    // Two books and one history row are what the test started with, so none of the refused actions
    // wrote anything.
    EXPECT_EQ(Quantidade(QStringLiteral("TABLIVROS")), 2);
    EXPECT_EQ(Quantidade(QStringLiteral("TABHISTORICOSLIVROS")), 1);

    // The free book is deleted after the question.
    IrPara(janela, livre);
    Dialogos::LimparExibidos();
    // The answer is queued before the trigger because the question is asked, and has to be
    // answered, while trigger() is still running.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    // A fatal check, since the next line reads element 0 and must not run on an empty list.
    ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
    EXPECT_EQ(Dialogos::Exibidos()[0].Texto, U8("Tem certeza que deseja excluir o livro 'LIVRE'?"));
    EXPECT_EQ(Codigos(janela), QList<int>{emprestado});
}

// Loans made inside the registration window belong to its unit of work:
// Cancel undoes them (and their log lines), Save keeps them.
TEST_F(JanelasLivros, CancelarOCadastroDesfazOEmprestimo)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    // Both passes use the same book, with Cancel first. The second pass starts by expecting
    // "E&mprestar" again, so it also fails if the cancelled loan left any trace on the book.
    for (const char* botao : {"BtnCancelar", "BtnSalvar"}) {
        m_locatarios->m_alunosEscolhidos = {TLocatario{41, QStringLiteral("ANA SOUZA")}};
        // The handler is registered before the window is opened, because AbrirCadastroLivro
        // returns only after the window has been answered. Its checks therefore run in the middle
        // of that call.
        Responder<TUICadastroLivros>([&](TUICadastroLivros* j) {
            EXPECT_EQ(Controle<QPushButton>(j, "BtnEmprestarDevolver")->text(), QStringLiteral("E&mprestar"));
            // The loan window opens from inside the registration window, so its own handler is
            // registered here, just ahead of the click that brings it up.
            Responder<TUICadastroEmprestimos>([](TUICadastroEmprestimos* e) {
                Clicar(e, "BtnLocalizarAluno");
                Clicar(e, "BtnSalvar");
                return e->result();
            });
            Clicar(j, "BtnEmprestarDevolver");
            // The open window already shows the pending loan: the box is ticked, the button now
            // offers the return, the extension is available and the history has one line.
            EXPECT_TRUE(Controle<QCheckBox>(j, "ChkEmprestado")->isChecked());
            EXPECT_EQ(Controle<QPushButton>(j, "BtnEmprestarDevolver")->text(), QStringLiteral("&Devolver"));
            EXPECT_FALSE(Controle<QPushButton>(j, "BtnProrrogar")->isHidden());
            EXPECT_EQ(Controle<QTreeWidget>(j, "LstMovimentacoes")->topLevelItemCount(), 1);
            EXPECT_EQ(Controle<QTreeWidget>(j, "LstMovimentacoes")->topLevelItem(0)->text(2), QStringLiteral("ANA SOUZA"));
            // This reads committed data from the database file, apart from the window's unit of
            // work, so it must still count zero while the list above shows one movement.
            EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABHISTORICOSLIVROS"))
                          .toInt(),
                      0)
                << "nothing committed while the window is open";
            Clicar(j, botao);
            return j->result();
        });
        const bool salvo = Logica().AbrirCadastroLivro(EnAcao::Alteracao, livro);
        // The names are compared as text; == on the two char pointers would compare addresses.
        const bool cancelar = QLatin1String(botao) == QLatin1String("BtnCancelar");
        EXPECT_EQ(salvo, !cancelar) << botao;
        const auto confirmado = [&](const char* sql) { return BancoTeste::ValorConfirmado(m_arquivo, QString::fromLatin1(sql)); };
        EXPECT_EQ(confirmado("SELECT COUNT(*) FROM TABHISTORICOSLIVROS").toInt(), cancelar ? 0 : 1) << botao;
        // No WHERE is needed, as this test has a single book.
        EXPECT_EQ(confirmado("SELECT EMPRESTADO FROM TABLIVROS").toString(), cancelar ? U8("NÃO") : QStringLiteral("SIM"))
            << botao;
        // CONTAINING is Firebird's case-insensitive substring search, so the log line is found
        // whatever text surrounds the phrase.
        EXPECT_EQ(confirmado("SELECT COUNT(*) FROM TABACOES WHERE ACAO CONTAINING 'REALIZADO PARA O LIVRO'").toInt(),
                  cancelar ? 0 : 1)
            << botao;
    }
}

// One registration window goes through three saves: the first two are refused and leave it open
// for correction, and the third is accepted.
TEST_F(JanelasLivros, CadastroRecusaIdentificacaoRepetidaEInativoAntesDaAquisicao)
{
    IncluirLivro(QStringLiteral("L-1"));
    Responder<TUICadastroLivros>([](TUICadastroLivros* j) {
        // The lower case input is deliberate: the field turns it into L-1, which then collides
        // with the stored book.
        Digitar(Controle<QLineEdit>(j, "EdtIdentificacao"), QStringLiteral("l-1"));
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtIdentificacao")->text(), QStringLiteral("L-1")) << "upper case as typed";
        // Title and author are filled in so that the repeated identification is the only thing
        // left to complain about.
        Digitar(Controle<QLineEdit>(j, "EdtTitulo"), QStringLiteral("TITULO"));
        Controle<QComboBox>(j, "CboAutores")->setEditText(QStringLiteral("AUTOR"));
        Dialogos::LimparExibidos();
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{U8("A Identificação informada já está sendo utilizada por outro livro.")});
        Digitar(Controle<QLineEdit>(j, "EdtIdentificacao"), QStringLiteral("L-2"));
        // The dates are typed as bare digits. The inactive date 09022024 falls before the
        // acquisition date 10022024 and is refused; 11022024, entered further down, falls after it
        // and passes.
        Digitar(Controle<QLineEdit>(j, "MskDataAquisicao"), QStringLiteral("10022024"));
        Controle<QCheckBox>(j, "ChkInativo")->click();
        Digitar(Controle<QLineEdit>(j, "MskDataInativo"), QStringLiteral("09022024"));
        Digitar(Controle<QLineEdit>(j, "EdtMotivoInativo"), QStringLiteral("perdido"));
        Dialogos::LimparExibidos();
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{U8("A data informada não pode ser anterior à data de aquisição do livro.")});
        Digitar(Controle<QLineEdit>(j, "MskDataInativo"), QStringLiteral("11022024"));
        Clicar(j, "BtnSalvar");
        return j->result();
    });
    EXPECT_TRUE(Logica().AbrirCadastroLivro(EnAcao::Inclusao, 0));
    // Searching by L-2 confirms that the corrected identification was the one saved, and the
    // reason typed as "perdido" must have been stored in upper case.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT MOTIVOINATIVO FROM TABLIVROS WHERE IDENTIFICACAO = 'L-2'"))
                  .toString(),
              QStringLiteral("PERDIDO"));
}

// The grid names the borrower of the open loan, with the borrowing student's
// series and class; a staff member borrows through "Servidor".
TEST_F(JanelasLivros, GradeMostraOLocatarioComSerieETurma)
{
    // Rows go in from parent to child, each naming the code of the one before: course 5, series 6,
    // class 8. Student 41 is then placed in that class, which is what gives the grid a series and
    // a class to show.
    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, NOME) VALUES (5, 'FUNDAMENTAL')"));
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME) VALUES (6, 5, '5 ANO')"));
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOSERIE, NOME) VALUES (8, 6, '5 ANO A')"));
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = 8 WHERE CODIGOALUNO = 41"));
    const int doAluno = IncluirLivro(QStringLiteral("L-1"));
    const int doServidor = IncluirLivro(QStringLiteral("L-2"));
    IncluirEmprestimo(doAluno, 41, QDate(2024, 3, 1), QDate(2024, 3, 8));
    m_locatarios->m_servidoresEscolhidos = {TLocatario{7, QStringLiteral("CARLOS MESTRE")}};
    int historico = 0;
    // The staff loan goes through the loan window itself, which also lets the test check that
    // choosing "Servidor" disables the student field and leaves its prompt text in place.
    Responder<TUICadastroEmprestimos>([](TUICadastroEmprestimos* e) {
        Controle<QRadioButton>(e, "RbtServidor")->click();
        EXPECT_FALSE(Controle<QLineEdit>(e, "EdtAluno")->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(e, "EdtAluno")->text(), U8("(SELECIONE UM ALUNO CLICANDO NO BOTÃO AO LADO)"));
        Clicar(e, "BtnLocalizarServidor");
        Clicar(e, "BtnSalvar");
        return e->result();
    });
    // The loan is made before the query window opens, so the grid finds it on its first load.
    ASSERT_EQ(Logica().AbrirEmprestimo(1, doServidor, historico), 1);

    TUIConsultaLivros* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    TConjuntoDados* dados = janela->Grade()->Dados();
    // Fetches the remaining rows, so that rowCount() below covers the whole result.
    dados->BuscarTodos();
    // Keyed by book code, which keeps the checks independent of the grid's order.
    QMap<int, QStringList> linhas;
    for (int i = 0; i < dados->rowCount(); ++i)
        linhas[dados->Valor(i, QStringLiteral("CODIGOLIVRO")).toInt()] = {
            dados->Valor(i, QStringLiteral("NOMELOCATARIO")).toString(), dados->Valor(i, QStringLiteral("SERIE")).toString(),
            dados->Valor(i, QStringLiteral("TURMA")).toString()};
    EXPECT_EQ(linhas[doAluno], (QStringList{QStringLiteral("ANA SOUZA"), QStringLiteral("5 ANO"), QStringLiteral("5 ANO A")}));
    // Staff have neither series nor class. A null QString compares equal to an empty one, so the
    // check accepts either from the data set.
    EXPECT_EQ(linhas[doServidor], (QStringList{QStringLiteral("CARLOS MESTRE"), QString(), QString()}));

    // The return reads the borrower back: the staff member, chosen as "Servidor".
    m_locatarios->m_servidores[7] = QStringLiteral("CARLOS MESTRE");
    Responder<TUICadastroEmprestimos>([](TUICadastroEmprestimos* e) {
        EXPECT_TRUE(Controle<QRadioButton>(e, "RbtServidor")->isChecked());
        EXPECT_EQ(Controle<QLineEdit>(e, "EdtServidor")->text(), QStringLiteral("CARLOS MESTRE"));
        Clicar(e, "BtnCancelar");
        return e->result();
    });
    // The return acts on the current row, so the staff member's book is selected first; the
    // handler above then cancels the window, and the book must remain lent.
    IrPara(janela, doServidor);
    Controle<QAction>(janela, "ActDevolver")->trigger();
    EXPECT_EQ(Emprestado(doServidor), QStringLiteral("SIM")) << "cancelled";
}

// A lent book marked "Inativo" is neither returned nor extended until it is
// unticked; viewing disables the pages and hides the loan buttons.
TEST_F(JanelasLivros, InativoBloqueiaDevolucaoEProrrogacao)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    IncluirEmprestimo(livro, 41, QDate(2024, 3, 1), QDate(2024, 3, 8));
    Responder<TUICadastroLivros>([](TUICadastroLivros* j) {
        auto* emprestar = Controle<QPushButton>(j, "BtnEmprestarDevolver");
        auto* prorrogar = Controle<QPushButton>(j, "BtnProrrogar");
        EXPECT_EQ(emprestar->text(), QStringLiteral("&Devolver"));
        // The window exposes the pending action as a number, and 2 goes with the "&Devolver"
        // caption checked above.
        EXPECT_EQ(j->AcaoEmprestimo(), 2);
        EXPECT_TRUE(emprestar->isEnabled());
        EXPECT_TRUE(prorrogar->isEnabled());
        // click() toggles the box and emits its signals as a user would. The second click further
        // down unticks it and must give both buttons back, so the block lasts only while the box
        // is ticked.
        Controle<QCheckBox>(j, "ChkInativo")->click();
        EXPECT_FALSE(emprestar->isEnabled());
        EXPECT_FALSE(prorrogar->isEnabled());
        EXPECT_TRUE(Controle<QLineEdit>(j, "MskDataInativo")->isEnabled());
        Controle<QCheckBox>(j, "ChkInativo")->click();
        EXPECT_TRUE(emprestar->isEnabled());
        EXPECT_TRUE(prorrogar->isEnabled());
        Clicar(j, "BtnCancelar");
        return j->result();
    });
    // False because the handler closes the window with Cancel; the ticking and unticking are
    // discarded with it.
    EXPECT_FALSE(Logica().AbrirCadastroLivro(EnAcao::Alteracao, livro));

    Responder<TUICadastroLivros>([](TUICadastroLivros* j) {
        EXPECT_EQ(Controle<QLabel>(j, "LblAcaoModulo")->text(), U8("Visualização"));
        EXPECT_FALSE(Controle<QWidget>(j, "TabDadosGerais")->isEnabled());
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
        // false just because a parent is not on screen.
        EXPECT_TRUE(Controle<QPushButton>(j, "BtnEmprestarDevolver")->isHidden());
        EXPECT_TRUE(Controle<QPushButton>(j, "BtnSalvar")->isHidden());
        // While viewing, the same button is relabelled to close the window, so the handler can
        // still leave through BtnCancelar.
        EXPECT_EQ(Controle<QPushButton>(j, "BtnCancelar")->text(), QStringLiteral("&Fechar"));
        // The history is still filled in when viewing, even though the pages are disabled.
        EXPECT_EQ(Controle<QTreeWidget>(j, "LstMovimentacoes")->topLevelItemCount(), 1);
        Clicar(j, "BtnCancelar");
        return j->result();
    });
    Logica().AbrirCadastroLivro(EnAcao::Visualizacao, livro);
}

// Duplicating opens the registration window on a copy without identification
// or loan ("Inclusão (cópia)") and writes no log line; with the windows kept
// open after a save, a saved inclusion opens another empty one.
TEST_F(JanelasLivros, DuplicarEIncluirEmSequencia)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"), QStringLiteral("IRACEMA"));
    IncluirEmprestimo(livro, 41, QDate(2024, 3, 1), QDate(2024, 3, 8));
    TUIConsultaLivros* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    IrPara(janela, livro);
    // The source book is lent and identified, so an empty identification and an unticked box here
    // show that those two were dropped, while the title was carried over.
    Responder<TUICadastroLivros>([](TUICadastroLivros* j) {
        EXPECT_EQ(Controle<QLabel>(j, "LblAcaoModulo")->text(), U8("Inclusão (cópia)"));
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtTitulo")->text(), QStringLiteral("IRACEMA"));
        EXPECT_TRUE(Controle<QLineEdit>(j, "EdtIdentificacao")->text().isEmpty());
        EXPECT_FALSE(Controle<QCheckBox>(j, "ChkEmprestado")->isChecked());
        EXPECT_TRUE(Controle<QPushButton>(j, "BtnEmprestarDevolver")->isHidden());
        // The copy arrives without an identification, and L-1 still belongs to the source, so a
        // new one is typed before saving.
        Digitar(Controle<QLineEdit>(j, "EdtIdentificacao"), QStringLiteral("L-1B"));
        Clicar(j, "BtnSalvar");
        return j->result();
    });
    Controle<QAction>(janela, "ActClonarLivro")->trigger();
    EXPECT_EQ(Codigos(janela).size(), 2);
    // Checked in the database as well as on screen: the copy must be stored as free although its
    // source is lent.
    EXPECT_EQ(Valor(QStringLiteral("SELECT EMPRESTADO FROM TABLIVROS WHERE IDENTIFICACAO = 'L-1B'")).toString(), U8("NÃO"));
    // The absence of this line is tested now because the same search must find exactly one at the
    // end, the one written by the ordinary inclusion of L-3.
    EXPECT_TRUE(Log(U8("INCLUSÃO DO REGISTRO")).isEmpty());

    TLGConfiguracoes::Instancia()->SetFecharJanelas(false);
    // Two handlers are queued for one trigger: this one saves L-3, and the next answers the window
    // that opens by itself afterwards.
    Responder<TUICadastroLivros>([](TUICadastroLivros* j) {
        Digitar(Controle<QLineEdit>(j, "EdtIdentificacao"), QStringLiteral("L-3"));
        Digitar(Controle<QLineEdit>(j, "EdtTitulo"), QStringLiteral("UBIRAJARA"));
        Controle<QComboBox>(j, "CboAutores")->setEditText(QStringLiteral("JOSE DE ALENCAR"));
        Clicar(j, "BtnSalvar");
        return j->result();
    });
    // Counts the runs of the second handler. Without it the test would pass even if no further
    // window had opened, since the checks inside the handler would simply not run.
    int segunda = 0;
    Responder<TUICadastroLivros>([&](TUICadastroLivros* j) {
        ++segunda;
        EXPECT_TRUE(Controle<QLineEdit>(j, "EdtIdentificacao")->text().isEmpty()) << "a new, empty book";
        Clicar(j, "BtnCancelar");
        return j->result();
    });
    Controle<QAction>(janela, "ActIncluir")->trigger();
    EXPECT_EQ(segunda, 1);
    // The source, its copy and L-3; the empty window that was cancelled adds no row.
    EXPECT_EQ(Codigos(janela).size(), 3);
    EXPECT_EQ(Log(U8("INCLUSÃO DO REGISTRO")).size(), 1);
}

// The actions follow the profile: the library's module actions, and the
// tools group's "Emprestar" and "Devolver" only while "Ferramentas" is allowed.
TEST_F(JanelasLivros, AcoesSeguemAsPermissoes)
{
    struct Caso {
        Acesso::TPares permitidas;
        QStringList habilitadas;
    };
    const QString modulo = U8("Livros e empréstimos");
    // Each pair is a group and an action in it. In the second case "Devolver" is enabled because
    // "Ferramentas" is allowed in the module; in the third both tool actions are granted but
    // "Ferramentas" is not, so only "ActIncluir" remains.
    const QList<Caso> casos = {
        {{{modulo, "Visualizar"}}, {"ActVisualizar"}},
        {{{modulo, "Incluir"}, {modulo, "Duplicar"}, {modulo, "Ferramentas"}, {"Ferramentas", "Devolver"}},
         {"ActIncluir", "ActClonarLivro", "ActFerramentas", "ActDevolver"}},
        {{{modulo, "Incluir"}, {"Ferramentas", "Emprestar"}, {"Ferramentas", "Devolver"}}, {"ActIncluir"}},
    };
    int conta = 0;
    for (const Caso& c : casos) {
        // Each case needs a window built under its own login. The previous logic object and its
        // pending deletions go first, and only then the access control they ran under, before a
        // new account is created.
        TLGLivros::Liberar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TLGControleAcesso::Destruir();
        // The counter makes every login distinct, and the same text also names the profile, so no
        // case reuses the grants of another.
        const QString login = QStringLiteral("USUARIO%1").arg(++conta);
        Acesso::CriarConta(login, QStringLiteral("SENHA"), Acesso::CriarPerfil(login, c.permitidas));
        ASSERT_NE(Acesso::Logar(login, QStringLiteral("SENHA")), nullptr);
        TUIConsultaLivros* janela = Abrir();
        ASSERT_NE(janela, nullptr);
        // All eight actions are checked in each case, so one that is enabled without being granted
        // fails just as a missing one does.
        for (const char* acao : {"ActIncluir", "ActClonarLivro", "ActAlterar", "ActVisualizar", "ActExcluir",
                                 "ActFerramentas", "ActEmprestar", "ActDevolver"})
            EXPECT_EQ(Controle<QAction>(janela, acao)->isEnabled(), c.habilitadas.contains(QLatin1String(acao)))
                << acao << " in case " << conta;
    }
}

// A loan made on another workstation posts LIVROS: the open grid follows it.
TEST_F(JanelasLivros, GradeSegueOEmprestimoDeOutraEstacao)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    TUIConsultaLivros* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    // Returns an empty string unless the grid has a data set with exactly one row. The wait at the
    // end calls this repeatedly, so a moment without rows during a refresh counts as "not yet"
    // instead of reading a row that is not there.
    const auto emprestado = [&] {
        TConjuntoDados* dados = janela->Grade()->Dados();
        return dados && dados->rowCount() == 1 ? dados->Valor(0, QStringLiteral("EMPRESTADO")).toString() : QString();
    };
    ASSERT_EQ(emprestado(), U8("NÃO"));
    {
        // A second connection to the same file plays the other workstation, and it goes out of
        // scope before the wait begins.
        TBancoDados outra;
        outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        outra.IniciarEscrita();
        // The first call records the loan to student 41 and the second marks the book as lent.
        // Both run in one write transaction, so the grid's connection can see neither until it is
        // confirmed.
        for (const char* sql : {"EXECUTE PROCEDURE PROCPERSISTIRHISTORICOLIVRO(NULL, :L, 41, NULL, '2024-03-01', "
                                "'10:00', 'OUTRA', '2024-03-08', NULL, NULL, NULL)",
                                "EXECUTE PROCEDURE PROCALTERAREMPRESTADOLIVRO(:L, 'SIM')"}) {
            TComandoSQL c(&outra);
            c.SetSQL(QString::fromLatin1(sql));
            c.SetParametros({{QStringLiteral("L"), livro}});
            c.Executar();
        }
        // Firebird delivers posted events only when the transaction commits, so nothing can reach
        // the grid before this line.
        outra.Confirmar();
    }
    // The event arrives asynchronously, hence the wait. The test never refreshes the query itself,
    // so the value can turn to "SIM" only through the grid's own reaction.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return emprestado() == QStringLiteral("SIM"); }))
        << "the grid refreshed on the database event";
}
