#pragma once
// TUICadastro: the base of every registration dialog. Each dialog keeps its
// own Designer form and says only what differs: how its entity goes into the
// controls and back, its validation steps as a table, and its save. The base
// does the rest the same way everywhere:
//  - the mode label (LblAcaoModulo or LblAcao) shows the mode; in view mode
//    every input is disabled, BtnSalvar is hidden and BtnCancelar reads
//    "&Fechar";
//  - initialisation runs once, before the dialog is first shown, never again
//    when a child dialog closes and the dialog is shown or activated again;
//  - BtnSalvar validates (the first failing step opens its page, shows its
//    message and focuses its control), copies the controls into the entity,
//    saves it and closes confirmed; a failed save shows the error box;
//  - every slot connected through Conectar shows a refusal the dialog
//    declared (RecusaFocar) on its control, and anything else in the
//    unexpected-error box naming the operation; the program goes on;
//  - Escape and the window's close box, when the inputs hold anything else
//    than what the dialog showed when it was filled (or last saved), ask
//    whether to save it first (Yes saves, No leaves, Cancel goes back);
//    only looking asks nothing, and BtnCancelar leaves without a question.
// TUICadastroEntidade<T> adds the entity: the dialog edits a copy, handed back
// only on a confirmed save.
#include "EnumAcao.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;

class TUICadastro : public QDialog {
    Q_OBJECT
public:
    ~TUICadastro() override;

    EnAcao::Valores Acao() const { return m_acao; }
    bool Visualizacao() const { return m_acao == EnAcao::Visualizacao; }

    // Initialises the dialog (when not yet; what the initialisation raises
    // goes to the caller) and runs it modally through the dialog seam; the
    // dialog's result.
    int Executar();

    // The registration loop of a logic object: `abrir` opens the dialog once
    // and answers whether it was confirmed. After a confirmed inclusion it
    // opens again for a further inclusion, unless the windows close after a
    // save (setting FecharJanelas). True when at least one was confirmed.
    static bool AbrirRepetindo(EnAcao::Valores acao, bool fecharJanelas, const std::function<bool()>& abrir);

protected:
    // One validation step: it fails when `Falha` answers true. Then the page
    // (`Pagina`, or else the pages that hold the control) is opened, the
    // message shown (kind 3 information, 1 error, any other a warning; none
    // when empty) and the control focused.
    struct TPasso {
        std::function<bool()> Falha;
        QString Mensagem;
        QWidget* Controle = nullptr;
        int Tipo = 3;
        QWidget* Pagina = nullptr;
    };

    // `operacaoSalvar` names the save in the error boxes ("salvar o produto").
    TUICadastro(EnAcao::Valores acao, const QString& operacaoSalvar, QWidget* pai,
                Qt::WindowFlags opcoes = Qt::WindowFlags());

    // Once, before the entity is shown: lists and combos to fill.
    virtual void Inicializar() {}
    virtual void EntidadeParaControles() = 0;
    // After a validation that passed, before the save.
    virtual void ControlesParaEntidade() = 0;
    // Built when Salvar is pressed; run in order up to the first failure.
    virtual QList<TPasso> PassosValidacao() { return {}; }
    // The save: true closes the dialog confirmed.
    virtual bool Persistir() { return true; }
    // After a save that went through, instead of closing: a dialog that goes
    // on in place (a further inclusion, the items of a header just stored)
    // prepares itself and answers true; it stays open (Cancel closes it).
    virtual bool ContinuarAposSalvar() { return false; }
    // The save's error text for the error box (usually the logic's last error).
    virtual QString UltimoErro() const { return {}; }
    // A save that answered false: the unexpected-error box with UltimoErro,
    // or what the database refused the save with (a row another workstation
    // holds is a warning in the data layer's words; TMensagem::FalhaAoSalvar).
    virtual void MostrarFalha();
    // An exception of the save that is not a declared refusal.
    virtual void ErroAoSalvar(const std::exception& erro);

    // What Salvar does (validate, copy, save, the failure shown), closing
    // confirmed after the save only when told: a print saves first and
    // keeps the dialog open. True when saved.
    bool Salvar(bool fecharAoSalvar);
    // True while Salvar runs: a check made on leaving a field waits, as the
    // save's own message boxes take the focus from it.
    bool Salvando() const { return m_salvando; }
    // Runs the validation steps; true when all pass.
    bool Validar();
    // The same for steps of the dialog's own (a check made on leaving a field).
    bool Validar(const QList<TPasso>& passos);
    // A failed save closes the dialog cancelled, so the unit of work it ran
    // in is rolled back; a dialog that lets the user correct and retry
    // turns this off.
    void SetFecharAoFalhar(bool fechar) { m_fecharAoFalhar = fechar; }
    // The record changes mode in place (a stored inclusion goes on altered):
    // the mode label follows.
    void MudarAcao(EnAcao::Valores acao);
    // Controls that stay usable in view mode (a Visualizar button).
    void LiberarNaVisualizacao(std::initializer_list<QWidget*> controles);
    // A dialog that asks its own question on every way out (comparing with
    // what is stored) turns the base's question off.
    void SetPerguntarAoSair(bool perguntar) { m_perguntarAoSair = perguntar; }

    // A refusal raised by the logic as an exception of class E (the program's
    // own, with Mensagem()): its message as a warning, or none when
    // `comMensagem` is false, and `controle` focused after its page opens.
    template <class E>
    void RecusaFocar(QWidget* controle, bool comMensagem = true)
    {
        m_recusas.push_back([=, this](const std::exception& erro) {
            const E* recusa = dynamic_cast<const E*>(&erro);
            if (recusa)
                MostrarFocar(comMensagem ? recusa->Mensagem() : QString(), controle, 2);
            return recusa != nullptr;
        });
    }
    // The same shown with the dialog's own warning instead of the refusal's
    // text (a logic that leaves the field's caption to the window).
    template <class E>
    void RecusaComMensagem(QWidget* controle, const QString& mensagem)
    {
        m_recusas.push_back([=, this](const std::exception& erro) {
            const bool recusa = dynamic_cast<const E*>(&erro) != nullptr;
            if (recusa)
                MostrarFocar(mensagem, controle, 2);
            return recusa;
        });
    }

    // Runs `acao`; a declared refusal is shown on its control, any other
    // exception in the unexpected-error box naming `operacao`.
    void Proteger(const QString& operacao, const std::function<void()>& acao);
    // Connects a signal to a slot of the dialog (a member or a callable)
    // run through Proteger; the signal's arguments are not passed.
    template <class Emissor, class Sinal, class Classe>
    void Conectar(Emissor* emissor, Sinal sinal, const QString& operacao, void (Classe::*slot)())
    {
        auto* dialogo = static_cast<Classe*>(this);
        Conectar(emissor, sinal, operacao, [dialogo, slot] { (dialogo->*slot)(); });
    }
    template <class Emissor, class Sinal, class Acao>
    void Conectar(Emissor* emissor, Sinal sinal, const QString& operacao, Acao acao)
    {
        connect(emissor, sinal, this, [this, operacao, acao] { Proteger(operacao, acao); });
    }

    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void GarantirInicializado();
    // What the inputs show now becomes what leaving compares with.
    void GuardarExibido();
    // True when an input holds anything else than what the dialog showed
    // when it was filled or last saved: what leaving would throw away.
    bool AlgoDigitado() const;
    // Before Escape or the close box leave: true when the dialog may go on
    // closing (nothing typed, or No); Yes saves, Cancel stays.
    bool PodeSair();
    void BtnSalvarClick();
    bool Recusar(const std::exception& erro);
    void MostrarFocar(const QString& texto, QWidget* controle, int tipo);
    void BloquearEntradas(QWidget* recipiente);
    bool Livre(const QWidget* controle) const;
    bool ContemLivre(const QWidget* controle) const;

    EnAcao::Valores m_acao;
    QString m_operacaoSalvar;
    bool m_inicializado = false;
    bool m_fecharAoFalhar = true;
    bool m_salvando = false;
    bool m_perguntarAoSair = true;
    QAbstractButton* m_salvar = nullptr;
    QAbstractButton* m_cancelar = nullptr;
    QSet<const QWidget*> m_livres;
    std::vector<std::function<bool(const std::exception&)>> m_recusas;
    // Each input with what it showed (GuardarExibido).
    std::vector<std::pair<QPointer<QWidget>, QString>> m_exibido;
};

// The typed layer: T is an entity with Atribuir(const T*) (copy constructors
// are deleted). The dialog edits its own copy; the caller's entity takes it
// back only on a confirmed save, and stays as it was on Cancel.
template <class T>
class TUICadastroEntidade : public TUICadastro {
public:
    // Edits a copy of `entidade`; true when the save was confirmed and
    // `entidade` took the edited copy.
    bool Editar(T& entidade)
    {
        m_original = &entidade;
        m_entidade.Atribuir(&entidade);
        if (Executar() != QDialog::Accepted)
            return false;
        Devolver(entidade);
        return true;
    }

    // The copy under edit: what the windows opened from the dialog work on.
    T& Entidade() { return m_entidade; }

protected:
    using TUICadastro::TUICadastro;

    // The caller's entity, unchanged while the dialog runs.
    const T& Original() const { return *m_original; }
    // Hands the confirmed copy back.
    virtual void Devolver(T& original) { original.Atribuir(&m_entidade); }

private:
    T m_entidade;
    const T* m_original = nullptr;
};
