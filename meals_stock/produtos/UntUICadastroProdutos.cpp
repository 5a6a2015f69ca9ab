#include "UntUICadastroProdutos.h"

#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsProduto.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGProdutos.h"
#include "ui_UntUICadastroProdutos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));

void Preencher(QComboBox* combo, const QStringList& itens, const QString& atual)
{
    combo->clear();
    combo->addItems(itens);
    const int indice = combo->findText(atual);
    combo->setCurrentIndex(indice);
    combo->setEditText(atual);
}
}  // namespace

TUICadastroProdutos::TUICadastroProdutos(TLGProdutos& logica, TProduto& produto, EnAcao::Valores acao,
                                         QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroProdutos>()), m_logica(logica), m_produto(produto),
      m_acao(acao)
{
    m_ui->setupUi(this);
    m_ui->CboUnidadeMedida->lineEdit()->setMaxLength(6);
    m_ui->CboGrupo->lineEdit()->setMaxLength(60);
    m_ui->CboMarca->lineEdit()->setMaxLength(60);
    ControlesMerenda::SemApostrofo(m_ui->EdtNome);
    ControlesMerenda::SemApostrofo(m_ui->CboGrupo);
    ControlesMerenda::SemApostrofo(m_ui->CboMarca);
    ControlesMerenda::FiltrarTeclas(m_ui->CboUnidadeMedida->lineEdit(), [](QChar& tecla, const QString&) {
        if (!tecla.isLetter() && tecla != QLatin1Char(','))
            tecla = QChar();
    });

    connect(m_ui->BtnLocalizarEscola, &QToolButton::clicked, this, &TUICadastroProdutos::BtnLocalizarEscolaClick);
    connect(m_ui->BtnIncluirPercapita, &QToolButton::clicked, this, &TUICadastroProdutos::BtnIncluirPercapitaClick);
    connect(m_ui->BtnEditarPercapita, &QToolButton::clicked, this, &TUICadastroProdutos::BtnEditarPercapitaClick);
    connect(m_ui->BtnExcluirPercapita, &QToolButton::clicked, this, &TUICadastroProdutos::BtnExcluirPercapitaClick);
    connect(m_ui->LsvProgramas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ui->BtnEditarPercapita->isEnabled())
            BtnEditarPercapitaClick();
    });
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroProdutos::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Mostrar();
}

TUICadastroProdutos::~TUICadastroProdutos() = default;

void TUICadastroProdutos::Mostrar()
{
    m_ui->LblAcaoModulo->setText(EnAcao::ToStr(m_acao));
    m_ui->PgcProduto->setCurrentWidget(m_ui->TbsEstoque);
    Preencher(m_ui->CboUnidadeMedida, m_logica.ListarUnidadesMedida(), m_produto.UnidadeMedida());
    Preencher(m_ui->CboGrupo, m_logica.ListarGrupos(), m_produto.Grupo());
    Preencher(m_ui->CboMarca, m_logica.ListarMarcas(), m_produto.Marca());
    MostrarEscola(nullptr);
    if (m_acao == EnAcao::Inclusao) {
        // A new product has no stock.
        m_ui->EdtEscola->setEnabled(false);
        m_ui->BtnLocalizarEscola->setEnabled(false);
    } else {
        m_ui->EdtNome->setText(m_produto.Nome());
        MostrarEscola(m_logica.RecuperarEscolaEstoqueUnica(m_produto.Codigo()));
    }
    MostrarProgramas();
    if (m_acao == EnAcao::Visualizacao) {
        m_ui->GbxDadosGerais->setEnabled(false);
        m_ui->EdtEscola->setEnabled(false);
        m_ui->BtnLocalizarEscola->setEnabled(false);
        m_ui->BtnIncluirPercapita->setEnabled(false);
        m_ui->BtnEditarPercapita->setEnabled(false);
        m_ui->BtnExcluirPercapita->setEnabled(false);
        m_ui->BtnSalvar->setVisible(false);
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
    m_ui->EdtNome->setFocus();
}

void TUICadastroProdutos::MostrarEscola(std::unique_ptr<TEscola> escola)
{
    m_escola = std::move(escola);
    m_ui->LsvLotes->clear();
    if (!m_escola) {
        m_ui->EdtEscola->setText(kSemEscola);
        m_ui->LblSaldo->setText(ControlesMerenda::Quantidade(0));
        return;
    }
    m_ui->EdtEscola->setText(m_escola->Nome());
    const int codigoEscola = m_escola->CodigoEscola();
    if (const auto lotes = m_logica.RecuperarLotesEscola(m_produto.Codigo(), codigoEscola)) {
        for (const TLoteProduto* lote : *lotes) {
            auto* linha = new QTreeWidgetItem(m_ui->LsvLotes);  // owned by the list
            linha->setText(0, lote->NumeroDocumento());
            linha->setText(1, lote->Data().Formatar());
            linha->setText(2, lote->Validade().Formatar());
            linha->setText(3, ControlesMerenda::Quantidade(lote->Saldo()));
            linha->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    m_ui->LblSaldo->setText(ControlesMerenda::Quantidade(m_logica.SaldoProdutoEscola(m_produto.Codigo(), codigoEscola)));
}

void TUICadastroProdutos::MostrarProgramas()
{
    m_ui->LsvProgramas->clear();
    for (TProgramaPercapita* link : *m_produto.Programas()) {
        if (link->Acoes().Contem(EnAcao::Exclusao))
            continue;
        auto* linha = new QTreeWidgetItem(m_ui->LsvProgramas);  // owned by the list
        linha->setText(0, link->NomePrograma());
        linha->setText(1, MorUtils::FormatarNumero(3, link->Percapita()));
        linha->setText(2, QString::number(link->NumeroDias()));
        linha->setText(3, QString::number(link->NumeroRefeicoes()));
        linha->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(link)));
    }
    if (m_ui->LsvProgramas->topLevelItemCount() > 0)
        m_ui->LsvProgramas->setCurrentItem(m_ui->LsvProgramas->topLevelItem(0));
}

TProgramaPercapita* TUICadastroProdutos::ProgramaSelecionado() const
{
    const QTreeWidgetItem* linha = m_ui->LsvProgramas->currentItem();
    if (!linha)
        return nullptr;
    // The row names a link of the product's own list.
    auto* link = reinterpret_cast<TProgramaPercapita*>(linha->data(0, Qt::UserRole).value<quintptr>());
    return m_produto.Programas()->Contem(link) ? link : nullptr;
}

void TUICadastroProdutos::keyPressEvent(QKeyEvent* evento)
{
    // The per-capita keys act on their own tab, and each only while its button is enabled.
    if (m_ui->PgcProduto->currentWidget() == m_ui->TbsPercapita) {
        QToolButton* botao = nullptr;
        if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_I)
            botao = m_ui->BtnIncluirPercapita;
        else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_A)
            botao = m_ui->BtnEditarPercapita;
        else if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirPercapita;
        if (botao) {
            if (botao->isEnabled())
                botao->click();
            return;
        }
    }
    QDialog::keyPressEvent(evento);
}

void TUICadastroProdutos::BtnLocalizarEscolaClick()
{
    try {
        MostrarEscola(m_logica.LocalizarEscolaEstoque(m_produto.Codigo(), this));
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar a escola"));
    }
}

void TUICadastroProdutos::BtnIncluirPercapitaClick()
{
    // The links are the product's: name and code as typed so far.
    m_produto.SetNome(m_ui->EdtNome->text().trimmed());
    m_logica.IncluirProgramaPercapita(m_produto, this);
    MostrarProgramas();
}

void TUICadastroProdutos::BtnEditarPercapitaClick()
{
    TProgramaPercapita* link = ProgramaSelecionado();
    if (!link)
        return;
    m_logica.AlterarProgramaPercapita(m_produto, *link, this);
    MostrarProgramas();
}

void TUICadastroProdutos::BtnExcluirPercapitaClick()
{
    TProgramaPercapita* link = ProgramaSelecionado();
    if (!link || !TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir o per capita selecionado?"),
                                         Dialogos::BotaoNao))
        return;
    // Deleted from the database when the product is saved.
    link->SetAcoes({EnAcao::Exclusao});
    MostrarProgramas();
}

bool TUICadastroProdutos::Validar()
{
    const QString nome = m_ui->EdtNome->text().trimmed();
    if (nome.isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->EdtNome, 3);
        return false;
    }
    if (m_logica.NomeEmUso(m_produto.Codigo(), nome)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O %1 informado já está sendo utilizado %2.")
                                              .arg(QStringLiteral("nome"), QStringLiteral("em outro produto")),
                                          m_ui->EdtNome, 2);
        return false;
    }
    if (m_ui->CboUnidadeMedida->currentText().trimmed().isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Unid. medida")),
                                          m_ui->CboUnidadeMedida, 3);
        return false;
    }
    return true;
}

void TUICadastroProdutos::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        if (!Validar())
            return;
        m_produto.SetNome(m_ui->EdtNome->text().trimmed());
        m_produto.SetGrupo(m_ui->CboGrupo->currentText().trimmed());
        m_produto.SetMarca(m_ui->CboMarca->currentText().trimmed());
        m_produto.SetUnidadeMedida(m_ui->CboUnidadeMedida->currentText().trimmed());
        if (m_logica.PersistirProduto(m_acao, m_produto)) {
            accept();
            return;
        }
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("salvar o produto"), m_logica.UltimoErro()));
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("salvar o produto"));
    }
    reject();
}
