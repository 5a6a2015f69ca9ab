#pragma once
// The six teacher-link windows of the classes, written once: three link a
// teacher to one discipline of a regular, AEE or complementary class (the
// regular one also edits the discipline's lessons on each weekday), three add
// another professional to a class of each kind. The member table in the
// .cpp says what each one shows, which teacher roles its search offers,
// which class table its search leaves out, and how it saves.
// A discipline window changes the link in memory only when Salvar passes its
// check; a professional joins the class's list only once its save succeeded.
// A discipline link that fails to save closes cancelled (the opener rolls
// back); a professional that fails stays open for another try.
#include "EnumAcao.h"
#include "EnumTipoTurma.h"
#include "UntUICadastro.h"

#include <functional>
#include <memory>

namespace Ui {
class TUICadastroTurmasVinculoProfessor;
}
class TDisciplinaProfessor;
class TLGTurmas;
class TListaDisciplina;
class TListaDisciplinasProfessores;
class TListaVinculosProfessorTurma;
class TVinculoProfessorTurma;

enum class EnVinculoProfessor {
    DisciplinaRegular,
    DisciplinaAEE,
    DisciplinaComplementar,
    ProfessorAEE,
    ProfessorComplementar,
    OutroProfessor,
};

// What the windows need of the class, whatever its kind.
struct TTurmaVinculo {
    int Codigo = 0;
    int CodigoEscola = 0;
    TListaDisciplina* Disciplinas = nullptr;
    TListaDisciplinasProfessores* Vinculos = nullptr;
    TListaVinculosProfessorTurma* Professores = nullptr;
    // Saves the class's discipline-teacher links.
    std::function<bool()> SalvarVinculos;

    // The class of any kind, with the save of its links.
    template <class Turma>
    static TTurmaVinculo De(Turma& turma, std::function<bool()> salvar)
    {
        TTurmaVinculo t;
        t.Codigo = turma.Codigo();
        t.CodigoEscola = turma.CodigoEscola();
        t.Disciplinas = turma.Disciplinas();
        t.Vinculos = turma.DisciplinasProfessores();
        t.Professores = turma.Professores();
        t.SalvarVinculos = std::move(salvar);
        return t;
    }
};

class TUICadastroTurmasVinculoProfessor : public TUICadastro {
    Q_OBJECT
public:
    // `vinculo`: the discipline link edited (discipline windows only).
    TUICadastroTurmasVinculoProfessor(TLGTurmas& logica, EnVinculoProfessor tipo, EnAcao::Valores acao,
                                      TTurmaVinculo turma, TDisciplinaProfessor* vinculo, QWidget* pai = nullptr);
    ~TUICadastroTurmasVinculoProfessor() override;

    // The window's own name (TUICadastroTurmasDiscProfessores, ...).
    static QString NomeJanela(EnVinculoProfessor tipo);

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override {}
    bool Persistir() override;
    void MostrarFalha() override;

private:
    void CarregarAulasSemana();
    void BtnLocalizarProfessorClick();
    void SgrdAulasSetEditText(int linha, int coluna);
    bool SalvarDisciplina();
    bool SalvarProfissional();

    std::unique_ptr<Ui::TUICadastroTurmasVinculoProfessor> m_ui;
    TLGTurmas& m_logica;
    EnVinculoProfessor m_tipo;
    TTurmaVinculo m_turma;
    TDisciplinaProfessor* m_vinculo;
    std::unique_ptr<TVinculoProfessorTurma> m_escolhido;
};
