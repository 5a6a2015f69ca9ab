#pragma once
// "Tipos de eventos": creates, changes or shows one event type (name,
// abbreviation, school-day flag, colour). Changing whether a type is a
// school day recounts the calendars whose days use it and, when their
// students already have final results, recalculates those results. The type
// is changed in place and gets its former values back on Cancel.
#include "ClsCalendario.h"
#include "ClsCores.h"
#include "ClsListaCodigos.h"
#include "ClsListaTiposEventos.h"
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroTiposEventos;
}
class TLGTiposEventos;

class TUICadastroTiposEventos : public QDialog {
    Q_OBJECT
public:
    // The list (may be null) is the one names and abbreviations must differ
    // from; the calendar (may be null) the one being edited.
    TUICadastroTiposEventos(TLGTiposEventos& logica, EnAcao::Valores modo, TTipoEvento& tipo,
                            const TListaTiposEventos* lista, TCalendario* calendario, QWidget* pai = nullptr);
    ~TUICadastroTiposEventos() override;

    // The calendars recounted by the last save, and whether their students'
    // results were recalculated.
    bool RecalcularResultados() const { return m_recalcular; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void PreencherTipos();
    void Carregar();
    void MostrarCor(Cores::TCor cor);
    void BtnSelecionarCorClick();
    void BtnSalvarClick();
    void BtnCancelarClick();
    void Salvar();
    bool AtualizarCalendarios();

    std::unique_ptr<Ui::TUICadastroTiposEventos> m_ui;
    TLGTiposEventos& m_logica;
    EnAcao::Valores m_modo;
    TTipoEvento& m_tipo;
    TTipoEvento m_copia;
    const TListaTiposEventos* m_lista;
    TCalendario* m_calendario;
    Cores::TCor m_cor = 0;
    bool m_corEscolhida = false;
    bool m_recalcular = false;
    int m_alunos = 0;
    std::unique_ptr<TListaCodigos> m_calendarios;
};
