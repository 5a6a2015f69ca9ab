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

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace {
const QString kTiposHtml = QStringLiteral("Arquivos HTML (*.html *.htm)");
const QString kOperacaoSalvar = QStringLiteral("salvar o modelo de documento");

// The text with every line break as CR LF.
QString QuebrasWindows(QString texto)
{
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
}

QStringList TUICadastroModelosDocumentos::Modulos()
{
    QStringList modulos;
    for (const auto modulo : {EnModulos::ModuloAlunos, EnModulos::ModuloServidores, EnModulos::ModuloHistoricos})
        modulos << Texto::MaiusculaWin1252(EnModulos::ToStr(modulo));
    return modulos;
}

TUICadastroModelosDocumentos::TUICadastroModelosDocumentos(TLGModelosDocumentos& logica, TModeloDocumento* modelo,
                                                           EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroModelosDocumentos>()),
      m_logica(logica),
      m_novo(modelo ? nullptr : std::make_unique<TModeloDocumento>()),
      m_modelo(modelo ? modelo : m_novo.get()),
      m_acao(acao)
{
    m_ui->setupUi(this);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroModelosDocumentos::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnImportarModelo, &QPushButton::clicked, this,
            &TUICadastroModelosDocumentos::BtnImportarModeloClick);
    connect(m_ui->BtnExportarModelo, &QPushButton::clicked, this,
            &TUICadastroModelosDocumentos::BtnExportarModeloClick);
    // The name is kept in capitals as it is typed.
    connect(m_ui->EdtDocumento, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (maiusculas != texto) {
            const int cursor = m_ui->EdtDocumento->cursorPosition();
            m_ui->EdtDocumento->setText(maiusculas);
            m_ui->EdtDocumento->setCursorPosition(cursor);
        }
    });

    m_ui->LblAcao->setText(EnAcao::ToStr(m_acao));
    m_ui->CboModulo->addItems(Modulos());
    m_ui->EdtDocumento->setText(m_modelo->NomeDocumento());
    m_ui->CboModulo->setCurrentIndex(m_ui->CboModulo->findText(m_modelo->Modulo()));
    MostrarEstadoModelo();
}

TUICadastroModelosDocumentos::~TUICadastroModelosDocumentos() = default;

void TUICadastroModelosDocumentos::MostrarEstadoModelo()
{
    m_ui->LblModeloImpressao->setText(m_modelo->Modelo().trimmed().isEmpty()
                                          ? QStringLiteral("Sem modelo definido.")
                                          : QStringLiteral("Modelo definido."));
    m_ui->BtnImportarModelo->setEnabled(m_acao != EnAcao::Visualizacao);
    m_ui->BtnExportarModelo->setEnabled(!m_modelo->Modelo().isEmpty());
}

void TUICadastroModelosDocumentos::Informar(const QString& texto, QWidget* campo)
{
    TMensagem::Informacao(texto);
    campo->setFocus(Qt::OtherFocusReason);
}

void TUICadastroModelosDocumentos::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_modelo->SetNomeDocumento(m_ui->EdtDocumento->text().trimmed());
    m_modelo->SetModulo(m_ui->CboModulo->currentText().trimmed());
    try {
        if (m_modelo->NomeDocumento().isEmpty())
            return Informar(MensagemCampoObrigatorio(QStringLiteral("Documento")), m_ui->EdtDocumento);
        if (m_logica.Existente(*m_modelo)) {
            TMensagem::Aviso(QStringLiteral("O %1 informado já está sendo utilizado %2.")
                                 .arg(QStringLiteral("Documento"), QStringLiteral("no sistema")));
            m_ui->EdtDocumento->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (m_modelo->Modulo().isEmpty())
            return Informar(MensagemCampoObrigatorio(QStringLiteral("Módulo")), m_ui->CboModulo);
        if (m_modelo->Modelo().trimmed().isEmpty())
            return Informar(MensagemCampoObrigatorio(QStringLiteral("Modelo")), m_ui->BtnImportarModelo);
        if (m_logica.Persistir(m_acao, *m_modelo)) {
            accept();
            return;
        }
        TMensagem::FalhaAoSalvar(kOperacaoSalvar);
        reject();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, kOperacaoSalvar);
        reject();
    }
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
        m_modelo->SetModelo(Win1252::Decodificar(arquivo.readAll()));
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
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".html");
    try {
        const QByteArray bytes = Win1252::Codificar(QuebrasWindows(m_modelo->Modelo()));
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
            TMensagem::Aviso(QStringLiteral("Erro ao salvar o arquivo: %1").arg(QDir::toNativeSeparators(caminho)));
            return;
        }
    } catch (const std::exception& erro) {
        TMensagem::Aviso(QString::fromUtf8(erro.what()));
    }
}
