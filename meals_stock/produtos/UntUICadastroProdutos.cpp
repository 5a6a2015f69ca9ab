/*
 * Edits one product in a dialog, with its stock by school on one tab and its per-capita links on
 * another. EntidadeParaControles fills the controls, PassosValidacao lists the checks,
 * ControlesParaEntidade copies the fields back and Persistir hands the product to the logic
 * object, which also does the reading. The links do not wait for that copy: their buttons change
 * the product's own list at once, and MostrarProgramas then rebuilds the rows from it. The school
 * in m_escola only selects which stock is shown and is not written to the product.
 */
#include "UntUICadastroProdutos.h"

#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGProdutos.h"
#include "ui_UntUICadastroProdutos.h"

#include <QKeyEvent>

namespace {
// Stands in the school field while m_escola is null.
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));

// Fills an editable combo and keeps the current value even when the list lacks it. If "KG" is not
// among the items, findText gives -1 and nothing is selected, but setEditText still shows "KG".
// Without that last step, saving would replace the product's value with a blank.
void Preencher(QComboBox* combo, const QStringList& itens, const QString& atual)
{
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(combo->findText(atual));
    combo->setEditText(atual);
}
}  // namespace

TUICadastroProdutos::TUICadastroProdutos(TLGProdutos& logica, EnAcao::Valores acao, QWidget* pai)
    : TUICadastroEntidade(acao, QStringLiteral("salvar o produto"), pai),
      m_ui(std::make_unique<Ui::TUICadastroProdutos>()), m_logica(logica)
{
    m_ui->setupUi(this);
    // lineEdit() is null for a combo that is not editable, so these three must stay editable in
    // the form, and setupUi must have run before.
    m_ui->CboUnidadeMedida->lineEdit()->setMaxLength(6);
    m_ui->CboGrupo->lineEdit()->setMaxLength(60);
    m_ui->CboMarca->lineEdit()->setMaxLength(60);
    ControlesMerenda::SemApostrofo(m_ui->EdtNome);
    ControlesMerenda::SemApostrofo(m_ui->CboGrupo);
    ControlesMerenda::SemApostrofo(m_ui->CboMarca);
    // Only letters and commas pass; any other key is replaced by a null character. In "M2", for
    // example, the M is kept and the 2 is not.
    ControlesMerenda::FiltrarTeclas(m_ui->CboUnidadeMedida->lineEdit(), [](QChar& tecla, const QString&) {
        if (!tecla.isLetter() && tecla != QLatin1Char(','))
            tecla = QChar();
    });

    Conectar(m_ui->BtnLocalizarEscola, &QToolButton::clicked, QStringLiteral("localizar a escola"),
             [this] { MostrarEscola(m_logica.LocalizarEscolaEstoque(Entidade().Codigo(), this)); });
    Conectar(m_ui->BtnIncluirPercapita, &QToolButton::clicked, QStringLiteral("incluir o per capita"),
             &TUICadastroProdutos::BtnIncluirPercapitaClick);
    Conectar(m_ui->BtnEditarPercapita, &QToolButton::clicked, QStringLiteral("alterar o per capita"),
             &TUICadastroProdutos::BtnEditarPercapitaClick);
    Conectar(m_ui->BtnExcluirPercapita, &QToolButton::clicked, QStringLiteral("excluir o per capita"),
             &TUICadastroProdutos::BtnExcluirPercapitaClick);
    // The double click goes through the button, so it does nothing while the button is disabled
    // and runs the same handler as a normal click.
    connect(m_ui->LsvProgramas, &QTreeWidget::itemDoubleClicked, m_ui->BtnEditarPercapita, &QToolButton::click);
}

TUICadastroProdutos::~TUICadastroProdutos() = default;

void TUICadastroProdutos::EntidadeParaControles()
{
    const TProduto& produto = Entidade();
    m_ui->PgcProduto->setCurrentWidget(m_ui->TbsEstoque);
    Preencher(m_ui->CboUnidadeMedida, m_logica.ListarUnidadesMedida(), produto.UnidadeMedida());
    Preencher(m_ui->CboGrupo, m_logica.ListarGrupos(), produto.Grupo());
    Preencher(m_ui->CboMarca, m_logica.ListarMarcas(), produto.Marca());
    m_ui->EdtNome->setText(produto.Nome());
    // A new product has no stock.
    const bool novo = Acao() == EnAcao::Inclusao;
    m_ui->EdtEscola->setEnabled(!novo);
    m_ui->BtnLocalizarEscola->setEnabled(!novo);
    // An existing product opens with its school already shown if the logic finds a single one.
    // Null, for a new product too, puts the stock tab in its empty state.
    MostrarEscola(novo ? nullptr : m_logica.RecuperarEscolaEstoqueUnica(produto.Codigo()));
    MostrarProgramas();
    m_ui->EdtNome->setFocus();
}

// Takes ownership of the school and redraws the stock tab for it. The old lots are cleared first,
// so none of them remain beside another school's name. A null school, also when the search returns
// one, clears the previous choice and shows a zero balance.
void TUICadastroProdutos::MostrarEscola(std::unique_ptr<TEscola> escola)
{
    m_escola = std::move(escola);
    m_ui->LsvLotes->clear();
    m_ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
    if (!m_escola) {
        m_ui->LblSaldo->setText(ControlesMerenda::Quantidade(0));
        return;
    }
    const int produto = Entidade().Codigo();
    const int codigoEscola = m_escola->CodigoEscola();
    // Null means there are no lots to list; the balance below is still read.
    if (const auto lotes = m_logica.RecuperarLotesEscola(produto, codigoEscola)) {
        for (const TLoteProduto* lote : *lotes) {
            auto* linha = new QTreeWidgetItem(m_ui->LsvLotes, {lote->NumeroDocumento(), lote->Data().Formatar(),
                                                               lote->Validade().Formatar(),
                                                               ControlesMerenda::Quantidade(lote->Saldo())});
            linha->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The balance comes from the procedure and is not the sum of the rows above, which can leave
    // lots out or repeat them.
    m_ui->LblSaldo->setText(ControlesMerenda::Quantidade(m_logica.SaldoProdutoEscola(produto, codigoEscola)));
}

// Rebuilds the rows from the product's list. Links marked for deletion are skipped but stay in the
// list, so the list can be longer than what is shown. After each rebuild the first row is
// selected, not the one selected before.
void TUICadastroProdutos::MostrarProgramas()
{
    m_ui->LsvProgramas->clear();
    for (TProgramaPercapita* link : *Entidade().Programas()) {
        if (link->Acoes().Contem(EnAcao::Exclusao))
            continue;
        auto* linha = new QTreeWidgetItem(m_ui->LsvProgramas,  // owned by the list
                                          {link->NomePrograma(), MorUtils::FormatarNumero(3, link->Percapita()),
                                           QString::number(link->NumeroDias()), QString::number(link->NumeroRefeicoes())});
        // The row carries the address of the link and does not own it. Rebuild the rows after any
        // change to the list, so that they match its links again.
        linha->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(link)));
    }
    if (m_ui->LsvProgramas->topLevelItemCount() > 0)
        m_ui->LsvProgramas->setCurrentItem(m_ui->LsvProgramas->topLevelItem(0));
}

TProgramaPercapita* TUICadastroProdutos::ProgramaSelecionado()
{
    const QTreeWidgetItem* linha = m_ui->LsvProgramas->currentItem();
    if (!linha)
        return nullptr;
    // The row names a link of the product's own list.
    auto* link = reinterpret_cast<TProgramaPercapita*>(linha->data(0, Qt::UserRole).value<quintptr>());
    // The address is looked up in the list before anyone uses it, so a row whose link has left the
    // list gives null instead of a dangling pointer.
    return Entidade().Programas()->Contem(link) ? link : nullptr;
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
            // The key is consumed even when the button is disabled, so it does not reach the base
            // class with another meaning.
            return;
        }
    }
    TUICadastro::keyPressEvent(evento);
}

void TUICadastroProdutos::BtnIncluirPercapitaClick()
{
    // The links are the product's: name and code as typed so far.
    Entidade().SetNome(m_ui->EdtNome->text().trimmed());
    m_logica.IncluirProgramaPercapita(Entidade(), this);
    // Rebuilt whatever the answer was, because the user may have confirmed some links before
    // cancelling the last.
    MostrarProgramas();
}

// Does nothing without a selected row. The dialog changes the link itself, so the rows are rebuilt
// to show its new values.
void TUICadastroProdutos::BtnEditarPercapitaClick()
{
    if (TProgramaPercapita* link = ProgramaSelecionado()) {
        m_logica.AlterarProgramaPercapita(Entidade(), *link, this);
        MostrarProgramas();
    }
}

void TUICadastroProdutos::BtnExcluirPercapitaClick()
{
    TProgramaPercapita* link = ProgramaSelecionado();
    if (!link || !TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir o per capita selecionado?"),
                                         Dialogos::BotaoNao))
        return;
    // Deleted from the database when the product is saved.
    link->SetAcoes({EnAcao::Exclusao});
    // Hides the marked link, which must stay in the product's list for
    // PersistirListaProgramasPercapita to find it and delete its row.
    MostrarProgramas();
}

// Lists the checks in order, each with its message and the control it concerns. The blank name
// comes before the search for a duplicate, which queries through the logic object.
QList<TUICadastro::TPasso> TUICadastroProdutos::PassosValidacao()
{
    // The name is captured by value because the checks run after this method has returned. The
    // unit is read from its combo only when its check runs.
    const QString nome = m_ui->EdtNome->text().trimmed();
    return {
        {[nome] { return nome.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->EdtNome},
        {[this, nome] { return m_logica.NomeEmUso(Entidade().Codigo(), nome); },
         QStringLiteral("O nome informado já está sendo utilizado em outro produto."), m_ui->EdtNome, 2},
        {[this] { return m_ui->CboUnidadeMedida->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Unid. medida")), m_ui->CboUnidadeMedida},
    };
}

// Trims the fields just as PassosValidacao does, so the name stored is the same one that was
// checked for duplicates.
void TUICadastroProdutos::ControlesParaEntidade()
{
    Entidade().SetNome(m_ui->EdtNome->text().trimmed());
    Entidade().SetGrupo(m_ui->CboGrupo->currentText().trimmed());
    Entidade().SetMarca(m_ui->CboMarca->currentText().trimmed());
    Entidade().SetUnidadeMedida(m_ui->CboUnidadeMedida->currentText().trimmed());
}

// The action tells the logic whether the product is new or already stored. The links travel inside
// the product, including those marked for deletion.
bool TUICadastroProdutos::Persistir()
{
    return m_logica.PersistirProduto(Acao(), Entidade());
}

// Reads the error from the same logic object that Persistir used, so it must be asked before
// another operation there replaces the text.
QString TUICadastroProdutos::UltimoErro() const
{
    return m_logica.UltimoErro();
}
