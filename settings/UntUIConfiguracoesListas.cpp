// The settings window's three list pages: the document models, the posts and
// the event types. Each lists its records, enables its add, edit and delete
// buttons by the logged user's permissions and hands every change to the
// settings logic, which opens the record's dialog and saves or deletes it.
#include "UntUIConfiguracoes.h"

#include "ClsCargo.h"
#include "ClsCoresQt.h"
#include "ClsListaTiposEventos.h"
#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "EnumModulos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGControlUtils.h"

#include "ui_UntUIConfiguracoes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTreeWidget>

using namespace EnModuloConfiguracoes;

namespace {

// The zero-based tab of PgcDocumentos that holds the models list, used by ListaAtiva; it must
// follow any change in the order of the tabs.
constexpr int kSubPaginaModelos = 3;

// The row's index in the page's list, or -1 for no row.
int Indice(const QTreeWidget* lista)
{
    // The index comes from the data NovaLinha stored, not from the row's position. The two differ
    // once an event type is hidden: with types 0, 1 and 2 and type 1 marked for deletion, the
    // second row yields 2.
    const QTreeWidgetItem* item = lista->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

QTreeWidgetItem* NovaLinha(QTreeWidget* lista, int indice, const QStringList& textos)
{
    // Building the item with the list as parent appends it and gives the list its ownership, so
    // clear() in Preencher deletes it.
    auto* item = new QTreeWidgetItem(lista, textos);
    item->setData(0, Qt::UserRole, indice);
    return item;
}

bool Permitido(EnModulos::Valores modulo, const QString& acao)
{
    // With no access-control instance, every action is refused.
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    return controle && controle->TemPermissao(modulo, acao);
}

// Runs a button's work; an error is shown in the unexpected-error box.
void ExecutarBotao(const QString& operacao, const std::function<void()>& acao)
{
    // The reload that follows a change runs inside this block too, so a failure there is also
    // reported and does not leave the slot or key handler.
    try {
        acao();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

}  // namespace

void TUIConfiguracoes::PrepararListas()
{
    // Meant to run once per window: a second call would connect each button again, and one click
    // would then run its handler twice.
    const auto ligar = [this](QAbstractButton* botao, void (TUIConfiguracoes::*acao)()) {
        connect(botao, &QAbstractButton::clicked, this, acao);
    };
    ligar(m_ui->BtnIncluirModeloDocumento, &TUIConfiguracoes::BtnIncluirModeloDocumentoClick);
    ligar(m_ui->BtnAlterarModeloDocumento, &TUIConfiguracoes::BtnAlterarModeloDocumentoClick);
    ligar(m_ui->BtnExcluirModeloDocumento, &TUIConfiguracoes::BtnExcluirModeloDocumentoClick);
    ligar(m_ui->BtnIncluirCargo, &TUIConfiguracoes::BtnIncluirCargoClick);
    ligar(m_ui->BtnAlterarCargo, &TUIConfiguracoes::BtnAlterarCargoClick);
    ligar(m_ui->BtnExcluirCargo, &TUIConfiguracoes::BtnExcluirCargoClick);
    ligar(m_ui->BtnIncluirTipoEvento, &TUIConfiguracoes::BtnIncluirTipoEventoClick);
    ligar(m_ui->BtnAlterarTipoEvento, &TUIConfiguracoes::BtnAlterarTipoEventoClick);
    ligar(m_ui->BtnExcluirTipoEvento, &TUIConfiguracoes::BtnExcluirTipoEventoClick);
    // A double click edits, as the edit button would.
    connect(m_ui->LstModelosDocumentos, &QTreeWidget::itemDoubleClicked, this,
            &TUIConfiguracoes::BtnAlterarModeloDocumentoClick);
    connect(m_ui->LstCargos, &QTreeWidget::itemDoubleClicked, this, &TUIConfiguracoes::BtnAlterarCargoClick);
    connect(m_ui->LstTiposEventos, &QTreeWidget::itemDoubleClicked, this,
            &TUIConfiguracoes::BtnAlterarTipoEventoClick);
    for (QTreeWidget* lista : {m_ui->LstModelosDocumentos, m_ui->LstCargos, m_ui->LstTiposEventos})
        lista->installEventFilter(this);
    m_ui->LstModelosDocumentos->setColumnWidth(0, 300);
    m_ui->LstCargos->setColumnWidth(0, 60);
    m_ui->LstCargos->setColumnWidth(1, 250);
    m_ui->LstTiposEventos->setColumnWidth(0, 60);
    m_ui->LstTiposEventos->setColumnWidth(1, 250);
    m_ui->LstTiposEventos->setColumnWidth(2, 80);
}

// The keys and double clicks obey this state as well, since the handlers test isEnabled
// themselves. It has to run again when m_modo or the user's permissions change.
void TUIConfiguracoes::HabilitarBotoesListas()
{
    const bool conectado = m_modo != EnModo::NaoConectado;
    // The buttons in each group must stand in the order of acoes, because the same i picks both:
    // position 1 pairs the edit button with "Alterar". A swap would enable one button by another's
    // permission.
    const QList<QPair<EnModulos::Valores, QList<QWidget*>>> paginas = {
        {EnModulos::ModuloModelosDocumentos,
         {m_ui->BtnIncluirModeloDocumento, m_ui->BtnAlterarModeloDocumento, m_ui->BtnExcluirModeloDocumento}},
        {EnModulos::ModuloCargos, {m_ui->BtnIncluirCargo, m_ui->BtnAlterarCargo, m_ui->BtnExcluirCargo}},
        {EnModulos::ModuloTiposEventos,
         {m_ui->BtnIncluirTipoEvento, m_ui->BtnAlterarTipoEvento, m_ui->BtnExcluirTipoEvento}},
    };
    const QStringList acoes = {QStringLiteral("Incluir"), QStringLiteral("Alterar"), QStringLiteral("Excluir")};
    for (const auto& [modulo, botoes] : paginas)
        for (int i = 0; i < botoes.size(); ++i)
            botoes.at(i)->setEnabled(conectado && Permitido(modulo, acoes.at(i)));
}

// Filling ---------------------------------------------------------------------

void TUIConfiguracoes::CarregarListas()
{
    // Event types are fetched here, while models and posts are read again by their own loaders.
    // Later redraws use this same list, so it must be set before CarregarTiposEventos, which shows
    // nothing for a null list.
    m_tiposEventos = m_config.RecuperarTiposEventos();
    CarregarModelosDocumentos();
    CarregarCargos();
    CarregarTiposEventos();
}

void TUIConfiguracoes::Preencher(QTreeWidget* lista, const std::function<void()>& preencher)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out; without it, an exception in preencher would leave the
    // wait cursor on the whole application.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The position has to be read before clear(), which deletes the items.
    const int linha = lista->currentItem() ? lista->indexOfTopLevelItem(lista->currentItem()) : 0;
    lista->clear();
    preencher();
    // Puts the selection back at the same position, held within the new bounds: after the last of
    // 5 rows is deleted, linha is 4 and 4 rows remain, so qBound gives 3. An empty list gets no
    // current row, and Indice then returns -1.
    if (lista->topLevelItemCount() > 0)
        lista->setCurrentItem(lista->topLevelItem(qBound(0, linha, lista->topLevelItemCount() - 1)));
}

void TUIConfiguracoes::CarregarModelosDocumentos()
{
    Preencher(m_ui->LstModelosDocumentos, [this] {
        // Preencher has already cleared the rows, so even if this call throws, no row is left with
        // an index into the former list.
        m_modelosDocumentos = m_config.ListarModelosDocumentos();
        for (int i = 0; i < m_modelosDocumentos->Quantidade(); ++i) {
            const TModeloDocumento* modelo = m_modelosDocumentos->Item(i);
            NovaLinha(m_ui->LstModelosDocumentos, i, {modelo->NomeDocumento(), modelo->Modulo()});
        }
    });
}

void TUIConfiguracoes::CarregarCargos()
{
    Preencher(m_ui->LstCargos, [this] {
        m_cargos = m_config.ListarCargos();
        for (int i = 0; i < m_cargos->Quantidade(); ++i) {
            const TCargo* cargo = m_cargos->Item(i);
            NovaLinha(m_ui->LstCargos, i,
                      {QString::number(cargo->Codigo()), cargo->Cargo(), EnCargoCenso::ToStr(cargo->CargoCenso())});
        }
    });
}

void TUIConfiguracoes::CarregarTiposEventos()
{
    Preencher(m_ui->LstTiposEventos, [this] {
        if (!m_tiposEventos)
            return;
        // A type deleted here is gone from the page, though its row waits
        // for OK.
        for (int i = 0; i < m_tiposEventos->Quantidade(); ++i) {
            const TTipoEvento* tipo = m_tiposEventos->Item(i);
            if (EnAcao::IsExclusao(tipo->Acao()))
                continue;
            // i counts the hidden types too, so the stored index still finds this type through
            // Item(). The fourth column has no text and shows the type's colour as its background.
            QTreeWidgetItem* item =
                NovaLinha(m_ui->LstTiposEventos, i,
                          {tipo->Sigla(), tipo->Descricao(), ControlUtils::BoolParaSimNao(tipo->IsDiaLetivo()), QString()});
            item->setBackground(3, Cores::ParaQColor(tipo->Cor()));
        }
    });
}

// Keys ------------------------------------------------------------------------

QTreeWidget* TUIConfiguracoes::ListaAtiva() const
{
    // Null for an area without a list, and for the other tabs of the documents area, which leaves
    // the keys there to their usual handling.
    switch (AreaAtiva()) {
    case Documentos:
        return m_ui->PgcDocumentos->currentIndex() == kSubPaginaModelos ? m_ui->LstModelosDocumentos : nullptr;
    case Cargos:
        return m_ui->LstCargos;
    case CalendariosEscolares:
        return m_ui->LstTiposEventos;
    default:
        return nullptr;
    }
}

bool TUIConfiguracoes::TeclaLista(const QKeyEvent* evento)
{
    QTreeWidget* lista = ListaAtiva();
    if (!lista)
        return false;
    const bool ctrl = evento->modifiers() == Qt::ControlModifier;
    enum { Nenhuma, Incluir, Alterar, Excluir } tecla = Nenhuma;
    if (ctrl && evento->key() == Qt::Key_I)
        tecla = Incluir;
    else if (ctrl && evento->key() == Qt::Key_A)
        tecla = Alterar;
    else if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Delete)
        tecla = Excluir;
    if (tecla == Nenhuma)
        return false;
    // The final else can only mean the event types, as ListaAtiva returns one of three lists; a
    // fourth would need its own branch.
    if (lista == m_ui->LstModelosDocumentos)
        tecla == Incluir   ? BtnIncluirModeloDocumentoClick()
        : tecla == Alterar ? BtnAlterarModeloDocumentoClick()
                           : BtnExcluirModeloDocumentoClick();
    else if (lista == m_ui->LstCargos)
        tecla == Incluir ? BtnIncluirCargoClick() : tecla == Alterar ? BtnAlterarCargoClick() : BtnExcluirCargoClick();
    else
        tecla == Incluir   ? BtnIncluirTipoEventoClick()
        : tecla == Alterar ? BtnAlterarTipoEventoClick()
                           : BtnExcluirTipoEventoClick();
    // The key counts as handled even when the handler did nothing because its button is disabled
    // or no row is current. Ctrl+A therefore does not fall back to "select all" for a user who may
    // not edit.
    return true;
}

void TUIConfiguracoes::keyPressEvent(QKeyEvent* evento)
{
    // Serves keys pressed while the focus is outside the list. A key handled by the event filter
    // is stopped there, so one press does not act twice.
    if (TeclaLista(evento))
        return;
    QDialog::keyPressEvent(evento);
}

// Document models ---------------------------------------------------------------

void TUIConfiguracoes::BtnIncluirModeloDocumentoClick()
{
    // A disabled button sends no click, but the shortcut also calls this method, so the permission
    // has to be tested here.
    if (!m_ui->BtnIncluirModeloDocumento->isEnabled())
        return;
    ExecutarBotao(QStringLiteral("incluir o modelo de documento"), [this] {
        // A new record has no object to pass, hence nullptr. The list is reloaded whether or not
        // the dialog saved; an exception skips the reload and the rows stay.
        m_config.AbrirModeloDocumento(EnAcao::Inclusao, nullptr, this);
        CarregarModelosDocumentos();
    });
}

void TUIConfiguracoes::BtnAlterarModeloDocumentoClick()
{
    const int indice = Indice(m_ui->LstModelosDocumentos);
    if (!m_ui->BtnAlterarModeloDocumento->isEnabled() || indice < 0)
        return;
    ExecutarBotao(QStringLiteral("alterar o modelo de documento"), [this, indice] {
        // The dialog gets the object held by the list, so the reload, which replaces that list,
        // has to come after the call.
        m_config.AbrirModeloDocumento(EnAcao::Alteracao, m_modelosDocumentos->Item(indice), this);
        CarregarModelosDocumentos();
    });
}

void TUIConfiguracoes::BtnExcluirModeloDocumentoClick()
{
    const int indice = Indice(m_ui->LstModelosDocumentos);
    if (!m_ui->BtnExcluirModeloDocumento->isEnabled() || indice < 0)
        return;
    const TModeloDocumento* modelo = m_modelosDocumentos->Item(indice);
    // Both names go in through one arg call, which replaces the markers in a single pass; with two
    // chained calls, a "%2" inside the document name would be replaced too.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir o modelo de documento '%1' do módulo "
                                               "de '%2'?")
                                    .arg(modelo->NomeDocumento(), modelo->Modulo()),
                                Dialogos::BotaoNao))
        return;
    ExecutarBotao(QStringLiteral("excluir o modelo de documento"), [this, modelo] {
        // Codigo() is read before the reload replaces the list modelo came from. A false result
        // gets its own message, while an exception goes to ExecutarBotao's box.
        if (m_config.ExcluirModeloDocumento(modelo->Codigo()))
            CarregarModelosDocumentos();
        else
            TMensagem::Erro(QStringLiteral("Ocorreu um erro ao tentar excluir o modelo de documento selecionado. A "
                                           "operação não pôde ser realizada."));
    });
}

// Posts -------------------------------------------------------------------------

void TUIConfiguracoes::BtnIncluirCargoClick()
{
    if (!m_ui->BtnIncluirCargo->isEnabled())
        return;
    ExecutarBotao(QStringLiteral("incluir o cargo"), [this] {
        m_config.AbrirCargo(EnAcao::Inclusao, nullptr, this);
        CarregarCargos();
    });
}

void TUIConfiguracoes::BtnAlterarCargoClick()
{
    const int indice = Indice(m_ui->LstCargos);
    if (!m_ui->BtnAlterarCargo->isEnabled() || indice < 0)
        return;
    ExecutarBotao(QStringLiteral("alterar o cargo"), [this, indice] {
        m_config.AbrirCargo(EnAcao::Alteracao, m_cargos->Item(indice), this);
        CarregarCargos();
    });
}

void TUIConfiguracoes::BtnExcluirCargoClick()
{
    const int indice = Indice(m_ui->LstCargos);
    if (!m_ui->BtnExcluirCargo->isEnabled() || indice < 0)
        return;
    const TCargo* cargo = m_cargos->Item(indice);
    // Predefined posts are refused before the question is asked. The test applies to deletion
    // alone: BtnAlterarCargoClick opens them like the others.
    if (cargo->Predefinido()) {
        TMensagem::Aviso(QStringLiteral(
            "Não é possível realizar a exclusão, pois o cargo selecionado é um cargo predefinido do sistema."));
        return;
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir o cargo '%1'?").arg(cargo->Cargo()),
                                Dialogos::BotaoNao))
        return;
    ExecutarBotao(QStringLiteral("excluir o cargo"), [this, cargo] {
        // As with the models, cargo comes from the loaded list, so its code is read before
        // CarregarCargos replaces that list.
        if (m_config.ExcluirCargo(cargo->Codigo()))
            CarregarCargos();
        else
            TMensagem::Erro(QStringLiteral(
                "Ocorreu um erro ao tentar excluir o cargo selecionado. A operação não pôde ser realizada."));
    });
}

// Event types -------------------------------------------------------------------

void TUIConfiguracoes::BtnIncluirTipoEventoClick()
{
    // The list is dereferenced for the call, so it must have been loaded. The page is redrawn only
    // when the call returns true.
    if (!m_ui->BtnIncluirTipoEvento->isEnabled() || !m_tiposEventos)
        return;
    ExecutarBotao(QStringLiteral("incluir o tipo de evento"), [this] {
        if (m_config.IncluirTipoEvento(*m_tiposEventos, this))
            CarregarTiposEventos();
    });
}

void TUIConfiguracoes::BtnAlterarTipoEventoClick()
{
    const int indice = Indice(m_ui->LstTiposEventos);
    if (!m_ui->BtnAlterarTipoEvento->isEnabled() || indice < 0 || !m_tiposEventos)
        return;
    ExecutarBotao(QStringLiteral("alterar o tipo de evento"), [this, indice] {
        // A failed save gives the type its former values back: the row is
        // shown again either way.
        m_config.AlterarTipoEvento(nullptr, *m_tiposEventos, *m_tiposEventos->Item(indice), this);
        // Redraws from the list in memory, without fetching it again, so types marked for deletion
        // stay hidden.
        CarregarTiposEventos();
    });
}

void TUIConfiguracoes::BtnExcluirTipoEventoClick()
{
    const int indice = Indice(m_ui->LstTiposEventos);
    if (!m_ui->BtnExcluirTipoEvento->isEnabled() || indice < 0 || !m_tiposEventos)
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Deseja excluir o tipo de evento selecionado ?"), Dialogos::BotaoNao))
        return;
    ExecutarBotao(QStringLiteral("excluir o tipo de evento"), [this, indice] {
        // The redraw leaves out types whose Acao is a deletion and stores fresh indexes in the
        // rows, so they stay right even if the list itself changed.
        if (m_config.MarcarExclusaoTipoEvento(*m_tiposEventos, m_tiposEventos->Item(indice)))
            CarregarTiposEventos();
    });
}
