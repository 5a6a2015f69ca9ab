#pragma once
// The option windows that print for one school and course, one regular
// class or all classes of a course (the below-average and the pending
// reports): their forms share the control names, and this base runs the
// three scopes and their finders. It owns what the finders returned and
// replaces it on each search.
#include "UntUIRelatorio.h"

#include <memory>

class QLineEdit;
class QToolButton;
class TCurso;
class TEscola;
class TTurmaRegular;

class TUIRelatorioEscopos : public TUIRelatorio {
    Q_OBJECT
public:
    ~TUIRelatorioEscopos() override;

protected:
    TUIRelatorioEscopos(TLGTurmas& turmas, QWidget* pai);
    // Wires the scopes and finders once the form is set up.
    void LigarEscopos();
    void FormShow() override;
    // After a course or a class was chosen (not a school), and after a
    // scope change forgot them.
    virtual void CursoOuTurmaEscolhido() {}

    bool PorEscola() const;
    bool PorTurma() const;
    // The scope's required fields, in order; false after the box.
    bool Validar();
    QString Texto(const char* edit) const;
    QLineEdit* Edit(const char* nome) const;

    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TTurmaRegular> m_turma;

private:
    void EscopoClick();
    void LocalizarEscola();
    void LocalizarCurso(const char* edit, bool daEscola);
    void LocalizarTurma();
    QToolButton* Botao(const char* nome) const;
};
