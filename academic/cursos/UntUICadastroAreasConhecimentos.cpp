#include "UntUICadastroAreasConhecimentos.h"

#include "ClsItemAreaConhecimento.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroAreasConhecimentos.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

TUICadastroAreasConhecimentos::TUICadastroAreasConhecimentos(TLGCursos& logica, EnAcao::Valores acao,
                                                             TItemAreaConhecimento* item, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroAreasConhecimentos>()), m_logica(logica), m_acao(acao),
      m_item(item), m_pmSelecionar(new QMenu(this))
{
    m_ui->setupUi(this);
    m_ui->CboArea->lineEdit()->setMaxLength(30);
    m_ui->CboDivisaoArea->lineEdit()->setMaxLength(80);
    for (QComboBox* combo : {m_ui->CboArea, m_ui->CboDivisaoArea})
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [combo] { ControlUtils::MaiusculasSemApostrofo(combo->lineEdit()); });
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroAreasConhecimentos::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->LstAreaDisciplinar, &QListWidget::itemChanged, this, [this] { SincronizarMarcas(); });

    m_pmSelecionar->setObjectName(QStringLiteral("PmSelecionar"));
    const struct {
        const char* nome;
        const char* texto;
        int modo;
    } itens[] = {{"PmiTodos", "Selecionar todos", 0}, {"PmiNenhum", "Limpar seleção", 1},
                 {"PmiInverter", "Inverter seleção", 2}};
    for (const auto& item : itens) {
        QAction* acaoMenu = m_pmSelecionar->addAction(QString::fromUtf8(item.texto));
        acaoMenu->setObjectName(QString::fromLatin1(item.nome));
        const int modo = item.modo;
        connect(acaoMenu, &QAction::triggered, this, [this, modo] { MarcarTodas(modo); });
    }
    connect(m_ui->LstAreaDisciplinar, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        m_pmSelecionar->popup(m_ui->LstAreaDisciplinar->viewport()->mapToGlobal(ponto));
    });

    m_ui->LblAcao->setText(EnAcao::Texto(m_acao));
    m_ui->CboArea->addItems(m_logica.NomesAreasConhecimento());
    m_ui->CboDivisaoArea->addItems(m_logica.NomesDivisoesAreas());
    m_ui->CboArea->setCurrentIndex(-1);
    m_ui->CboDivisaoArea->setCurrentIndex(-1);
    if (m_acao != EnAcao::Inclusao) {
        // A name the combo does not hold leaves it empty.
        m_ui->CboArea->setCurrentIndex(m_ui->CboArea->findText(m_item->NomeAreaConhecimento()));
        m_ui->CboDivisaoArea->setCurrentIndex(m_ui->CboDivisaoArea->findText(m_item->NomeItemAreaConhecimento()));
    }
    ListarAreasDisciplinares();
    if (m_acao == EnAcao::Visualizacao) {
        m_ui->PnlDadosAreaConhecimento->setEnabled(false);
        m_ui->PnlAreasDisciplinares->setEnabled(false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
    m_ui->CboArea->setFocus();
}

TUICadastroAreasConhecimentos::~TUICadastroAreasConhecimentos() = default;

void TUICadastroAreasConhecimentos::ListarAreasDisciplinares()
{
    QSignalBlocker bloqueio(m_ui->LstAreaDisciplinar);
    m_ui->LstAreaDisciplinar->clear();
    TListaAreasDisciplinares* areas = m_item->AreasDisciplinares();
    for (int i = 0; i < areas->Quantidade(); ++i) {
        auto* linha = new QListWidgetItem(areas->Item(i)->NomeAreaDisciplinar(), m_ui->LstAreaDisciplinar);
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(areas->Item(i)->ItemMarcado() ? Qt::Checked : Qt::Unchecked);
    }
}

void TUICadastroAreasConhecimentos::SincronizarMarcas()
{
    TListaAreasDisciplinares* areas = m_item->AreasDisciplinares();
    for (int i = 0; i < areas->Quantidade() && i < m_ui->LstAreaDisciplinar->count(); ++i)
        areas->Item(i)->SetItemMarcado(m_ui->LstAreaDisciplinar->item(i)->checkState() == Qt::Checked);
    TLGCursos::SincronizarAreas(m_item);
}

void TUICadastroAreasConhecimentos::MarcarTodas(int modo)
{
    ControlUtils::MarcarItensLista(m_ui->LstAreaDisciplinar, modo);
    SincronizarMarcas();
}

void TUICadastroAreasConhecimentos::CopiarDados()
{
    m_item->SetNomeAreaConhecimento(m_ui->CboArea->currentText().trimmed());
    m_item->SetNomeItemAreaConhecimento(m_ui->CboDivisaoArea->currentText().trimmed());
    if (!m_item->Acoes().Contem(EnAcao::Inclusao))
        m_item->SetAcoes(EnAcoes{m_acao});
    SincronizarMarcas();
}

bool TUICadastroAreasConhecimentos::Validar()
{
    if (m_item->NomeAreaConhecimento().isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Área de conhecimento")),
                                          m_ui->CboArea, 3);
        return false;
    }
    if (!m_item->NomeItemAreaConhecimento().isEmpty() && m_logica.ExisteDivisao(m_item)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("A %1 informada já está sendo utilizada %2.")
                                              .arg(QStringLiteral("área de conhecimento"), QStringLiteral("pelo curso")),
                                          m_ui->CboDivisaoArea, 2);
        return false;
    }
    if (m_item->NomeItemAreaConhecimento().isEmpty()) {
        auto outras = m_logica.OutrasDivisoesDaArea(m_item);
        if (outras && !outras->Vazia()) {
            ControlUtils::ExibirMensagemFocar(
                QStringLiteral("O preenchimento do campo Divisão da área de conhecimento é obrigatório, quando a "
                               "área de conhecimento já possuir outra divisão."),
                m_ui->CboDivisaoArea, 3);
            return false;
        }
    }
    return true;
}

void TUICadastroAreasConhecimentos::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    CopiarDados();
    if (!Validar())
        return;
    if (!m_logica.GravarAreaConhecimento(m_item)) {
        // A refusal the database gave was warned of already.
        if (!m_logica.UltimoErro().isEmpty())
            TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("salvar a área de conhecimento"),
                                                           m_logica.UltimoErro()));
        return;
    }
    accept();
}
