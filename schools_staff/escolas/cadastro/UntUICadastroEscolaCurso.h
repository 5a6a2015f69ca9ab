#pragma once
// "Cursos vinculados": links one course to the school being edited, or
// changes whether a linked course is active there. The link is saved at once
// through TLGEscolas::PersistirCursoNaEscola, inside the unit of work of the
// school dialog; a failed save says why and the dialog stays open. The link
// it was given takes the typed values only once they are saved.
#include "ClsCurso.h"
#include "UntLGCursos.h"
#include "UntUICadastro.h"

#include <QString>

#include <memory>

namespace Ui {
class TUICadastroEscolaCurso;
}
class TEscola;
class TLGEscolas;
class TVinculoCursoEscola;

class TUICadastroEscolaCurso : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroEscolaCurso(TLGEscolas& logica, TVinculoCursoEscola& vinculo, const TEscola& escola,
                           EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroEscolaCurso() override;

protected:
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override {}
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    QString UltimoErro() const override;

private:
    void BtnLocalizarCursoClick();
    void MostrarCurso();
    // What the refusal adds: the course, the stages to tick and where.
    QString EtapasQueFaltam() const;
    void PreencherVinculo(TVinculoCursoEscola& vinculo) const;

    std::unique_ptr<Ui::TUICadastroEscolaCurso> m_ui;
    TLGEscolas& m_logica;
    TVinculoCursoEscola& m_vinculo;
    const TEscola& m_escola;
    // The course search and the linked course's reading need the course
    // logic: made here when no course window holds it, for the dialog's life.
    TUsoCursos m_cursos;
    std::unique_ptr<TCurso> m_curso;  // the chosen course
};
