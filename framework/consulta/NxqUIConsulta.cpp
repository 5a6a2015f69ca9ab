/*
 * Drives a query window: a tool bar, a list of views, a grid and its legend. Configurar comes
 * first; it stores the configuration and opens a view, and AbrirVisao then builds, in this order,
 * the data source, the columns, the filter manager, the row colours and the legend. The user's
 * actions work on what the last opened view left behind: its index, the current column with its
 * title, and the filter manager. Work that can fail runs through Executar, which turns exceptions
 * into messages. The two functions at the end delete a window from outside and guard a grid's
 * refresh.
 */
#include "NxqUIConsulta.h"

#include "ClsAbrirDocumento.h"
#include "ClsConjuntoDados.h"
#include "ClsCoresQt.h"
#include "ClsMensagem.h"
#include "NxqExportador.h"
#include "NxqGerenciadorColunas.h"
#include "NxqGradeConsulta.h"
#include "NxqOrigemConsulta.h"
#include "NxqUtilsGrade.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntImpressaoGrid.h"
#include "UntLGControlUtilsControles.h"
#include "ui_NxqUIConsulta.h"

#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// The most legend buttons a single row holds.
constexpr int kColunasLegenda = 6;

const QString kAgrupado = QStringLiteral(
    "Este recurso não está disponível para dados agrupados. Remova o agrupamento atual e tente novamente.");

// The hourglass while an action runs.
struct TAmpulheta {
    // Qt keeps override cursors on a stack, so each set needs its own restore. Doing that in the
    // destructor keeps the pair even when the action throws.
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
};

// A legend button: the entry's colour with its caption in white.
class TBotaoLegenda : public QPushButton {
public:
    TBotaoLegenda(const TEntradaLegenda& entrada, QWidget* pai) : QPushButton(entrada.Titulo, pai), m_cor(entrada.Cor)
    {
        // Fixes the size at once, not at the next layout pass: MontaLegenda reads the first
        // button's height right after building the row.
        setFixedSize(sizeHint());
        setFlat(true);
    }

    // 140 pixels, or what its caption needs in the legend's type; as high as
    // the caption drawn (the box keeps 2 pixels above and below, and the
    // caption sits 3 pixels low in it), 24 at least.
    QSize sizeHint() const override
    {
        QFont fonte = font();
        fonte.setPointSize(8);
        const QFontMetrics medidas(fonte);
        // A caption 100 pixels wide asks for 100 + 6 + 8 = 114 and gets the minimum of 140; one of
        // 150 gets 164. In height, a type 16 pixels high gives 16 + 4 + 6 = 26.
        const int legenda = medidas.horizontalAdvance(text()) + 2 * 3 + 8;
        return QSize(qMax(140, legenda), qMax(24, medidas.height() + 2 * 2 + 3 * 2));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        ControlUtils::DesenharLegenda(&canvas, text(), m_cor, rect());
    }

private:
    Cores::TCor m_cor;
};

}

TUIConsulta::TUIConsulta(QWidget* pai) : QWidget(pai), ui(std::make_unique<Ui::TUIConsulta>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_menuFiltros = new QMenu(this);
    m_menuFiltros->setObjectName(QStringLiteral("MnuFiltros"));
    m_menuFiltros->addAction(ui->ActLimparFiltros);
    ui->ActFiltros->setMenu(m_menuFiltros);

    m_menuFerramentas = new QMenu(this);
    m_menuFerramentas->setObjectName(QStringLiteral("MnuFerramentas"));
    m_menuFerramentas->addAction(ui->ActExportar);
    ui->ActFerramentas->setMenu(m_menuFerramentas);
    // ActFerramentas has no handler of its own, so a click anywhere on its button opens the menu.
    // ActFiltros has one: the button runs it, and only the arrow beside it opens the menu.
    for (QAction* a : {ui->ActFiltros, ui->ActFerramentas})
        if (auto* botao = qobject_cast<QToolButton*>(ui->TbrConsulta->widgetForAction(a)))
            botao->setPopupMode(a == ui->ActFerramentas ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
    // The keys of the tool bar's actions work wherever the focus is in the
    // window (the grid has it): an action the tool bar alone holds would
    // answer only while the tool bar had the focus.
    addActions({ui->ActIncluir, ui->ActAlterar, ui->ActVisualizar, ui->ActExcluir, ui->ActExibir, ui->ActFiltros,
                ui->ActImprimir});
    addAction(ui->ActLocalizar);
    addAction(ui->ActExportar);
    addAction(ui->ActLimparFiltros);

    m_pmFiltro = new QMenu(this);
    m_pmFiltro->setObjectName(QStringLiteral("PmFiltro"));
    const auto item = [](QMenu* menu, const char* nome, const QString& texto) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    QAction* crescente = item(m_pmFiltro, "PmiClassificacaoCrescente", QStringLiteral("Classificação crescente"));
    QAction* decrescente = item(m_pmFiltro, "PmiClassificacaoDecrescente", QStringLiteral("Classificação decrescente"));
    QAction* localizar = item(m_pmFiltro, "PmiLocalizar", QStringLiteral("Localizar"));
    localizar->setShortcut(ui->ActLocalizar->shortcut());
    QAction* filtrar = item(m_pmFiltro, "PmiFiltrar", QStringLiteral("Filtrar..."));
    QMenu* limpar = m_pmFiltro->addMenu(QStringLiteral("Limpar filtros"));
    limpar->setObjectName(QStringLiteral("PmiLimparFiltros"));
    QAction* removerColuna = item(limpar, "PmiRemoverColuna", QStringLiteral("Apenas desta coluna"));
    QAction* removerTodos = item(limpar, "PmiRemoverTodos", QStringLiteral("Todos os filtros"));
    m_pmFiltro->addSeparator();
    QAction* exibir = item(m_pmFiltro, "PmiExibir", QStringLiteral("Exibir"));

    m_pmOpcao = new QMenu(this);
    m_pmOpcao->setObjectName(QStringLiteral("PmOpcao"));

    // Both sorting items read m_colunaAtual when they are clicked, not when the menu is built;
    // TituloClicado has set it by then.
    connect(crescente, &QAction::triggered, this, [this] {
        Executar(QStringLiteral("ordenar os registros"), [this] { Ordenar(m_colunaAtual, true); });
    });
    connect(decrescente, &QAction::triggered, this, [this] {
        Executar(QStringLiteral("ordenar os registros"), [this] { Ordenar(m_colunaAtual, false); });
    });
    // These items trigger the window's own actions instead of calling the methods, so whatever the
    // actions' handlers check holds for the menu too.
    connect(localizar, &QAction::triggered, ui->ActLocalizar, &QAction::trigger);
    connect(filtrar, &QAction::triggered, ui->ActFiltros, &QAction::trigger);
    connect(exibir, &QAction::triggered, ui->ActExibir, &QAction::trigger);
    connect(removerColuna, &QAction::triggered, this, [this] { LimparFiltros(true); });
    connect(removerTodos, &QAction::triggered, this, [this] { LimparFiltros(false); });
    ConectarAcoes();
}

TUIConsulta::~TUIConsulta()
{
    // The filter manager refers to the grid: it goes first.
    m_filtros.reset();
}

TGradeConsulta* TUIConsulta::Grade() const { return ui->DbgConsulta; }

QVariant TUIConsulta::CampoAtual(const QString& campo) const
{
    const TConjuntoDados* dados = ui->DbgConsulta->Dados();
    return dados ? dados->Campo(campo) : QVariant();
}
QToolBar* TUIConsulta::Barra() const { return ui->TbrConsulta; }
QComboBox* TUIConsulta::CboVisoes() const { return ui->CboVisoes; }
QWidget* TUIConsulta::BtnGpLegenda() const { return ui->BtnGpLegenda; }

QAction* TUIConsulta::Acao(const char* nome) const
{
    // The search goes down the whole tree, so the items of the popup menus, which are children of
    // their menus, are found as well. Null when no action has that name.
    return findChild<QAction*>(QLatin1String(nome));
}

void TUIConsulta::Executar(const QString& operacao, const std::function<void()>& acao)
{
    // Called from signal handlers, through which no exception may travel back into Qt's event
    // loop; a standard exception therefore ends here as a message. The caller is not told of the
    // failure, so what follows a call to Executar must hold in both cases. The text in operacao
    // names the action for errors nobody foresaw.
    TAmpulheta ampulheta;
    try {
        acao();
    } catch (const Excecao& e) {
        TMensagem::Erro(e);
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, operacao);
    }
}

bool TUIConsulta::RecusarAgrupado() const
{
    // Tells the user and returns true when the grid is grouped. Callers test whether the action is
    // enabled before they call this, so that a disabled action shows no message.
    if (m_agrupado)
        TMensagem::Informacao(kAgrupado);
    return m_agrupado;
}

void TUIConsulta::ConectarAcoes()
{
    TGradeConsulta* grade = ui->DbgConsulta;
    // Ties an action to a method that needs a current row. The enabled state is tested again
    // inside the handler, because code can also call trigger() on an action, as the double click
    // below does.
    const auto comLinhas = [this, grade](QAction* acao, const QString& operacao, void (TUIConsulta::*executar)()) {
        connect(acao, &QAction::triggered, this, [this, grade, acao, operacao, executar] {
            // Nothing happens on an empty grid.
            if (acao->isEnabled() && grade->TemLinhas())
                Executar(operacao, [this, executar] { (this->*executar)(); });
        });
    };
    connect(ui->ActIncluir, &QAction::triggered, this, [this] {
        if (ui->ActIncluir->isEnabled())
            Executar(QStringLiteral("incluir o registro"), [this] { ActIncluirExecute(); });
    });
    comLinhas(ui->ActAlterar, QStringLiteral("alterar o registro"), &TUIConsulta::ActAlterarExecute);
    comLinhas(ui->ActVisualizar, QStringLiteral("visualizar o registro"), &TUIConsulta::ActVisualizarExecute);
    comLinhas(ui->ActExcluir, QStringLiteral("excluir o registro"), &TUIConsulta::ActExcluirExecute);
    comLinhas(ui->ActImprimir, QStringLiteral("imprimir os registros"), &TUIConsulta::ActImprimirExecute);
    connect(ui->ActExportar, &QAction::triggered, this, [this, grade] {
        if (ui->ActFerramentas->isEnabled() && ui->ActExportar->isEnabled() && grade->TemLinhas())
            Executar(QStringLiteral("exportar os dados"), [this] { ActExportarExecute(); });
    });
    connect(ui->ActExibir, &QAction::triggered, this, [this] { ActExibirExecute(); });
    connect(ui->ActFiltros, &QAction::triggered, this, [this] { ActFiltrosExecute(); });
    connect(ui->ActLimparFiltros, &QAction::triggered, this, [this] { LimparFiltros(false); });
    connect(ui->ActLocalizar, &QAction::triggered, this, [this] { ActLocalizarExecute(); });
    connect(grade, &TGradeConsulta::ColunaEntrou, this, [this](int coluna) { ColunaEntrou(coluna); });
    connect(grade, &TGradeConsulta::TituloClicado, this,
            [this](int coluna, const QPoint& posicao) { TituloClicado(coluna, posicao); });
    // A double click is Alterar by another route. Going through the action keeps its test for rows
    // and its error handling.
    connect(grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (ui->ActAlterar->isVisible() && ui->ActAlterar->isEnabled())
            ui->ActAlterar->trigger();
    });
    connect(grade, &QWidget::customContextMenuRequested, this, [this, grade](const QPoint& p) {
        if (!m_pmOpcao->isEmpty())
            m_pmOpcao->popup(grade->viewport()->mapToGlobal(p));
    });
    // The activated signal comes only from a choice by the user, never from setCurrentIndex, so
    // AbrirVisao can set the list without calling itself again. Picking the view already shown
    // also emits it and reopens that view.
    connect(ui->CboVisoes, &QComboBox::activated, this, [this] { CboVisoesSelect(); });
    connect(ui->ImgHelp, &QToolButton::clicked, this, [this] {
        if (m_config.EnderecoAjuda.isEmpty())
            TMensagem::Informacao(QStringLiteral("O endereço da ajuda não foi configurado. Peça ao responsável pelo "
                                                 "sistema que o informe nas configurações (chave EnderecoAjuda da "
                                                 "seção GERAL do arquivo Configuracao.ini)."));
        else
            Executar(QStringLiteral("abrir a ajuda"), [this] { MorUtils::AbrirEndereco(m_config.EnderecoAjuda); });
    });
}

void TUIConsulta::Configurar(TConfiguracaoConsulta configuracao)
{
    m_config = std::move(configuracao);
    // A module's own query window is found by its class name, as every other
    // window is; the shared window alone is named after its module.
    if (metaObject() == &TUIConsulta::staticMetaObject)
        setObjectName(QStringLiteral("TUIConsulta") + m_config.Modulo);
    else
        setObjectName(QString::fromLatin1(metaObject()->className()));
    setWindowTitle(m_config.Titulo.trimmed());
    ui->LblTitulo->setText(m_config.Titulo);
    if (!m_config.NomeGrade.isEmpty())
        ui->DbgConsulta->setObjectName(m_config.NomeGrade);
    if (!m_config.NomeBarra.isEmpty())
        ui->TbrConsulta->setObjectName(m_config.NomeBarra);
    if (m_config.AplicarFonteGrid)
        m_config.AplicarFonteGrid(ui->DbgConsulta);
    HabilitarAcoes();

    {
        // Clearing and filling the list moves its current index; the blocker keeps that from
        // looking like a change of view to anyone listening.
        const QSignalBlocker bloqueio(ui->CboVisoes);
        ui->CboVisoes->clear();
        for (const TVisaoConsulta& v : m_config.Visoes)
            ui->CboVisoes->addItem(v.Nome);
    }
    const int inicial = ui->CboVisoes->findText(m_config.VisaoInicial, Qt::MatchExactly);
    const int foraDaLista = m_config.VisaoForaDaLista.isEmpty()
                                ? -1
                                : ui->CboVisoes->findText(m_config.VisaoForaDaLista, Qt::MatchExactly);
    // With the views "PADRÃO" and "RESUMO", an initial "RESUMO" opens view 1. An unknown name
    // opens view 0 as a normal choice, unless VisaoForaDaLista names a view: then that one's query
    // opens, the list shows no selection, and SecaoVisao uses an empty view name.
    m_visaoSemNome = inicial < 0 && foraDaLista >= 0;
    AbrirVisao(inicial >= 0 ? inicial : m_visaoSemNome ? foraDaLista : 0);
}

void TUIConsulta::HabilitarAcoes()
{
    struct TPadrao {
        QAction* Acao;
        unsigned Bit;
        const char* Permissao;
    };
    const TPadrao padroes[] = {
        {ui->ActIncluir, AcaoIncluir, "Incluir"},       {ui->ActAlterar, AcaoAlterar, "Alterar"},
        {ui->ActVisualizar, AcaoVisualizar, "Visualizar"}, {ui->ActExcluir, AcaoExcluir, "Excluir"},
        {ui->ActExibir, AcaoExibir, "Exibir"},          {ui->ActFiltros, AcaoFiltros, "Filtros"},
        {ui->ActImprimir, AcaoImprimir, "Imprimir"},    {ui->ActFerramentas, AcaoFerramentas, "Ferramentas"},
    };
    for (const TPadrao& p : padroes) {
        // Two separate questions: the bit decides whether the button is shown, the permission
        // whether it works. With AcoesConsulta (16 + 32 + 64 + 128 = 240) the bit of Incluir, 1,
        // is not set, so it is hidden and disabled without the permission being asked. When no
        // TemPermissao is given, each offered action is allowed.
        const bool existe = m_config.Acoes & p.Bit;
        const bool permitida = existe && (!m_config.TemPermissao || m_config.TemPermissao(QString::fromLatin1(p.Permissao)));
        p.Acao->setVisible(existe);
        p.Acao->setEnabled(permitida);
    }
    // These two live in the menus of other buttons and have no bit of their own, so they follow
    // the button that holds them. This must come after the loop.
    ui->ActLimparFiltros->setEnabled(ui->ActFiltros->isEnabled());
    ui->ActExportar->setEnabled(ui->ActFerramentas->isEnabled());
}

QString TUIConsulta::SecaoVisao() const
{
    // Column visibility is both read and written under this section, so the two agree only while
    // m_visao and m_visaoSemNome describe the view on screen. A fixed section makes all views
    // share one setting.
    if (!m_config.SecaoFixa.isEmpty())
        return m_config.SecaoFixa;
    const QString visao = !m_visaoSemNome && m_visao >= 0 && m_visao < m_config.Visoes.size()
                              ? m_config.Visoes[m_visao].Nome
                              : QString();
    return ColunasVisiveis::Secao(m_config.Modulo, visao);
}

void TUIConsulta::AbrirVisao(int visao)
{
    // An index of -1, which an empty selection in the list gives, ends here too, and the view on
    // screen stays as it is.
    if (visao < 0 || visao >= m_config.Visoes.size() || !m_config.Dados || !m_config.CriarColunas)
        return;
    // Set before the columns are built, because SecaoVisao reads it to find the view's stored
    // visibility.
    m_visao = visao;
    {
        const QSignalBlocker bloqueio(ui->CboVisoes);
        ui->CboVisoes->setCurrentIndex(m_visaoSemNome ? -1 : visao);
    }
    const TVisaoConsulta& v = m_config.Visoes[visao];
    const std::unique_ptr<TListaColunas> lista = m_config.CriarColunas();
    // The old filter manager works on the grid as it was, so it goes before the data source and
    // the columns are replaced. A new one is made once both are in place.
    m_filtros.reset();
    // Ordenar later asks for this data source by the same slot number, 0; the two must change
    // together.
    TOrigemDados* origem = OrigemConsulta::Criar(*m_config.Dados, 0, m_config.NomeOrigem, v.Consulta,
                                                 MontarOrdem(*lista, m_config.TituloOrdem, m_config.DirecaoOrdem),
                                                 v.CampoChave.isEmpty() ? m_config.CampoChave : v.CampoChave);
    if (origem && m_config.SinalMudancas)
        origem->SetSinalMudancas(m_config.SinalMudancas);
    // When the data source could not be opened the grid gets no data, but the columns, the filter
    // manager and the legend are still set up.
    ui->DbgConsulta->SetDados(origem ? origem->ClientDataSet() : nullptr);
    MontaColunasVisoes(*lista);
    m_filtros = std::make_unique<TGerenciadorFiltros>(ui->DbgConsulta, m_config.CorCampoFocado, m_config.Dados);

    if (v.EntradaLinha && !v.Legenda.isEmpty()) {
        const TGradeConsulta* grade = ui->DbgConsulta;
        // The view is captured by copy, since this function outlives the call and a later
        // Configurar replaces the list that v refers to. The grouping state is read through this
        // on each call, so it takes effect without setting the function again.
        ui->DbgConsulta->SetCorLinha([this, grade, v](int linha) -> std::optional<QColor> {
            // Grouped rows are counts, not records: no legend applies.
            if (m_agrupado)
                return std::nullopt;
            const TModeloGrade* modelo = grade->Modelo();
            const TConjuntoDados* dados = modelo->Dados();
            if (!dados)
                return std::nullopt;
            const int entrada = v.EntradaLinha([dados, linha](const QString& campo) { return dados->Valor(linha, campo); });
            // In a legend of three entries only 1 and 2 colour a row; 0, a negative number or 3
            // leaves it in the grid's own colour.
            if (entrada <= 0 || entrada >= v.Legenda.size())
                return std::nullopt;
            return Cores::ParaQColor(v.Legenda[entrada].Cor);
        });
    } else {
        // Without this the rows would keep the colours of the view shown before.
        ui->DbgConsulta->SetCorLinha({});
    }
    MontaLegenda(v.Legenda);
    AtualizarFiltros();
}

void TUIConsulta::MontaColunasVisoes(const TListaColunas& lista)
{
    const TColunaGrade* ordem = lista.ColunaPorTitulo(m_config.TituloOrdem);
    MorUtils::MontarColunasGrid(lista, ui->DbgConsulta, SecaoVisao(), ordem ? ordem->Titulo : QString());
    const int primeira = ControlUtils::PrimeiraColunaVisivel(ui->DbgConsulta);
    ui->DbgConsulta->SetColunaAtual(primeira);
    // Called directly as well as through the grid's signal, so that the remembered index and title
    // belong to the new columns. An index outside the grid leaves both unchanged.
    ColunaEntrou(primeira);
}

void TUIConsulta::MontaLegenda(const QList<TEntradaLegenda>& entradas, const QList<QAction*>& acoes,
                               const QStringList& dicas)
{
    // Deleting a button also takes it out of the layout, so the new ones start again from the
    // first cell.
    qDeleteAll(m_botoesLegenda);
    m_botoesLegenda.clear();
    // A long legend (the students' twelve entries) takes two rows, so the
    // window still fits a small screen.
    auto* grade = static_cast<QGridLayout*>(ui->BtnGpLegenda->layout());
    // Six entries stay in one row of six. Seven give (7 + 1) / 2 = 4 columns, so entries 0 to 3
    // fill the first row and 4 to 6 the second; twelve give two rows of six.
    const int colunas = entradas.size() > kColunasLegenda ? int(entradas.size() + 1) / 2 : int(entradas.size());
    // The previous legend may have left its stretch on a column that now holds a button. The
    // column after the last button takes the spare width, which keeps the buttons together at the
    // left.
    for (int c = 0; c < grade->columnCount(); ++c)
        grade->setColumnStretch(c, 0);
    grade->setColumnStretch(colunas, 1);
    for (int i = 0; i < entradas.size(); ++i) {
        auto* botao = new TBotaoLegenda(entradas[i], ui->BtnGpLegenda);
        botao->setObjectName(QStringLiteral("BtnLegenda%1").arg(i));
        // Both lists may be shorter than the legend, or empty: value() then gives an empty tip and
        // a null action, and the button emits LegendaClicada instead.
        botao->setToolTip(dicas.value(i));
        QAction* acao = acoes.value(i);
        connect(botao, &QPushButton::clicked, this, [this, acao, i] {
            if (acao)
                acao->trigger();
            else
                emit LegendaClicada(i);
        });
        // Read once, here: a later change in the action reaches the button only when the legend is
        // built again.
        if (acao)
            botao->setEnabled(acao->isEnabled());
        grade->addWidget(botao, i / qMax(1, colunas), i % qMax(1, colunas));
        m_botoesLegenda.append(botao);
    }
    ui->BtnGpLegenda->setVisible(!entradas.isEmpty());
    // As high as its rows of buttons: a fixed height of its own cut the
    // buttons at the window's bottom edge.
    if (!m_botoesLegenda.isEmpty()) {
        // Rounds up: seven entries in four columns give (7 + 3) / 4 = 2 rows. With buttons 24 high
        // and a spacing of 6 that makes 2 * 24 + 6 = 54. The spacing can be reported as negative
        // when the style sets none, hence the qMax.
        const int linhas = int(entradas.size() + colunas - 1) / colunas;
        ui->BtnGpLegenda->setFixedHeight(linhas * m_botoesLegenda.first()->height()
                                         + (linhas - 1) * qMax(0, grade->verticalSpacing()));
    }
}

void TUIConsulta::Exibir()
{
    ControlUtils::AjustarFormConsulta(this, ui->TbrConsulta);
    // Opened or brought back from the side menu, the window answers its keys
    // at once: they act where the focus is inside it, and the click that
    // opened it left the focus on the side menu.
    ui->DbgConsulta->setFocus(Qt::OtherFocusReason);
}

void TUIConsulta::ColunaEntrou(int coluna)
{
    TGradeConsulta* grade = ui->DbgConsulta;
    if (coluna < 0 || coluna >= grade->QuantidadeColunas())
        return;
    // Kept in two forms: Ordenar needs the index, the filter manager the title.
    m_colunaAtual = coluna;
    m_tituloAtual = grade->Coluna(coluna).Modelo.Titulo;
}

void TUIConsulta::TituloClicado(int coluna, const QPoint& posicao)
{
    if (RecusarAgrupado())
        return;
    // The menu's items act on the current column, so it has to be the clicked one before the menu
    // opens.
    ColunaEntrou(coluna);
    m_pmFiltro->popup(posicao);
}

void TUIConsulta::Ordenar(int coluna, bool crescente)
{
    TGradeConsulta* grade = ui->DbgConsulta;
    if (!grade->TemLinhas() || coluna < 0 || coluna >= grade->QuantidadeColunas() || !m_config.Dados)
        return;
    TOrigemDados* origem = m_config.Dados->OrigemDados(0);
    if (!origem)
        return;
    // Runs before the bold title moves: if the query fails, the exception leaves here and the bold
    // stays on the column it marked before.
    OrigemConsulta::AplicarOrdem(*origem, TOrdenacao::PorCampo(grade->Coluna(coluna).Modelo.Campo, crescente));
    for (int i = 0; i < grade->QuantidadeColunas(); ++i)
        grade->Modelo()->SetNegrito(i, i == coluna);
}

void TUIConsulta::AtualizarFiltros()
{
    ui->ActFiltros->setChecked(m_filtros && m_filtros->PossuiFiltros());
}

void TUIConsulta::CboVisoesSelect()
{
    Executar(QStringLiteral("mudar a visão"), [this] {
        // The filters are cleared through the manager that made them, because AbrirVisao discards
        // it.
        if (m_filtros)
            m_filtros->LimpaFiltros();
        // A view picked from the list has a name again, so its own section is used and the list
        // shows it as selected.
        m_visaoSemNome = false;
        AbrirVisao(ui->CboVisoes->currentIndex());
    });
    ui->DbgConsulta->setFocus();
}

void TUIConsulta::ActExibirExecute()
{
    if (!ui->ActExibir->isEnabled() || RecusarAgrupado() || !ui->DbgConsulta->TemLinhas())
        return;
    Executar(QStringLiteral("exibir as colunas"), [this] {
        // The temporary lives only for this statement, so whatever it does to the columns is
        // finished before their visibility is read and stored.
        TGerenciadorColunas{ui->DbgConsulta};
        if (m_config.SalvarAoExibir)
            ColunasVisiveis::Gravar(SecaoVisao(), ui->DbgConsulta->TextoVisibilidade());
    });
}

void TUIConsulta::ActFiltrosExecute()
{
    // Triggering a checkable action flips its mark, whether or not a filter changes. Setting it
    // from the filters first keeps it right on the early returns below; the call at the end does
    // so after the dialogue, even when that failed.
    AtualizarFiltros();
    if (!ui->ActFiltros->isEnabled() || RecusarAgrupado() || !m_filtros)
        return;
    // An empty grid can still be changed while filters are active.
    if (!ui->DbgConsulta->TemLinhas() && m_filtros->QuantidadeAtivos() == 0)
        return;
    Executar(QStringLiteral("filtrar os registros"), [this] {
        if (m_filtros->MostraFiltros(m_tituloAtual))
            m_filtros->GuardaFiltros();
    });
    AtualizarFiltros();
}

void TUIConsulta::LimparFiltros(bool apenasColuna)
{
    // Asks for no rows, unlike the other actions: filters that leave the grid empty must still be
    // removable.
    if (!m_filtros || !ui->ActFiltros->isEnabled())
        return;
    Executar(QStringLiteral("limpar os filtros"), [this, apenasColuna] {
        if (apenasColuna)
            m_filtros->ExcluiFiltrosColuna(m_tituloAtual);
        else
            m_filtros->LimpaFiltros();
    });
    AtualizarFiltros();
}

void TUIConsulta::ActLocalizarExecute()
{
    TGradeConsulta* grade = ui->DbgConsulta;
    if (!m_filtros || !grade->TemLinhas())
        return;
    // Takes the column the grid is on now, and the last remembered title only when the grid has no
    // valid current column.
    const int coluna = grade->ColunaAtual();
    const QString titulo = coluna >= 0 && coluna < grade->QuantidadeColunas() ? grade->Coluna(coluna).Modelo.Titulo
                                                                              : m_tituloAtual;
    Executar(QStringLiteral("localizar o registro"), [this, titulo] { m_filtros->Localizar(titulo, 0, 0); });
}

void TUIConsulta::ActImprimirExecute()
{
    const TGradeSaida grade = ui->DbgConsulta->GradeSaida();
    TImpressaoGrid impressao(grade, m_filtros ? m_filtros->DescricaoFiltros() : QString(),
                             m_config.TituloImpressao.isEmpty() ? m_config.Modulo : m_config.TituloImpressao);
    impressao.Imprimir();
}

void TUIConsulta::ActExportarExecute()
{
    TExportador::Exporta(ui->DbgConsulta->GradeSaida(), this);
}

void TUIConsulta::actionEvent(QActionEvent* evento)
{
    QWidget::actionEvent(evento);
    QAction* nova = evento->action();
    // Qt runs neither of two active actions that share a key. When another action with the key of
    // a tool bar action arrives, or gets that key later, the window gives up its own hold on the
    // tool bar's one; the button itself stays in the bar. The removal sends an event of a third
    // type, which this test drops.
    if ((evento->type() != QEvent::ActionAdded && evento->type() != QEvent::ActionChanged) || !ui
        || nova->shortcut().isEmpty())
        return;
    for (QAction* barra : {ui->ActIncluir, ui->ActAlterar, ui->ActVisualizar, ui->ActExcluir, ui->ActExibir,
                           ui->ActFiltros, ui->ActImprimir})
        if (barra != nova && barra->shortcut() == nova->shortcut() && actions().contains(barra))
            removeAction(barra);
}

void TUIConsulta::closeEvent(QCloseEvent* evento)
{
    // A grid without columns would replace the stored visibility with an empty one.
    if (SalvarVisibilidadeAoFechar() && ui->DbgConsulta->QuantidadeColunas() > 0)
        ColunasVisiveis::Gravar(SecaoVisao(), ui->DbgConsulta->TextoVisibilidade());
    emit Fechada();
    QWidget::closeEvent(evento);
    // Closed by itself rather than through its frame in the main window (the
    // dispatcher closing its module), the window takes the frame along: an
    // empty frame would stay behind with the window's title.
    auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Closing the frame closes its content in turn. That does not loop, as Qt ignores close() on a
    // widget that is already closing.
    if (moldura && evento->isAccepted())
        moldura->close();
}

void ConsultaModulo::FecharAoLiberar(QPointer<QWidget>& janela)
{
    if (!janela)
        return;
    QWidget* aberta = janela.data();
    // Cleared before the deletion, so that code running while the window is destroyed finds no
    // window here.
    janela = nullptr;
    // Drops whatever listens to the window's signals, so no handler answers to its destruction.
    // Deleting it sends no close event either, so closeEvent neither stores the visibility nor
    // emits Fechada.
    QObject::disconnect(aberta, nullptr, nullptr, nullptr);
    QWidget* moldura = qobject_cast<QMdiSubWindow*>(aberta->parentWidget());
    // The frame is the window's parent and deletes it along with itself; deleting the window alone
    // would leave the frame standing.
    delete (moldura ? moldura : aberta);
}

void ConsultaModulo::AtualizarAposMudanca(const char* grade, const std::function<void()>& atualizar)
{
    try {
        atualizar();
    } catch (const DBConnectionException&) {
        // A lost connection goes on to the caller and has to be caught ahead of the general
        // handler, which only logs. After any other standard exception the caller carries on, and
        // the grid may show old rows.
        throw;
    } catch (const std::exception& erro) {
        qWarning("%s não atualizada: %s", grade, erro.what());
    }
}
