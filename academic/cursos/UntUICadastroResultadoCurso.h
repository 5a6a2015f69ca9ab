#pragma once
// "Resultados do curso": the course's own description of one final result
// and the complement declarations add to it. Nothing is written here: the
// course save writes the wording.
#include "ClsResultadoCurso.h"
#include "UntUICadastro.h"

#include <memory>

class TCurso;

namespace Ui {
class TUICadastroResultadoCurso;
}

class TUICadastroResultadoCurso : public TUICadastroEntidade<TResultadoCurso> {
    Q_OBJECT
public:
    TUICadastroResultadoCurso(const TCurso& curso, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroResultadoCurso() override;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;

private:
    std::unique_ptr<Ui::TUICadastroResultadoCurso> m_ui;
    const TCurso& m_curso;
};
