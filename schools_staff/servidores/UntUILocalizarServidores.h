#pragma once
// "Localizar": the modal dialog in which the user picks one staff member
// from those of the search's base condition whose name contains the typed
// text. It reads the chosen staff member through the staff logic and can
// open the staff registration from here.
#include "UntLGServidores.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizarServidores;
}
namespace LocalizacaoServidores {
class TModelo;
}

class TUILocalizarServidores : public QDialog {
    Q_OBJECT
public:
    TUILocalizarServidores(TLGServidores& servidores, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarServidores() override;

    void SetTitulo(const QString& titulo);
    // The staff member chosen with OK; the caller takes it.
    std::unique_ptr<TServidor> TomarServidor() { return std::move(m_servidor); }
    void AtualizarBotoes();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EdtParametrosLocalizarChange();
    void BtnOkClick();
    void BtnCancelarClick();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnVisualizarClick();
    qint64 CodigoLinhaAtual() const;
    int QuantidadeLinhas() const;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo);
    void Recarregar();

    std::unique_ptr<Ui::TUILocalizarServidores> m_ui;
    TLGServidores& m_logica;
    TCondicao m_base;
    LocalizacaoServidores::TModelo* m_modelo;
    std::unique_ptr<TServidor> m_servidor;
};
