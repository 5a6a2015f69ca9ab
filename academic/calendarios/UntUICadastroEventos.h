#pragma once
// "Cadastro de eventos": creates, changes or shows the event of one calendar
// day or of a range of days. The day's entry is changed in place and gets
// its former values back on Cancel; types can be added or changed from here.
// An interval started from another day than its first is anchored on its
// first day, whose entry then stands for the event (Resultado).
#include "ClsCalendario.h"
#include "ClsListaTiposEventos.h"
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroEventos;
}
class TLGCalendarios;

class TUICadastroEventos : public QDialog {
    Q_OBJECT
public:
    TUICadastroEventos(TLGCalendarios& logica, EnAcao::Valores modo, TListaTiposEventos& tipos,
                       TCalendario& calendario, TEvento& evento, int topo, QWidget* pai = nullptr);
    ~TUICadastroEventos() override;

    bool TiposAlterados() const { return m_tiposAlterados; }
    TEvento* Resultado() const { return m_resultado; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void PreencherTipos(const QString& escolher);
    TTipoEvento* TipoEscolhido() const;
    void CboTipoSelect();
    void ModoData();
    void BtnAdicionarTipoEventoClick();
    void BtnAlterarTipoEventoClick();
    void BtnSalvarClick();
    void BtnCancelarClick();
    void Salvar();

    std::unique_ptr<Ui::TUICadastroEventos> m_ui;
    TLGCalendarios& m_logica;
    EnAcao::Valores m_modo;
    TListaTiposEventos& m_tipos;
    TCalendario& m_calendario;
    TEvento& m_evento;
    TEvento m_copia;
    TEvento* m_resultado;
    bool m_tiposAlterados = false;
};
