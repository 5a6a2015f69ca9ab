#pragma once
// "Impressão": asks, before a document made from a model is printed, for the
// free observation that takes the place of its placeholder
// (ImpressaoUtils::kMarcadorObservacoes). The observation is kept in
// capitals and without apostrophes, at most 1000 characters.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIImpressaoDocumentos;
}

// A viewer of a printed document with its print and save-as actions.
class TUIImpressaoDocumentos : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTamanhoObservacao = 1000;

    explicit TUIImpressaoDocumentos(QWidget* pai = nullptr);
    ~TUIImpressaoDocumentos() override;

    // The observation stored by "Imprimir".
    const QString& Observacao() const { return m_observacao; }

    // Shows the dialog; true with the observation when the user chose to
    // print.
    static bool PedirObservacao(QString& observacao, QWidget* pai = nullptr);

private:
    void MemObservacaoChange();
    void BtnImprimirClick();

    std::unique_ptr<Ui::TUIImpressaoDocumentos> m_ui;
    QString m_observacao;
};
