/*
 * Builds the main window and turns menu clicks into module openings. The constructor makes one
 * side-menu page per header row and, for each row of Acoes(), an action and a button on its page.
 * The first show queues FormShow, which logs the user in and only then applies permissions, tags
 * and page order. A triggered action brings its page forward and goes through ExecutarAcao to the
 * TLGPrincipal instance, or to the password change. Closing the window frees that instance, so the
 * methods that use it fetch it anew and test for null.
 */
#include "UntUIPrincipal.h"

#include "ClsAplicacao.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Nome is plain ASCII and serves as the page's object name, the key for later lookups. Legenda has
// accents, so it must be read as UTF-8.
struct TCabecalho {
    const char* Nome;
    const char* Legenda;
    int Tag;
};
// The array order is the page order that OrdenarCabecalhos enforces, and Tag is the index plus
// one: HdrGraficos is at index 2 and has Tag 3. ActPrincipalExecute accepts 1 to 8, so a further
// header must extend that range too.
const TCabecalho kCabecalhos[] = {
    {"HdrCadastros", "Cadastros", 1},       {"HdrDocumentos", "Documentos", 2},
    {"HdrGraficos", "Gráficos", 3},         {"HdrRelatorios", "Relatórios", 4},
    {"HdrBiblioteca", "Biblioteca", 5},     {"HdrMerenda", "Merenda", 6},
    {"HdrCensoEscolar", "Censo escolar", 7}, {"HdrFerramentas", "Ferramentas", 8},
};

// Shows the wait cursor for the length of a scope. Qt stacks override cursors, so each push needs
// its own pop; the destructor gives it on early returns and exceptions as well.
struct Ampulheta {
    explicit Ampulheta(bool ativa) : m_ativa(ativa)
    {
        if (m_ativa)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ampulheta()
    {
        if (m_ativa)
            QApplication::restoreOverrideCursor();
    }
    // Remembers whether the constructor pushed a cursor, so an inactive guard does not pop one
    // that belongs to an outer guard.
    bool m_ativa;
};
}

// The one table behind actions, buttons, permissions and tags, built on the first call. Cabecalho
// must equal a Nome in kCabecalhos, or the constructor finds no page to put the button on. Action
// names must be unique, since Acao() searches by name, and keep their three-letter prefix, which
// the button name replaces. Row order is button order within a page.
const QList<TAcaoPrincipal>& TUIPrincipal::Acoes()
{
    using namespace EnModulos;
    static const QList<TAcaoPrincipal> acoes = {
        {"HdrCadastros", "ActCursos", "Cursos", ModuloCursos, true},
        {"HdrCadastros", "ActEscolas", "Escolas", ModuloEscolas, true},
        {"HdrCadastros", "ActServidores", "Servidores", ModuloServidores, true},
        {"HdrCadastros", "ActAlunos", "Alunos", ModuloAlunos, true},
        {"HdrCadastros", "ActTurmas", "Turmas", ModuloTurmas, true},
        {"HdrCadastros", "ActCalendarios", "Calendários escolares", ModuloCalendarios, true},
        {"HdrDocumentos", "ActHistoricos", "Históricos", ModuloHistoricos, true},
        {"HdrDocumentos", "ActTransferencias", "Transferências", ModuloTransferencias, true},
        {"HdrDocumentos", "ActAtas", "Atas de resultados finais", ModuloAtas, true},
        {"HdrGraficos", "ActGraficoAlunos", "Desempenho dos alunos", ModuloDesempenhoAlunos, true},
        {"HdrGraficos", "ActGraficoTurmas", "Desempenho das turmas", ModuloDesempenhoTurmas, true},
        {"HdrGraficos", "ActGraficoAlunosTurmas", "Alunos X Turmas", ModuloAlunosTurmas, true},
        {"HdrGraficos", "ActGraficoTurmasDisciplinas", "Desempenho entre turmas", ModuloDesempenhoEntreTurmas, true},
        {"HdrGraficos", "ActGraficoDistribuicaoAlunos", "Distribuição de alunos", ModuloDistribuicaoAlunos, true},
        {"HdrGraficos", "ActGraficoRendimentoAlunos", "Rendimento de alunos", ModuloRendimentoAlunos, true},
        {"HdrRelatorios", "ActRelatorioAlunosPendentes", "Alunos pendentes", ModuloAlunosPendentes, true},
        {"HdrRelatorios", "ActRelatorioNotasTurma", "Notas da turma", ModuloNotasTurma, true},
        {"HdrRelatorios", "ActRelatorioFrequencia", "Frequência", ModuloFrequencia, true},
        {"HdrRelatorios", "ActRelatorioSituacaoEscolarAlunos", "Situação escolar alunos",
         ModuloSituacaoEscolarAlunos, true},
        {"HdrRelatorios", "ActRelatorioAlunosAbaixoMedia", "Alunos abaixo da média", ModuloAlunosAbaixoMedia, true},
        {"HdrBiblioteca", "ActLivros", "Livros e empréstimos", ModuloLivros, true},
        {"HdrMerenda", "ActProdutos", "Produtos", ModuloProdutos, true},
        {"HdrMerenda", "ActMovEstoque", "Movimentação do estoque", ModuloMovimentacaoEstoque, true},
        {"HdrMerenda", "ActRefeicoes", "Refeições", ModuloRefeicoes, true},
        {"HdrMerenda", "ActCalculoMerenda", "Cálculo de merenda", ModuloCalculoMerenda, true},
        {"HdrCensoEscolar", "ActExportacaoCensoInicial", "Geração do arquivo do censo inicial",
         ModuloCensoInicial, true},
        {"HdrCensoEscolar", "ActExportacaoCensoFinal", "Geração do arquivo do censo final", ModuloCensoFinal, true},
        {"HdrCensoEscolar", "ActImportacaoCenso", "Importação dos dados do censo", ModuloImportacaoCenso, true},
        {"HdrFerramentas", "ActConfiguracoes", "Configurações...", ModuloConfiguracoes, true},
        {"HdrFerramentas", "ActLogAcoes", "Log de ações", ModuloLogAcoes, true},
        {"HdrFerramentas", "ActContasUsuarios", "Contas de usuários", ModuloUsuarios, false},
        {"HdrFerramentas", "ActRedefinirSenha", "Redefinir senha", NenhumModulo, false},
    };
    return acoes;
}

TUIPrincipal::TUIPrincipal(QWidget* pai) : QMainWindow(pai)
{
    setObjectName(QStringLiteral("TUIPrincipal"));
    setWindowTitle(Aplicacao::Titulo());
    // A close hides the window without deleting the object.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* centro = new QWidget(this);
    auto* layout = new QHBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    m_menu = new QToolBox(centro);
    m_menu->setObjectName(QStringLiteral("MxMenuLateral"));
    m_menu->setFixedWidth(220);
    m_area = new QMdiArea(centro);
    m_area->setObjectName(QStringLiteral("MdiPrincipal"));
    layout->addWidget(m_menu);
    // The menu keeps its fixed 220 pixels; the stretch of 1 gives the remaining width to the MDI
    // area.
    layout->addWidget(m_area, 1);
    setCentralWidget(centro);

    for (const TCabecalho& c : kCabecalhos) {
        auto* pagina = new QWidget(m_menu);
        pagina->setObjectName(QString::fromLatin1(c.Nome));
        pagina->setProperty("Tag", c.Tag);
        auto* botoes = new QVBoxLayout(pagina);
        botoes->setAlignment(Qt::AlignTop);
        m_menu->addItem(pagina, QString::fromUtf8(c.Legenda));
    }

    for (const TAcaoPrincipal& a : Acoes()) {
        auto* acao = new QAction(QString::fromUtf8(a.Legenda), this);
        acao->setObjectName(QString::fromLatin1(a.Nome));
        // Buttons show the caption whole ("Configurações..." keeps its dots).
        acao->setIconText(acao->text());
        acao->setData(int(a.Modulo));
        // ActPrincipalExecute runs before the action's own handler.
        connect(acao, &QAction::triggered, this, [this, acao] { ActPrincipalExecute(acao); });
        // Qt runs slots in the order they were connected, so this connection must stay second. The
        // row is captured by value.
        connect(acao, &QAction::triggered, this, [this, a] { ExecutarAcao(a); });
        addAction(acao);
        QWidget* pagina = m_menu->findChild<QWidget*>(QString::fromLatin1(a.Cabecalho));
        auto* botao = new QToolButton(pagina);
        // Drops "Act" and puts "Btn" in its place: ActCursos gives BtnCursos.
        botao->setObjectName(QStringLiteral("Btn") + QString::fromLatin1(a.Nome).mid(3));
        // The button follows its action's text and enabled state and triggers it when clicked, so
        // AplicarPermissoes needs to touch the actions alone.
        botao->setDefaultAction(acao);
        botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pagina->layout()->addWidget(botao);
    }

    m_lblUsuario = new QLabel(this);
    m_lblUsuario->setObjectName(QStringLiteral("LblUsuarioLogado"));
    statusBar()->addWidget(m_lblUsuario);
    resize(1024, 700);
}

TUIPrincipal::~TUIPrincipal() = default;

// Answers null for an unknown name. The loops over Acoes() use the result unchecked because the
// constructor made an action for each row.
QAction* TUIPrincipal::Acao(const QString& nome) const
{
    return findChild<QAction*>(nome);
}

void TUIPrincipal::AtualizarStatus(const QString& nomeUsuario)
{
    m_lblUsuario->setText(QStringLiteral("Usuário logado: ") + nomeUsuario);
}

// Enables each action by what TLGPrincipal answers for its module code, including the NenhumModulo
// row. With no instance, every action is disabled.
void TUIPrincipal::AplicarPermissoes()
{
    const TLGPrincipal* principal = TLGPrincipal::Instancia();
    for (const TAcaoPrincipal& a : Acoes())
        Acao(QString::fromLatin1(a.Nome))->setEnabled(principal && principal->ModuloPermitido(a.Modulo));
}

// Copies the header's Tag to its actions, so ActLivros, under HdrBiblioteca, gets 5. The names are
// C strings, so they are compared by content, not by pointer.
void TUIPrincipal::MarcarAcoesPorCabecalho()
{
    for (const TAcaoPrincipal& a : Acoes()) {
        for (const TCabecalho& c : kCabecalhos)
            if (qstrcmp(c.Nome, a.Cabecalho) == 0)
                Acao(QString::fromLatin1(a.Nome))->setProperty("Tag", c.Tag);
    }
}

// Settles positions from the left: once index i is done, later moves happen to its right and do
// not disturb it. A page wanted at 2 but found at 5 is moved to 2, and those from 2 to 4 shift one
// place on.
void TUIPrincipal::OrdenarCabecalhos()
{
    for (int indice = 0; indice < int(std::size(kCabecalhos)); ++indice) {
        QWidget* pagina = m_menu->findChild<QWidget*>(QString::fromLatin1(kCabecalhos[indice].Nome));
        const int atual = m_menu->indexOf(pagina);
        if (atual != indice) {
            // The caption belongs to the toolbox item, not to the page, so it is read before
            // removeItem drops it. The page widget itself survives the removal.
            const QString legenda = m_menu->itemText(atual);
            m_menu->removeItem(atual);
            m_menu->insertItem(indice, pagina, legenda);
        }
    }
}

void TUIPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // A window can receive several show events in its life; the flag lets only the first one ask
    // for the login.
    if (!m_mostrada) {
        m_mostrada = true;
        // After the window is on screen, as the login dialog needs a parent.
        QTimer::singleShot(0, this, &TUIPrincipal::FormShow);
    }
}

// Logs in first, because the status text and the permissions depend on the user. A refused login
// shows its message, asks the program to end and returns with m_loginRealizado untouched and the
// menu steps not run.
void TUIPrincipal::FormShow()
{
    Ampulheta ampulheta(true);
    TLGPrincipal* principal = TLGPrincipal::Instancia();
    if (!principal)
        return;
    try {
        principal->RealizarLogin();
    } catch (const LoginNaoRealizadoException& e) {
        TMensagem::Erro(e.Mensagem());
        Aplicacao::SolicitarTermino();
        return;
    }
    m_loginRealizado = true;
    m_menu->setCurrentIndex(m_menu->indexOf(m_menu->findChild<QWidget*>(QStringLiteral("HdrCadastros"))));
    AtualizarStatus(principal->NomeUsuarioLogado());
    AplicarPermissoes();
    MarcarAcoesPorCabecalho();
    OrdenarCabecalhos();
}

void TUIPrincipal::ActPrincipalExecute(QAction* acao)
{
    // An action not yet tagged by MarcarAcoesPorCabecalho has no such property; it reads as 0 and
    // the menu stays as it is.
    const int tag = acao->property("Tag").toInt();
    if (tag < 1 || tag > 8)
        return;
    for (const TCabecalho& c : kCabecalhos)
        if (c.Tag == tag)
            m_menu->setCurrentWidget(m_menu->findChild<QWidget*>(QString::fromLatin1(c.Nome)));
}

// Runs the action's own work. NenhumModulo marks the password change, which has no module to open;
// other codes go to the dispatcher, under a wait cursor when the row asks for one.
void TUIPrincipal::ExecutarAcao(const TAcaoPrincipal& acao)
{
    if (acao.Modulo == EnModulos::NenhumModulo) {
        ActRedefinirSenhaExecute();
        return;
    }
    Ampulheta ampulheta(acao.Ampulheta);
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
        // False means no password was given, so the method ends without a message. Otherwise senha
        // holds the typed text, and it must match before RedefinirSenha is reached.
        if (!principal->PedirSenhaAtual(senha))
            return;
        if (principal->SenhaAtualConfere(senha))
            principal->RedefinirSenha();
        else
            TMensagem::Aviso(QStringLiteral("A senha informada difere da senha atual."));
    } catch (const std::exception& e) {
        // Caught here because an exception must not leave a slot and pass through Qt's event loop.
        TMensagem::Erro(e);
    }
}

// Frees the main logic object while the window still exists. An exception from that is shown, and
// the close then goes on through the base class. ExecutarVelkor calls Liberar again once the loop
// has ended.
void TUIPrincipal::closeEvent(QCloseEvent* evento)
{
    Ampulheta ampulheta(true);
    try {
        TLGPrincipal::Liberar();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("finalizar o sistema"));
    }
    QMainWindow::closeEvent(evento);
}
