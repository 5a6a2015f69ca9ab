#pragma once
// The census import window: the initial census's base year and reference
// date (the file it reads is that census's return), the census file (chosen
// in a file dialog and read at once) with the school year whose minutes take
// its census codes, and the list of its schools to tick;
// "Ok" imports the ticked ones. After each import the window starts over (a
// fresh parameters object, no file, no schools) and stays open. It owns the
// data set read from the file and the school entries of that data set.
#include "ClsDataSet.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TUIImportacaoCenso;
}
class TImportacaoCenso;
class TLGImportacaoCenso;

// A file-import run with its own progress and report, not the editing of one record.
class TUIImportacaoCenso : public QDialog {
    Q_OBJECT
public:
    // The parameters object stays the caller's; the window replaces it by
    // its own ones as it reads files and imports.
    TUIImportacaoCenso(TLGImportacaoCenso& logica, TImportacaoCenso& importacao, QWidget* pai = nullptr);
    ~TUIImportacaoCenso() override;

    // The parameters the next import will use.
    TImportacaoCenso& Importacao() const { return *m_atual; }
    const Censo::TDataSet* DataSet() const { return m_dataSet.get(); }
    // Reads the census file as choosing it in the dialog does.
    void LerArquivo(const QString& arquivo);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void BtnLocalizarArquivoCensoClick();
    void BtnOkClick();
    void Marcar(int modo);
    void Recomecar();
    void NovaImportacao();
    // A slot that shows what it raises (the import's refusals as warnings).
    void Executar(const QString& operacao, const std::function<void()>& acao);

    std::unique_ptr<Ui::TUIImportacaoCenso> ui;
    TLGImportacaoCenso& m_logica;
    std::unique_ptr<TImportacaoCenso> m_propria;  // the window's own, once it replaced the caller's
    TImportacaoCenso* m_atual;
    std::unique_ptr<Censo::TDataSet> m_dataSet;
    Censo::TListaEscolasCenso m_escolas;
    bool m_iniciada = false;
};
