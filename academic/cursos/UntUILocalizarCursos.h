#pragma once
// "Localizar curso": chooses one course, or several, from the search's data
// source; a course can also be included, changed or viewed on the spot. The
// list narrows as the user types.
#include "UntLGCursos.h"

#include <QDialog>

#include <memory>

class TPesquisaGrade;

namespace Ui {
class TUILocalizarCursos;
}

// A chooser: it picks a course and saves nothing, so it is not a registration dialog.
class TUILocalizarCursos : public QDialog {
    Q_OBJECT
public:
    TUILocalizarCursos(TLGCursos& logica, bool multipla, int slot, const QString& titulo, QWidget* pai = nullptr);
    ~TUILocalizarCursos() override;

    // The chosen course(s), fully loaded, handed to the caller.
    std::unique_ptr<TCurso> TomarCurso();
    std::unique_ptr<TListaCursos> TomarCursos();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    int CodigoLinha(int linha) const;
    void AtualizarBotoesSelecao();
    void Atualizar();
    void BtnOkClick();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnVisualizarClick();

    std::unique_ptr<Ui::TUILocalizarCursos> m_ui;
    TLGCursos& m_logica;
    bool m_multipla;
    int m_slot;
    TPesquisaGrade* m_pesquisa;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TListaCursos> m_cursos;
};
