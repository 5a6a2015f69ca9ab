#pragma once
// The same keyboard and focus behaviour in every window of the program,
// without code in each window: Enter moves to the next field like Tab (but
// confirms Qt's own dialogs and the fields marked for it), the
// field with the focus is painted in the focus colour and the others return
// to the window colour, combo boxes open wide enough for their longest item,
// entering a page control focuses the first field of its page, and every
// dialog is titled "Velkor +". Installed once on the application.
#include "ClsCores.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QKeyEvent;
class QWidget;

class TGerenciadorFoco : public QObject {
    Q_OBJECT
public:
    // Installs the application-wide event filter and the focus-change handler.
    explicit TGerenciadorFoco(Cores::TCor corFoco = Cores::CorFocoPadrao, QObject* parent = nullptr);
    ~TGerenciadorFoco() override;
    TGerenciadorFoco(const TGerenciadorFoco&) = delete;
    TGerenciadorFoco& operator=(const TGerenciadorFoco&) = delete;

    Cores::TCor CorFoco() const { return m_corFoco; }
    void SetCorFoco(Cores::TCor cor) { m_corFoco = cor; }

    // The control keeps Enter: a memo, a grid or the editor open in one of its
    // cells (the grid's delegate decides where Enter goes), a push button,
    // the search field of the search dialog ("EdtParametrosLocalizar") or
    // "TabExibir", a field marked with SetGuardaEnter; or Enter there belongs
    // to the dialog's default button (EnterConfirma).
    static bool ControleAceitaEnter(const QWidget* controle);
    // The window handles Enter in the field itself (it leads somewhere other
    // than the next field, as into a grid).
    static void SetGuardaEnter(QWidget* campo);
    // Enter in the control presses its dialog's default button: in Qt's own
    // dialogs (file dialogs, message boxes, text prompts, the colour dialog),
    // which are no data entry, and in a field marked with SetEnterConfirma (the last field
    // of a dialog that is filled in one go, as the login's password).
    static bool EnterConfirma(const QWidget* controle);
    static void SetEnterConfirma(QWidget* campo);
    // The control is a combo box whose list is dropped down.
    static bool ComboAberto(const QWidget* controle);
    // An edit (masked edits, spin boxes and memos included) or a combo box.
    static bool ControleAtivoEditavel(const QWidget* controle);
    // The key is one a text field keeps (select all, copy, cut, paste, undo:
    // Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z) and the control is a text
    // field (an edit, a masked edit, a spin box, a memo or an editable combo
    // box). A window that sees keys before its controls leaves such a key to
    // the field: its own shortcuts act from its grids and lists.
    static bool TeclaDoCampo(const QWidget* controle, const QKeyEvent* tecla);
    static void AjustarTituloJanela(QWidget* janela);
    static void FocarPrimeiroControlePagina(QWidget* controle);
    static void AjustarLarguraLista(QComboBox* combo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ControleAtivoAlterado(QWidget* anterior, QWidget* atual);
    // The colour changes are queued, so they are applied after the focus
    // change has finished; a control destroyed meanwhile is skipped.
    void PostarCor(QWidget* controle, bool foco);
    void Pintar(QWidget* controle, bool foco) const;

    Cores::TCor m_corFoco;
};
