#pragma once
// "Conceitos do curso": one grading concept of the course, saved at once
// (inside the course's unit of work). A failed save keeps the dialog open
// with the error and the concept as it was.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

class TConceito;
class TCurso;
class TLGCursos;

namespace Ui {
class TUICadastroConceitoCurso;
}

class TUICadastroConceitoCurso : public QDialog {
    Q_OBJECT
public:
    TUICadastroConceitoCurso(TLGCursos& logica, TCurso* curso, TConceito* conceito, EnAcao::Valores acao,
                             QWidget* pai = nullptr);
    ~TUICadastroConceitoCurso() override;

private:
    bool Validar();
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroConceitoCurso> m_ui;
    TLGCursos& m_logica;
    TCurso* m_curso;
    TConceito* m_conceito;
    EnAcao::Valores m_acao;
};
