#pragma once
// "Cadastro de eventos": creates, changes or shows the event of one calendar
// day or of a range of days; types can be added or changed from here. An
// interval started from another day than its first is anchored on its first
// day, whose entry then stands for the event (Resultado).
#include "ClsCalendario.h"
#include "ClsListaTiposEventos.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroEventos;
}
class TLGCalendarios;

class TUICadastroEventos : public TUICadastroEntidade<TEvento> {
    Q_OBJECT
public:
    TUICadastroEventos(TLGCalendarios& logica, EnAcao::Valores modo, TListaTiposEventos& tipos,
                       TCalendario& calendario, int topo, QWidget* pai = nullptr);
    ~TUICadastroEventos() override;

    bool TiposAlterados() const { return m_tiposAlterados; }
    // After a confirmed save, the calendar's entry that carries the event.
    TEvento* Resultado() const { return m_resultado; }

protected:
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    void ErroAoSalvar(const std::exception& erro) override;
    void Devolver(TEvento& original) override;

private:
    void PreencherTipos(const QString& escolher);
    TTipoEvento* TipoEscolhido() const;
    void CboTipoSelect();
    void ModoData();
    void EditarTipo(TTipoEvento* tipo);

    std::unique_ptr<Ui::TUICadastroEventos> m_ui;
    TLGCalendarios& m_logica;
    TListaTiposEventos& m_tipos;
    TCalendario& m_calendario;
    TEvento* m_resultado = nullptr;
    bool m_tiposAlterados = false;
};
