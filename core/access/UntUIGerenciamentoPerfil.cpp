/*
 * Shows a modal dialog in which the permissions of each access profile are edited on a tree of
 * actions. The tree is built once from the action file, and picking a profile only repaints it.
 * Edits go through DefinirPermissao, which changes the TPerfil objects in m_perfis at once and
 * repaints the node. m_salvos keeps a snapshot per profile, so that saving persists just the
 * profiles that differ from theirs. Snapshots must therefore be taken before a profile is first
 * displayed, as displaying it also writes to it. Removing a profile does not wait for the save
 * button.
 */
#include "UntUIGerenciamentoPerfil.h"

#include "ClsBancoDados.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPerfis.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kPapelPerfil = Qt::UserRole + 1;

// Adds each node before its children, recursively; a null pai means the nodes go to the top level
// of the tree. Id and description are stored on the item because together they are the key by
// which ObterAcao finds the action in a profile. Nodes start as denied (icon 0) until ExibirPerfil
// paints them.
void AdicionarNos(const std::vector<std::unique_ptr<TNoAcao>>& nos, QTreeWidgetItem* pai, QTreeWidget* arvore)
{
    for (const auto& no : nos) {
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
        item->setText(0, no->Descricao);
        item->setData(0, TUIGerenciamentoPerfil::kPapelId, no->ID);
        item->setData(0, TUIGerenciamentoPerfil::kPapelDescricao, no->Descricao);
        item->setData(0, TUIGerenciamentoPerfil::kPapelIcone, 0);
        item->setIcon(0, JanelaAcesso::IconePermissao(0));
        AdicionarNos(no->Filhos, item, arvore);
    }
}

// Preorder walk: a tree with A holding B and C, followed by D, gives A, B, C, D.
void Coletar(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& destino)
{
    destino.append(item);
    for (int i = 0; i < item->childCount(); ++i)
        Coletar(item->child(i), destino);
}

// Keeps the icon index in kPapelIcone next to the icon itself, since a QIcon cannot be read back
// as a state. TreKeyDown relies on that number to know which way to toggle, so the two must change
// together.
void PintarNo(QTreeWidgetItem* no, bool permitido)
{
    const int indice = permitido ? 1 : 0;
    no->setData(0, TUIGerenciamentoPerfil::kPapelIcone, indice);
    no->setIcon(0, JanelaAcesso::IconePermissao(indice));
}
}

TUIGerenciamentoPerfil::TUIGerenciamentoPerfil(TListaPerfis* perfis, TLGPerfis* logica, QWidget* pai)
    : QDialog(pai), m_perfis(perfis), m_logica(logica)
{
    setObjectName(QStringLiteral("TUIGerenciamentoPerfil"));
    setWindowTitle(JanelaAcesso::Titulo());
    setModal(true);

    auto* grpPerfil = new QGroupBox(QStringLiteral("Perfil"), this);
    m_cboPerfis = new QComboBox(grpPerfil);
    m_cboPerfis->setObjectName(QStringLiteral("CboPerfis"));
    m_btnAdicionarPerfil = new QToolButton(grpPerfil);
    m_btnAdicionarPerfil->setObjectName(QStringLiteral("BtnAdicionarPerfil"));
    m_btnAdicionarPerfil->setAutoRaise(true);
    m_btnAdicionarPerfil->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_btnAdicionarPerfil->setToolTip(
        QStringLiteral("Criar um novo perfil utilizando como padrão as permissões do perfil selecionado (Ctrl+I)"));
    m_btnRemoverPerfil = new QToolButton(grpPerfil);
    m_btnRemoverPerfil->setObjectName(QStringLiteral("BtnRemoverPerfil"));
    m_btnRemoverPerfil->setAutoRaise(true);
    m_btnRemoverPerfil->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_btnRemoverPerfil->setToolTip(QStringLiteral("Remover o perfil selecionado (Del)"));
    auto* linhaPerfil = new QHBoxLayout(grpPerfil);
    linhaPerfil->addWidget(m_cboPerfis, 1);
    linhaPerfil->addWidget(m_btnAdicionarPerfil);
    linhaPerfil->addWidget(m_btnRemoverPerfil);

    auto* grpPermissoes = new QGroupBox(QStringLiteral("Permissões"), this);
    auto* instrucao = new QLabel(QStringLiteral("Clique com o botão direito do mouse sobre uma ação ou grupo de ações "
                                                "para definir sua permissão."),
                                 grpPermissoes);
    instrucao->setWordWrap(true);
    m_trePermissoes = new QTreeWidget(grpPermissoes);
    m_trePermissoes->setObjectName(QStringLiteral("TrePermissoes"));
    m_trePermissoes->setHeaderHidden(true);
    m_trePermissoes->setIndentation(16);
    m_trePermissoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trePermissoes->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* colunaPermissoes = new QVBoxLayout(grpPermissoes);
    colunaPermissoes->addWidget(instrucao);
    colunaPermissoes->addWidget(m_trePermissoes, 1);

    // The separators are kept in the same lists as the actions above them, so hiding a list also
    // hides its divider and leaves no stray line at the top of the menu.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuPermissoes"));
    const auto acao = [this](const char* nome, const QString& texto, auto tratador) {
        QAction* a = m_menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, tratador);
        return a;
    };
    m_acoesItem << acao("ActPermitirItem", QStringLiteral("Permitir item"), [this] { PermitirItem(true); })
                << acao("ActNegarItem", QStringLiteral("Negar item"), [this] { PermitirItem(false); })
                << m_menu->addSeparator();
    m_acoesGrupo << acao("ActPermitirGrupo", QStringLiteral("Permitir grupo"), [this] { PermitirGrupo(true); })
                 << acao("ActNegarGrupo", QStringLiteral("Negar grupo"), [this] { PermitirGrupo(false); })
                 << m_menu->addSeparator();
    acao("ActPermitirTodas", QStringLiteral("Permitir todas as ações"), [this] { PermitirTodas(true); });
    acao("ActNegarTodas", QStringLiteral("Negar todas as ações"), [this] { PermitirTodas(false); });
    // No node is current yet, so just the two entries for all actions start visible;
    // TrePermissoesChange reveals the others.
    for (QAction* a : m_acoesItem + m_acoesGrupo)
        a->setVisible(false);

    const auto botoes = JanelaAcesso::BotoesSalvarCancelar(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(JanelaAcesso::Cabecalho(this, QStringLiteral("Perfis de usuário")));
    layout->addWidget(grpPerfil);
    layout->addWidget(grpPermissoes, 1);
    layout->addLayout(botoes.linha);
    resize(520, 600);

    connect(botoes.salvar, &QPushButton::clicked, this, &TUIGerenciamentoPerfil::BtnSalvarClick);
    connect(m_btnAdicionarPerfil, &QToolButton::clicked, this, &TUIGerenciamentoPerfil::BtnAdicionarPerfilClick);
    connect(m_btnRemoverPerfil, &QToolButton::clicked, this, &TUIGerenciamentoPerfil::BtnRemoverPerfilClick);
    connect(m_trePermissoes, &QTreeWidget::currentItemChanged, this, &TUIGerenciamentoPerfil::TrePermissoesChange);
    // A right click first makes the node under the mouse current. That runs TrePermissoesChange
    // before the popup, so the menu offers what fits that node, and the item and group actions
    // work on it. A click on empty space keeps the former current node.
    connect(m_trePermissoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        if (QTreeWidgetItem* no = m_trePermissoes->itemAt(ponto))
            m_trePermissoes->setCurrentItem(no);
        m_menu->popup(m_trePermissoes->viewport()->mapToGlobal(ponto));
    });

    // Must come before CarregarPerfis: showing the first profile writes permissions into it, and a
    // snapshot taken later would hide those changes from the save.
    for (const TPerfil* perfil : *m_perfis)
        GuardarEstado(perfil);
    // Built before it is shown, so that whoever drives it finds it ready.
    MontarArvore();
    CarregarPerfis();
    // The activated signal is sent for a choice made by the user and not for setCurrentIndex, so
    // code that moves the selection itself must also set m_perfilAtual and call ExibirPerfil.
    connect(m_cboPerfis, &QComboBox::activated, this, &TUIGerenciamentoPerfil::CboPerfisSelect);
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) { return FormKeyDown(tecla); });
    FiltroCampos::PreVisualizarTeclas(m_trePermissoes, [this](QKeyEvent* tecla) { return TreKeyDown(tecla); });
}

TUIGerenciamentoPerfil::~TUIGerenciamentoPerfil() = default;

// Records the permissions by id and description, replacing any earlier snapshot of this profile.
// If the same pair occurs twice, the first one counts. The key is the address of the profile, so
// the entry has to go when the profile is removed.
void TUIGerenciamentoPerfil::GuardarEstado(const TPerfil* perfil)
{
    TEstado estado;
    for (const TAcaoPerfil* acao : *perfil->Acoes())
        if (!estado.contains({acao->IdAcao(), acao->Descricao()}))
            estado.insert({acao->IdAcao(), acao->Descricao()}, acao->Permitido());
    m_salvos[perfil] = estado;
}

// A profile without a snapshot counts as changed. An action that is not in the snapshot is
// compared with false: one added since then as denied changes nothing, while one added as
// permitted makes the profile count as changed.
bool TUIGerenciamentoPerfil::PerfilAlterado(const TPerfil* perfil) const
{
    const auto salvo = m_salvos.find(perfil);
    if (salvo == m_salvos.end())
        return true;
    for (const TAcaoPerfil* acao : *perfil->Acoes())
        if (salvo->second.value({acao->IdAcao(), acao->Descricao()}, false) != acao->Permitido())
            return true;
    return false;
}

// The items take what they need from the file's nodes, so the file object can be released on
// return. The permissions shown afterwards come from ExibirPerfil.
void TUIGerenciamentoPerfil::MontarArvore()
{
    std::unique_ptr<TArquivoAcoes> arquivo = TLGPerfis::CarregarArquivoAcoes();
    m_trePermissoes->clear();
    m_trePermissoes->setCurrentItem(nullptr);
    AdicionarNos(arquivo->Nos(), nullptr, m_trePermissoes);
    m_trePermissoes->expandAll();
}

QList<QTreeWidgetItem*> TUIGerenciamentoPerfil::NosEmOrdem() const
{
    QList<QTreeWidgetItem*> nos;
    for (int i = 0; i < m_trePermissoes->topLevelItemCount(); ++i)
        Coletar(m_trePermissoes->topLevelItem(i), nos);
    return nos;
}

// Refills the combo in list order and selects the first profile, or none when the list is empty.
// It is also used after a removal, so the selection then returns to the top.
void TUIGerenciamentoPerfil::CarregarPerfis()
{
    m_cboPerfis->clear();
    for (int i = 0; i < m_perfis->Quantidade(); ++i)
        m_cboPerfis->addItem(m_perfis->Item(i)->Nome(), QVariant::fromValue(quintptr(m_perfis->Item(i))));
    m_perfilAtual = nullptr;
    if (m_cboPerfis->count() > 0) {
        m_cboPerfis->setCurrentIndex(0);
        m_perfilAtual = m_perfis->Item(0);
    }
    ExibirPerfil();
}

// The stored address is only compared with those of the profiles still in the list and not turned
// back into a pointer. If none matches, no profile is current and the tree is shown denied and
// disabled.
void TUIGerenciamentoPerfil::CboPerfisSelect(int indice)
{
    const quintptr endereco = m_cboPerfis->itemData(indice).value<quintptr>();
    m_perfilAtual = nullptr;
    for (TPerfil* perfil : *m_perfis)
        if (quintptr(perfil) == endereco)
            m_perfilAtual = perfil;
    ExibirPerfil();
}

// Repaints the whole tree for the current profile, with updates switched off so that it is redrawn
// once. With no profile, each node is painted as denied.
void TUIGerenciamentoPerfil::ExibirPerfil()
{
    m_trePermissoes->setUpdatesEnabled(false);
    const QList<QTreeWidgetItem*> nos = NosEmOrdem();
    if (!m_perfilAtual) {
        for (QTreeWidgetItem* no : nos)
            PintarNo(no, false);
    } else {
        // ADMINISTRADOR has each listed action permitted whatever was stored. As DefinirPermissao
        // also writes the value, an action stored as denied becomes permitted in memory, and the
        // profile then differs from its snapshot when saving.
        const bool administrador = m_perfilAtual->Nome() == QLatin1String("ADMINISTRADOR");
        TAcoesPerfil* acoes = m_perfilAtual->Acoes();
        for (QTreeWidgetItem* no : nos) {
            const TAcaoPerfil* acao = acoes->ObterAcao(no->data(0, kPapelId).toString(),
                                                       no->data(0, kPapelDescricao).toString());
            DefinirPermissao(no, acoes, false, administrador || acao->Permitido());
        }
    }
    m_trePermissoes->setUpdatesEnabled(true);
    HabilitarArvore();
}

void TUIGerenciamentoPerfil::HabilitarArvore()
{
    m_trePermissoes->setEnabled(m_perfilAtual && m_perfilAtual->PermitirAlterarExcluir());
}

// Same condition as HabilitarArvore, tested again by the editing methods so that they do not
// depend on the tree being disabled. It also guarantees that m_perfilAtual is not null where they
// use it.
bool TUIGerenciamentoPerfil::PodeEditar() const
{
    return m_perfilAtual && m_perfilAtual->PermitirAlterarExcluir();
}

// Single point where a permission changes: it updates the profile and the icon together. With
// grupo set, it goes down through all the descendants. A null node is accepted and ignored, which
// is what PermitirItem and PermitirGrupo pass when no node is current.
void TUIGerenciamentoPerfil::DefinirPermissao(QTreeWidgetItem* no, TAcoesPerfil* acoes, bool grupo, bool permitido)
{
    if (!no || !acoes)
        return;
    const QString id = no->data(0, kPapelId).toString();
    acoes->ObterAcao(id, no->data(0, kPapelDescricao).toString())->SetPermitido(permitido);
    PintarNo(no, permitido);
    if (grupo) {
        for (int i = 0; i < no->childCount(); ++i) {
            QTreeWidgetItem* filho = no->child(i);
            DefinirPermissao(filho, acoes, true, permitido);
            acoes->ObterAcao(filho->data(0, kPapelId).toString(), id)->SetPermitido(permitido);
        }
    }
    m_trePermissoes->viewport()->update();
}

void TUIGerenciamentoPerfil::PermitirItem(bool permitido)
{
    if (PodeEditar())
        DefinirPermissao(m_trePermissoes->currentItem(), m_perfilAtual->Acoes(), false, permitido);
}

void TUIGerenciamentoPerfil::PermitirGrupo(bool permitido)
{
    if (PodeEditar())
        DefinirPermissao(m_trePermissoes->currentItem(), m_perfilAtual->Acoes(), true, permitido);
}

// Needs no current node. NosEmOrdem already lists the nodes of every level, so each is set alone,
// without the group recursion.
void TUIGerenciamentoPerfil::PermitirTodas(bool permitido)
{
    if (!PodeEditar())
        return;
    for (QTreeWidgetItem* no : NosEmOrdem())
        DefinirPermissao(no, m_perfilAtual->Acoes(), false, permitido);
}

// Item entries need a current node, and group entries need one with children; on a leaf the menu
// shows the item entries and the two for all actions.
void TUIGerenciamentoPerfil::TrePermissoesChange()
{
    QTreeWidgetItem* no = m_trePermissoes->currentItem();
    for (QAction* a : m_acoesItem)
        a->setVisible(no != nullptr);
    for (QAction* a : m_acoesGrupo)
        a->setVisible(no != nullptr && no->childCount() > 0);
}

bool TUIGerenciamentoPerfil::FormKeyDown(QKeyEvent* tecla)
{
    if (tecla->key() == Qt::Key_I && tecla->modifiers() == Qt::ControlModifier) {
        m_btnAdicionarPerfil->click();
        return true;
    }
    if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier) {
        m_btnRemoverPerfil->click();
        return true;
    }
    return false;
}

// Space toggles the current node alone, not its group: icon 0 becomes permitted and icon 1 denied.
// The key is reported as handled even when nothing can be edited.
bool TUIGerenciamentoPerfil::TreKeyDown(QKeyEvent* tecla)
{
    if (tecla->key() != Qt::Key_Space || tecla->modifiers() != Qt::NoModifier)
        return false;
    QTreeWidgetItem* no = m_trePermissoes->currentItem();
    if (!no || !PodeEditar())
        return true;
    DefinirPermissao(no, m_perfilAtual->Acoes(), false, no->data(0, kPapelIcone).toInt() == 0);
    return true;
}

void TUIGerenciamentoPerfil::BtnAdicionarPerfilClick()
{
    try {
        std::unique_ptr<TPerfil> novo = m_logica->IncluirPerfil(this);
        // A null result means that no profile was created, so the list and the selection stay as
        // they are.
        if (!novo)
            return;
        // Done while novo still owns the profile, and before it is shown, so a new profile left
        // unedited is not persisted again on save.
        GuardarEstado(novo.get());
        TPerfil* perfil = m_perfis->Adiciona(std::move(novo));
        m_cboPerfis->addItem(perfil->Nome(), QVariant::fromValue(quintptr(perfil)));
        // Does not emit activated, hence the explicit change of m_perfilAtual and the repaint
        // below.
        m_cboPerfis->setCurrentIndex(m_cboPerfis->count() - 1);
        m_perfilAtual = perfil;
        ExibirPerfil();
    } catch (const NomeNaoPreenchidoException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

void TUIGerenciamentoPerfil::BtnRemoverPerfilClick()
{
    if (m_cboPerfis->currentIndex() < 0 || !m_perfilAtual) {
        TMensagem::Informacao(QStringLiteral("Selecione um perfil para excluí-lo."));
        m_cboPerfis->setFocus();
        return;
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir o perfil selecionado?")))
        return;
    try {
        // Runs first because it may throw: the snapshot, the list and the combo are then untouched
        // and the profile stays selected.
        m_logica->ExcluirPerfil(*m_perfilAtual);
        // A snapshot left behind could later be taken for that of a new profile allocated at the
        // same address.
        m_salvos.erase(m_perfilAtual);
        m_perfis->Remover(m_perfilAtual);
        m_perfilAtual = nullptr;
        CarregarPerfis();
    } catch (const ExclusaoPerfilException& e) {
        TMensagem::Informacao(e.Mensagem());
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const EErroBanco& e) {
        // A foreign key violation means that an account still uses the profile, so it gets a plain
        // warning instead of the database's own message.
        if (TBancoDados::EhViolacaoChaveEstrangeira(e))
            TMensagem::Aviso(QStringLiteral("Não é possível excluir o perfil pois ele está vinculado à uma conta."));
        else
            TMensagem::Erro(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

// Persists the changed profiles one by one and stops at the first failure, leaving the dialog
// open. Override cursors stack, so each way out restores the cursor exactly once, and before the
// message box so that it does not appear under the wait cursor.
void TUIGerenciamentoPerfil::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (TPerfil* perfil : *m_perfis) {
        if (!PerfilAlterado(perfil))
            continue;
        try {
            m_logica->PersistirPerfil(*perfil);
            // Renews the snapshot at once, so that if a later profile fails, the next attempt
            // skips those already persisted.
            GuardarEstado(perfil);
        } catch (const PermissaoNegadaException& e) {
            QApplication::restoreOverrideCursor();
            TMensagem::Aviso(e.Mensagem());
            return;
        } catch (const std::exception& e) {
            QApplication::restoreOverrideCursor();
            TMensagem::Erro(e);
            return;
        }
    }
    QApplication::restoreOverrideCursor();
    accept();
}
