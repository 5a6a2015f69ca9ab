/*
 * Builds the main window from one table of actions: each row ties a form action to its side-menu
 * button and to the module it opens. The actions start disabled; the first showing queues the
 * login, and its success enables what the user may open, tags the actions with their header and
 * puts the headers in order. A triggered action first brings its header to the front, then goes
 * through TLGPrincipal to its module or to the password change. Closing the window releases that
 * TLGPrincipal instance, so the handlers fetch it afresh and test it for null.
 */
#include "UntUIPrincipal.h"

#include "ClsAplicacao.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPrincipal.h"

#include "ui_UntUIPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

namespace {
// The headers in the order the side menu shows them; each carries its tag
// (1 to 8) in the form.
const char* const kCabecalhos[] = {
    "HdrCadastros", "HdrDocumentos", "HdrGraficos",     "HdrRelatorios",
    "HdrBiblioteca", "HdrMerenda",   "HdrCensoEscolar", "HdrFerramentas",
};

// An object without the property gives 0, because an invalid QVariant converts to 0; that is
// outside the 1 to 8 of the headers.
int TagDe(const QObject* objeto)
{
    return objeto->property("Tag").toInt();
}

// Holds the hourglass for a scope, so an early return or an exception still restores the cursor.
// Qt stacks override cursors, which lets these guards nest as long as each set has its restore.
struct AmpulhetaSeAtiva {
    explicit AmpulhetaSeAtiva(bool ativa) : m_ativa(ativa)
    {
        if (m_ativa)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~AmpulhetaSeAtiva()
    {
        if (m_ativa)
            QApplication::restoreOverrideCursor();
    }
    bool m_ativa;
};
}

// A row needs an action of that exact name in the form and a button with the same ending; the
// constructor looks up both. NenhumModulo marks the row that ExecutarAcao handles without the
// dispatcher.
const QList<TAcaoPrincipal>& TUIPrincipal::Acoes()
{
    using namespace EnModulos;
    static const QList<TAcaoPrincipal> acoes = {
        {"ActCursos", ModuloCursos, true},
        {"ActEscolas", ModuloEscolas, true},
        {"ActServidores", ModuloServidores, true},
        {"ActAlunos", ModuloAlunos, true},
        {"ActTurmas", ModuloTurmas, true},
        {"ActCalendarios", ModuloCalendarios, true},
        {"ActHistoricos", ModuloHistoricos, true},
        {"ActTransferencias", ModuloTransferencias, true},
        {"ActAtas", ModuloAtas, true},
        {"ActGraficoAlunos", ModuloDesempenhoAlunos, true},
        {"ActGraficoTurmas", ModuloDesempenhoTurmas, true},
        {"ActGraficoAlunosTurmas", ModuloAlunosTurmas, true},
        {"ActGraficoTurmasDisciplinas", ModuloDesempenhoEntreTurmas, true},
        {"ActGraficoDistribuicaoAlunos", ModuloDistribuicaoAlunos, true},
        {"ActGraficoRendimentoAlunos", ModuloRendimentoAlunos, true},
        {"ActRelatorioAlunosPendentes", ModuloAlunosPendentes, true},
        {"ActRelatorioNotasTurma", ModuloNotasTurma, true},
        {"ActRelatorioFrequencia", ModuloFrequencia, true},
        {"ActRelatorioSituacaoEscolarAlunos", ModuloSituacaoEscolarAlunos, true},
        {"ActRelatorioAlunosAbaixoMedia", ModuloAlunosAbaixoMedia, true},
        {"ActLivros", ModuloLivros, true},
        {"ActProdutos", ModuloProdutos, true},
        {"ActMovEstoque", ModuloMovimentacaoEstoque, true},
        {"ActRefeicoes", ModuloRefeicoes, true},
        {"ActCalculoMerenda", ModuloCalculoMerenda, true},
        {"ActExportacaoCensoInicial", ModuloCensoInicial, true},
        {"ActExportacaoCensoFinal", ModuloCensoFinal, true},
        {"ActImportacaoCenso", ModuloImportacaoCenso, true},
        {"ActConfiguracoes", ModuloConfiguracoes, true},
        {"ActLogAcoes", ModuloLogAcoes, true},
        {"ActContasUsuarios", ModuloUsuarios, false},
        {"ActRedefinirSenha", NenhumModulo, false},
    };
    return acoes;
}

TUIPrincipal::TUIPrincipal(QWidget* pai) : QMainWindow(pai), m_ui(std::make_unique<Ui::TUIPrincipal>())
{
    m_ui->setupUi(this);
    setWindowTitle(Aplicacao::Titulo());
    // Deletion on close is left to whoever creates the window; AbrirJanelaPrincipal turns it on
    // for the one it allocates.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Each side-menu button runs the action of its own name (BtnCursos runs
    // ActCursos).
    for (const TAcaoPrincipal& a : Acoes()) {
        QAction* acao = Acao(QString::fromLatin1(a.Nome));
        Q_ASSERT(acao);
        // Nothing opens before the login: the permissions of the logged user
        // enable what he may use.
        acao->setEnabled(false);
        // Buttons show the caption whole ("Configurações..." keeps its dots).
        acao->setIconText(acao->text());
        acao->setData(int(a.Modulo));
        // ActPrincipalExecute runs before the action's own handler.
        connect(acao, &QAction::triggered, this, [this, acao] { ActPrincipalExecute(acao); });
        // Qt calls slots in the order they were connected, so this must stay after the connection
        // above. The row is captured by value, and its name points to a string literal.
        connect(acao, &QAction::triggered, this, [this, a] { ExecutarAcao(a); });
        // Belonging to the window as well lets an action's shortcut work while its header is
        // folded away.
        addAction(acao);
        // Dropping the three letters of "Act" gives the button's ending: ActCursos becomes Cursos,
        // then BtnCursos.
        auto* botao = m_ui->MxMenuLateral->findChild<QToolButton*>(QStringLiteral("Btn") + acao->objectName().mid(3));
        Q_ASSERT(botao);
        // From here the button mirrors the action's text and enabled state, so AplicarPermissoes
        // only has to touch actions.
        botao->setDefaultAction(acao);
    }

    m_lblUsuario = new QLabel(this);
    m_lblUsuario->setObjectName(QStringLiteral("LblUsuarioLogado"));
    statusBar()->addWidget(m_lblUsuario);
    AjustarLarguraMenu();
    // The modules' windows fill the document area: the frame opens on all
    // the screen the desktop leaves it. Sized to it as well, for a display
    // without a window manager, where nothing maximizes a window.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TUIPrincipal::AjustarLarguraMenu()
{
    // As wide as its longest button needs, and never narrower than the form
    // draws it: no caption is clipped and no page scrolls sideways, even with
    // a vertical scroll bar in a short window.
    QToolBox* menu = MenuLateral();
    int pagina = 0;
    int moldura = 0;
    for (int i = 0; i < menu->count(); ++i) {
        QWidget* conteudo = menu->widget(i);
        pagina = qMax(pagina, conteudo->sizeHint().width());
        // QToolBox puts each page inside a scroll area of its own, whose frame takes width from
        // the page; climbing the parents finds it.
        for (QWidget* w = conteudo->parentWidget(); w && w != menu; w = w->parentWidget())
            if (auto* rolagem = qobject_cast<QScrollArea*>(w))
                moldura = qMax(moldura, 2 * rolagem->frameWidth());
    }
    // With a widest page of 180, scroll area and menu frames of 1 and a scroll bar of 16, this
    // gives 180 + 2 + 2 + 16 = 200; a form minimum of 220 would still win.
    const int largura = pagina + moldura + 2 * menu->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    menu->setFixedWidth(qMax(menu->minimumWidth(), largura));
}

TUIPrincipal::~TUIPrincipal() = default;

QMdiArea* TUIPrincipal::Area() const
{
    return m_ui->MdiPrincipal;
}

QToolBox* TUIPrincipal::MenuLateral() const
{
    return m_ui->MxMenuLateral;
}

QAction* TUIPrincipal::Acao(const QString& nome) const
{
    return findChild<QAction*>(nome);
}

void TUIPrincipal::AtualizarStatus(const QString& nomeUsuario)
{
    m_lblUsuario->setText(QStringLiteral("Usuário logado: ") + nomeUsuario);
}

void TUIPrincipal::AplicarPermissoes()
{
    const TLGPrincipal* principal = TLGPrincipal::Instancia();
    // Without a main logic object every action ends up disabled.
    for (const TAcaoPrincipal& a : Acoes())
        Acao(QString::fromLatin1(a.Nome))->setEnabled(principal && principal->ModuloPermitido(a.Modulo));
}

// Copies each header's tag to the actions of its buttons, which ActPrincipalExecute later uses to
// find the header. Until this has run, an action with no tag of its own reads 0 and changes no
// page.
void TUIPrincipal::MarcarAcoesPorCabecalho()
{
    for (const char* nome : kCabecalhos) {
        const QWidget* cabecalho = MenuLateral()->findChild<QWidget*>(QLatin1String(nome));
        for (const QToolButton* botao : cabecalho->findChildren<QToolButton*>())
            if (QAction* acao = botao->defaultAction())
                acao->setProperty("Tag", TagDe(cabecalho));
    }
}

void TUIPrincipal::OrdenarCabecalhos()
{
    QToolBox* menu = MenuLateral();
    for (int indice = 0; indice < int(std::size(kCabecalhos)); ++indice) {
        QWidget* pagina = menu->findChild<QWidget*>(QLatin1String(kCabecalhos[indice]));
        // Positions before indice are already settled, so a page out of place is found further on,
        // and moving it back leaves the settled ones alone.
        const int atual = menu->indexOf(pagina);
        if (atual != indice) {
            const QString legenda = menu->itemText(atual);
            // removeItem takes the page out without deleting it, so the same widget can go back
            // in; its caption must be read before, since the item loses it here.
            menu->removeItem(atual);
            menu->insertItem(indice, pagina, legenda);
        }
    }
}

void TUIPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // Showing the window again, as after being hidden, must not ask for the login a second time.
    if (!m_mostrada) {
        m_mostrada = true;
        // After the window is on screen, as the login dialog needs a parent.
        QTimer::singleShot(0, this, &TUIPrincipal::FormShow);
    }
}

// Runs from the event loop once the window is up. The status bar and the permissions depend on the
// logged user, so they come after RealizarLogin; a refused login leaves the actions disabled and
// m_loginRealizado false.
void TUIPrincipal::FormShow()
{
    TLGPrincipal* principal = TLGPrincipal::Instancia();
    if (!principal)
        return;
    try {
        // The login window waits on the user: no hourglass over it.
        principal->RealizarLogin();
    } catch (const LoginNaoRealizadoException& e) {
        TMensagem::Erro(e.Mensagem());
        Aplicacao::SolicitarTermino();
        return;
    }
    AmpulhetaSeAtiva ampulheta(true);
    m_loginRealizado = true;
    MenuLateral()->setCurrentWidget(m_ui->HdrCadastros);
    AtualizarStatus(principal->NomeUsuarioLogado());
    AplicarPermissoes();
    MarcarAcoesPorCabecalho();
    OrdenarCabecalhos();
}

void TUIPrincipal::ActPrincipalExecute(QAction* acao)
{
    const int tag = TagDe(acao);
    // Untagged actions stop here and the menu stays on its current page.
    if (tag < 1 || tag > 8)
        return;
    for (const char* nome : kCabecalhos) {
        QWidget* cabecalho = MenuLateral()->findChild<QWidget*>(QLatin1String(nome));
        if (TagDe(cabecalho) == tag)
            MenuLateral()->setCurrentWidget(cabecalho);
    }
}

void TUIPrincipal::ExecutarAcao(const TAcaoPrincipal& acao)
{
    if (acao.Modulo == EnModulos::NenhumModulo) {
        ActRedefinirSenhaExecute();
        return;
    }
    // Lasts until AbrirModulo returns; the accounts row passes false and keeps the normal cursor.
    AmpulhetaSeAtiva ampulheta(acao.Ampulheta);
    if (TLGPrincipal* principal = TLGPrincipal::Instancia())
        principal->AbrirModulo(acao.Modulo);
}

void TUIPrincipal::ActRedefinirSenhaExecute()
{
    TLGPrincipal* principal = TLGPrincipal::Instancia();
    if (!principal)
        return;
    try {
        QString senha;
        // A refused dialog ends quietly, unlike a wrong password, which gets a warning.
        if (!principal->PedirSenhaAtual(senha))
            return;
        if (principal->SenhaAtualConfere(senha))
            principal->RedefinirSenha();
        else
            TMensagem::Aviso(QStringLiteral("A senha informada difere da senha atual."));
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("redefinir a senha"));
    }
}

void TUIPrincipal::closeEvent(QCloseEvent* evento)
{
    AmpulhetaSeAtiva ampulheta(true);
    try {
        // Released while the window still exists. A failure is reported but does not keep the
        // window open, since the base handler runs either way.
        TLGPrincipal::Liberar();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("finalizar o sistema"));
    }
    QMainWindow::closeEvent(evento);
}
