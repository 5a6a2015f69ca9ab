#pragma once
// "Localizar": the modal dialog in which the user picks one class of a kind
// (regular, complementary, AEE) from the classes of the search's base
// condition whose name (regular: or course) contains the typed text. The
// three kinds are one design: this base holds what is the classes' own,
// each kind's window adds its Designer form, its filter, its reading and
// its registration dialog.
#include "ClsCondicao.h"
#include "NxqUILocalizarRegistro.h"

class TLGTurmas;

class TUILocalizarTurmasBase : public TUILocalizarRegistro {
    Q_OBJECT
public:
    ~TUILocalizarTurmasBase() override;
    const TCondicao& CondicaoBase() const { return m_base; }

protected:
    TUILocalizarTurmasBase(TLGTurmas& turmas, const TCondicao& base, QWidget* pai);
    // Connects the form's controls (after setupUi).
    void Ligar(const TControles& controles);

    // Reads the chosen class in full and holds it; false when none was read.
    virtual bool Carregar(int codigo) = 0;
    // The operation's name for the unexpected-error box.
    virtual QString Operacao() const = 0;

    bool Escolher() override { return Carregar(int(CodigoLinha(LinhaAtual()))); }
    bool TemPermissao(const QString& acao) const override;
    QString OperacaoLocalizar() const override { return Operacao(); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar a turma"); }

    TLGTurmas& m_logica;

private:
    TCondicao m_base;
};
