#pragma once
// The census export window: the census dates of the kind, the school (the
// only one when a single school qualifies, else chosen in the search) and
// "Ok", which asks for the target file and runs the export. The window owns
// the chosen school; each export borrows it, so the same school can be
// exported again, or another chosen, while the window stays open.
#include <QDialog>

#include <memory>

namespace Ui {
class TUIExportacaoCenso;
}
class TEscola;
class TLGExportacaoCenso;

// A file-export run that stays open school after school, not the editing of one record.
class TUIExportacaoCenso : public QDialog {
    Q_OBJECT
public:
    TUIExportacaoCenso(TLGExportacaoCenso& logica, int tipo, QWidget* pai = nullptr);
    ~TUIExportacaoCenso() override;

    const TEscola* Escola() const { return m_escola.get(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    void BtnOkClick();
    void BtnLocalizarEscolaClick();
    void MostrarEscola();
    QString EscolherArquivo();

    std::unique_ptr<Ui::TUIExportacaoCenso> ui;
    TLGExportacaoCenso& m_logica;
    int m_tipo;
    std::unique_ptr<TEscola> m_escola;
    QString m_arquivoLayout;
    bool m_iniciada = false;
};
