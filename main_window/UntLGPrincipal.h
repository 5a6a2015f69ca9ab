#pragma once
// The main logic object: the start-up and the shutdown of the program, the
// module dispatcher (the only way into a module) and which modules the
// logged user may open (the main window applies it to its actions).
#include "EnumModulos.h"

#include <QList>
#include <QString>

class QWidget;
class TUIPrincipal;

class TLGPrincipal {
public:
    // The single instance; Create runs the start-up. A start-up that fails
    // shows its message, asks the program to end and leaves no instance.
    static TLGPrincipal* Create();
    static TLGPrincipal* Instancia();
    // The shutdown: frees the single instance.
    static void Liberar();
    ~TLGPrincipal();
    TLGPrincipal(const TLGPrincipal&) = delete;
    TLGPrincipal& operator=(const TLGPrincipal&) = delete;

    // "SELECT VERSAO FROM TABATUALIZACOES ORDER BY ID DESC": the trimmed
    // text of the first row equals the program's three-part version.
    // Brings the database up to the installed schema scripts (see
    // Esquema::Atualizar); false, with the reason shown and the program asked
    // to end, when it is a newer program's or the upgrade failed.
    static bool AtualizarEsquema(const QString& caminho, const QString& senha);
    static bool VersaoBancoCompativel();
    void EncerrarSemConexao();
    void RegistrarLogoff();

    TUIPrincipal* JanelaPrincipal() const { return m_janela; }

    // The dispatcher.
    void AbrirModulo(EnModulos::Valores modulo);
    void FecharOutrosModulos(EnModulos::Valores modulo);
    // The order in which the other modules are closed.
    static const QList<EnModulos::Valores>& OrdemFechamento();

    // Raises LoginNaoRealizadoException when the login does not happen.
    void RealizarLogin();
    // The module is registered and the logged user may enter it. The accounts
    // and the password change are always offered: they check for themselves.
    bool ModuloPermitido(EnModulos::Valores modulo) const;
    QString NomeUsuarioLogado() const;
    // Asks the current password through the dialog seam; false when refused.
    bool PedirSenhaAtual(QString& senha);
    bool SenhaAtualConfere(const QString& senha);
    void RedefinirSenha();

private:
    TLGPrincipal() = default;
    bool Iniciar();
    // The main window (UntLGPrincipalJanelas.cpp): shown at the end of the
    // start-up; its actions and status bar follow the logged user; the
    // parent of the dialogs opened from here.
    void AbrirJanelaPrincipal();
    void AtualizarJanelaPrincipal();
    QWidget* Pai() const;

    TUIPrincipal* m_janela = nullptr;
};
