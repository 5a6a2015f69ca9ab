#include "UntUICadastroEntradas.h"

#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsMovEstoque.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGMovEstoque.h"
#include "UntPainelAnexos.h"
#include "ui_UntUICadastroEntradas.h"

#include <QDate>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));
const QString kOperacaoSalvar = QStringLiteral("salvar a movimentação");
}

TUICadastroEntradas::TUICadastroEntradas(TLGMovEstoque& logica, TMovEstoque& movimentacao, EnAcao::Valores acao,
                                         QWidget* pai)
    : TUICadastro(acao, kOperacaoSalvar, pai), m_ui(std::make_unique<Ui::TUICadastroEntradas>()), m_logica(logica),
      m_movimentacao(movimentacao)
{
    m_ui->setupUi(this);
    m_anexos = new TPainelAnexos(m_logica, m_movimentacao, m_ui->LsvAnexos, m_ui->BtnIncluirAnexo,
                                 m_ui->BtnExcluirAnexo, m_ui->BtnVisualizarAnexo, m_ui->PgcEntrada, m_ui->TbsAnexos,
                                 this);  // owned by the dialog
    m_ui->CboRecurso->lineEdit()->setMaxLength(60);
    ControlesMerenda::SemApostrofo(m_ui->CboRecurso);
    ControlesMerenda::PrepararData(m_ui->EdtData);
    ControlesMerenda::PrepararObservacao(m_ui->MmoObservacao);
    m_ui->EdtData->installEventFilter(this);
    m_ui->EdtNumeroDocumento->installEventFilter(this);
    // The attachments of an entry shown can still be opened.
    LiberarNaVisualizacao({m_ui->BtnVisualizarAnexo});

    Conectar(m_ui->BtnLocalizarEscola, &QToolButton::clicked, QStringLiteral("localizar a escola"),
             &TUICadastroEntradas::BtnLocalizarEscolaClick);
    Conectar(m_ui->BtnIncluirItem, &QToolButton::clicked, QStringLiteral("incluir o item"),
             &TUICadastroEntradas::BtnIncluirItemClick);
    Conectar(m_ui->BtnEditarItem, &QToolButton::clicked, QStringLiteral("alterar o item"),
             &TUICadastroEntradas::BtnEditarItemClick);
    Conectar(m_ui->BtnExcluirItem, &QToolButton::clicked, QStringLiteral("excluir o item"),
             &TUICadastroEntradas::BtnExcluirItemClick);
    Conectar(m_ui->LsvItens, &QTreeWidget::itemDoubleClicked, QStringLiteral("alterar o item"), [this] {
        if (!Visualizacao() && m_ui->BtnEditarItem->isEnabled())
            BtnEditarItemClick();
    });
}

TUICadastroEntradas::~TUICadastroEntradas() = default;

void TUICadastroEntradas::Inicializar()
{
    m_ui->PgcEntrada->setCurrentWidget(m_ui->TbsItens);
    m_ui->CboRecurso->addItems(m_logica.ListarRecursos());
    m_ui->CboRecurso->setCurrentIndex(-1);
}

void TUICadastroEntradas::EntidadeParaControles()
{
    if (Acao() == EnAcao::Inclusao) {
        MostrarEscola(m_logica.RecuperarEscolaUnica());
        ControlesMerenda::SetData(m_ui->EdtData, TData::DeQDate(QDate::currentDate()));
        HabilitarItens(false);
        m_ui->BtnLocalizarEscola->setFocus();
    } else {
        ControlesMerenda::SetData(m_ui->EdtData, m_movimentacao.Data());
        MostrarEscola(m_logica.RecuperarEscola(m_movimentacao.CodigoEscola()));
        m_ui->CboRecurso->setEditText(m_movimentacao.Recurso());
        m_ui->MmoObservacao->setPlainText(m_movimentacao.Observacao());
        m_ui->EdtNumeroDocumento->setText(
            m_movimentacao.NumeroDocumento() > 0 ? QString::number(m_movimentacao.NumeroDocumento()) : QString());
        m_ui->EdtEscola->setEnabled(false);
        m_ui->BtnLocalizarEscola->setEnabled(false);
        HabilitarItens(!Visualizacao());
        m_ui->CboRecurso->setFocus();
    }
    m_anexos->Mostrar();
    MostrarItens();
    if (Visualizacao())
        m_anexos->SetEditavel(false);
}

void TUICadastroEntradas::HabilitarItens(bool habilitar)
{
    m_ui->BtnIncluirItem->setEnabled(habilitar);
    m_ui->BtnEditarItem->setEnabled(habilitar);
    m_ui->BtnExcluirItem->setEnabled(habilitar);
    // An entry is stored in two steps: until its data are saved the items
    // wait, and the tab says why.
    m_ui->LblAvisoItens->setVisible(!habilitar && Acao() == EnAcao::Inclusao);
}

void TUICadastroEntradas::MostrarEscola(std::unique_ptr<TEscola> escola)
{
    m_escola = std::move(escola);
    m_ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
}

void TUICadastroEntradas::MostrarItens()
{
    m_ui->LsvItens->clear();
    for (TItemMovEstoque* item : *m_movimentacao.Itens()) {
        if (item->Acoes().Contem(EnAcao::Exclusao))
            continue;
        auto* linha = new QTreeWidgetItem(m_ui->LsvItens);  // owned by the list
        linha->setText(0, item->NomeProduto());
        linha->setText(1, item->UnidadeMedida());
        linha->setText(2, ControlesMerenda::Quantidade(item->Quantidade()));
        linha->setText(3, item->Lote()->Validade().Formatar());
        linha->setText(4, item->Lote()->Fornecedor());
        linha->setText(5, ControlesMerenda::Quantidade(item->Lote()->Saldo()));
        for (int coluna : {2, 5})
            linha->setTextAlignment(coluna, Qt::AlignRight | Qt::AlignVCenter);
        linha->setData(0, Qt::UserRole, m_movimentacao.Itens()->IndiceDe(item));
    }
    if (m_ui->LsvItens->topLevelItemCount() > 0)
        m_ui->LsvItens->setCurrentItem(m_ui->LsvItens->topLevelItem(0));
}

TItemMovEstoque* TUICadastroEntradas::ItemSelecionado() const
{
    const QTreeWidgetItem* linha = m_ui->LsvItens->currentItem();
    if (!linha)
        return nullptr;
    const int indice = linha->data(0, Qt::UserRole).toInt();
    return indice >= 0 && indice < m_movimentacao.Itens()->Count() ? m_movimentacao.Itens()->GetItem(indice)
                                                                    : nullptr;
}

void TUICadastroEntradas::keyPressEvent(QKeyEvent* evento)
{
    const bool itens = m_ui->PgcEntrada->currentWidget() == m_ui->TbsItens;
    const bool anexos = m_ui->PgcEntrada->currentWidget() == m_ui->TbsAnexos;
    QAbstractButton* botao = nullptr;
    if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_I)
        botao = itens ? static_cast<QAbstractButton*>(m_ui->BtnIncluirItem)
                      : anexos ? static_cast<QAbstractButton*>(m_ui->BtnIncluirAnexo) : nullptr;
    else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_A && itens)
        botao = m_ui->BtnEditarItem;
    else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_S && anexos)
        botao = m_ui->BtnVisualizarAnexo;
    else if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Delete)
        botao = itens ? static_cast<QAbstractButton*>(m_ui->BtnExcluirItem)
                      : anexos ? static_cast<QAbstractButton*>(m_ui->BtnExcluirAnexo) : nullptr;
    if (botao) {
        if (botao->isEnabled())
            botao->click();
        else if (botao == m_ui->BtnIncluirItem && m_ui->LblAvisoItens->isVisible())
            TMensagem::Informacao(m_ui->LblAvisoItens->text());
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

bool TUICadastroEntradas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && isVisible()) {
        if (objeto == m_ui->EdtData)
            SairData();
        else if (objeto == m_ui->EdtNumeroDocumento)
            SairNumeroDocumento();
    }
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroEntradas::SairData()
{
    if (ControlesMerenda::DataValida(m_ui->EdtData))
        return;
    m_ui->EdtData->clear();
    ControlUtils::ExibirMensagemFocar(MensagemCampoInvalida(QStringLiteral("Data")), m_ui->EdtData, 2);
}

void TUICadastroEntradas::SairNumeroDocumento()
{
    if (!ControlesMerenda::NumeroDigitado(m_ui->EdtNumeroDocumento))
        return;
    Proteger(QStringLiteral("verificar o número do documento"), [this] {
        if (m_logica.NumeroDocumentoEmUso(m_ui->EdtNumeroDocumento->text(), QStringLiteral("E"),
                                          m_movimentacao.Codigo()))
            ControlUtils::ExibirMensagemFocar(QStringLiteral("O número do documento já foi utilizado."),
                                              m_ui->EdtNumeroDocumento, 3);
        else if (Acao() == EnAcao::Inclusao)
            m_ui->PgcEntrada->setCurrentWidget(m_ui->TbsAnexos);
    });
}

void TUICadastroEntradas::BtnLocalizarEscolaClick()
{
    MostrarEscola(m_logica.LocalizarEscola(this));
}

void TUICadastroEntradas::BtnIncluirItemClick()
{
    // What the item dialog wrote shows, even when it failed on the way.
    const auto mostrar = qScopeGuard([this] { MostrarItens(); });
    m_logica.CadastrarItem(EnAcao::Inclusao, m_movimentacao, TLGMovEstoque::ModoSaida(), nullptr, nullptr,
                           EnTipoOperacao::OperacaoEntrada, this);
}

void TUICadastroEntradas::BtnEditarItemClick()
{
    TItemMovEstoque* item = ItemSelecionado();
    if (item && m_logica.CadastrarItem(EnAcao::Alteracao, m_movimentacao, TLGMovEstoque::ModoSaida(), nullptr, item,
                                       EnTipoOperacao::OperacaoEntrada, this))
        MostrarItens();
}

void TUICadastroEntradas::BtnExcluirItemClick()
{
    TItemMovEstoque* item = ItemSelecionado();
    if (!item)
        return;
    const auto mostrar = qScopeGuard([this] { MostrarItens(); });
    if (m_logica.ItemEntradaConsumido(*item)) {
        TMensagem::Informacao(
            QStringLiteral("O item não pode ser removido pois já houve saída deste produto do estoque."));
        return;
    }
    if (!TMensagem::Confirmacao(
            QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(QStringLiteral("excluir o item"), item->NomeProduto()),
            Dialogos::BotaoNao))
        return;
    if (!m_logica.ExcluirItemEntrada(m_movimentacao, item))
        m_logica.MostrarFalha(QStringLiteral("excluir o item"));
}

QList<TUICadastro::TPasso> TUICadastroEntradas::PassosValidacao()
{
    return {
        {[this] { return !m_escola; }, MensagemCampoObrigatorio(QStringLiteral("Escola")), m_ui->BtnLocalizarEscola},
        {[this] { return m_ui->CboRecurso->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Recurso(s)")), m_ui->CboRecurso},
        {[this] { return ControlesMerenda::DataVazia(m_ui->EdtData); }, MensagemCampoObrigatorio(QStringLiteral("Data")),
         m_ui->EdtData},
        // A number not typed whole says so itself.
        {[this] { return !ControlesMerenda::NumeroDigitado(m_ui->EdtNumeroDocumento); }},
    };
}

void TUICadastroEntradas::ControlesParaEntidade()
{
    m_movimentacao.SetData(ControlesMerenda::Data(m_ui->EdtData));
    m_movimentacao.SetRecurso(m_ui->CboRecurso->currentText().trimmed());
    m_movimentacao.SetCodigoEscola(m_escola->CodigoEscola());
    m_movimentacao.SetTipo(EnTipoOperacao::OperacaoEntrada);
    m_movimentacao.SetObservacao(m_ui->MmoObservacao->toPlainText().trimmed());
    if (!m_ui->EdtNumeroDocumento->text().isEmpty())
        m_movimentacao.SetNumeroDocumento(ControlesMerenda::LerInteiro(m_ui->EdtNumeroDocumento->text()));
}

bool TUICadastroEntradas::Persistir()
{
    if (!m_logica.PersistirMovimentacao(Acao(), m_movimentacao))
        return false;
    m_logica.ConfirmarUnidade();
    return true;
}

void TUICadastroEntradas::MostrarFalha()
{
    m_logica.MostrarFalha(kOperacaoSalvar);
}

// The header is stored: the entry now takes its items.
bool TUICadastroEntradas::ContinuarAposSalvar()
{
    if (Acao() != EnAcao::Inclusao)
        return false;
    MudarAcao(EnAcao::Alteracao);
    m_ui->EdtEscola->setEnabled(false);
    m_ui->BtnLocalizarEscola->setEnabled(false);
    HabilitarItens(true);
    m_anexos->Mostrar();
    m_ui->PgcEntrada->setCurrentWidget(m_ui->TbsItens);
    m_ui->LsvItens->setFocus();
    return true;
}
