/*
 * Lists the accounts and sends each action on them to the account management logic. CarregarContas
 * builds the rows and owns the account objects behind them; each row keeps only the code by which
 * ContaSelecionada finds its object again. Buttons, double click and shortcuts lead to the same
 * Btn...Click methods, which check the button and, where one is needed, the selection. Include,
 * change, delete and profile management reload the list afterwards, which replaces the account
 * objects, so a pointer taken before a reload must not be used after it.
 */
#include "UntUIGerenciamentoContas.h"

#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntExcecoesAcesso.h"
#include "UntLGGerenciamentoContas.h"

#include "ui_UntUIGerenciamentoContas.h"

#include <QKeyEvent>
#include <QStyle>

namespace {
// The account code, kept in column 0 of the row.
constexpr int kPapelConta = Qt::UserRole + 1;
// The registration date as a QDate, kept beside its text for sorting.
constexpr int kPapelData = Qt::UserRole + 2;
constexpr int kColunaData = 3;

// A row of the list, ordered as people read it: names in Portuguese order,
// the registration date by date.
class TLinhaConta : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Compares by the column the tree is sorted on, or by column 0 for a row outside a tree. Dates
    // use the stored QDate, because as day-first text 01/12/2021 would come before 02/01/2020.
    bool operator<(const QTreeWidgetItem& outra) const override
    {
        const int coluna = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (coluna == kColunaData)
            return data(coluna, kPapelData).toDate() < outra.data(coluna, kPapelData).toDate();
        return Texto::CompararNomes(text(coluna), outra.text(coluna)) < 0;
    }
};
}

TUIGerenciamentoContas::TUIGerenciamentoContas(QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUIGerenciamentoContas>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    m_ui->BtnIncluir->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_ui->BtnAlterar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_ui->BtnExcluir->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_ui->BtnVisualizar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_ui->LstContasUsuario->sortByColumn(0, Qt::AscendingOrder);

    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnIncluirClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnAlterarClick);
    connect(m_ui->BtnExcluir, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnExcluirClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUIGerenciamentoContas::BtnVisualizarClick);
    connect(m_ui->BtnGerenciarPerfis, &QPushButton::clicked, this, &TUIGerenciamentoContas::BtnGerenciarPerfisClick);
    connect(m_ui->LstContasUsuario, &QTreeWidget::currentItemChanged, this, &TUIGerenciamentoContas::HabilitarBotoes);
    // The double click takes the path of the change button and is ignored while that button is
    // disabled.
    connect(m_ui->LstContasUsuario, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ui->BtnAlterar->isEnabled())
            BtnAlterarClick();
    });
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) { return FormKeyDown(tecla); });

    // Filled before it is shown, so that whoever drives it finds it ready.
    CarregarContas();
    HabilitarBotoes();
}

TUIGerenciamentoContas::~TUIGerenciamentoContas() = default;

// Returns true when the key was one of the shortcuts, even if its button is disabled. The
// modifiers must match exactly, so Ctrl+Shift+A is not Ctrl+A, and Delete counts only without a
// modifier.
bool TUIGerenciamentoContas::FormKeyDown(QKeyEvent* tecla)
{
    const bool ctrl = tecla->modifiers() == Qt::ControlModifier;
    QToolButton* botao = nullptr;
    if (ctrl && tecla->key() == Qt::Key_A)
        botao = m_ui->BtnAlterar;
    else if (ctrl && tecla->key() == Qt::Key_I)
        botao = m_ui->BtnIncluir;
    else if (ctrl && tecla->key() == Qt::Key_S)
        botao = m_ui->BtnVisualizar;
    else if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier)
        botao = m_ui->BtnExcluir;
    if (!botao)
        return false;
    // Through the button: a disabled one does nothing.
    botao->click();
    return true;
}

// Rebuilds rows and objects together. Assigning m_contas destroys the previous list, and with it
// what ContaSelecionada returned earlier; the previous selection is not restored.
void TUIGerenciamentoContas::CarregarContas()
{
    m_ui->LstContasUsuario->clear();
    m_contas = TLGGerenciamentoContas::ListarContasUsuario();
    for (int i = 0; i < m_contas->Quantidade(); ++i) {
        const TContaUsuario* conta = m_contas->Item(i);
        auto* linha = new TLinhaConta(m_ui->LstContasUsuario);
        linha->setText(0, conta->Login());
        // An account without a profile shows an empty cell.
        linha->setText(1, conta->Perfil() ? conta->Perfil()->Nome() : QString());
        linha->setText(2, conta->NomeUsuario());
        linha->setText(kColunaData, conta->DataCadastro().Formatar());
        linha->setData(kColunaData, kPapelData, conta->DataCadastro().ParaQDate());
        linha->setText(4, conta->ContaAtiva() ? QStringLiteral("Ativa") : QStringLiteral("Inativa"));
        linha->setIcon(4, JanelaAcesso::IconeContaAtiva(conta->ContaAtiva()));
        // The code ties the row to its account whatever the sort order, which a row number could
        // not do.
        linha->setData(0, kPapelConta, conta->Codigo());
    }
    // Each column as wide as its widest text: nothing cut while there is room.
    for (int coluna = 0; coluna < m_ui->LstContasUsuario->columnCount(); ++coluna)
        m_ui->LstContasUsuario->resizeColumnToContents(coluna);
}

// The pointer belongs to m_contas and is valid only until the next CarregarContas. Null when no
// row is current.
TContaUsuario* TUIGerenciamentoContas::ContaSelecionada() const
{
    const QTreeWidgetItem* linha = m_ui->LstContasUsuario->currentItem();
    if (!linha || !m_contas)
        return nullptr;
    return m_contas->PorCodigo(linha->data(0, kPapelConta).toInt());
}

// Depends on the user's permission alone, not on the selection; the handlers that need an account
// return when none is selected.
void TUIGerenciamentoContas::HabilitarBotoes()
{
    const bool pode = TLGGerenciamentoContas::PodeGerenciarContas();
    m_ui->BtnGerenciarPerfis->setEnabled(pode);
    m_ui->BtnIncluir->setEnabled(pode);
    m_ui->BtnAlterar->setEnabled(pode);
    m_ui->BtnExcluir->setEnabled(pode);
    m_ui->BtnVisualizar->setEnabled(true);
}

void TUIGerenciamentoContas::BtnIncluirClick()
{
    // The method is public, so the permission shown by the button is checked here as well.
    if (!m_ui->BtnIncluir->isEnabled())
        return;
    try {
        TLGGerenciamentoContas::EditarContaUsuario(EnAcao::Inclusao, nullptr, this);
        // Runs after a cancelled dialog too, since the outcome of the edit is not looked at.
        CarregarContas();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("incluir a conta de usuário"));
    }
}

void TUIGerenciamentoContas::BtnAlterarClick()
{
    TContaUsuario* conta = ContaSelecionada();
    if (!m_ui->BtnAlterar->isEnabled() || !conta)
        return;
    try {
        TLGGerenciamentoContas::EditarContaUsuario(EnAcao::Alteracao, conta, this);
        const TContaUsuario* usuario = TLGGerenciamentoContas::UsuarioLogado();
        // A user who changed their own account gets the logged-in data refreshed. This must come
        // before CarregarContas, which destroys the object conta points to.
        if (usuario && usuario->Codigo() == conta->Codigo())
            TLGGerenciamentoContas::AtualizarUsuarioLogado();
        CarregarContas();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("alterar a conta de usuário"));
    }
}

// Asks first, then deletes, and reloads only when the deletion raised nothing. The expected
// refusals appear as plain warnings, and anything else as an unexpected error.
void TUIGerenciamentoContas::BtnExcluirClick()
{
    const TContaUsuario* conta = ContaSelecionada();
    if (!m_ui->BtnExcluir->isEnabled() || !conta)
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Deseja excluir a conta selecionada?"), Dialogos::BotaoNao))
        return;
    try {
        TLGGerenciamentoContas::ExcluirContaUsuario(*conta);
        CarregarContas();
    } catch (const ExclusaoContaUsuarioException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const UltimoAdministradorException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("excluir a conta de usuário"));
    }
}

// Needs a selected account but no permission, and does not reload the list afterwards.
void TUIGerenciamentoContas::BtnVisualizarClick()
{
    TContaUsuario* conta = ContaSelecionada();
    if (!conta)
        return;
    try {
        TLGGerenciamentoContas::EditarContaUsuario(EnAcao::Visualizacao, conta, this);
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("visualizar a conta de usuário"));
    }
}

void TUIGerenciamentoContas::BtnGerenciarPerfisClick()
{
    if (!m_ui->BtnGerenciarPerfis->isEnabled())
        return;
    try {
        TLGGerenciamentoContas::GerenciarPerfis(this);
        // The profile window can change the permissions of the logged-in user's own profile and
        // the profile names shown in the list, so both are refreshed.
        TLGGerenciamentoContas::AtualizarUsuarioLogado();
        CarregarContas();
    } catch (const ArquivoNaoEncontradoException& e) {
        // The permission tree cannot be built without its file; that case is told as a warning
        // rather than as an unexpected error.
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("gerenciar os perfis de usuário"));
    }
}
