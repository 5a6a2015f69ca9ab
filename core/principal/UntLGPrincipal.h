#pragma once
// The main logic object: the start-up and the shutdown of the program, the
// module dispatcher (the only way into a module) and the permissions of the
// main window's actions.
#include <QString>
#include <QtGlobal>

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
    static bool VersaoBancoCompativel();
    void EncerrarSemConexao();
    void RegistrarLogoff();

    TUIPrincipal* JanelaPrincipal() const { return m_janela; }

    // The dispatcher.
    void AbrirModulo(quint8 codigo);
    void FecharOutrosModulos(quint8 codigo);
    // The order in which the other modules are closed.
    static const QList<quint8>& OrdemFechamento();

    // Raises LoginNaoRealizadoException when the login does not happen.
    void RealizarLogin();
    void AplicarPermissoes();
    QString NomeUsuarioLogado() const;
    bool PedirSenhaAtual(QWidget* pai, QString& senha);
    bool SenhaAtualConfere(const QString& senha);
    void RedefinirSenha();

private:
    TLGPrincipal() = default;
    bool Iniciar();

    TUIPrincipal* m_janela = nullptr;
};
