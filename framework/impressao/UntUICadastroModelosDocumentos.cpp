/*
 * The window that edits one document model: its name, its module and its HTML text. The text has
 * no control of its own: it is held in m_texto, loaded from the model or replaced by an import,
 * and MostrarEstadoModelo must run after each change so that the label and the buttons follow.
 * What was typed reaches the model only in ControlesParaEntidade, which therefore has to run
 * before Persistir, since that sends the model and not the controls.
 */
#include "UntUICadastroModelosDocumentos.h"

#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "ClsTexto.h"
#include "ClsWin1252.h"
#include "EnumModulos.h"
#include "UntExcecoes.h"
#include "UntLGModelosDocumentos.h"
#include "ui_UntUICadastroModelosDocumentos.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString kTiposHtml = QStringLiteral("Arquivos HTML (*.html *.htm)");

// The text with every line break as CR LF.
QString QuebrasWindows(QString texto)
{
    // CR LF becomes LF first, so that the last step cannot double the CR of a break that was
    // already right.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
}

// These capitals are also the text stored as the model's module, so changing them would leave
// stored models without a match in the list.
QStringList TUICadastroModelosDocumentos::Modulos()
{
    QStringList modulos;
    for (const auto modulo : {EnModulos::ModuloAlunos, EnModulos::ModuloServidores, EnModulos::ModuloHistoricos})
        modulos << Texto::MaiusculaWin1252(EnModulos::ToStr(modulo));
    return modulos;
}

// With no model given, the window creates one and owns it in m_novo; a model that is given stays
// the caller's and must outlive the window. m_modelo points to whichever is in use. Its
// initializer reads m_novo, so m_novo has to be declared before it in the class.
TUICadastroModelosDocumentos::TUICadastroModelosDocumentos(TLGModelosDocumentos& logica, TModeloDocumento* modelo,
                                                           EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o modelo de documento"), pai,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroModelosDocumentos>()),
      m_logica(logica),
      m_novo(modelo ? nullptr : std::make_unique<TModeloDocumento>()),
      m_modelo(modelo ? modelo : m_novo.get())
{
    m_ui->setupUi(this);
    Conectar(m_ui->BtnImportarModelo, &QPushButton::clicked, QStringLiteral("importar o modelo de documento"),
             &TUICadastroModelosDocumentos::BtnImportarModeloClick);
    Conectar(m_ui->BtnExportarModelo, &QPushButton::clicked, QStringLiteral("exportar o modelo de documento"),
             &TUICadastroModelosDocumentos::BtnExportarModeloClick);
    Conectar(m_ui->EdtDocumento, &QLineEdit::textEdited, QStringLiteral("digitar o documento"),
             &TUICadastroModelosDocumentos::EdtDocumentoEdited);
    // A stored model can still be exported while it is only viewed.
    LiberarNaVisualizacao({m_ui->BtnExportarModelo});
}

TUICadastroModelosDocumentos::~TUICadastroModelosDocumentos() = default;

void TUICadastroModelosDocumentos::Inicializar()
{
    // The list must be filled before EntidadeParaControles looks the module up in it.
    m_ui->CboModulo->addItems(Modulos());
}

void TUICadastroModelosDocumentos::EntidadeParaControles()
{
    m_ui->EdtDocumento->setText(m_modelo->NomeDocumento());
    // A module that is not in the list, or the empty one of a new model, gives index -1: nothing
    // is selected, and the validation then asks for a module.
    m_ui->CboModulo->setCurrentIndex(m_ui->CboModulo->findText(m_modelo->Modulo()));
    m_texto = m_modelo->Modelo();
    MostrarEstadoModelo();
}

void TUICadastroModelosDocumentos::MostrarEstadoModelo()
{
    // A text of only blanks counts as no model, as it does in the validation.
    m_ui->LblModeloImpressao->setText(m_texto.trimmed().isEmpty() ? QStringLiteral("Sem modelo definido.")
                                                                  : QStringLiteral("Modelo definido."));
    m_ui->BtnImportarModelo->setEnabled(!Visualizacao());
    m_ui->BtnExportarModelo->setEnabled(!m_texto.isEmpty());
}

// The name is kept in capitals as it is typed.
void TUICadastroModelosDocumentos::EdtDocumentoEdited()
{
    // Setting the text here does not call this handler again, because textEdited is emitted only
    // for the user's own edits.
    const QString texto = m_ui->EdtDocumento->text();
    const QString maiusculas = Texto::MaiusculaWin1252(texto);
    if (maiusculas == texto)
        return;
    // setText moves the cursor to the end, so its place is kept and put back. Typing "x" between
    // "A" and "B" leaves the cursor at 2; without this it would jump to 3 and the next letter
    // would land after "B".
    const int cursor = m_ui->EdtDocumento->cursorPosition();
    m_ui->EdtDocumento->setText(maiusculas);
    m_ui->EdtDocumento->setCursorPosition(cursor);
}

// Asks about the values on screen through a temporary model, so the edited one stays untouched if
// the name is refused. It carries the same code, to keep the model from clashing with itself, and
// is trimmed just as ControlesParaEntidade trims, so what is compared is what would be stored.
bool TUICadastroModelosDocumentos::NomeEmUso() const
{
    TModeloDocumento digitado;
    digitado.SetCodigo(m_modelo->Codigo());
    digitado.SetNomeDocumento(m_ui->EdtDocumento->text().trimmed());
    digitado.SetModulo(m_ui->CboModulo->currentText().trimmed());
    return m_logica.Existente(digitado);
}

QList<TUICadastro::TPasso> TUICadastroModelosDocumentos::PassosValidacao()
{
    // Each condition is true when something is wrong and comes with its message and the control
    // concerned. The conditions read the window when they are run, not when the list is built, so
    // later corrections count. The empty name stands before the duplicate check, which needs a
    // name to search for.
    return {
        {[this] { return m_ui->EdtDocumento->text().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Documento")), m_ui->EdtDocumento},
        {[this] { return NomeEmUso(); },
         QStringLiteral("O %1 informado já está sendo utilizado %2.")
             .arg(QStringLiteral("Documento"), QStringLiteral("no sistema")),
         m_ui->EdtDocumento, 2},
        {[this] { return m_ui->CboModulo->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Módulo")), m_ui->CboModulo},
        {[this] { return m_texto.trimmed().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Modelo")),
         m_ui->BtnImportarModelo},
    };
}

void TUICadastroModelosDocumentos::ControlesParaEntidade()
{
    m_modelo->SetNomeDocumento(m_ui->EdtDocumento->text().trimmed());
    m_modelo->SetModulo(m_ui->CboModulo->currentText().trimmed());
    // Unlike the name and the module, the text is not trimmed, so an imported model is kept whole.
    m_modelo->SetModelo(m_texto);
}

bool TUICadastroModelosDocumentos::Persistir()
{
    return m_logica.Persistir(Acao(), *m_modelo);
}

void TUICadastroModelosDocumentos::BtnImportarModeloClick()
{
    if (!m_ui->BtnImportarModelo->isEnabled())
        return;
    QFileDialog dialogo(this, QStringLiteral("Importar modelo de documento"), QString(), kTiposHtml);
    dialogo.setObjectName(QStringLiteral("DlgAbrirModelo"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the current text in place.
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString caminho = dialogo.selectedFiles().constFirst();
    try {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            TMensagem::Aviso(QStringLiteral("Erro ao abrir o arquivo: %1").arg(QDir::toNativeSeparators(caminho)));
            return;
        }
        // The model's bytes are kept as they are: read and written back in
        // the one code page, any file comes out byte for byte.
        m_texto = Win1252::Decodificar(arquivo.readAll());
        // Only m_texto has changed so far: the model keeps its old text until the window is saved.
        // An empty file is accepted here but gives an empty text, which the validation refuses.
        MostrarEstadoModelo();
    } catch (const std::exception& erro) {
        TMensagem::Aviso(QString::fromUtf8(erro.what()));
    }
}

void TUICadastroModelosDocumentos::BtnExportarModeloClick()
{
    if (!m_ui->BtnExportarModelo->isEnabled())
        return;
    QFileDialog dialogo(this, QStringLiteral("Exportar modelo de documento"), QString(), kTiposHtml);
    dialogo.setObjectName(QStringLiteral("DlgSalvarModelo"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("html"));
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    QString caminho = dialogo.selectedFiles().constFirst();
    // A name without an extension, such as "boletim", becomes "boletim.html"; "boletim.htm" stays
    // as it is.
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".html");
    try {
        // The bytes are ready before the file is opened, so an exception while encoding leaves a
        // file already there untouched. The breaks are changed only in the exported copy, not in
        // m_texto.
        const QByteArray bytes = Win1252::Codificar(QuebrasWindows(m_texto));
        QSaveFile arquivo(caminho);
        // QSaveFile writes to a temporary file and puts it in place only on commit. A failed
        // opening, a short write or a failed commit ends in the same warning, and the earlier file
        // of that name keeps its content.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
            TMensagem::Aviso(QStringLiteral("Erro ao salvar o arquivo: %1").arg(QDir::toNativeSeparators(caminho)));
            return;
        }
    } catch (const std::exception& erro) {
        TMensagem::Aviso(QString::fromUtf8(erro.what()));
    }
}
