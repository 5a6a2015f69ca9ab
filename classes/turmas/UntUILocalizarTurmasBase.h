#pragma once
// "Localizar": the modal dialog in which the user picks one class of a kind
// (regular, complementary, AEE) from the classes of the search's base
// condition whose name (regular: or course) contains the typed text. The
// three kinds are one design: this base holds it, each kind's window adds
// its Designer form, its filter, its reading and its registration dialog.
#include "ClsCondicao.h"
#include "EnumAcao.h"

#include <QDialog>

class QAbstractButton;
class QIdentityProxyModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TLGTurmas;

class TUILocalizarTurmasBase : public QDialog {
    Q_OBJECT
public:
    ~TUILocalizarTurmasBase() override;
    void SetTitulo(const QString& titulo);
    const TCondicao& CondicaoBase() const { return m_base; }

protected:
    struct TControles {
        QLabel* Titulo;
        QLineEdit* Busca;
        QTableView* Grade;
        QAbstractButton* Incluir;
        QAbstractButton* Alterar;
        QAbstractButton* Visualizar;
        QPushButton* Ok;
        QPushButton* Cancelar;
    };
    TUILocalizarTurmasBase(TLGTurmas& turmas, const TCondicao& base, QWidget* pai);
    // Connects the form's controls (after setupUi).
    void Ligar(const TControles& controles);

    // What differs between the kinds.
    virtual void Filtrar(const QString& texto) = 0;
    // Reads the chosen class in full and holds it; false when none was read.
    virtual bool Carregar(int codigo) = 0;
    virtual void Cadastrar(EnAcao::Valores acao, int codigo) = 0;
    // The operation's name for the unexpected-error box.
    virtual QString Operacao() const = 0;

    TLGTurmas& m_logica;

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AtualizarBotoes();
    void BuscaAlterada();
    void BtnOkClick();
    void AbrirCadastro(EnAcao::Valores acao);
    void MoverLinha(int deslocamento);
    void IrParaLinha(int linha);
    int LinhaAtual() const;
    int CodigoLinha(int linha) const;
    int QuantidadeLinhas() const;
    static bool TemPermissao(const char* acao);

    TControles m_controles{};
    TCondicao m_base;
    QIdentityProxyModel* m_modelo;
};
