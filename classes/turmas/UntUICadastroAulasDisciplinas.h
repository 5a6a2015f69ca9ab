#pragma once
// "Aulas dadas da disciplina": the lessons given in one discipline of a
// class, one number per academic period. It edits a copy of the class's
// entries; "Salvar" hands every entry back (the new ones of the periods that
// had none too), "Cancelar" leaves the class's entries as they were. Nothing
// is written to the database here: the class dialog saves afterwards.
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroAulasDisciplinas;
}
class TListaAulasDadas;
class TListaPeriodosLetivos;
class TSerie;

class TUICadastroAulasDisciplinas : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroAulasDisciplinas(const TListaPeriodosLetivos* periodos, int codigoDisciplina,
                                const QString& nomeDisciplina, TListaAulasDadas& aulasTurma, int codigoTurma,
                                const TSerie* serie, QWidget* pai = nullptr);
    ~TUICadastroAulasDisciplinas() override;

protected:
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Preencher();
    void BtnAlterarAulasClick();

    std::unique_ptr<Ui::TUICadastroAulasDisciplinas> m_ui;
    const TListaPeriodosLetivos* m_periodos;
    int m_codigoDisciplina;
    QString m_nomeDisciplina;
    TListaAulasDadas& m_aulasTurma;
    int m_codigoTurma;
    const TSerie* m_serie;
    std::unique_ptr<TListaAulasDadas> m_aulas;
};
