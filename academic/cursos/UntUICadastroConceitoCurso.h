#pragma once
// "Conceitos do curso": one grading concept of the course, saved at once
// (inside the course's unit of work). A failed save keeps the dialog open
// with the error and the concept as it was.
#include "ClsConceito.h"
#include "UntUICadastro.h"

#include <memory>

class TCurso;
class TLGCursos;

namespace Ui {
class TUICadastroConceitoCurso;
}

class TUICadastroConceitoCurso : public TUICadastroEntidade<TConceito> {
    Q_OBJECT
public:
    TUICadastroConceitoCurso(TLGCursos& logica, const TCurso& curso, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroConceitoCurso() override;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    QString UltimoErro() const override;

private:
    std::unique_ptr<Ui::TUICadastroConceitoCurso> m_ui;
    TLGCursos& m_logica;
    const TCurso& m_curso;
};
