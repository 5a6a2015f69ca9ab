#pragma once
// The program's own document window: shows a written page when the desktop
// has no program to open it, and prints it through Qt's print dialog or saves
// it as PDF. The page is read once when the window opens, so a later print
// that rewrites the export file does not change what an open window shows.
// Opened while a modal window is up (an options window, a registration
// dialog), it is modal above that window: usable at once, and not closed
// with it.
#include <QPageLayout>
#include <QString>
#include <QWidget>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QTextDocument;

namespace Ui {
class TUIVisualizadorDocumento;
}

class TUIVisualizadorDocumento : public QWidget {
    Q_OBJECT
public:
    explicit TUIVisualizadorDocumento(QWidget* pai = nullptr);
    ~TUIVisualizadorDocumento() override;

    // Reads the page, its stylesheets and images resolved beside the file;
    // false, showing nothing, when the file cannot be read.
    bool Carregar(const QString& arquivo);
    const QString& Arquivo() const { return m_arquivo; }

    // A new window with the page, shown and active, that frees itself when
    // closed; null when the file cannot be read.
    static TUIVisualizadorDocumento* Mostrar(const QString& arquivo);

    // The document's title as a file name: the program's name the page
    // title ends with left out, and what a file name cannot hold replaced.
    static QString NomeArquivo(const QString& tituloPagina);
    // Where "Salvar como PDF" and printing to a file propose to write it:
    // the user's documents folder (made when missing), or the home folder.
    QString ArquivoPdfProposto() const;

    // The sheet the page is laid out for: landscape when its fixed pages
    // are landscape ones, portrait otherwise.
    QPageLayout::Orientation Orientacao() const { return m_orientacao; }
    // The page as it prints on the device's sheets: a copy laid out on the
    // sheet's printable area as the screen lays it out, the breaks of its
    // stylesheets honoured, and scaled to the device when printed. Every
    // print and PDF goes through it, so what a test reads of its pages is
    // what comes out. The copy is a child of the window's page: it goes
    // before the window does.
    std::unique_ptr<QTextDocument> Paginado(const QPagedPaintDevice& folha) const;
    // The PDF writer set as "Salvar como PDF" sets it (A4 in the page's
    // orientation, 1 cm margins), and the page laid out on it.
    std::unique_ptr<QTextDocument> PaginadoPdf(QPdfWriter& pdf) const;

private:
    void BtnImprimirClick();
    void BtnSalvarPdfClick();

    std::unique_ptr<Ui::TUIVisualizadorDocumento> m_ui;
    QString m_arquivo;
    QString m_titulo;  // the page's own
    QPageLayout::Orientation m_orientacao = QPageLayout::Portrait;
};
