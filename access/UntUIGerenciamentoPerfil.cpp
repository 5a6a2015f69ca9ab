/*
 * Edits the permissions of the profiles in the caller's list through a tree read from the action
 * file. The tree shows one profile at a time, m_perfilAtual; every change goes through
 * DefinirPermissao, which updates profile and icon together. m_salvos holds each profile's
 * permissions as last loaded or saved, and BtnSalvarClick saves only the profiles that differ from
 * it. Changes therefore stay in memory, across switches of profile, until Save, while adding and
 * removing a profile take effect at once.
 */
#include "UntUIGerenciamentoPerfil.h"

#include "ClsBancoDados.h"
#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPerfis.h"

#include "ui_UntUIGerenciamentoPerfil.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

namespace {
constexpr int kPapelPerfil = Qt::UserRole + 1;

// Copies one level of the file's nodes and calls itself for their children; a null pai makes
// top-level items. Each item starts as denied and keeps the id and description by which
// ExibirPerfil finds its permission.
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

// Parent first, then its children: A with children B and C, followed by D, gives A, B, C, D.
void Coletar(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& destino)
{
    destino.append(item);
    for (int i = 0; i < item->childCount(); ++i)
        Coletar(item->child(i), destino);
}

// Stores the icon index next to the icon, since TreKeyDown reads it back as the node's current
// state: 1 allowed, 0 denied.
void PintarNo(QTreeWidgetItem* no, bool permitido)
{
    const int indice = permitido ? 1 : 0;
    no->setData(0, TUIGerenciamentoPerfil::kPapelIcone, indice);
    no->setIcon(0, JanelaAcesso::IconePermissao(indice));
}
}

TUIGerenciamentoPerfil::TUIGerenciamentoPerfil(TListaPerfis* perfis, TLGPerfis* logica, QWidget* pai)
    : QDialog(pai), m_perfis(perfis), m_logica(logica), m_ui(std::make_unique<Ui::TUIGerenciamentoPerfil>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    m_ui->BtnAdicionarPerfil->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_ui->BtnRemoverPerfil->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    // The permissions menu of the tree, from the form's actions; the item and
    // group entries show only for a node that takes them.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuPermissoes"));
    m_menu->addActions({m_ui->ActPermitirItem, m_ui->ActNegarItem});
    // The separator joins the group it closes, so hiding the entries does not leave a stray line
    // in the menu.
    m_acoesItem << m_ui->ActPermitirItem << m_ui->ActNegarItem << m_menu->addSeparator();
    m_menu->addActions({m_ui->ActPermitirGrupo, m_ui->ActNegarGrupo});
    m_acoesGrupo << m_ui->ActPermitirGrupo << m_ui->ActNegarGrupo << m_menu->addSeparator();
    m_menu->addActions({m_ui->ActPermitirTodas, m_ui->ActNegarTodas});
    // No node is current yet; TrePermissoesChange shows the entries once one is.
    for (QAction* a : m_acoesItem + m_acoesGrupo)
        a->setVisible(false);
    connect(m_ui->ActPermitirItem, &QAction::triggered, this, [this] { PermitirItem(true); });
    connect(m_ui->ActNegarItem, &QAction::triggered, this, [this] { PermitirItem(false); });
    connect(m_ui->ActPermitirGrupo, &QAction::triggered, this, [this] { PermitirGrupo(true); });
    connect(m_ui->ActNegarGrupo, &QAction::triggered, this, [this] { PermitirGrupo(false); });
    connect(m_ui->ActPermitirTodas, &QAction::triggered, this, [this] { PermitirTodas(true); });
    connect(m_ui->ActNegarTodas, &QAction::triggered, this, [this] { PermitirTodas(false); });

    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUIGerenciamentoPerfil::BtnSalvarClick);
    connect(m_ui->BtnAdicionarPerfil, &QToolButton::clicked, this, &TUIGerenciamentoPerfil::BtnAdicionarPerfilClick);
    connect(m_ui->BtnRemoverPerfil, &QToolButton::clicked, this, &TUIGerenciamentoPerfil::BtnRemoverPerfilClick);
    connect(m_ui->TrePermissoes, &QTreeWidget::currentItemChanged, this, &TUIGerenciamentoPerfil::TrePermissoesChange);
    connect(m_ui->TrePermissoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        // A right click selects the node under the pointer before the menu opens, so that the
        // entries fit it and act on it. On empty space the current node stays.
        if (QTreeWidgetItem* no = m_ui->TrePermissoes->itemAt(ponto))
            m_ui->TrePermissoes->setCurrentItem(no);
        m_menu->popup(m_ui->TrePermissoes->viewport()->mapToGlobal(ponto));
    });

    // The snapshots come before CarregarPerfis because showing a profile also writes to its
    // actions; taken later, they would hide that difference from PerfilAlterado.
    for (const TPerfil* perfil : *m_perfis)
        GuardarEstado(perfil);
    // Built before it is shown, so that whoever drives it finds it ready.
    MontarArvore();
    // Needs the finished tree, since it ends in ExibirPerfil, which walks the nodes.
    CarregarPerfis();
    connect(m_ui->CboPerfis, &QComboBox::activated, this, &TUIGerenciamentoPerfil::CboPerfisSelect);
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) { return FormKeyDown(tecla); });
    FiltroCampos::PreVisualizarTeclas(m_ui->TrePermissoes, [this](QKeyEvent* tecla) { return TreKeyDown(tecla); });
}

TUIGerenciamentoPerfil::~TUIGerenciamentoPerfil() = default;

// Records each permission under id and description together. When a pair occurs twice, the first
// one counts.
void TUIGerenciamentoPerfil::GuardarEstado(const TPerfil* perfil)
{
    TEstado estado;
    for (const TAcaoPerfil* acao : *perfil->Acoes())
        if (!estado.contains({acao->IdAcao(), acao->Descricao()}))
            estado.insert({acao->IdAcao(), acao->Descricao()}, acao->Permitido());
    m_salvos[perfil] = estado;
}

// A profile without a snapshot counts as changed. An action missing from the snapshot is taken as
// denied: a new one that is still denied changes nothing, a new one that is allowed does.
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

void TUIGerenciamentoPerfil::MontarArvore()
{
    std::unique_ptr<TArquivoAcoes> arquivo = TLGPerfis::CarregarArquivoAcoes();
    m_ui->TrePermissoes->clear();
    m_ui->TrePermissoes->setCurrentItem(nullptr);
    AdicionarNos(arquivo->Nos(), nullptr, m_ui->TrePermissoes);
    m_ui->TrePermissoes->expandAll();
}

QList<QTreeWidgetItem*> TUIGerenciamentoPerfil::NosEmOrdem() const
{
    QList<QTreeWidgetItem*> nos;
    for (int i = 0; i < m_ui->TrePermissoes->topLevelItemCount(); ++i)
        Coletar(m_ui->TrePermissoes->topLevelItem(i), nos);
    return nos;
}

// Refills the combo from m_perfis and shows the first profile. Each entry carries the address of
// its profile, so the combo must be refilled or extended whenever the list changes. With an empty
// list there is no current profile and every node is painted as denied.
void TUIGerenciamentoPerfil::CarregarPerfis()
{
    m_ui->CboPerfis->clear();
    for (int i = 0; i < m_perfis->Quantidade(); ++i)
        m_ui->CboPerfis->addItem(m_perfis->Item(i)->Nome(), QVariant::fromValue(quintptr(m_perfis->Item(i))));
    m_perfilAtual = nullptr;
    if (m_ui->CboPerfis->count() > 0) {
        m_ui->CboPerfis->setCurrentIndex(0);
        // Set by hand because changing the index from code does not emit activated.
        m_perfilAtual = m_perfis->Item(0);
    }
    ExibirPerfil();
}

void TUIGerenciamentoPerfil::CboPerfisSelect(int indice)
{
    const quintptr endereco = m_ui->CboPerfis->itemData(indice).value<quintptr>();
    m_perfilAtual = nullptr;
    // The address is only compared with the profiles in the list and never turned back into a
    // pointer, so an entry that matches none leaves no current profile.
    for (TPerfil* perfil : *m_perfis)
        if (quintptr(perfil) == endereco)
            m_perfilAtual = perfil;
    ExibirPerfil();
}

void TUIGerenciamentoPerfil::ExibirPerfil()
{
    // Held back while the nodes are repainted one by one; it must be switched on again below or
    // the tree stays frozen.
    m_ui->TrePermissoes->setUpdatesEnabled(false);
    const QList<QTreeWidgetItem*> nos = NosEmOrdem();
    if (!m_perfilAtual) {
        for (QTreeWidgetItem* no : nos)
            PintarNo(no, false);
    } else {
        const bool administrador = m_perfilAtual->Nome() == QLatin1String("ADMINISTRADOR");
        TAcoesPerfil* acoes = m_perfilAtual->Acoes();
        for (QTreeWidgetItem* no : nos) {
            const TAcaoPerfil* acao = acoes->ObterAcao(no->data(0, kPapelId).toString(),
                                                       no->data(0, kPapelDescricao).toString());
            // The group flag stays false: with true, a parent would overwrite its children's
            // permissions before the loop reads them. For ADMINISTRADOR every node is set to
            // allowed in the profile as well as on the screen, so Save may find that profile
            // changed without an edit.
            DefinirPermissao(no, acoes, false, administrador || acao->Permitido());
        }
    }
    m_ui->TrePermissoes->setUpdatesEnabled(true);
    HabilitarArvore();
}

void TUIGerenciamentoPerfil::HabilitarArvore()
{
    // A profile that may not change keeps its tree readable (a disabled tree
    // greys every icon, and allowed and denied would look alike): only the
    // ways to change it are off.
    const bool pode = PodeEditar();
    for (QAction* acao : {m_ui->ActPermitirItem, m_ui->ActNegarItem, m_ui->ActPermitirGrupo, m_ui->ActNegarGrupo,
                          m_ui->ActPermitirTodas, m_ui->ActNegarTodas})
        acao->setEnabled(pode);
}

// Also the null check for the editing methods, which use m_perfilAtual only after this returns
// true.
bool TUIGerenciamentoPerfil::PodeEditar() const
{
    return m_perfilAtual && m_perfilAtual->PermitirAlterarExcluir();
}

// Sets one node, or with grupo the node and everything below it, in the profile and on the screen.
// It does not ask PodeEditar, because ExibirPerfil uses it for read-only profiles too; the editing
// callers must ask first. A missing node or action list is ignored.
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
    m_ui->TrePermissoes->viewport()->update();
}

void TUIGerenciamentoPerfil::PermitirItem(bool permitido)
{
    if (PodeEditar())
        DefinirPermissao(m_ui->TrePermissoes->currentItem(), m_perfilAtual->Acoes(), false, permitido);
}

void TUIGerenciamentoPerfil::PermitirGrupo(bool permitido)
{
    if (PodeEditar())
        DefinirPermissao(m_ui->TrePermissoes->currentItem(), m_perfilAtual->Acoes(), true, permitido);
}

void TUIGerenciamentoPerfil::PermitirTodas(bool permitido)
{
    if (!PodeEditar())
        return;
    // The flat list already holds every node at every level, so the group flag is not needed.
    for (QTreeWidgetItem* no : NosEmOrdem())
        DefinirPermissao(no, m_perfilAtual->Acoes(), false, permitido);
}

void TUIGerenciamentoPerfil::TrePermissoesChange()
{
    QTreeWidgetItem* no = m_ui->TrePermissoes->currentItem();
    for (QAction* a : m_acoesItem)
        a->setVisible(no != nullptr);
    // The group entries need a node with children; on a leaf only the item entries and the ones
    // for all nodes remain.
    for (QAction* a : m_acoesGrupo)
        a->setVisible(no != nullptr && no->childCount() > 0);
}

// Works through the buttons, so a disabled one ignores its shortcut. The modifiers must match
// exactly.
bool TUIGerenciamentoPerfil::FormKeyDown(QKeyEvent* tecla)
{
    if (tecla->key() == Qt::Key_I && tecla->modifiers() == Qt::ControlModifier) {
        m_ui->BtnAdicionarPerfil->click();
        return true;
    }
    if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier) {
        m_ui->BtnRemoverPerfil->click();
        return true;
    }
    return false;
}

bool TUIGerenciamentoPerfil::TreKeyDown(QKeyEvent* tecla)
{
    if (tecla->key() != Qt::Key_Space || tecla->modifiers() != Qt::NoModifier)
        return false;
    QTreeWidgetItem* no = m_ui->TrePermissoes->currentItem();
    // The key counts as handled even when nothing may change.
    if (!no || !PodeEditar())
        return true;
    // Turns the state around: a stored 0 (denied) becomes allowed, a 1 becomes denied. Children
    // keep their own state.
    DefinirPermissao(no, m_perfilAtual->Acoes(), false, no->data(0, kPapelIcone).toInt() == 0);
    return true;
}

void TUIGerenciamentoPerfil::BtnAdicionarPerfilClick()
{
    try {
        std::unique_ptr<TPerfil> novo = m_logica->IncluirPerfil(this);
        if (!novo)
            return;
        // Taken before the profile is shown, which may write to it. The snapshot is found by the
        // object's address, and moving the unique_ptr does not change that.
        GuardarEstado(novo.get());
        TPerfil* perfil = m_perfis->Adiciona(std::move(novo));
        m_ui->CboPerfis->addItem(perfil->Nome(), QVariant::fromValue(quintptr(perfil)));
        // The new profile becomes the current one by hand, as no activated signal follows from
        // code.
        m_ui->CboPerfis->setCurrentIndex(m_ui->CboPerfis->count() - 1);
        m_perfilAtual = perfil;
        ExibirPerfil();
    } catch (const NomeNaoPreenchidoException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("incluir o perfil"));
    }
}

// The logic deletes first; if it raises, the list, the snapshot and the combo stay as they were. A
// profile that passed VerificarExclusao can still be refused by the database, and a foreign key
// violation is then told as a profile in use.
void TUIGerenciamentoPerfil::BtnRemoverPerfilClick()
{
    if (m_ui->CboPerfis->currentIndex() < 0 || !m_perfilAtual) {
        TMensagem::Informacao(QStringLiteral("Selecione um perfil para excluí-lo."));
        m_ui->CboPerfis->setFocus();
        return;
    }
    try {
        // Why it cannot go is said before the question, not after a "Sim".
        m_logica->VerificarExclusao(*m_perfilAtual);
        if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir o perfil selecionado?")))
            return;
        m_logica->ExcluirPerfil(*m_perfilAtual);
        // The snapshot is dropped before the profile leaves the list, and m_perfilAtual is cleared
        // so that nothing keeps the removed address.
        m_salvos.erase(m_perfilAtual);
        m_perfis->Remover(m_perfilAtual);
        m_perfilAtual = nullptr;
        CarregarPerfis();
    } catch (const ExclusaoPerfilException& e) {
        TMensagem::Informacao(e.Mensagem());
    } catch (const PerfilVinculadoContaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const EErroBanco& e) {
        if (TBancoDados::EhViolacaoChaveEstrangeira(e))
            TMensagem::Aviso(QStringLiteral("Não é possível excluir o perfil pois ele está vinculado à uma conta."));
        else
            TMensagem::ErroInesperado(e, QStringLiteral("excluir o perfil"));
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("excluir o perfil"));
    }
}

// Saves the changed profiles one after another and stops at the first failure, leaving the window
// open. Those already saved have a new snapshot: if the second of three fails, the next Save skips
// the first and goes on from the second.
void TUIGerenciamentoPerfil::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (TPerfil* perfil : *m_perfis) {
        if (!PerfilAlterado(perfil))
            continue;
        try {
            m_logica->PersistirPerfil(*perfil);
            GuardarEstado(perfil);
        } catch (const PermissaoNegadaException& e) {
            // The wait cursor is put back before the message opens, and each way out restores it
            // exactly once.
            QApplication::restoreOverrideCursor();
            TMensagem::Aviso(e.Mensagem());
            return;
        } catch (const UltimoAdministradorException& e) {
            QApplication::restoreOverrideCursor();
            TMensagem::Aviso(e.Mensagem());
            return;
        } catch (const std::exception& e) {
            QApplication::restoreOverrideCursor();
            TMensagem::ErroInesperado(e, QStringLiteral("salvar os perfis"));
            return;
        }
    }
    QApplication::restoreOverrideCursor();
    accept();
}
