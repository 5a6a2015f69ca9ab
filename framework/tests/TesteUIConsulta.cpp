// The shared query window over the fixture view: views, columns, order,
// legend, actions by permission, nothing on an empty grid, the title menu,
// visibility strings per view, and the refresh another connection's event
// brings, on the same row.
#include "ClsAbrirDocumento.h"
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "ClsLogicaUnica.h"
#include "NxqUIConsulta.h"
#include "NxqUtilsGrade.h"
#include "SuporteConsulta.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntUIErroConexao.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>

namespace {

// Takes the place of a module's window. The registration, print and export actions only append
// their names here, so a test can see which ones passed the window's permission and empty-grid
// checks, and in which order, without a form or a file being opened.
class TUIConsultaFixtura : public TUIConsulta {
public:
    // Filled in the order the overrides run. The tests compare the whole list, so one that goes on
    // to a second phase with the same window clears it first.
    QStringList Executadas;

protected:
    void ActIncluirExecute() override { Executadas << QStringLiteral("Incluir"); }
    void ActAlterarExecute() override { Executadas << QStringLiteral("Alterar"); }
    void ActVisualizarExecute() override { Executadas << QStringLiteral("Visualizar"); }
    void ActExcluirExecute() override { Executadas << QStringLiteral("Excluir"); }
    void ActImprimirExecute() override { Executadas << QStringLiteral("Imprimir"); }
    void ActExportarExecute() override { Executadas << QStringLiteral("Exportar"); }
};

// An entry's position is its number: EntradaSexo returns it, the buttons are named BtnLegenda plus
// it, and LegendaClicada reports it. Reordering the list means changing EntradaSexo as well. The
// expectations convert the colours with Cores::ParaQColor instead of reading them as QColor
// values.
const QList<TEntradaLegenda> kLegenda = {{QStringLiteral("Todos"), 0},
                                         {QStringLiteral("Feminino"), 0x5757F2},
                                         {QStringLiteral("Masculino"), 0x59544A}};

// Gives the row's index in kLegenda: "F" gives 1, "M" gives 2 and anything else, a null or empty
// field included, gives 0, the entry whose rows keep the font colour. The row is reached only
// through campo, so the view must supply a SEXO field.
int EntradaSexo(const TCampoLinha& campo)
{
    const QString sexo = campo(QStringLiteral("SEXO")).toString();
    return sexo == QStringLiteral("F") ? 1 : sexo == QStringLiteral("M") ? 2 : 0;
}

}

// Joins the data that TesteConsulta prepares with a ready configuration and the steps to open a
// window on it, so each test states only what it changes.
class JanelaConsulta : public TesteConsulta {
protected:
    // Returns a new value on each call, so a test can alter its copy before moving it into a
    // window. Without an argument the permission function stays empty, and an empty one refuses
    // nothing: the six module actions then all run.
    TConfiguracaoConsulta Configuracao(std::function<bool(const QString&)> permissao = {})
    {
        TConfiguracaoConsulta c;
        c.Modulo = QStringLiteral("Fixtura");
        c.Titulo = QStringLiteral(" Fixtura");
        c.NomeGrade = QStringLiteral("DbgConsultaFixtura");
        c.NomeBarra = QStringLiteral("TbrFixtura");
        // The source listens under this name. The grid refreshes when it is notified, which the
        // refresh test and the lost-connection test both depend on.
        c.NomeOrigem = Fixtura::kEvento;
        // Supplies the templates that decide which fields become columns. A field of the view
        // without a template, such as EXTRA, gets no column, which is why the grid has eight.
        c.CriarColunas = [] { return std::make_unique<TListaColunasFixtura>(); };
        // The second view selects four fields and has neither legend nor row function. Changing to
        // it must therefore hide the legend, drop the row colours and leave four columns.
        c.Visoes = {{QStringLiteral("PADRÃO"), Fixtura::kConsulta, kLegenda, &EntradaSexo},
                    {QStringLiteral("SEM DATAS"),
                     QStringLiteral("SELECT CODIGO, NOME, SEXO, VALOR FROM VISFIXTURACONSULTA"), {}, {}}};
        c.VisaoInicial = QStringLiteral("PADRÃO");
        // The order is given by the column's title, not by its field, and the window looks the
        // field up: "Nome" with "Decrescente" becomes NOME DESC.
        c.TituloOrdem = QStringLiteral("Código");
        c.DirecaoOrdem = QStringLiteral("Crescente");
        c.TemPermissao = std::move(permissao);
        c.CorCampoFocado = QStringLiteral("clYellow");
        // A plain pointer, as m_dados stays the owner. The windows of a test have to be gone
        // before the fixture lets its data go.
        c.Dados = m_dados.get();
        return c;
    }

    // Configures before showing, and hands the window to the caller, who owns it. It stands alone
    // here, outside any MDI area; Exibir is the call that places a window in one. The size is
    // fixed because the first test reads pixels from cells that must be in view.
    std::unique_ptr<TUIConsultaFixtura> Abrir(TConfiguracaoConsulta c)
    {
        auto janela = std::make_unique<TUIConsultaFixtura>();
        janela->Configurar(std::move(c));
        janela->resize(1100, 600);
        janela->show();
        return janela;
    }

    // Reads the data's current record, not the grid's index. Checking it beside currentIndex()
    // shows whether the two still point at the same row.
    static int CodigoAtual(TUIConsulta& janela)
    {
        return janela.Grade()->Dados()->Campo(QStringLiteral("CODIGO")).toInt();
    }

    // The main window's working area, shown, as query windows open into it.
    static QMdiArea* AreaPrincipal(QMainWindow& principal)
    {
        // The main window owns the area, so a test only has to keep the main window alive.
        auto* area = new QMdiArea(&principal);
        principal.setCentralWidget(area);
        principal.resize(1400, 900);
        principal.show();
        return area;
    }
};

// One window goes through opening and then a change of view. The order is replaced before opening
// so that the lookup from title to field shows in the result.
TEST_F(JanelaConsulta, AbreAVisaoComColunasOrdemELegenda)
{
    TConfiguracaoConsulta c = Configuracao();
    c.TituloOrdem = QStringLiteral("Nome");
    c.DirecaoOrdem = QStringLiteral("Decrescente");
    auto janela = Abrir(std::move(c));
    TGradeConsulta* grade = Controle<TGradeConsulta>(janela.get(), "DbgConsultaFixtura");
    ASSERT_NE(grade, nullptr);
    EXPECT_NE(Controle<QToolBar>(janela.get(), "TbrFixtura"), nullptr);
    EXPECT_EQ(Controle<QComboBox>(janela.get(), "CboVisoes")->count(), 2);
    EXPECT_EQ(m_dados->OrigemDados(0)->Ordenacao().Texto(), "NOME DESC") << "the field of the configured title";
    ASSERT_EQ(grade->QuantidadeColunas(), 8) << "EXTRA has no template";
    const int nome = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Nome"));
    // Bold marks the column the data is ordered by. Its position is looked up by title, since it
    // depends on the column list.
    EXPECT_TRUE(grade->Modelo()->headerData(nome, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // In descending order the lower-case name comes first, because small letters rank above
    // capitals in this column's comparison.
    EXPECT_EQ(grade->Modelo()->data(grade->Modelo()->index(0, nome)).toString(), "ana maria");
    // The ordering column and the current column are separate things: the data is ordered by Nome
    // while Código is still the current title.
    EXPECT_EQ(janela->TituloAtual(), "Código") << "the first visible column";

    // The legend and the row colours of its entries.
    QWidget* legenda = Controle<QWidget>(janela.get(), "BtnGpLegenda");
    EXPECT_FALSE(legenda->isHidden());
    EXPECT_EQ(legenda->findChildren<QPushButton*>().size(), 3);
    EXPECT_EQ(legenda->findChild<QPushButton*>(QStringLiteral("BtnLegenda1"))->text(), "Feminino");
    // The order by name decides where a record lands, so rows are found by code. Gives -1 when no
    // row has the code.
    const auto linhaDoCodigo = [&](int codigo) {
        for (int i = 0; i < grade->Dados()->rowCount(); ++i)
            if (grade->Dados()->Valor(i, QStringLiteral("CODIGO")).toInt() == codigo)
                return i;
        return -1;
    };
    // Code 3 holds "F", so EntradaSexo gives 1 and the row takes the colour of kLegenda[1]; code 2
    // holds "M" and takes that of kLegenda[2]. Code 5 falls to entry 0, which must give no colour
    // at all instead of the 0 stored there, hence the optional result.
    EXPECT_EQ(grade->CorLinha(linhaDoCodigo(3)), Cores::ParaQColor(0x5757F2));
    EXPECT_EQ(grade->CorLinha(linhaDoCodigo(2)), Cores::ParaQColor(0x59544A));
    EXPECT_FALSE(grade->CorLinha(linhaDoCodigo(5)).has_value()) << "no category keeps the font colour";
    // The current row on 4A5459 but for the focused cell on 6A7575; another
    // row's text in its legend colour.
    grade->setCurrentIndex(grade->Modelo()->index(linhaDoCodigo(2), nome));
    // Grabbed after the current cell is set, so that the highlight is in the image. visualRect
    // answers in viewport coordinates, so the viewport is grabbed and not the whole grid, whose
    // headers would shift the pixels.
    const QImage imagem = grade->viewport()->grab().toImage();
    const QRect focada = grade->visualRect(grade->currentIndex());
    const QRect vizinha = grade->visualRect(grade->Modelo()->index(linhaDoCodigo(2), 0));
    // One pixel in from the left and bottom edges is a corner away from the text, so the colour
    // read is the background's.
    EXPECT_EQ(imagem.pixelColor(focada.left() + 1, focada.bottom() - 1), QColor(0x6A, 0x75, 0x75));
    EXPECT_EQ(imagem.pixelColor(vizinha.left() + 1, vizinha.bottom() - 1), QColor(0x4A, 0x54, 0x59));
    const QRect feminino = grade->visualRect(grade->Modelo()->index(linhaDoCodigo(3), nome));
    // Smoothed letters have few pixels in the exact text colour and their place depends on the
    // font, so the cell is scanned until one matches. right() and bottom() of a QRect are still
    // inside it, hence the <= in both loops.
    bool corDaLegenda = false;
    for (int x = feminino.left(); x <= feminino.right() && !corDaLegenda; ++x)
        for (int y = feminino.top(); y <= feminino.bottom() && !corDaLegenda; ++y)
            corDaLegenda = imagem.pixelColor(x, y) == Cores::ParaQColor(0x5757F2);
    EXPECT_TRUE(corDaLegenda) << "the row's text in the colour of its legend entry";
    int clicada = -1;
    // The signal must carry the entry's number, 2 for "Masculino". The -1 would remain if no
    // signal came.
    QObject::connect(janela.get(), &TUIConsulta::LegendaClicada, [&](int e) { clicada = e; });
    legenda->findChild<QPushButton*>(QStringLiteral("BtnLegenda2"))->click();
    EXPECT_EQ(clicada, 2);

    // The second view has no legend and other columns.
    QComboBox* visoes = janela->CboVisoes();
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it. The index is set first so that the window finds the new view already selected when
    // it reacts.
    visoes->setCurrentIndex(1);
    emit visoes->activated(1);
    // The same widget taken at opening: the legend is hidden when the view has none, not
    // destroyed.
    EXPECT_TRUE(legenda->isHidden());
    EXPECT_EQ(grade->QuantidadeColunas(), 4);
    // This view still selects SEXO, so the missing colour comes from the missing row function and
    // not from missing data.
    EXPECT_FALSE(grade->CorLinha(0).has_value());
}

// Three windows in turn: one with two permissions, one with no restriction, which is then emptied
// by a filter, and one limited to the query actions.
TEST_F(JanelaConsulta, AcoesPelaPermissaoENadaAconteceEmGradeVazia)
{
    {
        // The function is asked with names without the "Act" of the action names: "Alterar"
        // answers for ActAlterar.
        auto janela = Abrir(Configuracao([](const QString& acao) {
            return acao == QStringLiteral("Exibir") || acao == QStringLiteral("Alterar");
        }));
        for (const char* nome : {"ActIncluir", "ActVisualizar", "ActExcluir", "ActFiltros", "ActImprimir",
                                 "ActFerramentas", "ActExportar", "ActLimparFiltros"})
            EXPECT_FALSE(janela->Acao(nome)->isEnabled()) << nome;
        EXPECT_TRUE(janela->Acao("ActExibir")->isEnabled());
        // The refused actions are triggered directly, past any disabled button, and must still
        // leave no name behind. Alterar comes last and is the only one recorded.
        for (const char* nome : {"ActIncluir", "ActVisualizar", "ActExcluir", "ActImprimir", "ActExportar"})
            janela->Acao(nome)->trigger();
        janela->Acao("ActAlterar")->trigger();
        EXPECT_EQ(janela->Executadas, QStringList({"Alterar"})) << "only what the user may do";
        janela->close();
    }
    auto janela = Abrir(Configuracao());
    for (const char* nome : {"ActIncluir", "ActAlterar", "ActVisualizar", "ActExcluir", "ActImprimir", "ActExportar"})
        janela->Acao(nome)->trigger();
    EXPECT_EQ(janela->Executadas,
              QStringList({"Incluir", "Alterar", "Visualizar", "Excluir", "Imprimir", "Exportar"}));

    // An empty grid: nothing happens, but Incluir; filters stay available
    // while filters are active.
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    // A filter carries the column's title, by which the title menu finds it, and the field its
    // condition applies to. Both are needed.
    filtro->SetNomeColuna(QStringLiteral("Nome"));
    filtro->SetCampoBD(QStringLiteral("NOME"));
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Contem);
    filtro->SetValor(QStringLiteral("nenhum nome assim"));
    // The list takes ownership and the grid is read again at once, with no further call, so it is
    // already empty when checked.
    janela->Filtros()->AdicionaFiltro(std::move(filtro));
    ASSERT_FALSE(janela->Grade()->TemLinhas());
    // Both records are emptied so that the expectations below count only what happens on the empty
    // grid.
    janela->Executadas.clear();
    Dialogos::LimparExibidos();
    for (const char* nome : {"ActIncluir", "ActAlterar", "ActVisualizar", "ActExcluir", "ActImprimir", "ActExportar",
                             "ActExibir", "ActLocalizar"})
        janela->Acao(nome)->trigger();
    // Emitted by hand because an empty grid has no cell to click. A double click must not reach a
    // record action either.
    emit janela->Grade()->doubleClicked(QModelIndex());
    EXPECT_EQ(janela->Executadas, QStringList({"Incluir"}));
    // Exibir and Localizar leave no name in Executadas, so it is the empty list of dialogs that
    // shows they did nothing.
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
    // The answer is queued before the trigger, because the filter manager opens and is answered
    // within that call.
    Dialogos::EnfileirarResposta(QDialog::Rejected);
    janela->Acao("ActFiltros")->trigger();
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos().first().Tipo, "TUIGerenciadorFiltros");
    // The checked state tells that filters are active, not that their window is open: the manager
    // was cancelled and the filter is still there.
    EXPECT_TRUE(janela->Acao("ActFiltros")->isChecked());
    janela->Acao("ActLimparFiltros")->trigger();
    EXPECT_FALSE(janela->Acao("ActFiltros")->isChecked());
    EXPECT_TRUE(janela->Grade()->TemLinhas());

    // Windows without registration actions hide them.
    TConfiguracaoConsulta c = Configuracao();
    // An action outside the chosen set is hidden, while one refused by permission stays visible
    // and is disabled.
    c.Acoes = AcoesConsulta;
    auto log = Abrir(std::move(c));
    EXPECT_FALSE(log->Acao("ActIncluir")->isVisible());
    EXPECT_TRUE(log->Acao("ActFiltros")->isVisible());

    // Grouped data refuse the column manager with the information.
    log->SetAgrupado(true);
    // Without this the filter manager shown earlier would still be counted and the size would not
    // be 1.
    Dialogos::LimparExibidos();
    log->Acao("ActExibir")->trigger();
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_TRUE(Dialogos::Exibidos().first().Texto.startsWith(QStringLiteral("Este recurso não está disponível")));
}

// The header's click is emitted directly. It makes the column current and opens the menu, and the
// menu's column actions then work on that column.
TEST_F(JanelaConsulta, MenuDoTituloOrdenaLocalizaETiraOsFiltrosDaColuna)
{
    auto janela = Abrir(Configuracao());
    TGradeConsulta* grade = janela->Grade();
    const int nome = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Nome"));
    emit grade->horizontalHeader()->sectionClicked(nome);
    EXPECT_EQ(janela->TituloAtual(), "Nome");
    EXPECT_TRUE(janela->PmFiltro()->isVisible());
    // The title menu's texts, in order; "-" a separator.
    QStringList itens;
    // Flattens the menu and one level of submenu into a list. Two blanks before the submenu's
    // texts keep the nesting visible in the comparison.
    for (const QAction* a : janela->PmFiltro()->actions()) {
        itens << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->menu())
            for (const QAction* sub : a->menu()->actions())
                itens << QStringLiteral("  ") + sub->text();
    }
    EXPECT_EQ(itens, QStringList({"Classificação crescente", "Classificação decrescente", "Localizar", "Filtrar...",
                                  "Limpar filtros", "  Apenas desta coluna", "  Todos os filtros", "-", "Exibir"}));
    // The click left the menu open with nobody to dismiss it. It is hidden first and its action is
    // then triggered directly, found by object name.
    janela->PmFiltro()->hide();
    janela->PmFiltro()->findChild<QAction*>(QStringLiteral("PmiClassificacaoDecrescente"))->trigger();
    EXPECT_EQ(m_dados->OrigemDados(0)->Ordenacao().Texto(), "NOME DESC");
    EXPECT_TRUE(grade->Modelo()->headerData(nome, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Código, column 0, was the ordering column at opening and has to lose the bold when Nome
    // takes over.
    EXPECT_FALSE(grade->Modelo()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Under the ascending order by code the window opened on record 1, and the reload after the
    // new order has to restore that record.
    EXPECT_EQ(CodigoAtual(*janela), 1) << "back on the row that was current";

    // Search from the selected column.
    grade->SetColunaAtual(nome);
    // The queued function plays the user inside the modal search window. The search moves the grid
    // while the text is entered, so the row stays on FERNANDA, code 7, although the window is
    // closed with Rejected.
    Dialogos::EnfileirarAcao([](QWidget* w) {
        Controle<QLineEdit>(w, "EdtValor")->setText(QStringLiteral("FERNANDA"));
        return int(QDialog::Rejected);
    });
    janela->Acao("ActLocalizar")->trigger();
    EXPECT_EQ(CodigoAtual(*janela), 7);

    // "Apenas desta coluna" drops the filters of the clicked title only.
    for (const auto& [titulo, campo, valor] : {std::tuple{"Nome", "NOME", "A"}, std::tuple{"Sexo", "SEXO", "F"}}) {
        auto f = std::make_unique<TFiltro>();
        f->SetAtivo(true);
        f->SetNomeColuna(QString::fromUtf8(titulo));
        f->SetCampoBD(QString::fromUtf8(campo));
        f->SetTipoDados(Filtros::kTexto);
        f->SetOperador(Filtros::Contem);
        f->SetValor(QString::fromUtf8(valor));
        janela->Filtros()->AdicionaFiltro(std::move(f));
    }
    // PmiRemoverColuna works on the title last clicked, so the header is clicked again before the
    // action is triggered.
    emit grade->horizontalHeader()->sectionClicked(nome);
    janela->PmFiltro()->hide();
    janela->PmFiltro()->findChild<QAction*>(QStringLiteral("PmiRemoverColuna"))->trigger();
    ASSERT_EQ(janela->Filtros()->Filtros().size(), 1u);
    EXPECT_EQ(janela->Filtros()->Filtros().front()->NomeColuna(), "Sexo");
    // Removing one of the two filters leaves the action checked; it is unchecked once none remain.
    EXPECT_TRUE(janela->Acao("ActFiltros")->isChecked());
    janela->PmFiltro()->findChild<QAction*>(QStringLiteral("PmiRemoverTodos"))->trigger();
    EXPECT_FALSE(janela->Acao("ActFiltros")->isChecked());
}

// Follows the stored visibility through three windows. The string has one letter per column in
// column order, T for visible and F for hidden, and each view has its own section, named by the
// module in capitals and the view.
TEST_F(JanelaConsulta, VisibilidadeGuardadaAoFecharPorVisaoEColunasOcultasContinuamOcultas)
{
    {
        auto janela = Abrir(Configuracao());
        EXPECT_EQ(janela->SecaoVisao(), "FIXTURA PADRÃO");
        TGradeConsulta* grade = janela->Grade();
        // Hidden and then left by changing view, which stores nothing: the section of PADRÃO must
        // not exist after this window. The third window shows the string only because the second
        // one is closed while on PADRÃO.
        grade->SetColunaVisivel(grade->Modelo()->ColunaPorTitulo(QStringLiteral("Sexo")), false);
        janela->CboVisoes()->setCurrentIndex(1);
        emit janela->CboVisoes()->activated(1);
        EXPECT_EQ(janela->SecaoVisao(), "FIXTURA SEM DATAS");
        // The new view begins with its four columns visible; the column hidden in the other view
        // does not carry over.
        EXPECT_EQ(grade->TextoVisibilidade(), "TTTT");
        // The column manager stores the view's string when it closes.
        Dialogos::EnfileirarAcao([](QWidget* w) {
            // The list follows the column order, so unchecking item 3 turns TTTT into TTTF.
            auto* lista = Controle<QListWidget>(w, "LstColunas");
            lista->item(3)->setCheckState(Qt::Unchecked);
            return int(QDialog::Accepted);
        });
        janela->Acao("ActExibir")->trigger();
        // Read while the window is still open, so this value was written by the column manager and
        // not by closing.
        EXPECT_EQ(ColunasVisiveis::Ler(QStringLiteral("FIXTURA SEM DATAS")), "TTTF");
        // Changed without the manager, to show that closing stores as well: TTTF with column 0
        // hidden becomes FTTF.
        grade->SetColunaVisivel(0, false);
        janela->close();
    }
    const TArquivoIni ini(CaminhoConfiguracaoIni());
    EXPECT_EQ(ini.LerTexto(QStringLiteral("FIXTURA SEM DATAS"), QStringLiteral("Colunas")), "FTTF") << "saved on close";
    EXPECT_FALSE(ini.SecaoExiste(QStringLiteral("FIXTURA PADRÃO"))) << "view PADRÃO was left without closing";

    {
        // This time the window is closed on PADRÃO, so the string is stored. Sexo is the third of
        // eight columns, hence TTFTTTTT.
        auto janela = Abrir(Configuracao());
        TGradeConsulta* grade = janela->Grade();
        grade->SetColunaVisivel(grade->Modelo()->ColunaPorTitulo(QStringLiteral("Sexo")), false);
        janela->close();
    }
    auto janela = Abrir(Configuracao());
    EXPECT_EQ(janela->Grade()->TextoVisibilidade(), "TTFTTTTT") << "hidden after reopening";
    janela->CboVisoes()->setCurrentIndex(1);
    emit janela->CboVisoes()->activated(1);
    // The string stored by the first window still holds: closing the second one on PADRÃO wrote
    // only its own section.
    EXPECT_EQ(janela->Grade()->TextoVisibilidade(), "FTTF");
    EXPECT_EQ(janela->TituloAtual(), "Nome") << "the first visible column becomes current";
}

// A refresh must keep the record and not the row number. Code 6 is on row 5; a new record with
// code 0 goes in ahead of it and moves it to row 6.
TEST_F(JanelaConsulta, AtualizaNoEventoDeOutraConexaoNaMesmaLinha)
{
    auto janela = Abrir(Configuracao());
    TGradeConsulta* grade = janela->Grade();
    const int nome = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Nome"));
    grade->setCurrentIndex(grade->Modelo()->index(5, nome));
    ASSERT_EQ(CodigoAtual(*janela), 6);

    // The block makes the insert and the event one statement. Firebird delivers an event when its
    // transaction commits, so the new row can already be read when the window is told.
    BancoTeste::ExecutarOutraConexao(
        m_arquivo,
        QStringLiteral("EXECUTE BLOCK AS BEGIN "
                       "INSERT INTO TABFIXTURACONSULTA (CODIGO, NOME) VALUES (0, 'PRIMEIRO'); "
                       "POST_EVENT 'ALUNOS'; END"));
    // The event arrives asynchronously, so the test waits for the count to go from 8 to 9 instead
    // of reading it once.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 9; }));
    EXPECT_EQ(CodigoAtual(*janela), 6) << "the same record";
    EXPECT_EQ(grade->currentIndex().row(), 6) << "the grid follows it to its new position";
    EXPECT_EQ(grade->currentIndex().column(), nome);
    EXPECT_EQ(grade->Modelo()->data(grade->Modelo()->index(0, nome)).toString(), "PRIMEIRO");

    // An event of another name changes nothing.
    BancoTeste::ExecutarOutraConexao(
        m_arquivo,
        QStringLiteral("EXECUTE BLOCK AS BEGIN "
                       "DELETE FROM TABFIXTURACONSULTA WHERE CODIGO = 0; POST_EVENT 'TURMAS'; END"));
    // The condition is always false, so this only lets events be handled until the time is up.
    // Without the wait, a wrong refresh could arrive after the check.
    BancoTeste::EsperarAte([] { return false; }, 300);
    // The table is back to 8 records, but the grid still shows the 9 it last read: only its own
    // event makes it read again.
    EXPECT_EQ(grade->Modelo()->rowCount(), 9);
}

// The server drops the connection while a query window is open. The next
// refresh meets the loss: the lost-connection window opens over the grid,
// and the grid keeps its rows behind it (while its own loop delivers
// another refresh) and after it.
TEST_F(JanelaConsulta, ConexaoPerdidaMantemAsLinhasDaGradeAtrasDaJanela)
{
    auto janela = Abrir(Configuracao());
    TGradeConsulta* grade = janela->Grade();
    const int nome = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Nome"));
    grade->setCurrentIndex(grade->Modelo()->index(5, nome));
    ASSERT_EQ(grade->Modelo()->rowCount(), 8);

    int janelas = 0;
    // Starts at -1 so that a callback that did not run cannot be taken for a row count.
    int linhasAtras = -1;
    // Called from within the failed refresh. The notification comes after the window has been
    // answered but before the callback returns, so the second refresh is asked for while the first
    // is still unfinished and the connection is gone.
    TDatabaseAccess::SetAoPerderConexao([&] {
        TUIErroConexao erro(janela.get());
        Dialogos::Executar(&erro);
        ++janelas;
        // An event the window's own loop delivers meanwhile.
        TDatabaseAccess::Instancia()->NotificaOuvintes(Fixtura::kEvento);
        linhasAtras = grade->Modelo()->rowCount();
    });
    // Another attachment ends this one, as a server that went away would.
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    // The number must be that of the connection the grid uses, so it is asked through that same
    // connection before anything is cut.
    TComandoSQL propria(banco);
    propria.SetSQL(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    propria.Executar();
    const qint64 anexo = propria.Valor(0).toLongLong();
    propria.Fechar();
    {
        // In a scope of its own, so that the second connection is closed before the grid is used
        // again.
        TBancoDados outra;
        outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        TComandoSQL fim(&outra);
        // Deleting a row of MON$ATTACHMENTS makes Firebird end that attachment.
        fim.SetSQL(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"));
        fim.SetParametro(QStringLiteral("ID"), anexo);
        fim.Executar();
        outra.Confirmar();
    }

    // The client notices the loss only when it next talks to the server, and asking for a new
    // order is what makes it do so.
    emit grade->horizontalHeader()->sectionClicked(nome);
    janela->PmFiltro()->hide();
    janela->PmFiltro()->findChild<QAction*>(QStringLiteral("PmiClassificacaoDecrescente"))->trigger();
    EXPECT_EQ(janelas, 1) << "the lost-connection window, once";
    EXPECT_TRUE(Dialogos::Exibidos().size() == 1 && Dialogos::Exibidos()[0].Tipo == "TUIErroConexao");
    EXPECT_EQ(linhasAtras, 8) << "the rows behind the window";
    EXPECT_EQ(grade->Modelo()->rowCount(), 8) << "and after it";
    // The content is checked besides the count, since rows could remain in number and have lost
    // their values.
    EXPECT_EQ(grade->Modelo()->data(grade->Modelo()->index(5, nome)).toString(), QStringLiteral("CARLA 500 X"));
    // Losing the connection also asks the application to end, besides showing the window.
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
}

TEST_F(JanelaConsulta, ConfiguracaoDeUmModuloSobreSuaVisaoReal)
{
    // A grid like the action log's: its own column list over VISACOES, a
    // fixed section and the query actions only.
    BancoTeste::ExecutarOutraConexao(m_arquivo,
                                     QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'primeira')"));
    // Recorded by a second call so that it gets the higher code; the descending order then has to
    // put it on top.
    BancoTeste::ExecutarOutraConexao(m_arquivo, QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'segunda')"));
    TConfiguracaoConsulta c;
    c.Modulo = QStringLiteral("Log de ações");
    // Takes the place of the section name made from module and view, so the visibility is stored
    // under ACOES alone.
    c.SecaoFixa = QStringLiteral("ACOES");
    c.Titulo = QStringLiteral(" Log de ações");
    c.NomeGrade = QStringLiteral("DbgConsultaAcoes");
    c.NomeOrigem = QStringLiteral("ACOES");
    c.CriarColunas = [] {
        return std::make_unique<TListaColunas>(QList<TColunaGrade>{{"CODIGOACAO", "Código", 60},
                                                                   {"NOMEUSUARIO", "Usuário", 300},
                                                                   {"ACAO", "Ação realizada", 600},
                                                                   {"DATA", "Data", 80},
                                                                   {"HORA", "Hora", 80}});
    };
    // No legend and no row function. VisaoInicial is left unset, and the single view opens.
    c.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISACOES"), {}, {}}};
    c.TituloOrdem = QStringLiteral("Código");
    c.DirecaoOrdem = QStringLiteral("Decrescente");
    c.Acoes = AcoesConsulta;
    // Closing stores the visibility even so: the last check finds TTTTT under ACOES after close().
    c.SalvarAoExibir = false;
    c.Dados = m_dados.get();
    auto janela = Abrir(std::move(c));
    TGradeConsulta* grade = janela->Grade();
    ASSERT_EQ(grade->QuantidadeColunas(), 5);
    EXPECT_EQ(grade->Coluna(0).Modelo.Titulo, "Código");
    EXPECT_EQ(grade->columnWidth(2), 600);
    EXPECT_TRUE(grade->Modelo()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m_dados->OrigemDados(0)->Ordenacao().Texto(), "CODIGOACAO DESC");
    // The procedure received "segunda" and the view gives it back in capitals.
    EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("ACAO")).toString(), "SEGUNDA") << "newest first";
    janela->close();
    EXPECT_EQ(ColunasVisiveis::Ler(QStringLiteral("ACOES")), "TTTTT");
}

// Uses Exibir in a main window instead of the free-standing window of Abrir, to check the frame, a
// second call and what closing frees.
TEST_F(JanelaConsulta, ExibirColocaAJanelaMaximizadaNaAreaDaJanelaPrincipal)
{
    QMainWindow principal;
    QMdiArea* area = AreaPrincipal(principal);
    // A guarded pointer, because the window is freed through its own closing. An owner in the test
    // would delete it a second time.
    QPointer<TUIConsultaFixtura> janela = new TUIConsultaFixtura();
    janela->Configurar(Configuracao());
    // Exibir receives no area and has to find the main window's, so AreaPrincipal must have run
    // first.
    janela->Exibir();
    auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), area);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(janela->Barra()->maximumHeight(), 42);
    // No fixed width for the tool bar: the window fits beside the side menu
    // of a 1366-pixel screen.
    EXPECT_EQ(janela->Barra()->minimumWidth(), 0);
    janela->Exibir();
    EXPECT_EQ(area->subWindowList().size(), 1) << "shown again, not added twice";
    // Closing saves the visibility and frees the window with its frame.
    bool fechada = false;
    QObject::connect(janela.data(), &TUIConsulta::Fechada, [&] { fechada = true; });
    sub->close();
    EXPECT_TRUE(fechada);
    // Deferred deletion waits for an event loop, and none is running here. Sending those events by
    // hand destroys the window now, so that the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
}

namespace {
// A module's logic holding its query window, as the modules' logic objects do.
class TLogicaFixtura : public TLogicaUnica<TLogicaFixtura> {
    // The base creates the single instance and needs access to the private constructor.
    friend class TLogicaUnica<TLogicaFixtura>;

public:
    // Watches the window without owning it and becomes null once it is destroyed. LigarFechamento
    // and Abrir receive this field as a member pointer, to know which window the logic holds.
    QPointer<QWidget> m_janela;

private:
    TLogicaFixtura() = default;
};

// Makes the logic and its window, then closes the window at once. On return it is closed but not
// yet destroyed, so the caller can still change the logic before the pending deletion runs.
QPointer<TUIConsultaFixtura> FecharJanelaDaLogica(TConfiguracaoConsulta c)
{
    QPointer<TUIConsultaFixtura> janela = new TUIConsultaFixtura();
    janela->Configurar(std::move(c));
    TLogicaFixtura::Criar()->m_janela = janela.data();
    // Linked before closing, as a link made later would miss it. The logic already holds the
    // window at this point.
    ConsultaModulo::LigarFechamento(janela.data(), &TLogicaFixtura::m_janela);
    janela->show();
    janela->close();
    return janela;
}
}  // namespace

// A closed window takes its logic along once it is gone, but only that one:
// the dispatcher opens the next module before the window goes, and a logic
// made meanwhile belongs to the windows opened on it.
TEST_F(JanelaConsulta, JanelaFechadaLiberaSoALogicaQueSegurava)
{
    // First case: nothing happens between closing and deletion, so the logic goes with its window.
    QPointer<TUIConsultaFixtura> janela = FecharJanelaDaLogica(Configuracao());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(TLogicaFixtura::Instancia(), nullptr);

    janela = FecharJanelaDaLogica(Configuracao());
    // Second case: the logic is freed and made again while the closed window still awaits
    // deletion. The window must then leave the new one alone.
    TLogicaFixtura::Liberar();
    TLogicaFixtura::Criar();
    // The generation tells the two logics apart. An address could not, as the new object may be
    // placed where the old one was.
    const unsigned long long nova = TLogicaFixtura::Geracao();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(TLogicaFixtura::Geracao(), nova) << "the logic made after the window closed stays";
    // The logic is shared by the whole process and would otherwise reach the next test.
    TLogicaFixtura::Liberar();
}

namespace {
// A module's query window made on its logic object.
class TUIConsultaDaLogica : public TUIConsulta {
public:
    // ConsultaModulo::Abrir makes the window from the logic and a parent. The logic has no name
    // here because this window does not use it.
    TUIConsultaDaLogica(TLogicaFixtura&, QWidget* pai) : TUIConsulta(pai) {}
};
}  // namespace

// The one way modules open their query window: made and readied once, shown
// again and brought forward while open, held for its logic in the registry,
// and the logic freed once the closed window is gone.
TEST_F(JanelaConsulta, AbrirFazAJanelaUmaVezEOFechamentoLiberaALogica)
{
    QMainWindow principal;
    QMdiArea* area = AreaPrincipal(principal);
    // A second window that can take the activation away, so that bringing the query window forward
    // can be seen.
    QMdiSubWindow* outra = area->addSubWindow(new QWidget());
    outra->show();
    TLogicaFixtura::RegistrarLogica(EnModulos::ModuloCursos);
    // A failed ASSERT returns from the test early, and the guard still runs then. The logic and
    // the registry are shared by the process and would otherwise change later tests.
    const auto limpar = qScopeGuard([] {
        TLogicaFixtura::Liberar();
        RegistroLogicas::Limpar();
    });
    TLogicaFixtura* logica = TLogicaFixtura::Criar();
    int preparada = 0;
    const auto preparar = [&](TUIConsultaDaLogica& janela) {
        EXPECT_TRUE(RegistroLogicas::DaJanela(EnModulos::ModuloCursos)) << "held before it is readied";
        ++preparada;
        janela.Configurar(Configuracao());
    };
    // The same call serves the first opening and the later one; the window held in m_janela makes
    // the difference.
    const auto abrir = [&] {
        return ConsultaModulo::Abrir<TUIConsultaDaLogica>(*logica, &TLogicaFixtura::m_janela, EnModulos::ModuloCursos,
                                                          preparar);
    };
    QPointer<TUIConsultaDaLogica> janela = abrir();
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(logica->m_janela.data(), janela.data());
    // Without giving the activation away first, the check that the window was brought forward
    // would pass even if Abrir did nothing.
    area->setActiveSubWindow(outra);
    EXPECT_EQ(abrir(), janela.data());
    EXPECT_EQ(preparada, 1) << "readied once";
    EXPECT_EQ(area->subWindowList().size(), 2) << "one frame for the window";
    EXPECT_EQ(area->activeSubWindow(), janela->parentWidget()) << "brought forward";

    // close() only schedules the deletion. The grid still shows the logic's data source until the
    // window is destroyed, so the logic must outlive the close and go afterwards.
    janela->close();
    EXPECT_EQ(TLogicaFixtura::Instancia(), logica) << "kept while its data source is on the grid";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(TLogicaFixtura::Instancia(), nullptr);
    EXPECT_FALSE(RegistroLogicas::DaJanela(EnModulos::ModuloCursos));
}

TEST_F(JanelaConsulta, ImprimeEExportaOQueAGradeMostra)
{
    QDir(m_pasta.path()).mkpath(QStringLiteral("temp"));
    QList<QUrl> abertos;
    // Records the addresses instead of launching a program, and reports success. It refers to a
    // local list, so Restaurar has to run before the test ends.
    AbridorDocumentos::Definir([&](const QUrl& url) {
        abertos << url;
        return true;
    });
    // The shared window itself, since TUIConsultaFixtura would only record the names of the two
    // actions.
    auto janela = std::make_unique<TUIConsulta>();
    TConfiguracaoConsulta c = Configuracao();
    c.TituloImpressao = QStringLiteral("Fixtura");
    janela->Configurar(std::move(c));
    TGradeConsulta* grade = janela->Grade();
    grade->SetColunaVisivel(grade->Modelo()->ColunaPorTitulo(QStringLiteral("Observação")), false);
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    filtro->SetNomeColuna(QStringLiteral("Sexo"));
    filtro->SetCampoBD(QStringLiteral("SEXO"));
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Igual);
    filtro->SetValor(QStringLiteral("M"));
    janela->Filtros()->AdicionaFiltro(std::move(filtro));

    // The grid as the outputs see it: titles, fields, visibility, kinds.
    const TGradeSaida saida = grade->GradeSaida();
    // The hidden column is handed over too, marked as not visible; leaving it out is done by the
    // output.
    ASSERT_EQ(saida.Colunas().size(), 8);
    EXPECT_EQ(saida.Colunas()[3].Tipo, EnTipoColunaSaida::Data);
    EXPECT_EQ(saida.Colunas()[6].Tipo, EnTipoColunaSaida::DataHora);
    EXPECT_FALSE(saida.Colunas()[7].Visivel);

    const QString csv = m_pasta.filePath(QStringLiteral("grade.csv"));
    // Plays the user in the file dialog and names a file in the test's own folder.
    Dialogos::EnfileirarAcao([&](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        EXPECT_NE(dialogo, nullptr);
        dialogo->selectFile(csv);
        return int(QDialog::Accepted);
    });
    janela->Acao("ActExportar")->trigger();
    QFile arquivo(csv);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Lines end in CR LF, and skipping empty parts drops the piece after the last one. That leaves
    // one title line and three records, 4 in all.
    const QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4) << "the titles and the three rows the filter leaves";
    // Only the unaccented beginning of the titles is compared, here and with "Observa", so the
    // check does not depend on how the accents are encoded.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("C"))) << linhas[0].toStdString();
    EXPECT_FALSE(linhas[0].contains(QStringLiteral("Observa"))) << "a hidden column is not exported";
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("BRUNO SOUZA")));

    janela->Acao("ActImprimir")->trigger();
    ASSERT_EQ(abertos.size(), 1);
    // The print action hands its page to the opener as a local file, which is read back here.
    QFile pagina(abertos.first().toLocalFile());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(pagina.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("DANIELAX")));
    EXPECT_FALSE(html.contains(QStringLiteral("FERNANDA"))) << "filtered out";
    EXPECT_TRUE(html.contains(QStringLiteral("Sexo"))) << "the filter in words";
    AbridorDocumentos::Restaurar();
}

// The help image opens the configured help page; without one it says so
// instead of doing nothing.
TEST_F(JanelaConsulta, AjudaAbreOEnderecoConfiguradoOuDizQueNaoHa)
{
    QList<QUrl> abertos;
    // Set before the click, so that the address is caught and no browser starts.
    AbridorDocumentos::Definir([&](const QUrl& url) {
        abertos << url;
        return true;
    });
    auto janela = Abrir(Configuracao());
    auto* ajuda = janela->findChild<QToolButton*>(QStringLiteral("ImgHelp"));
    ASSERT_NE(ajuda, nullptr);
    Dialogos::LimparExibidos();
    ajuda->click();
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_TRUE(Dialogos::Exibidos().first().Texto.startsWith(QStringLiteral("O endereço da ajuda não foi configurado.")));
    EXPECT_TRUE(abertos.isEmpty());

    // The address is the only difference from the first window, so it alone decides between
    // message and page.
    TConfiguracaoConsulta c = Configuracao();
    c.EnderecoAjuda = QStringLiteral("https://ajuda.example.org/velkor");
    auto comAjuda = Abrir(std::move(c));
    Dialogos::LimparExibidos();
    comAjuda->findChild<QToolButton*>(QStringLiteral("ImgHelp"))->click();
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
    EXPECT_EQ(abertos, QList<QUrl>{QUrl(QStringLiteral("https://ajuda.example.org/velkor"))});
    AbridorDocumentos::Restaurar();
}
