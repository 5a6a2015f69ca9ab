#pragma once
// What the report option windows share: the fixed window with its title
// band, "Im&primir" and "&Fechar" (Esc), the prompt of an empty choice,
// slots that show their errors, the required-field check and the scopes
// of the windows that choose by school, class or course (choosing one
// scope enables its controls and resets the others').
#include <QDialog>

#include <functional>
#include <memory>

class QAbstractButton;
class QLineEdit;
class QRadioButton;
class TLGTurmas;
class TPeriodoAno;
class TTurmaRegular;

// Report options asked before a print; nothing is saved.
class TUIRelatorio : public QDialog {
    Q_OBJECT
public:
    // "(SELECIONE UMA ESCOLA CLICANDO NO BOTÃO AO LADO)"; the masculine
    // form for a course.
    static QString Prompt(const QString& coisa, bool feminino = true);
    // The school year of the settings as the report heads print it: the
    // year alone for a whole year, else "2026 - 1° SEMESTRE".
    static QString AnoLetivo(const TPeriodoAno& periodo);

protected:
    TUIRelatorio(TLGTurmas& turmas, QWidget* pai);

    // Wires the dialog's buttons once its form is set up.
    void LigarBotoes();
    // Runs `acao` when the button is clicked; an error shows in the
    // unexpected-error box with the operation's name.
    void Ligar(QAbstractButton* botao, const QString& operacao, std::function<void()> acao);
    // False, after the information box and the focus on `campo`, unless the
    // field is filled.
    static bool Exigir(bool preenchido, const QString& campo, QWidget* foco);

    struct TEscopo {
        QRadioButton* Radio = nullptr;
        QList<QWidget*> Controles;                  // enabled with the scope
        QList<QPair<QLineEdit*, QString>> Escolhas;  // choosable edits and their prompts
        QList<QLineEdit*> Exibicoes;                 // shown only; emptied
    };
    // Enables the selected scope's controls and focuses its first one;
    // disables and resets the others.
    static void AplicarEscopos(const QList<TEscopo>& escopos);

    // Runs the class finder (hourglass) and shows the chosen class's
    // school, course, series and name, or the prompt and empty edits when
    // none was chosen; the focus goes to the class edit.
    std::unique_ptr<TTurmaRegular> EscolherTurma(QLineEdit* escola, QLineEdit* curso, QLineEdit* serie,
                                                 QLineEdit* turma);

    virtual void FormShow() = 0;
    virtual void Imprimir() = 0;
    void showEvent(QShowEvent* evento) override;

    TLGTurmas& m_turmas;

private:
    bool m_iniciada = false;
};

// The hourglass for a scope.
struct TAmpulheta {
    TAmpulheta();
    ~TAmpulheta();
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;
};
