#include "UntUIVisualizadorDocumento.h"
#include "ui_UntUIVisualizadorDocumento.h"

#include "ClsDialogos.h"
#include "ClsWin1252.h"
#include "NxqHtml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

// The page in the charset it declares; the program writes UTF-8 or
// Windows-1252, and Windows-1252 is what an undeclared page is read as.
QString Decodificar(const QByteArray& bytes)
{
    const QString rotulo = Html::CharsetDeclarado(QString::fromLatin1(bytes));
    if (rotulo == QLatin1String("utf-8") || rotulo == QLatin1String("utf8"))
        return QString::fromUtf8(bytes);
    return Win1252::Decodificar(bytes);
}

}

TUIVisualizadorDocumento::TUIVisualizadorDocumento(QWidget* pai)
    : QWidget(pai, Qt::Window), m_ui(std::make_unique<Ui::TUIVisualizadorDocumento>())
{
    m_ui->setupUi(this);
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, &TUIVisualizadorDocumento::BtnImprimirClick);
    connect(m_ui->BtnSalvarPdf, &QPushButton::clicked, this, &TUIVisualizadorDocumento::BtnSalvarPdfClick);
    connect(m_ui->BtnFechar, &QPushButton::clicked, this, &QWidget::close);
}

TUIVisualizadorDocumento::~TUIVisualizadorDocumento() = default;

bool TUIVisualizadorDocumento::Carregar(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    QFile arquivoPagina(info.absoluteFilePath());
    if (!info.isFile() || !arquivoPagina.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = arquivoPagina.readAll();
    if (arquivoPagina.error() != QFileDevice::NoError)
        return false;
    m_arquivo = info.absoluteFilePath();
    const QString pasta = info.absolutePath();
    m_ui->TxtDocumento->setSearchPaths({pasta});
    m_ui->TxtDocumento->document()->setBaseUrl(QUrl::fromLocalFile(pasta + QLatin1Char('/')));
    m_ui->TxtDocumento->setHtml(Decodificar(bytes));
    const QString titulo = m_ui->TxtDocumento->documentTitle().trimmed();
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Documento") : titulo);
    return true;
}

TUIVisualizadorDocumento* TUIVisualizadorDocumento::Mostrar(const QString& arquivo)
{
    auto* janela = new TUIVisualizadorDocumento;
    if (!janela->Carregar(arquivo)) {
        delete janela;
        return nullptr;
    }
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

void TUIVisualizadorDocumento::BtnImprimirClick()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(windowTitle());
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("DlgImprimirDocumento"));
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return;
    m_ui->TxtDocumento->document()->print(&impressora);
}

void TUIVisualizadorDocumento::BtnSalvarPdfClick()
{
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgSalvarPdf");
    pedido.Titulo = QStringLiteral("Salvar como PDF");
    pedido.Filtro = QStringLiteral("Arquivos PDF (*.pdf)");
    pedido.Pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    pedido.Salvar = true;
    if (!Dialogos::EscolherArquivo(pedido) || pedido.Arquivo.trimmed().isEmpty())
        return;
    QString destino = pedido.Arquivo.trimmed();
    if (QFileInfo(destino).suffix().isEmpty())
        destino += QStringLiteral(".pdf");
    destino = QFileInfo(destino).absoluteFilePath();
    // The file dialog asked before replacing it; an old file left in place
    // would pass for the new one below.
    if (QFileInfo::exists(destino))
        QFile::remove(destino);
    {
        QPdfWriter pdf(destino);
        pdf.setTitle(windowTitle());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        m_ui->TxtDocumento->document()->print(&pdf);
    }
    // The writer says nothing of a file it could not create.
    QFile gravado(destino);
    if (!gravado.open(QIODevice::ReadOnly) || !gravado.read(4).startsWith("%PDF"))
        Dialogos::Mensagem(Dialogos::IconeErro,
                           QStringLiteral("Não foi possível salvar o documento em %1.")
                               .arg(QDir::toNativeSeparators(destino)),
                           Dialogos::BotaoOk, Dialogos::BotaoOk);
}
