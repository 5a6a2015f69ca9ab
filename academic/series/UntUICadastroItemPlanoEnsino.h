#pragma once
// "Plano de ensino": one item of a discipline's teaching plan, edited in
// memory; it is saved with its discipline.
#include "ClsItemPlanoEnsino.h"
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

class TLGDisciplinas;

namespace Ui {
class TUICadastroItemPlanoEnsino;
}

class TUICadastroItemPlanoEnsino : public QDialog {
    Q_OBJECT
public:
    TUICadastroItemPlanoEnsino(TLGDisciplinas& logica, TItemPlanoEnsino& item, EnAcao::Valores acao,
                               QWidget* pai = nullptr);
    ~TUICadastroItemPlanoEnsino() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroItemPlanoEnsino> m_ui;
    TItemPlanoEnsino& m_item;
};
