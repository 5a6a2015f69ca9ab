#pragma once
// TUIImportacaoDiario ("Diários de classe"): a diary file is chosen and
// loaded, its teacher, school and course and one row per diary period with
// its import status are listed, and the chosen period is imported: the
// class's grade-entry window opens filled from the file and, once it is
// confirmed, the period's status is saved and the period marked in the
// file. A file that fails to load leaves the window empty, so grades are
// never read from a file other than the one listed.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIImportacaoDiario;
}
class QTreeWidgetItem;
class TDiario;
class TDocumentoDiario;
class TLGDiariosClasse;
class TPeriodoLetivo;

// A file-import run from the class diary, not the editing of one record.
class TUIImportacaoDiario : public QDialog {
    Q_OBJECT

public:
    explicit TUIImportacaoDiario(TLGDiariosClasse& logica, QWidget* pai = nullptr);
    ~TUIImportacaoDiario() override;

    // Loads the file into the window (what choosing it does).
    void CarregarArquivo(const QString& arquivo);
    const TDocumentoDiario* Documento() const { return m_documento.get(); }

private:
    void BtnLocalizarArquivoClick();
    void BtnImportarClick();
    void BtnImprimirClick();
    void PreencherDiarios();
    void LimparDados();
    void RegistrarImportacao(TDiario& diario, TPeriodoLetivo& periodo);
    // Runs a handler, showing what it raises.
    void Executar(const QString& operacao, const std::function<void()>& acao);

    std::unique_ptr<Ui::TUIImportacaoDiario> m_ui;
    TLGDiariosClasse& m_logica;
    std::unique_ptr<TDocumentoDiario> m_documento;
};
