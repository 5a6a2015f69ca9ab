#pragma once
// "Períodos letivos": an academic period of a series with its order, type,
// school days, evaluation, weight and passing average, or the course
// concepts it takes. Saves through the period logic and closes with OK only
// after a successful save; a failed save keeps the dialog open.
#include "ClsCurso.h"
#include "ClsPeriodoLetivo.h"
#include "ClsSerie.h"
#include "UntUICadastro.h"

#include <memory>

class TAvisoVazio;
class TLGPeriodosLetivos;

namespace Ui {
class TUICadastroPeriodosLetivos;
}

class TUICadastroPeriodosLetivos : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroPeriodosLetivos(TLGPeriodosLetivos& logica, TPeriodoLetivo& periodo, TSerie& serie, TCurso* curso,
                               EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroPeriodosLetivos() override;

    // Checks the weight typed against the year's weight and computes the
    // passing average from it; false (after its warning) when refused.
    bool ValidarPeso();

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;

private:
    void ListarOrdensLivres();
    void PresetarAvaliacaoSerie();
    void MostrarPeriodo();
    void PreencherConceitos();
    void CboTipoChange();
    void CboAvaliacaoChange();
    void HabilitarDias(bool habilitar);
    void HabilitarPeso(bool habilitar);
    void HabilitarConceitos(bool habilitar);
    QString FormatarNumero(double valor) const;

    bool VerificarConceitos();

    std::unique_ptr<Ui::TUICadastroPeriodosLetivos> m_ui;
    TLGPeriodosLetivos& m_logica;
    TPeriodoLetivo& m_periodo;
    TSerie& m_serie;
    TCurso* m_curso;
    TAvisoVazio* m_avisoConceitos = nullptr;
    // Working values.
    int m_ordem = 0;
    EnTipoPeriodoLetivo::Valores m_tipo = EnTipoPeriodoLetivo::Normal;
    EnTipoAvaliacao::Valores m_avaliacao = EnTipoAvaliacao::NenhumTipoAvaliacao;
    int m_diasLetivos = 0;
    double m_peso = 0;
    double m_media = 0;
    // The school year of the course.
    int m_casasDecimais = 0;
    int m_pesoAno = 0;
    int m_percentualAprovacao = 0;
    int m_diasAno = 0;
    bool m_carregando = false;
    bool m_validandoPeso = false;
};
