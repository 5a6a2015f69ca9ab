// Step 9: each report window prints once and each chart window draws once,
// chosen through their searches; a product takes a stock entry and an exit;
// a book is lent to a student and returned. The class, the student and the
// grades they read are the year's own, so the checks hold for whatever the
// steps before left: each one compares the database with itself before.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroEmprestimos.h"
#include "UntUICadastroEntradaItens.h"
#include "UntUICadastroEntradas.h"
#include "UntUICadastroLivros.h"
#include "UntUICadastroProdutos.h"
#include "UntUICadastroSaidaItem.h"
#include "UntUICadastroSaidaItens.h"
#include "UntUICadastroSaidas.h"
#include "UntUIGrafico.h"
#include "UntUILocalizarAlunos.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEscolas.h"
#include "UntUILocalizarProdutos.h"
#include "UntUILocalizarSeries.h"
#include "UntUILocalizarTurmas.h"
#include "UntUIPrincipal.h"
#include "UntUIRelatorioAlunosAbaixoMedia.h"
#include "UntUIRelatorioAlunosPendentes.h"
#include "UntUIRelatorioFrequencia.h"
#include "UntUIRelatorioNotasTurma.h"
#include "UntUIRelatorioSituacaoAluno.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPieSeries>
#include <QRadioButton>
#include <QStringList>
#include <QTreeWidget>

#include <utility>

namespace {

// The windows' searches, the school and student fields and the database checks use these names as
// exact text, so each must stay letter for letter as the earlier steps registered it, accents
// included.
const QString kEscola = QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO");
const QString kCurso = QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS");
const QString kSerie = QStringLiteral("5º ANO");
const QString kTurma = QStringLiteral("5º ANO A");
const QString kTurmaB = QStringLiteral("5º ANO B");
const QString kAluna = QStringLiteral("ANA BEATRIZ SOUZA");

// Makes current the first top-level row with the exact text in some column, going row by row and
// then across the columns. Child rows are not looked at. When nothing matches, the failure is
// recorded but the caller carries on with whatever row was current before.
void LinhaDaLista(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        for (int c = 0; c < arvore->columnCount(); ++c)
            if (arvore->topLevelItem(i)->text(c) == texto) {
                arvore->setCurrentItem(arvore->topLevelItem(i));
                return;
            }
    ADD_FAILURE() << lista << " has no row showing " << texto.toStdString();
}

}  // namespace

// The reports and charts compare counts with those taken just before, but the stock and book parts
// expect fixed figures (10, 7, 2 and 1), so the product and the book must not exist when this
// starts. The parts share log counts, the page last printed and the list of opened documents.
// Inside a lambda an ASSERT leaves only that lambda, not the method.
void AnoLetivo::RelatoriosEstoqueBiblioteca()
{
    // The lines the program logs, by their start (some end with a code).
    const auto acoes = [this](const QString& inicio) {
        // The start goes between the SQL quotes as it is, so it must hold no apostrophe. None of
        // the starts used below is the beginning of another, which keeps one window's line out of
        // another's count.
        return Contar(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO STARTING WITH '%1'").arg(inicio));
    };
    // An empty list here means that a message found after the first report came from the steps of
    // this method.
    EXPECT_EQ(MensagensNovas(), QStringList());

    // ----- the reports: each printed once from its window, its page used
    // while the window is still open, naming what it is about
    int documentos = m_abertos.size();
    // Filled by imprimir while a report's window is open and read by the checks after it closes.
    // It holds one page at a time: the next report overwrites it.
    QString pagina;
    // Called from inside a window's handler, after its choices are made. The page has to be read
    // between the two clicks, since the second one closes the window.
    const auto imprimir = [this, &pagina](QWidget* janela) {
        Clicar(janela, "BtnImprimir");
        pagina = UsarDocumento(janela);
        Clicar(janela, "BtnFechar");
    };
    // Called after the trigger has returned. The caller must take the count in antes before
    // opening the window, or the new line would already be part of it: with 4 lines before,
    // exactly 5 must be there now, so a report logged twice fails as well as one not logged.
    const auto imprimiu = [&](const QString& log, int antes, const QStringList& nomes) {
        EXPECT_EQ(MensagensNovas(), QStringList());
        // Takes the old size and stores the new one in a single step. With 3 documents before and
        // 4 now, abertos is 3 and documentos 4, and the next report is measured from 4. A report
        // that opens no page thus fails alone, without upsetting the ones after it.
        const int abertos = std::exchange(documentos, m_abertos.size());
        EXPECT_EQ(acoes(log), antes + 1) << log.toStdString();
        EXPECT_EQ(documentos, abertos + 1) << log.toStdString() << ": the page was opened";
        for (const QString& nome : nomes)
            EXPECT_TRUE(pagina.contains(nome)) << log.toStdString() << " names " << nome.toStdString() << ": "
                                               << pagina.toStdString();
    };

    const QString logNotas = QStringLiteral("IMPRESSÃO DO RELATÓRIO DE NOTAS DA TURMA");
    int antes = acoes(logNotas);
    // The handler is set up before the action is triggered because the window is worked while the
    // trigger runs. The same holds one level down: the answer to the class search is prepared
    // before the click that opens it.
    NaJanela<TUIRelatorioNotasTurma>([&imprimir](TUIRelatorioNotasTurma* j) {
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", kTurma);
        Clicar(j, "BtnLocalizarTurma");
        // Nobody types the school: choosing the class has to bring it in.
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), kEscola);
        imprimir(j);
    });
    Controle<QAction>(Principal(), "ActRelatorioNotasTurma")->trigger();
    imprimiu(logNotas, antes, {kTurma, kAluna});
    // Put aside because the frequency report is printed before the numbering of both pages is
    // checked.
    const QString notasTurma = PaginaImpressa();

    const QString logFrequencia = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE FREQUÊNCIA DE ALUNOS DA TURMA");
    antes = acoes(logFrequencia);
    NaJanela<TUIRelatorioFrequencia>([&imprimir](TUIRelatorioFrequencia* j) {
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", kTurma);
        Clicar(j, "BtnLocalizarTurma");
        // Checked after the class is chosen, and only for there being some period; none is picked
        // here, so the report goes out with the window's own choice.
        EXPECT_GT(Controle<QComboBox>(j, "CboPeriodo")->count(), 0) << "the class's periods";
        imprimir(j);
    });
    Controle<QAction>(Principal(), "ActRelatorioFrequencia")->trigger();
    imprimiu(logFrequencia, antes, {kTurma, kAluna});
    const QString frequencia = PaginaImpressa();
    // Both number each student as the class's list does.
    ConferirSemParar([&] {
        ConferirNumeracao(notasTurma, kTurma, QStringLiteral("notas da turma"));
        ConferirNumeracao(frequencia, kTurma, QStringLiteral("frequência de alunos"));
    });

    // Bruno, in the fifth year B, has no grade of the second semester yet.
    const QString logPendentes = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE ALUNOS PENDENTES");
    antes = acoes(logPendentes);
    NaJanela<TUIRelatorioAlunosPendentes>([&imprimir](TUIRelatorioAlunosPendentes* j) {
        // The scope is set first, then the class is looked up with that scope's button.
        Controle<QRadioButton>(j, "RdbTurma")->click();
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", kTurmaB);
        Clicar(j, "BtnLocalizarTurma");
        imprimir(j);
    });
    Controle<QAction>(Principal(), "ActRelatorioAlunosPendentes")->trigger();
    imprimiu(logPendentes, antes, {kTurmaB, QStringLiteral("BRUNO COSTA LIMA"), QStringLiteral("2º SEMESTRE")});
    // Bruno lacks the second semester in both disciplines, yet the total is 1: it counts students,
    // not missing grades.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Alunos Pendentes: 1"))) << pagina.toStdString();

    // Carla's averages are below the passing one; Ana's are not.
    const QString logAbaixo = QStringLiteral("IMPRESSÃO DO RELATÓRIO DE ALUNOS ABAIXO DA MÉDIA");
    antes = acoes(logAbaixo);
    NaJanela<TUIRelatorioAlunosAbaixoMedia>([&imprimir](TUIRelatorioAlunosAbaixoMedia* j) {
        Controle<QRadioButton>(j, "RdbEscola")->click();
        EscolherNaBusca<TUILocalizarEscolas>("DbgLocalizaEscola", kEscola);
        Clicar(j, "BtnLocalizarEscolaPorEscola");
        EscolherNaBusca<TUILocalizarCursos>("DbgLocalizaCurso", kCurso);
        Clicar(j, "BtnLocalizarCursoPorEscola");
        imprimir(j);
    });
    Controle<QAction>(Principal(), "ActRelatorioAlunosAbaixoMedia")->trigger();
    imprimiu(logAbaixo, antes, {kEscola, kCurso, QStringLiteral("CARLA DIAS MOURA")});
    // Ana is in the same class as Carla, so only the comparison with the passing average can keep
    // her off this page.
    EXPECT_FALSE(pagina.contains(kAluna)) << pagina.toStdString();
    // Each grade she was typed, in red in its discipline's row.
    for (const TNotaDigitada& nota : NotasDigitadas())
        if (nota.Ano == 2026 && nota.Aluno == QLatin1String("CARLA DIAS MOURA"))
            EXPECT_TRUE(MostraNota(Trecho(pagina, nota.Disciplina, {QStringLiteral("MATEMÁTICA"), QStringLiteral("Total")}),
                                   nota.Nota))
                << nota.Disciplina.toStdString() << " " << nota.Nota.toStdString() << ": " << pagina.toStdString();

    const QString logSituacao = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO QUANTITATIVO DA SITUAÇÃO ESCOLAR DOS ALUNOS");
    antes = acoes(logSituacao);
    NaJanela<TUIRelatorioSituacaoAluno>([&imprimir](TUIRelatorioSituacaoAluno* j) {
        EscolherNaBusca<TUILocalizarEscolas>("DbgLocalizaEscola", kEscola);
        Clicar(j, "BtnLocalizarEscola");
        EscolherNaBusca<TUILocalizarCursos>("DbgLocalizaCurso", kCurso);
        Clicar(j, "BtnLocalizarCursoPorEscola");
        imprimir(j);
    });
    Controle<QAction>(Principal(), "ActRelatorioSituacaoEscolarAlunos")->trigger();
    // No student's name is looked for: the school, the course and the series are what this page
    // has to show.
    imprimiu(logSituacao, antes, {kEscola, kCurso, kSerie});

    // ----- the charts: each drawn once for the year's class, series or student
    const auto grafico = [this](const char* acao, const char* janela) {
        // The cast is not checked at run time, so the class named in janela must derive from
        // TUIGrafico. A null window stays null through it, which is what the callers test for.
        return static_cast<TUIGrafico*>(AbrirConsulta(acao, janela));
    };
    // The counterpart of imprimiu for charts. These windows are handed back still open, so the
    // caller makes its choices on them directly, without a handler, and calls this after the last
    // one.
    const auto desenhado = [&](TUIGrafico* g, const QString& log, int antes, const QString& nome) {
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(MensagensNovas(), QStringList()) << log.toStdString();
        EXPECT_TRUE(g->LinhasTitulo().join('\n').contains(nome))
            << log.toStdString() << ": " << g->LinhasTitulo().join(" | ").toStdString();
        // Either kind of chart will do, a set of series or a pie, but a pie without slices counts
        // as nothing drawn. The pointer is tested before the count because a chart with series may
        // have no pie.
        EXPECT_TRUE(!g->Series().isEmpty() || (g->Pizza() && g->Pizza()->count() > 0)) << log.toStdString();
        // Exactly one new line is allowed for all the choices made in the window, so a choice that
        // drew and logged the chart a second time would fail here.
        EXPECT_EQ(acoes(log), antes + 1) << log.toStdString();
    };

    QString log = QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DOS ALUNOS");
    // Counted before the window opens, so that a line logged on opening is noticed too.
    antes = acoes(log);
    TUIGrafico* g = grafico("ActGraficoAlunos", "TUIGraficoAlunos");
    // Needed here although desenhado tests the pointer again: the clicks in between already use
    // it.
    ASSERT_NE(g, nullptr);
    EscolherNaBusca<TUILocalizarAlunos>("DbgLocalizaAluno", kAluna);
    Clicar(g, "BtnLocalizarAluno");
    // The search is by student, but the title is expected to name her class.
    desenhado(g, log, antes, kTurma);

    log = QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DAS TURMAS");
    antes = acoes(log);
    g = grafico("ActGraficoTurmas", "TUIGraficoTurmas");
    ASSERT_NE(g, nullptr);
    EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", kTurma);
    Clicar(g, "BtnLocalizarTurma");
    desenhado(g, log, antes, kTurma);

    log = QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DO ALUNO EM RELAÇÃO À TURMA");
    antes = acoes(log);
    g = grafico("ActGraficoAlunosTurmas", "TUIGraficoAlunosTurmas");
    ASSERT_NE(g, nullptr);
    EscolherNaBusca<TUILocalizarAlunos>("DbgLocalizaAluno", kAluna);
    Clicar(g, "BtnLocalizarAluno");
    // The last choice before the check: the search and this click together must leave one logged
    // line.
    Controle<QRadioButton>(g, "RdbPeriodo")->click();
    desenhado(g, log, antes, kAluna);

    log = QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO ENTRE AS TURMAS");
    antes = acoes(log);
    g = grafico("ActGraficoTurmasDisciplinas", "TUIGraficoTurmasDisciplinas");
    ASSERT_NE(g, nullptr);
    EscolherNaBusca<TUILocalizarSeries>("DbgLocalizaSeries", kSerie);
    Clicar(g, "BtnLocalizarSerie");
    Controle<QRadioButton>(g, "RdbPeriodo")->click();
    // The title is checked for the school, although the search was by series.
    desenhado(g, log, antes, kEscola);

    log = QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DISTRIBUIÇÃO DE ALUNOS POR TURNO");
    antes = acoes(log);
    g = grafico("ActGraficoDistribuicaoAlunos", "TUIGraficoAlunosPorSerie");
    ASSERT_NE(g, nullptr);
    EscolherNaBusca<TUILocalizarEscolas>("DbgLocalizaEscola", kEscola);
    Clicar(g, "BtnLocalizarEscola");
    EscolherNaBusca<TUILocalizarCursos>("DbgLocalizaCurso", kCurso);
    Clicar(g, "BtnLocalizarCurso");
    // The logged line counted here ends in the grouping, POR TURNO, so this choice has to be made
    // before the check.
    Escolher(g, "CboAgrupamento", QStringLiteral("TURNO"));
    desenhado(g, log, antes, kCurso);

    log = QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE RENDIMENTO DE ALUNOS");
    antes = acoes(log);
    g = grafico("ActGraficoRendimentoAlunos", "TUIGraficoRendimentoAlunos");
    ASSERT_NE(g, nullptr);
    EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", kTurma);
    Clicar(g, "BtnLocalizarTurma");
    Controle<QRadioButton>(g, "RdbPeriodo")->click();
    desenhado(g, log, antes, kTurma);

    // ----- a product, ten of it in, three out
    QWidget* produtos = AbrirConsulta("ActProdutos", "TUIConsultaProdutos");
    ASSERT_NE(produtos, nullptr);
    NaJanela<TUICadastroProdutos>([](TUICadastroProdutos* j) {
        Digitar(j, "EdtNome", QStringLiteral("ARROZ TIPO 1"));
        // The unit and the group are entered as free text, so neither has to be in its list
        // beforehand.
        Controle<QComboBox>(j, "CboUnidadeMedida")->setEditText(QStringLiteral("KG"));
        Controle<QComboBox>(j, "CboGrupo")->setEditText(QStringLiteral("CEREAIS"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(produtos, "ActIncluir")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // Stops the method on failure, since the entry and the exit both need this product. The
    // message lists the products that were saved instead.
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABPRODUTOS WHERE NOME = 'ARROZ TIPO 1' AND UNIDADEMEDIDA = 'KG'"), 1)
        << Banco("SELECT LIST(NOME || '/' || COALESCE(UNIDADEMEDIDA, '')) FROM TABPRODUTOS").toString().toStdString()
        << "; " << Textos().join(" | ").toStdString();
    // Run twice, after the entry and after the exit. It adds up the product's balance rows,
    // however many there are; with no row the sum is null and reads as 0.
    const QString saldo = QStringLiteral("SELECT SUM(S.SALDO) FROM TABSALDOSESTOQUE S JOIN TABPRODUTOS P ON "
                                         "P.CODIGOPRODUTO = S.CODIGOPRODUTO WHERE P.NOME = 'ARROZ TIPO 1'");

    QWidget* estoque = AbrirConsulta("ActMovEstoque", "TUIConsultaMovEstoque");
    ASSERT_NE(estoque, nullptr);
    // Unlike the NaJanela handlers, this one shows the window itself and gives back its result,
    // read after the last save.
    Responder<TUICadastroEntradas>([](TUICadastroEntradas* j) {
        j->show();
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), kEscola) << "the only school";
        Controle<QComboBox>(j, "CboRecurso")->setEditText(QStringLiteral("PNAE"));
        Clicar(j, "BtnSalvar");  // the header first: then the entry takes its items
        // Three windows deep, each handler prepared just before the click that opens its window:
        // the item from the entry, the product search from the item.
        NaJanela<TUICadastroEntradaItens>([](TUICadastroEntradaItens* item) {
            NaJanela<TUILocalizarProdutos>([](TUILocalizarProdutos* busca) {
                EscolherLinha(Controle<QTableView>(busca, "DbgLocalizar"), QStringLiteral("ARROZ TIPO 1"));
                Clicar(busca, "BtnOk");
            });
            Clicar(item, "BtnLocalizarProduto");
            Digitar(item, "EdtQuantidade", QStringLiteral("10"));
            // Day, month and year typed as digits alone: 31, 12, 2027.
            Digitar(item, "EdtValidade", QStringLiteral("31122027"));
            Clicar(item, "BtnSalvar");
        });
        Clicar(j, "BtnIncluirItem");
        EXPECT_EQ(Controle<QTreeWidget>(j, "LsvItens")->topLevelItemCount(), 1);
        Clicar(j, "BtnSalvar");
        return j->result();
    });
    Controle<QAction>(estoque, "ActIncluir")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // A handler still waiting would mean its window never opened and its checks never ran; it
    // could also answer a later window, so the method stops here.
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_DOUBLE_EQ(Banco(saldo).toDouble(), 10);

    Responder<TUICadastroSaidas>([](TUICadastroSaidas* j) {
        j->show();
        Controle<QComboBox>(j, "CboMotivo")->setEditText(QStringLiteral("CONSUMO"));
        Controle<QComboBox>(j, "CboDestino")->setEditText(QStringLiteral("COZINHA"));
        // The row must be current before BtnEditarItem is clicked, which opens the lots of that
        // product.
        LinhaDaLista(j, "LsvItens", QStringLiteral("ARROZ TIPO 1"));
        NaJanela<TUICadastroSaidaItens>([](TUICadastroSaidaItens* lotes) {
            // The single entry above left one lot to draw from, so the first row is the one
            // wanted.
            Controle<QTreeWidget>(lotes, "LsvItens")->setCurrentItem(
                Controle<QTreeWidget>(lotes, "LsvItens")->topLevelItem(0));
            NaJanela<TUICadastroSaidaItem>([](TUICadastroSaidaItem* item) {
                Digitar(item, "EdtConsumido", QStringLiteral("3"));
                Clicar(item, "BtnSalvar");
            });
            Clicar(lotes, "BtnEditarItem");
            // The saves go from the inside out: the quantity, then the lots, then the exit itself.
            Clicar(lotes, "BtnSalvar");
        });
        Clicar(j, "BtnEditarItem");
        Clicar(j, "BtnSalvar");
        return j->result();
    });
    Controle<QAction>(estoque, "ActIncluirSaida")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0);
    // The 10 that came in less the 3 consumed.
    EXPECT_DOUBLE_EQ(Banco(saldo).toDouble(), 7);
    // Entries and exits share these tables: one item row from each makes 2. It also shows that
    // saving the entry twice, before and after its item, did not store the item twice.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABMOVESTOQUE M JOIN TABITENSMOVESTOQUE I ON I.CODIGOMOVESTOQUE = "
                     "M.CODIGOMOVESTOQUE JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = I.CODIGOPRODUTO WHERE P.NOME = "
                     "'ARROZ TIPO 1'"),
              2);

    // ----- a book, lent to the student and returned
    QWidget* livros = AbrirConsulta("ActLivros", "TUIConsultaLivros");
    ASSERT_NE(livros, nullptr);
    NaJanela<TUICadastroLivros>([](TUICadastroLivros* j) {
        // Typed in small letters on purpose of the check below: the queries look for LV-001, so
        // the identification must end up in capitals.
        Digitar(j, "EdtIdentificacao", QStringLiteral("lv-001"));
        Digitar(j, "EdtTitulo", QStringLiteral("REINAÇÕES DE NARIZINHO"));
        Controle<QComboBox>(j, "CboAutores")->setEditText(QStringLiteral("MONTEIRO LOBATO"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(livros, "ActIncluir")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Banco("SELECT EMPRESTADO FROM TABLIVROS WHERE IDENTIFICACAO = 'LV-001'").toString(), "NÃO");

    ASSERT_TRUE(Selecionar(livros, "IDENTIFICACAO", QStringLiteral("LV-001")));
    NaJanela<TUICadastroEmprestimos>([](TUICadastroEmprestimos* e) {
        EscolherNaBusca<TUILocalizarAlunos>("DbgLocalizaAluno", kAluna);
        Clicar(e, "BtnLocalizarAluno");
        EXPECT_EQ(Controle<QLineEdit>(e, "EdtAluno")->text(), kAluna);
        Clicar(e, "BtnSalvar");
    });
    Controle<QAction>(livros, "ActEmprestar")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Banco("SELECT EMPRESTADO FROM TABLIVROS WHERE IDENTIFICACAO = 'LV-001'").toString(), "SIM");
    // An open loan is a history row with no return date. If there were none, the name would come
    // back empty and differ from the student's.
    EXPECT_EQ(Banco("SELECT A.NOME FROM TABHISTORICOSLIVROS H JOIN TABLIVROS L ON L.CODIGOLIVRO = H.CODIGOLIVRO "
                    "JOIN TABALUNO A ON A.CODIGOALUNO = H.CODIGOALUNO WHERE L.IDENTIFICACAO = 'LV-001' AND "
                    "H.DATADEVOLUCAO IS NULL")
                  .toString(),
              kAluna);

    // The book's row is selected afresh before the return, as it was before the loan, because the
    // action works on the selected book.
    ASSERT_TRUE(Selecionar(livros, "IDENTIFICACAO", QStringLiteral("LV-001")));
    // The return goes through the same window class as the loan, but the student is already filled
    // in and saving is the only step.
    NaJanela<TUICadastroEmprestimos>([](TUICadastroEmprestimos* e) {
        EXPECT_EQ(Controle<QLineEdit>(e, "EdtAluno")->text(), kAluna) << "the borrower read back";
        Clicar(e, "BtnSalvar");
    });
    Controle<QAction>(livros, "ActDevolver")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Banco("SELECT EMPRESTADO FROM TABLIVROS WHERE IDENTIFICACAO = 'LV-001'").toString(), "NÃO");
    // CURRENT_DATE is the database's own day when the query runs, so the return must carry that
    // date and not merely be filled in.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABHISTORICOSLIVROS H JOIN TABLIVROS L ON L.CODIGOLIVRO = H.CODIGOLIVRO "
                     "WHERE L.IDENTIFICACAO = 'LV-001' AND H.DATADEVOLUCAO = CURRENT_DATE"),
              1);
}
