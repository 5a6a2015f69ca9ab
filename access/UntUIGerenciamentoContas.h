#pragma once
// The accounts window: the list of accounts, with include, change, delete
// and view, and the way to the profile window. Only a user allowed to manage
// accounts may include, change, delete or manage profiles; anyone may view.
#include "ClsContaUsuario.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUIGerenciamentoContas;
}
class QKeyEvent;

// A list window over the accounts: include, change and view open the account dialog; it edits no
// record itself.
class TUIGerenciamentoContas : public QDialog {
    Q_OBJECT
public:
    explicit TUIGerenciamentoContas(QWidget* pai = nullptr);
    ~TUIGerenciamentoContas() override;

    void CarregarContas();
    void HabilitarBotoes();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnVisualizarClick();
    void BtnGerenciarPerfisClick();

    // The account of the selected row, or null.
    TContaUsuario* ContaSelecionada() const;

private:
    bool FormKeyDown(QKeyEvent* tecla);

    std::unique_ptr<TListaContasUsuario> m_contas;
    std::unique_ptr<Ui::TUIGerenciamentoContas> m_ui;
};
