/*
 * Shows the books in the shared query grid and turns menu, shortcut and legend commands into calls
 * on the TLGLivros logic it was given by reference, which must outlive the window. The constructor
 * configures the base window first and then hooks its own actions into the base's menus. Lending,
 * returning, duplicating and legend filtering go through one runner that shows the wait cursor,
 * reports errors and refreshes the filters. Including, altering, viewing and deleting call the
 * logic directly, so what they throw leaves the handler.
 */
#include "UntUIConsultaLivros.h"

#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "NxqGradeConsulta.h"
#include "UntConfiguracaoConsultas.h"
#include "UntExcecoes.h"
#include "UntLGLivros.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

namespace {
// The position is the legend entry number that LegendaClicada delivers, so the order here must
// follow the legend's: entry 2 filters by "emprestado".
const char* const kSituacoes[] = {"todos", "disponivel", "emprestado", "atrasado", "inativo"};
}

TUIConsultaLivros::TUIConsultaLivros(TLGLivros& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    // The window frees itself when closed, so it has to be created with new and not used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    m_clonar = new QAction(QStringLiteral("Duplicar o livro selecionado"), this);
    m_clonar->setObjectName(QStringLiteral("ActClonarLivro"));
    m_clonar->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+I")));
    m_emprestar = new QAction(QStringLiteral("Emprestar"), this);
    m_emprestar->setObjectName(QStringLiteral("ActEmprestar"));
    m_emprestar->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    m_devolver = new QAction(QStringLiteral("Devolver"), this);
    m_devolver->setObjectName(QStringLiteral("ActDevolver"));
    m_devolver->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    // A shortcut only fires for an action that belongs to a widget, so the three are added to the
    // window itself besides the menus.
    for (QAction* acao : {m_clonar, m_emprestar, m_devolver})
        addAction(acao);

    TConfiguracaoConsulta c = ConfiguracaoConsultaModulo(EnModulos::ModuloLivros, &m_logica.Dados());
    c.TemPermissao = &TLGLivros::TemPermissao;
    Configurar(std::move(c));

    // The inclusion button offers a new book or a copy of the selected one.
    if (QAction* incluir = Acao("ActIncluir")) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("MnuIncluir"));
        QAction* incluirLivro = menu->addAction(QStringLiteral("Incluir livro"));
        incluirLivro->setObjectName(QStringLiteral("ActIncluirLivro"));
        // The menu entry forwards to the base's include action, so both take the same path and a
        // disabled include action ignores the entry too.
        connect(incluirLivro, &QAction::triggered, incluir, &QAction::trigger);
        menu->addAction(m_clonar);
        incluir->setMenu(menu);
        // A copy is also an inclusion: it needs the include action enabled as well as its own
        // permission.
        m_clonar->setEnabled(incluir->isEnabled() && TLGLivros::TemPermissao(QStringLiteral("Duplicar")));
    }
    // Both actions are inserted before the same export action, which leaves them in the order
    // lend, return, export.
    QAction* exportar = Acao("ActExportar");
    MenuFerramentas()->insertAction(exportar, m_emprestar);
    MenuFerramentas()->insertAction(exportar, m_devolver);
    QAction* pmiEmprestar = PmOpcao()->addAction(QStringLiteral("Emprestar"));
    pmiEmprestar->setObjectName(QStringLiteral("PmiEmprestar"));
    QAction* pmiDevolver = PmOpcao()->addAction(QStringLiteral("Devolver"));
    pmiDevolver->setObjectName(QStringLiteral("PmiDevolver"));
    const bool ferramentas = TLGLivros::TemPermissao(QStringLiteral("Ferramentas"));
    m_emprestar->setEnabled(ferramentas && TLGLivros::PodeEmprestar());
    m_devolver->setEnabled(ferramentas && TLGLivros::PodeDevolver());
    // The popup entries copy the enabled state once, here; a later change to the main actions
    // would have to be repeated on them.
    pmiEmprestar->setEnabled(m_emprestar->isEnabled());
    pmiDevolver->setEnabled(m_devolver->isEnabled());

    connect(m_clonar, &QAction::triggered, this, &TUIConsultaLivros::ActClonarLivroExecute);
    connect(m_emprestar, &QAction::triggered, this, &TUIConsultaLivros::ActEmprestarExecute);
    connect(pmiEmprestar, &QAction::triggered, m_emprestar, &QAction::trigger);
    connect(m_devolver, &QAction::triggered, this, &TUIConsultaLivros::ActDevolverExecute);
    connect(pmiDevolver, &QAction::triggered, m_devolver, &QAction::trigger);
    connect(this, &TUIConsulta::LegendaClicada, this, &TUIConsultaLivros::BtnGpLegendaClick);
}

int TUIConsultaLivros::CodigoAtual() const
{
    return CampoAtual(QStringLiteral("CODIGOLIVRO")).toInt();
}

bool TUIConsultaLivros::TemLinhas() const
{
    return Grade()->TemLinhas();
}

// The connection error is caught first and rethrown, so that the handlers below cannot turn it
// into a message; the guard still restores the cursor, but the refresh is skipped. Other errors
// are reported and the refresh follows.
void TUIConsultaLivros::Rodar(const QString& operacao, const std::function<void()>& acao)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        acao();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& e) {
        TMensagem::Erro(e);
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, operacao);
    }
    AtualizarFiltros();
}

void TUIConsultaLivros::BtnGpLegendaClick(int entrada)
{
    if (entrada < 0 || entrada >= int(std::size(kSituacoes)))
        return;
    Rodar(QStringLiteral("filtrar os livros"), [&] { m_logica.FiltrarSituacao(QString::fromLatin1(kSituacoes[entrada])); });
}

void TUIConsultaLivros::ActIncluirExecute()
{
    m_logica.AbrirCadastroLivro(EnAcao::Inclusao, 0, this);
    AtualizarFiltros();
}

void TUIConsultaLivros::ActClonarLivroExecute()
{
    if (!m_clonar->isEnabled() || !TemLinhas())
        return;
    Rodar(QStringLiteral("duplicar o livro"), [this] { m_logica.DuplicarLivro(CodigoAtual(), this); });
}

void TUIConsultaLivros::ActAlterarExecute()
{
    m_logica.AbrirCadastroLivro(EnAcao::Alteracao, CodigoAtual(), this);
}

void TUIConsultaLivros::ActVisualizarExecute()
{
    m_logica.AbrirCadastroLivro(EnAcao::Visualizacao, CodigoAtual(), this);
}

void TUIConsultaLivros::ActExcluirExecute()
{
    // Any value other than "NÃO", an empty one included, blocks the deletion.
    if (CampoAtual(QStringLiteral("EMPRESTADO")).toString() != QStringLiteral("NÃO")) {
        TMensagem::Aviso(QStringLiteral("Não é possível realizar a operação, pois o livro selecionado está emprestado."));
        return;
    }
    const QString identificacao = CampoAtual(QStringLiteral("IDENTIFICACAO")).toString();
    // The two-argument arg fills both places in one pass, so a "%1" inside the book's
    // identification stays as text.
    if (!TMensagem::Confirmacao(
            QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(QStringLiteral("excluir o livro"), identificacao),
            Dialogos::BotaoNao))
        return;
    m_logica.ExcluirLivro(CodigoAtual());
}

void TUIConsultaLivros::ActEmprestarExecute()
{
    if (!m_emprestar->isEnabled() || !TemLinhas())
        return;
    Rodar(QStringLiteral("emprestar o livro"), [this] {
        // The check runs inside Rodar, so a refusal also refreshes the grid, whose row may be out
        // of date.
        if (CampoAtual(QStringLiteral("EMPRESTADO")).toString() != QStringLiteral("NÃO")) {
            TMensagem::Aviso(
                QStringLiteral("Não é possível realizar a operação, pois o livro selecionado já está emprestado."));
            return;
        }
        int codigoHistorico = 0;
        m_logica.AbrirEmprestimo(EnAcaoEmprestimo::Emprestimo, CodigoAtual(), codigoHistorico, this);
    });
}

void TUIConsultaLivros::ActDevolverExecute()
{
    if (!m_devolver->isEnabled() || !TemLinhas())
        return;
    Rodar(QStringLiteral("devolver o livro"), [this] {
        if (CampoAtual(QStringLiteral("EMPRESTADO")).toString() != QStringLiteral("SIM")) {
            TMensagem::Aviso(
                QStringLiteral("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado."));
            return;
        }
        // A return closes an existing loan, so its key is looked up first; a new loan starts from
        // 0.
        int codigoHistorico = m_logica.CodigoEmprestimoAberto(CodigoAtual());
        m_logica.AbrirEmprestimo(EnAcaoEmprestimo::Devolucao, CodigoAtual(), codigoHistorico, this);
    });
}
