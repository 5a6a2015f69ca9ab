#include "UntUIVisualizadorDocumento.h"
#include "ui_UntUIVisualizadorDocumento.h"

#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "ClsWin1252.h"
#include "NxqHtml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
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

// The fonts the program ships beside it (fonts/), which its pages name: the
// window cannot read a stylesheet's @font-face as a browser does. Each font
// once, read into memory: the font database goes on using it even if its
// folder goes away.
void RegistrarFontesDoPrograma()
{
    static QSet<QString> registradas;
    const QDir pasta(Aplicacao::PastaPrograma() + QStringLiteral("fonts"));
    for (const QFileInfo& fonte : pasta.entryInfoList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (registradas.contains(fonte.fileName()))
            continue;
        QFile arquivo(fonte.absoluteFilePath());
        if (arquivo.open(QIODevice::ReadOnly) && QFontDatabase::addApplicationFontFromData(arquivo.readAll()) >= 0)
            registradas.insert(fonte.fileName());
    }
}

}

TUIVisualizadorDocumento::TUIVisualizadorDocumento(QWidget* pai)
    : QWidget(pai, Qt::Window), m_ui(std::make_unique<Ui::TUIVisualizadorDocumento>())
{
    m_ui->setupUi(this);
    // A page is wrapped between words only: a narrow column of a table
    // grows to its longest word instead of splitting it ("LÍNG UA").
    m_ui->TxtDocumento->setWordWrapMode(QTextOption::WordWrap);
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
    RegistrarFontesDoPrograma();
    m_ui->TxtDocumento->setSearchPaths({pasta});
    m_ui->TxtDocumento->document()->setBaseUrl(QUrl::fromLocalFile(pasta + QLatin1Char('/')));
    const QString html = Decodificar(bytes);
    // A landscape fixed page (records, minutes, report cards four to a
    // sheet) prints across the sheet.
    m_orientacao = html.contains(QLatin1String("id=\"PaginaFixaPaisagem\"")) ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait;
    m_ui->TxtDocumento->setHtml(html);
    const QString titulo = m_ui->TxtDocumento->documentTitle().trimmed();
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Documento") : titulo);
    m_titulo = titulo;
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
    // A modal window up (the one that printed, or the one that opened it)
    // would hold every other window: the document is modal above it
    // instead, so it can be read, saved and closed at once. It has no
    // owner, so closing the window that printed it leaves it open.
    if (QApplication::activeModalWidget())
        janela->setWindowModality(Qt::ApplicationModal);
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

QString TUIVisualizadorDocumento::NomeArquivo(const QString& tituloPagina)
{
    QString nome = tituloPagina.simplified();
    const QString programa = QStringLiteral("| ") + Aplicacao::Titulo();
    if (nome.endsWith(programa))
        nome = nome.chopped(programa.size()).trimmed();
    // What Windows refuses in a name (Linux only the slash), and control
    // characters.
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    nome.replace(proibidos, QStringLiteral("-"));
    // A leading dot hides the file; Windows drops trailing dots and spaces.
    while (nome.startsWith(QLatin1Char('.')) || nome.endsWith(QLatin1Char('.')))
        nome = (nome.startsWith(QLatin1Char('.')) ? nome.mid(1) : nome.chopped(1)).trimmed();
    nome.truncate(120);
    nome = nome.trimmed();
    // Names Windows keeps for its devices.
    static const QRegularExpression dispositivo(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (dispositivo.match(nome).hasMatch())
        nome += QStringLiteral(" - documento");
    return nome.isEmpty() ? QStringLiteral("Documento") : nome;
}

QString TUIVisualizadorDocumento::ArquivoPdfProposto() const
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A file dialog given a folder that does not exist proposes the
    // folder's own name as the file's.
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        pasta = QDir::homePath();
    return QDir(pasta).filePath(NomeArquivo(m_titulo) + QStringLiteral(".pdf"));
}

std::unique_ptr<QTextDocument> TUIVisualizadorDocumento::Paginado(const QPagedPaintDevice& folha) const
{
    QTextDocument* pagina = m_ui->TxtDocumento->document();
    // A child of the page, so that its images load as the page's do. Laid
    // out at the printer's resolution instead, the fonts grow and every
    // size in pixels shrinks: a page would spill over several sheets.
    std::unique_ptr<QTextDocument> copia(pagina->clone(pagina));
    const QScreen* tela = QGuiApplication::primaryScreen();
    const qreal pixelsPorPonto = (tela ? tela->logicalDotsPerInchY() : 96.0) / 72.0;
    // The sheet's own proportions, so that printing scales it evenly.
    copia->setPageSize(folha.pageLayout().paintRect(QPageLayout::Point).size() * pixelsPorPonto);
    return copia;
}

std::unique_ptr<QTextDocument> TUIVisualizadorDocumento::PaginadoPdf(QPdfWriter& pdf) const
{
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(m_orientacao);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return Paginado(pdf);
}

void TUIVisualizadorDocumento::BtnImprimirClick()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(NomeArquivo(m_titulo));
    impressora.setPageOrientation(m_orientacao);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("DlgImprimirDocumento"));
    // Printing to a file proposes what "Salvar como PDF" does; the printer
    // chosen at first stays the desktop's default one.
    if (auto* arquivo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename")))
        arquivo->setText(QDir::toNativeSeparators(ArquivoPdfProposto()));
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return;
    Paginado(impressora)->print(&impressora);
}

void TUIVisualizadorDocumento::BtnSalvarPdfClick()
{
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgSalvarPdf");
    pedido.Titulo = QStringLiteral("Salvar como PDF");
    pedido.Filtro = QStringLiteral("Arquivos PDF (*.pdf)");
    // A file in the folder: the dialog opens the folder with the name typed.
    pedido.Pasta = ArquivoPdfProposto();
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
        PaginadoPdf(pdf)->print(&pdf);
    }
    // The writer says nothing of a file it could not create.
    QFile gravado(destino);
    if (!gravado.open(QIODevice::ReadOnly) || !gravado.read(4).startsWith("%PDF"))
        Dialogos::Mensagem(Dialogos::IconeErro,
                           QStringLiteral("Não foi possível salvar o documento em %1.")
                               .arg(QDir::toNativeSeparators(destino)),
                           Dialogos::BotaoOk, Dialogos::BotaoOk);
}
