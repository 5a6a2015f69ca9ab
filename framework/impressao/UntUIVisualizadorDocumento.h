#pragma once
// The program's own document window: shows a written page when the desktop
// has no program to open it, and prints it through Qt's print dialog or saves
// it as PDF. The page is read once when the window opens, so a later print
// that rewrites the export file does not change what an open window shows.
#include <QString>
#include <QWidget>

#include <memory>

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

    // A new window with the page, shown, that frees itself when closed; null
    // when the file cannot be read.
    static TUIVisualizadorDocumento* Mostrar(const QString& arquivo);

private:
    void BtnImprimirClick();
    void BtnSalvarPdfClick();

    std::unique_ptr<Ui::TUIVisualizadorDocumento> m_ui;
    QString m_arquivo;
};
