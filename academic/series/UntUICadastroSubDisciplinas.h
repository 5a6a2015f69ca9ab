#pragma once
// "Itens da disciplina": one item (sub-discipline) of a discipline, edited
// in memory; the item is saved with its discipline.
#include "ClsSubDisciplina.h"
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

class TLGDisciplinas;

namespace Ui {
class TUICadastroSubDisciplinas;
}

class TUICadastroSubDisciplinas : public QDialog {
    Q_OBJECT
public:
    TUICadastroSubDisciplinas(TLGDisciplinas& logica, TSubDisciplina& item, EnAcao::Valores acao,
                              QWidget* pai = nullptr);
    ~TUICadastroSubDisciplinas() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroSubDisciplinas> m_ui;
    TSubDisciplina& m_item;
};
