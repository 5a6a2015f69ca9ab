/*
 * Lets the user pick a census file, tick some of its schools and import them, leaving the reading
 * and the import to the logic object. Choosing a file replaces the parameters object, reads the
 * data set and fills the list; "Ok" turns the ticks into the parameters' list of schools, runs the
 * import and clears the window for the next file. The rows of the list and m_escolas run in
 * parallel, row i standing for entry i, so the two are emptied and filled together. Reading,
 * importing, ticking and the first show go through Executar(), which turns what they raise into a
 * message.
 */
#include "UntUIImportacaoCenso.h"

#include "ClsDialogos.h"
#include "ClsEscolaCenso.h"
#include "ClsMensagem.h"
#include "UntCaminhos.h"
#include "UntExcecoesCenso.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGImportacaoCenso.h"

#include "ui_UntUIImportacaoCenso.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

namespace {
// The hourglass for a scope.
struct TAmpulheta {
    // Qt keeps override cursors on a stack, so each push needs exactly one pop; a copy of this
    // object would pop twice.
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;
};

enum { MarcarTodos, MarcarNenhum, Inverter };
constexpr int kAviso = 2;
}  // namespace

TUIImportacaoCenso::TUIImportacaoCenso(TLGImportacaoCenso& logica, TImportacaoCenso& importacao, QWidget* pai)
    : QDialog(pai),
      ui(std::make_unique<Ui::TUIImportacaoCenso>()),
      m_logica(logica),
      m_atual(&importacao)
{
    ui->setupUi(this);
    ui->BtnCancelar->setShortcut(Qt::Key_Escape);
    ui->LstEscolas->header()->setStretchLastSection(true);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BtnOk, &QPushButton::clicked, this,
            [this] { Executar(QStringLiteral("importar os dados do censo escolar"), [this] { BtnOkClick(); }); });
    connect(ui->BtnLocalizarArquivoCenso, &QToolButton::clicked, this, [this] {
        Executar(QStringLiteral("ler o arquivo do censo escolar"), [this] { BtnLocalizarArquivoCensoClick(); });
    });
    const auto marcar = [this](QAction* acao, int modo) {
        connect(acao, &QAction::triggered, this,
                [this, modo] { Executar(QStringLiteral("selecionar as escolas"), [this, modo] { Marcar(modo); }); });
    };
    marcar(ui->PmiTodos, MarcarTodos);
    marcar(ui->PmiNenhum, MarcarNenhum);
    marcar(ui->PmiInverter, Inverter);
    connect(ui->LstEscolas, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PmSelecionar"));
        menu.addActions({ui->PmiTodos, ui->PmiNenhum, ui->PmiInverter});
        // The position comes in viewport coordinates; mapped from the list itself, the menu would
        // open off by the height of the header.
        menu.exec(ui->LstEscolas->viewport()->mapToGlobal(ponto));
    });
    ui->LstEscolas->addActions({ui->PmiTodos, ui->PmiNenhum, ui->PmiInverter});
    // Enter in the file's edit does not import.
    ui->EdtLocalizacaoArquivoCenso->installEventFilter(this);
}

bool TUIImportacaoCenso::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returning true swallows the key. Otherwise it would travel on to QDialog, which answers
    // Enter by clicking the default button.
    if (objeto == ui->EdtLocalizacaoArquivoCenso && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Defined here, where the Ui class and TImportacaoCenso are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
TUIImportacaoCenso::~TUIImportacaoCenso() = default;

void TUIImportacaoCenso::Executar(const QString& operacao, const std::function<void()>& acao)
{
    // Handlers are tried in order, so std::exception stays last: placed earlier it would take any
    // census exception derived from it. Only an unreadable census file sends the focus back to its
    // edit.
    try {
        acao();
    } catch (const TExceptionArquivoCenso& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), ui->EdtLocalizacaoArquivoCenso, kAviso);
    } catch (const TExceptionArquivoLayout& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), nullptr, kAviso);
    } catch (const TExceptionErroImportacao& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), nullptr, kAviso);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

void TUIImportacaoCenso::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Qt sends a show event at every show, so the flag keeps FormShow() to the first. It is set
    // before the call: a failure there is not tried again.
    if (m_iniciada)
        return;
    m_iniciada = true;
    Executar(QStringLiteral("abrir a importação dos dados do censo escolar"), [this] { FormShow(); });
}

void TUIImportacaoCenso::FormShow()
{
    // The file read here is the return of the initial census, whose
    // reference date the import checks the students' birth dates against.
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    // Without settings the year is 0 and the date is invalid, and both fields stay blank.
    const int ano = config ? config->AnoBaseCensoInicial() : 0;
    const QDate data = config ? config->DataReferenciaCensoInicial() : QDate();
    ui->EdtAnoBase->setText(ano > 0 ? QString::number(ano) : QString());
    ui->MskDataReferencia->setText(data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString());
    ui->BtnLocalizarArquivoCenso->setFocus();
}

void TUIImportacaoCenso::NovaImportacao()
{
    // The one the caller passed in stays the caller's to free.
    m_propria = std::make_unique<TImportacaoCenso>();
    // The assignment above has just freed the window's former object, if it had one, so m_atual
    // must be moved before anything uses it.
    m_atual = m_propria.get();
    m_atual->SetAnoLetivo(TImportacaoCenso::AnoLetivoImportacao());
}

void TUIImportacaoCenso::BtnLocalizarArquivoCensoClick()
{
    const QString atual = ui->EdtLocalizacaoArquivoCenso->text().trimmed();
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgAbrirArquivoCenso");
    pedido.Titulo = QStringLiteral("Selecione o arquivo do censo escolar");
    pedido.Pasta = atual.isEmpty() ? CaminhoCenso() : QFileInfo(atual).absolutePath();
    // Cancelling, or a blank name, leaves the file read before and its ticks as they were.
    if (!Dialogos::EscolherArquivo(pedido) || pedido.Arquivo.trimmed().isEmpty())
        return;
    ui->EdtLocalizacaoArquivoCenso->setText(pedido.Arquivo);
    LerArquivo(pedido.Arquivo);
}

void TUIImportacaoCenso::LerArquivo(const QString& arquivo)
{
    TAmpulheta ampulheta;
    ui->EdtLocalizacaoArquivoCenso->setText(arquivo);
    NovaImportacao();
    m_atual->SetCaminhoArquivoLayout(CaminhoLayoutCensoImportacao());
    m_atual->SetCaminhoArquivoCenso(arquivo);
    ui->LstEscolas->clear();
    ui->EdtAnoLetivoAtas->clear();
    m_escolas.clear();
    // If this throws, m_dataSet keeps the former data set, but the list and m_escolas are already
    // empty, so "Ok" finds no school to import.
    m_dataSet = m_logica.LerArquivo(*m_atual);
    // The census codes go into the minutes of the file's own year, whatever
    // year the settings name: the user sees which before importing.
    ui->EdtAnoLetivoAtas->setText(TLGImportacaoCenso::AnosLetivosDasAtas(*m_dataSet));
    m_escolas = m_dataSet->GetListaEscolas();
    for (const auto& escola : m_escolas) {
        // The list owns the item. Rows must stay in the order of m_escolas, since BtnOkClick()
        // pairs them by index; sorting the list would import the wrong schools.
        auto* item = new QTreeWidgetItem(ui->LstEscolas);
        item->setCheckState(0, Qt::Unchecked);
        item->setText(1, QString::number(escola->CodigoInep()));
        item->setText(2, escola->Nome());
    }
    for (int coluna = 0; coluna < 2; ++coluna)
        ui->LstEscolas->resizeColumnToContents(coluna);
}

void TUIImportacaoCenso::Marcar(int modo)
{
    for (int i = 0; i < ui->LstEscolas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->LstEscolas->topLevelItem(i);
        const bool marcado = item->checkState(0) == Qt::Checked;
        // Under Inverter a ticked row gives false and an unticked one true; MarcarNenhum fails
        // both tests and gives false for all rows.
        const bool novo = modo == MarcarTodos || (modo == Inverter && !marcado);
        item->setCheckState(0, novo ? Qt::Checked : Qt::Unchecked);
    }
}

void TUIImportacaoCenso::BtnOkClick()
{
    // These are raw pointers into m_escolas. The list is rebuilt at every click, or a second try
    // after a failed import would hold its schools twice.
    QList<TEscolaCenso*>& escolas = m_atual->Escolas();
    escolas.clear();
    for (int i = 0; i < ui->LstEscolas->topLevelItemCount() && i < static_cast<int>(m_escolas.size()); ++i) {
        const bool marcada = ui->LstEscolas->topLevelItem(i)->checkState(0) == Qt::Checked;
        // An entry ticked for an import that failed may be unticked now.
        m_escolas[static_cast<size_t>(i)]->SetMarcada(marcada);
        if (marcada)
            escolas.append(m_escolas[static_cast<size_t>(i)].get());
    }
    if (escolas.isEmpty() || !m_dataSet) {
        TMensagem::Aviso(QStringLiteral("O preenchimento de pelo menos uma escola é obrigatório."));
        return;
    }
    TAmpulheta ampulheta;
    // If the import throws, Recomecar() is skipped, so the file and the ticks remain for another
    // try. The hourglass is undone before Executar() shows the message.
    m_logica.Importar(*m_atual, *m_dataSet);
    Recomecar();
}

void TUIImportacaoCenso::Recomecar()
{
    // The school entries go with the list; the data set stays until another
    // file is read.
    ui->LstEscolas->clear();
    ui->EdtLocalizacaoArquivoCenso->clear();
    ui->EdtAnoLetivoAtas->clear();
    // The old parameters go before the entries they point to are released, so no list is left
    // holding dangling pointers.
    NovaImportacao();
    m_escolas.clear();
}
