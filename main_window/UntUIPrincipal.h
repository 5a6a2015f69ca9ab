#pragma once
// The frame of the program: a multiple-document area, the side menu of eight
// headers whose buttons run the module actions, and the logged user in the
// status bar. Its first showing logs in.
#include "EnumModulos.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TUIPrincipal;
}
class QAction;
class QLabel;
class QMdiArea;
class QToolBox;

// What an action of the form does: its header and caption are the form's.
struct TAcaoPrincipal {
    const char* Nome;        // object name of the action
    EnModulos::Valores Modulo;  // NenhumModulo for the password change
    bool Ampulheta;          // opened under the hourglass cursor
};

class TUIPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TUIPrincipal(QWidget* pai = nullptr);
    ~TUIPrincipal() override;

    static const QList<TAcaoPrincipal>& Acoes();

    QMdiArea* Area() const;
    QToolBox* MenuLateral() const;
    QAction* Acao(const QString& nome) const;
    // Shows "Usuário logado: " and the logged user's name.
    void AtualizarStatus(const QString& nomeUsuario);
    // Enables each action whose module the logged user may open.
    void AplicarPermissoes();
    void OrdenarCabecalhos();
    void MarcarAcoesPorCabecalho();

    // The login of the first showing ran (tests look at it).
    bool LoginRealizado() const { return m_loginRealizado; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void FormShow();
    void AjustarLarguraMenu();
    void ActPrincipalExecute(QAction* acao);
    void ExecutarAcao(const TAcaoPrincipal& acao);
    void ActRedefinirSenhaExecute();

    std::unique_ptr<Ui::TUIPrincipal> m_ui;
    QLabel* m_lblUsuario;
    bool m_mostrada = false;
    bool m_loginRealizado = false;
};
