#pragma once
// "Resultados do curso": the course's own description of one final result
// and the complement declarations add to it. Nothing is written here: the
// course save writes the wording.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

class TCurso;
class TResultadoCurso;

namespace Ui {
class TUICadastroResultadoCurso;
}

class TUICadastroResultadoCurso : public QDialog {
    Q_OBJECT
public:
    TUICadastroResultadoCurso(TCurso* curso, TResultadoCurso* resultado, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroResultadoCurso() override;

private:
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroResultadoCurso> m_ui;
    TCurso* m_curso;
    TResultadoCurso* m_resultado;
    EnAcao::Valores m_acao;
};
