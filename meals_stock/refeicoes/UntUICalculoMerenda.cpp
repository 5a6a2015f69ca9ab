#include "UntUICalculoMerenda.h"

#include "ClsDialogos.h"
#include "ClsImpressaoCalculoMerenda.h"
#include "ClsMensagem.h"
#include "EnumModulos.h"
#include "UntCalculoMerenda.h"
#include "UntControlesMerenda.h"
#include "UntLGControleAcesso.h"
#include "UntLGProdutos.h"
#include "ui_UntUICalculoMerenda.h"

#include <QAction>
#include <QKeyEvent>
#include <QShortcut>

namespace {
TUICalculoMerenda* g_aberta = nullptr;

const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");

enum EnColunaProduto { ColMarca = 0, ColProduto = 1, ColDias = 2, ColRefeicoes = 3, ColTotal = 4, ColUnidade = 5 };

bool TemPermissaoImprimir()
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return !acesso || acesso->TemPermissao(EnModulos::ModuloCalculoMerenda, QStringLiteral("Imprimir"));
}
}  // namespace

TUICalculoMerenda* TUICalculoMerenda::Aberta()
{
    return g_aberta;
}

TUICalculoMerenda::TUICalculoMerenda(QWidget* pai) : QDialog(pai), m_ui(std::make_unique<Ui::TUICalculoMerenda>())
{
    m_ui->setupUi(this);
    g_aberta = this;
    m_ui->LstProdutos->headerItem()->setTextAlignment(ColTotal, Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* campo : {m_ui->EdtNumeroAlunos, m_ui->EdtNumeroSemanas}) {
        ControlesMerenda::SomenteNumeros(campo);
        connect(campo, &QLineEdit::textChanged, this, &TUICalculoMerenda::NumerosAlterados);
    }
    for (QWidget* campo : std::initializer_list<QWidget*>{m_ui->CboPrograma, m_ui->EdtNumeroAlunos, m_ui->EdtNumeroSemanas})
        campo->installEventFilter(this);

    // The selection menu of the list.
    const auto marcar = [this](int modo) {
        for (int i = 0; i < m_ui->LstProdutos->topLevelItemCount(); ++i) {
            QTreeWidgetItem* linha = m_ui->LstProdutos->topLevelItem(i);
            const bool marcada = linha->checkState(ColMarca) == Qt::Checked;
            const bool nova = modo == 0 ? true : modo == 1 ? false : !marcada;
            linha->setCheckState(ColMarca, nova ? Qt::Checked : Qt::Unchecked);
        }
    };
    const char* textos[] = {"Selecionar todos", "Limpar seleção", "Inverter seleção"};
    const char* nomes[] = {"ActSelecionarTodos", "ActLimparSelecao", "ActInverterSelecao"};
    for (int modo = 0; modo < 3; ++modo) {
        auto* acao = new QAction(QString::fromUtf8(textos[modo]), m_ui->LstProdutos);  // owned by the list
        acao->setObjectName(QString::fromLatin1(nomes[modo]));
        connect(acao, &QAction::triggered, this, [marcar, modo] { marcar(modo); });
        m_ui->LstProdutos->addAction(acao);
    }

    connect(m_ui->CboPrograma, &QComboBox::activated, this, &TUICalculoMerenda::CboProgramaSelect);
    connect(m_ui->BtnAlterarProduto, &QToolButton::clicked, this, &TUICalculoMerenda::BtnAlterarProdutoClick);
    connect(m_ui->LstProdutos, &QTreeWidget::itemDoubleClicked, this, &TUICalculoMerenda::BtnAlterarProdutoClick);
    auto* editar = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);  // owned by the window
    connect(editar, &QShortcut::activated, this, &TUICalculoMerenda::BtnAlterarProdutoClick);
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, &TUICalculoMerenda::BtnImprimirClick);
    connect(m_ui->BtnFechar, &QPushButton::clicked, this, &TUICalculoMerenda::reject);

    m_ui->BtnImprimir->setEnabled(TemPermissaoImprimir());
    if (TLGProdutos* produtos = TLGProdutos::Instancia())
        m_ui->CboPrograma->addItems(produtos->ListarProgramas());
    m_ui->CboPrograma->setCurrentIndex(-1);
    m_ui->CboPrograma->setFocus();
}

TUICalculoMerenda::~TUICalculoMerenda()
{
    if (g_aberta == this)
        g_aberta = nullptr;
}

void TUICalculoMerenda::ObterDados()
{
    m_calculo.SetPrograma(m_ui->CboPrograma->currentText().trimmed());
    m_calculo.SetNumeroAlunos(ControlesMerenda::LerInteiro(m_ui->EdtNumeroAlunos->text()));
    m_calculo.SetNumeroSemanas(ControlesMerenda::LerInteiro(m_ui->EdtNumeroSemanas->text()));
    TListaProgramasPercapita* selecionados = m_calculo.ProgramasPercapita();
    selecionados->Limpar();
    if (!m_links)
        return;
    // The rows still shown may belong to the previous programme: a tick
    // selects the link of the same product name.
    QStringList marcados;
    for (int i = 0; i < m_ui->LstProdutos->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* linha = m_ui->LstProdutos->topLevelItem(i);
        if (linha->checkState(ColMarca) == Qt::Checked)
            marcados << linha->text(ColProduto);
    }
    for (TProgramaPercapita* link : *m_links)
        if (marcados.contains(link->NomeProduto()) && !selecionados->PorNomeProduto(link->NomeProduto()))
            selecionados->Adiciona(link);
}

void TUICalculoMerenda::CboProgramaSelect()
{
    std::unique_ptr<TListaProgramasPercapita> links;
    if (TLGProdutos* produtos = TLGProdutos::Instancia())
        links = produtos->RecuperarProgramasPorNome(m_ui->CboPrograma->currentText().trimmed());
    // The calculation refers to the old links: it lets go of them first.
    m_calculo.ProgramasPercapita()->Limpar();
    m_links = std::move(links);
    ObterDados();
    if (m_links)
        CalculoMerenda::CalcularTotais(*m_links, m_calculo.NumeroAlunos(), m_calculo.NumeroSemanas());
    MontarLista();
}

void TUICalculoMerenda::NumerosAlterados()
{
    if (m_links)
        CalculoMerenda::CalcularTotais(*m_links, ControlesMerenda::LerInteiro(m_ui->EdtNumeroAlunos->text()),
                                       ControlesMerenda::LerInteiro(m_ui->EdtNumeroSemanas->text()));
    MontarLista();
}

void TUICalculoMerenda::MontarLista()
{
    QTreeWidget* lista = m_ui->LstProdutos;
    lista->clear();
    if (!m_links)
        return;
    for (const TProgramaPercapita* link : *m_links) {
        auto* linha = new QTreeWidgetItem(lista);  // owned by the list
        const bool marcada = m_calculo.ProgramasPercapita()->PorNomeProduto(link->NomeProduto()) != nullptr;
        linha->setCheckState(ColMarca, marcada ? Qt::Checked : Qt::Unchecked);
        linha->setText(ColProduto, link->NomeProduto());
        linha->setText(ColDias, QString::number(link->NumeroDias()));
        linha->setText(ColRefeicoes, QString::number(link->NumeroRefeicoes()));
        linha->setText(ColTotal, CalculoMerenda::FormatarTotal(link->Total()));
        linha->setTextAlignment(ColTotal, Qt::AlignRight | Qt::AlignVCenter);
        linha->setText(ColUnidade, link->UnidadeMedida());
    }
}

void TUICalculoMerenda::BtnAlterarProdutoClick()
{
    QTreeWidgetItem* linha = m_ui->LstProdutos->currentItem();
    if (!linha || !m_ui->BtnAlterarProduto->isEnabled() || !m_links)
        return;
    const int indice = m_ui->LstProdutos->indexOfTopLevelItem(linha);
    if (indice < 0 || indice >= m_links->Quantidade())
        return;
    ObterDados();
    CalculoMerenda::AlterarProdutoCalculo(m_calculo, *m_links->Item(indice), this);
    MontarLista();
}

void TUICalculoMerenda::BtnImprimirClick()
{
    if (!m_ui->BtnImprimir->isEnabled())
        return;
    const struct {
        QWidget* campo;
        QString texto;
        const char* nome;
    } obrigatorios[] = {
        {m_ui->CboPrograma, m_ui->CboPrograma->currentText(), "Programa"},
        {m_ui->EdtNumeroAlunos, m_ui->EdtNumeroAlunos->text(), "Nº. alunos"},
        {m_ui->EdtNumeroSemanas, m_ui->EdtNumeroSemanas->text(), "Nº. semanas"},
    };
    for (const auto& campo : obrigatorios) {
        if (campo.texto.trimmed().isEmpty()) {
            TMensagem::Informacao(kObrigatorio.arg(QString::fromUtf8(campo.nome)));
            campo.campo->setFocus();
            return;
        }
    }
    ObterDados();
    if (m_ui->LstProdutos->topLevelItemCount() == 0) {
        TMensagem::Informacao(
            QStringLiteral("É necessário adicionar produtos no cálculo da merenda para realizar a impressão."));
        return;
    }
    bool todosComTotal = true;
    for (const TProgramaPercapita* link : *m_calculo.ProgramasPercapita())
        todosComTotal = todosComTotal && link->Total() != 0;
    if (!todosComTotal &&
        !TMensagem::Confirmacao(QStringLiteral("Existe(m) produto(s) selecionado(s) sem o valor total informado. "
                                               "Deseja imprimir o relatório assim mesmo?")))
        return;
    TImpressaoCalculoMerenda::Imprimir(m_calculo);
}

bool TUICalculoMerenda::PodeFechar()
{
    if (m_ui->LstProdutos->topLevelItemCount() == 0)
        return true;
    return TMensagem::Confirmacao(
        QStringLiteral("Ao fechar a tela todos os dados serão perdidos. Tem certeza que deseja continuar?"));
}

void TUICalculoMerenda::reject()
{
    if (PodeFechar())
        QDialog::reject();
}

bool TUICalculoMerenda::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
