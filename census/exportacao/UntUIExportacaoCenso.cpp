/*
 * Drives the census export window from its first showing to the written file. The constructor
 * wires the buttons, the first show event loads the dates, the layout path and the single school,
 * if there is one, and "Ok" checks these, asks for a target and calls the export. The kind given
 * at construction picks the initial or the final census throughout, while the chosen school and
 * the layout path are the state the steps share. The steps reached from Qt events catch standard
 * exceptions and show them as messages.
 */
#include "UntUIExportacaoCenso.h"

#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGExportacaoCenso.h"

#include "ui_UntUIExportacaoCenso.h"

#include <QApplication>
#include <QFileInfo>

namespace {
// Shown in the school box while no school is held. It is display text only; BtnOkClick tests the
// pointer.
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));

// The hourglass for a scope.
struct TAmpulheta {
    // Qt keeps override cursors on a stack, so this push needs exactly one pop; the destructor
    // gives it on a return and on an exception alike.
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time, hence no copying.
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;
};
}  // namespace

// The logic is held by reference and has to outlive the window.
TUIExportacaoCenso::TUIExportacaoCenso(TLGExportacaoCenso& logica, int tipo, QWidget* pai)
    : QDialog(pai), ui(std::make_unique<Ui::TUIExportacaoCenso>()), m_logica(logica), m_tipo(tipo)
{
    // Creates the widgets, so it must come before any use of ui-> below.
    ui->setupUi(this);
    ui->BtnCancelar->setShortcut(Qt::Key_Escape);
    // The exception is caught inside the slot because Qt does not support one passing through its
    // signal delivery.
    connect(ui->BtnOk, &QPushButton::clicked, this, [this] {
        try {
            BtnOkClick();
        } catch (const std::exception& e) {
            TMensagem::ErroInesperado(e, QStringLiteral("gerar o arquivo do censo"));
        }
    });
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BtnLocalizarEscola, &QToolButton::clicked, this, [this] {
        try {
            BtnLocalizarEscolaClick();
        } catch (const std::exception& e) {
            TMensagem::ErroInesperado(e, QStringLiteral("localizar a escola"));
        }
    });
}

// Defined here, where the generated ui header makes the Ui class complete; the unique_ptr could
// not delete it from the header's forward declaration.
TUIExportacaoCenso::~TUIExportacaoCenso() = default;

void TUIExportacaoCenso::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A window hidden and shown again gets another show event; loading again would replace the
    // school chosen meanwhile.
    if (m_iniciada)
        return;
    // Set before FormShow, so a load that fails is reported once and not repeated at the next
    // showing.
    m_iniciada = true;
    try {
        FormShow();
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("abrir a geração do arquivo do censo"));
    }
}

void TUIExportacaoCenso::FormShow()
{
    const bool inicial = m_tipo == TLGExportacaoCenso::CensoInicial;
    ui->LblNomeModulo->setText(inicial ? QStringLiteral("Geração do arquivo do censo inicial")
                                       : QStringLiteral("Geração do arquivo do censo final"));
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    // Without a configuration the year is 0 and the date invalid, and both boxes stay empty.
    const int ano = !config ? 0 : inicial ? config->AnoBaseCensoInicial() : config->AnoBaseCensoFinal();
    const QDate data = !config ? QDate() : inicial ? config->DataReferenciaCensoInicial() : config->DataReferenciaCensoFinal();
    ui->EdtAnoBase->setText(ano > 0 ? QString::number(ano) : QString());
    ui->MskDataReferencia->setText(data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString());
    m_arquivoLayout = inicial ? CaminhoLayoutCensoInicial() : CaminhoLayoutCensoFinal();
    m_escola = m_logica.RecuperarEscolaUnica(m_tipo);
    MostrarEscola();
    ui->EdtEscola->setFocus();
}

void TUIExportacaoCenso::MostrarEscola()
{
    ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
    // Brings a long name into view from its beginning.
    ui->EdtEscola->setCursorPosition(0);
}

void TUIExportacaoCenso::BtnLocalizarEscolaClick()
{
    if (!ui->BtnLocalizarEscola->isEnabled())
        return;
    // The assignment frees the school held before, so the box has to be refreshed right after it.
    m_escola = m_logica.LocalizarEscola(m_tipo, this);
    MostrarEscola();
    ui->EdtEscola->setFocus();
}

// Returns an empty text when the user cancels or declines to overwrite. It reads the school's name
// for the suggested target, so a school must already be chosen.
QString TUIExportacaoCenso::EscolherArquivo()
{
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgSalvarArquivoCenso");
    pedido.Titulo = QStringLiteral("Salvar arquivo do censo escolar como...");
    pedido.Filtro = QStringLiteral("Documento de texto (*.txt)");
    pedido.Pasta = TLGExportacaoCenso::NomeArquivoPadrao(CaminhoCenso(), m_escola->Nome());
    pedido.Salvar = true;
    if (!Dialogos::EscolherArquivo(pedido) || pedido.Arquivo.trimmed().isEmpty())
        return QString();
    // The extension is settled before the existence test, so the question about replacing concerns
    // the very name that will be written.
    const QString arquivo = TLGExportacaoCenso::ComExtensaoTxt(pedido.Arquivo);
    if (QFileInfo::exists(arquivo)
        && !TMensagem::Confirmacao(QStringLiteral("Já existe um arquivo com o mesmo nome no caminho selecionado. "
                                                  "Deseja continuar e substituir o arquivo já existente?")))
        return QString();
    return arquivo;
}

void TUIExportacaoCenso::BtnOkClick()
{
    if (!m_escola) {
        TMensagem::Informacao(QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(QStringLiteral("Escola")));
        ui->EdtEscola->setFocus();
        return;
    }
    // FormShow only stores the layout path; a path that came back empty is reported here, before
    // the user is asked for a file.
    if (m_arquivoLayout.isEmpty()) {
        TMensagem::Aviso(QStringLiteral("O sistema não conseguiu recuperar o caminho do layout do censo. \rNão é possível "
                                        "realizar a operação."));
        ui->EdtEscola->setFocus();
        return;
    }
    const QString arquivo = EscolherArquivo();
    if (arquivo.trimmed().isEmpty())
        return;
    // Starts after the last question to the user and lasts until the export returns. If the export
    // throws, the cursor is restored before the button's handler shows the message.
    TAmpulheta ampulheta;
    // The export borrows the school.
    if (m_tipo == TLGExportacaoCenso::CensoInicial)
        m_logica.ExportarCensoInicial(*m_escola, m_arquivoLayout, arquivo);
    else
        m_logica.ExportarCensoFinal(*m_escola, m_arquivoLayout, arquivo);
}
