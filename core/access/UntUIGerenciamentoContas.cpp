/*
 * Lists the user accounts and starts their inclusion, alteration, removal and viewing, as well as
 * profile management. CarregarContas fills both m_contas and the tree, and each row keeps its
 * account's code, through which ContaSelecionada gets back to the object. The toolbar, the
 * keyboard shortcuts and the double click meet in the same Btn...Click methods, which delegate the
 * work to TLGGerenciamentoContas. Operations that can change data reload the list afterwards.
 * HabilitarBotoes follows the user's permission, not the selection, so the handlers check for a
 * missing row themselves.
 */
#include "UntUIGerenciamentoContas.h"

#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGGerenciamentoContas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Data role, on column 0, under which a row keeps its account's code.
constexpr int kPapelConta = Qt::UserRole + 1;

// Makes a flat toolbar button. The tooltips given by the constructor name the shortcuts, so they
// must be kept in step with FormKeyDown.
QToolButton* BotaoPlano(QWidget* pai, const char* nome, const QString& dica, QStyle::StandardPixmap icone)
{
    auto* botao = new QToolButton(pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    botao->setIcon(pai->style()->standardIcon(icone));
    return botao;
}
}

TUIGerenciamentoContas::TUIGerenciamentoContas(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("TUIGerenciamentoContas"));
    setWindowTitle(JanelaAcesso::Titulo());
    setModal(true);

    m_lstContasUsuario = new QTreeWidget(this);
    m_lstContasUsuario->setObjectName(QStringLiteral("LstContasUsuario"));
    m_lstContasUsuario->setHeaderLabels({QStringLiteral("Usuário"), QStringLiteral("Perfil"),
                                         QStringLiteral("Nome completo"), QStringLiteral("Data de cadastro"),
                                         QStringLiteral("Situação")});
    m_lstContasUsuario->setRootIsDecorated(false);
    m_lstContasUsuario->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstContasUsuario->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstContasUsuario->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting on, the rows may stand in another order than m_contas, so a row number must not
    // be used as an index into it.
    m_lstContasUsuario->setSortingEnabled(true);
    m_lstContasUsuario->sortByColumn(0, Qt::AscendingOrder);

    m_btnIncluir = BotaoPlano(this, "BtnIncluir", QStringLiteral("Incluir usuário (Ctrl+I)"), QStyle::SP_FileIcon);
    m_btnAlterar = BotaoPlano(this, "BtnAlterar", QStringLiteral("Alterar usuário (Ctrl+A)"), QStyle::SP_FileDialogDetailedView);
    m_btnExcluir = BotaoPlano(this, "BtnExcluir", QStringLiteral("Excluir usuário (Del)"), QStyle::SP_TrashIcon);
    m_btnVisualizar = BotaoPlano(this, "BtnVisualizar", QStringLiteral("Visualizar usuário (Ctrl+S)"),
                                 QStyle::SP_FileDialogContentsView);
    m_btnGerenciarPerfis = new QPushButton(QStringLiteral("Gerenciar perfis"), this);
    m_btnGerenciarPerfis->setObjectName(QStringLiteral("BtnGerenciarPerfis"));
    m_btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    m_btnFechar->setObjectName(QStringLiteral("BtnFechar"));

    auto* barra = new QHBoxLayout;
    for (QToolButton* botao : {m_btnIncluir, m_btnAlterar, m_btnExcluir, m_btnVisualizar})
        barra->addWidget(botao);
    barra->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnGerenciarPerfis);
    botoes->addStretch();
    botoes->addWidget(m_btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(JanelaAcesso::Cabecalho(this, QStringLiteral("Contas de usuário")));
    layout->addLayout(barra);
    layout->addWidget(m_lstContasUsuario, 1);
    layout->addLayout(botoes);
    resize(720, 420);

    connect(m_btnIncluir, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnIncluirClick);
    connect(m_btnAlterar, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnAlterarClick);
    connect(m_btnExcluir, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnExcluirClick);
    connect(m_btnVisualizar, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnVisualizarClick);
    connect(m_btnGerenciarPerfis, &QPushButton::clicked, this, &TUIGerenciamentoContas::BtnGerenciarPerfisClick);
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // The signal carries two items, but Qt lets a slot take fewer arguments. The buttons already
    // exist at this point, as the signal can be emitted while the list is being loaded.
    connect(m_lstContasUsuario, &QTreeWidget::currentItemChanged, this, &TUIGerenciamentoContas::HabilitarBotoes);
    connect(m_lstContasUsuario, &QTreeWidget::itemDoubleClicked, this, [this] {
        // The double click obeys the same permission as the button: without it, nothing is opened.
        if (m_btnAlterar->isEnabled())
            BtnAlterarClick();
    });
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) { return FormKeyDown(tecla); });

    // Filled before it is shown, so that whoever drives it finds it ready.
    CarregarContas();
    // Called directly because an empty list, or one without a current row, may not emit
    // currentItemChanged, and the buttons would keep their initial enabled state.
    HabilitarBotoes();
}

TUIGerenciamentoContas::~TUIGerenciamentoContas() = default;

bool TUIGerenciamentoContas::FormKeyDown(QKeyEvent* tecla)
{
    // The modifiers are compared as a whole, so Ctrl+Shift+A is not taken for Ctrl+A.
    const bool ctrl = tecla->modifiers() == Qt::ControlModifier;
    QToolButton* botao = nullptr;
    if (ctrl && tecla->key() == Qt::Key_A)
        botao = m_btnAlterar;
    else if (ctrl && tecla->key() == Qt::Key_I)
        botao = m_btnIncluir;
    else if (ctrl && tecla->key() == Qt::Key_S)
        botao = m_btnVisualizar;
    else if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier)
        botao = m_btnExcluir;
    if (!botao)
        return false;
    // Through the button: a disabled one does nothing.
    botao->click();
    // The key counts as handled even if the button was disabled and the click did nothing.
    return true;
}

void TUIGerenciamentoContas::CarregarContas()
{
    // Clearing also drops the current row, so after a reload the user has to select an account
    // again.
    m_lstContasUsuario->clear();
    m_contas = TLGGerenciamentoContas::ListarContasUsuario();
    for (int i = 0; i < m_contas->Quantidade(); ++i) {
        const TContaUsuario* conta = m_contas->Item(i);
        auto* linha = new QTreeWidgetItem(m_lstContasUsuario);
        linha->setText(0, conta->Login());
        // An account may have no profile; its cell is then left empty.
        linha->setText(1, conta->Perfil() ? conta->Perfil()->Nome() : QString());
        linha->setText(2, conta->NomeUsuario());
        linha->setText(3, conta->DataCadastro().Formatar());
        linha->setText(4, conta->ContaAtiva() ? QStringLiteral("Ativa") : QStringLiteral("Inativa"));
        linha->setIcon(4, JanelaAcesso::IconeContaAtiva(conta->ContaAtiva()));
        // The code ties the row to its account, whatever place sorting gives the row.
        linha->setData(0, kPapelConta, conta->Codigo());
    }
}

TContaUsuario* TUIGerenciamentoContas::ContaSelecionada() const
{
    const QTreeWidgetItem* linha = m_lstContasUsuario->currentItem();
    // Gives null when no row is current or the accounts have not been loaded yet; callers must
    // test for it.
    if (!linha || !m_contas)
        return nullptr;
    // The object comes from m_contas, which CarregarContas replaces. Do not keep the pointer
    // across a reload.
    return m_contas->PorCodigo(linha->data(0, kPapelConta).toInt());
}

void TUIGerenciamentoContas::HabilitarBotoes()
{
    const bool pode = TLGGerenciamentoContas::PodeGerenciarContas();
    m_btnGerenciarPerfis->setEnabled(pode);
    m_btnIncluir->setEnabled(pode);
    m_btnAlterar->setEnabled(pode);
    m_btnExcluir->setEnabled(pode);
    // Viewing needs no permission to manage accounts, so this button is always enabled.
    m_btnVisualizar->setEnabled(true);
}

void TUIGerenciamentoContas::BtnIncluirClick()
{
    // The method can also be called directly, not just by a click, so the permission shown by the
    // button is tested again.
    if (!m_btnIncluir->isEnabled())
        return;
    try {
        TLGGerenciamentoContas::EditarContaUsuario(EnAcao::Inclusao, nullptr, this);
        // The list is reloaded whether the dialog was saved or cancelled, as its result is not
        // looked at here.
        CarregarContas();
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

void TUIGerenciamentoContas::BtnAlterarClick()
{
    TContaUsuario* conta = ContaSelecionada();
    if (!m_btnAlterar->isEnabled() || !conta)
        return;
    try {
        TLGGerenciamentoContas::EditarContaUsuario(EnAcao::Alteracao, conta, this);
        const TContaUsuario* usuario = TLGGerenciamentoContas::UsuarioLogado();
        // When users alter their own account, the logged-in user is refreshed as well. This must
        // come before CarregarContas, because conta still points into the current m_contas.
        if (usuario && usuario->Codigo() == conta->Codigo())
            TLGGerenciamentoContas::AtualizarUsuarioLogado();
        CarregarContas();
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

void TUIGerenciamentoContas::BtnExcluirClick()
{
    const TContaUsuario* conta = ContaSelecionada();
    // Checked before the question, so the user is not asked to confirm a removal that cannot
    // happen.
    if (!m_btnExcluir->isEnabled() || !conta)
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Deseja excluir a conta selecionada?"), Dialogos::BotaoNao))
        return;
    try {
        TLGGerenciamentoContas::ExcluirContaUsuario(*conta);
        // Skipped when the removal throws, so a refused removal leaves the list and its selection
        // as they were.
        CarregarContas();
    } catch (const ExclusaoContaUsuarioException& e) {
        // A refused removal or a missing permission is an expected answer and is shown as a
        // notice; other failures go to TMensagem::Erro.
        TMensagem::Aviso(e.Mensagem());
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

void TUIGerenciamentoContas::BtnVisualizarClick()
{
    TContaUsuario* conta = ContaSelecionada();
    // Only the selection is tested, since viewing is open to everyone. The list is not reloaded
    // afterwards.
    if (!conta)
        return;
    try {
        TLGGerenciamentoContas::EditarContaUsuario(EnAcao::Visualizacao, conta, this);
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

void TUIGerenciamentoContas::BtnGerenciarPerfisClick()
{
    if (!m_btnGerenciarPerfis->isEnabled())
        return;
    try {
        TLGGerenciamentoContas::GerenciarPerfis(this);
        // Managing profiles may change the one used by the logged-in user or those named in the
        // list, so both are refreshed, the user first.
        TLGGerenciamentoContas::AtualizarUsuarioLogado();
        CarregarContas();
    } catch (const ArquivoNaoEncontradoException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}
