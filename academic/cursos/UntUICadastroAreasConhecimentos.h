#pragma once
// "Áreas de conhecimento e suas divisões": one knowledge-area item of the
// course under edit (an area and, optionally, one of its divisions) and the
// disciplinary areas of the course's stage that belong to it. Row i of the
// check list stands for area i of the item's list. A failed save keeps the
// dialog open; the course logic restores the item when it is cancelled.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

class QMenu;
class TItemAreaConhecimento;
class TLGCursos;

namespace Ui {
class TUICadastroAreasConhecimentos;
}

class TUICadastroAreasConhecimentos : public QDialog {
    Q_OBJECT
public:
    TUICadastroAreasConhecimentos(TLGCursos& logica, EnAcao::Valores acao, TItemAreaConhecimento* item,
                                  QWidget* pai = nullptr);
    ~TUICadastroAreasConhecimentos() override;

private:
    void ListarAreasDisciplinares();
    void SincronizarMarcas();
    void CopiarDados();
    bool Validar();
    void BtnSalvarClick();
    void MarcarTodas(int modo);

    std::unique_ptr<Ui::TUICadastroAreasConhecimentos> m_ui;
    TLGCursos& m_logica;
    EnAcao::Valores m_acao;
    TItemAreaConhecimento* m_item;
    QMenu* m_pmSelecionar;
};
