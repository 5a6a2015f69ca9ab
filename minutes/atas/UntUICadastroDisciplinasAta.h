#pragma once
// "Disciplinas da ata de resultado final": the annual workload of one
// discipline column of a minutes record. Salvar writes it into the column
// (marked altered when it changed) and the record's total into the record;
// the database sees both when the minutes are saved.
#include "UntUICadastro.h"

#include <memory>

class TAta;
class TDisciplinaAta;

namespace Ui {
class TUICadastroDisciplinasAta;
}

class TUICadastroDisciplinasAta : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroDisciplinasAta(TDisciplinaAta& disciplina, TAta& ata, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroDisciplinasAta() override;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EdtCargaHorariaExit();

    std::unique_ptr<Ui::TUICadastroDisciplinasAta> m_ui;
    TDisciplinaAta& m_disciplina;
    TAta& m_ata;
};
