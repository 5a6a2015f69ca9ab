#pragma once
// "Séries do histórico": one series entry of a school record, included,
// altered or viewed. The entry is filled from a school calendar (year, end
// date, decimals and, for a new entry, days, lessons and minimum), from the
// school register (state, municipality, responsible person) or by hand,
// with the names of earlier entries offered in every list; the grid below
// holds its discipline rows. "Salvar" checks, copies the fields into the
// entry it was given and saves it through the series-entry logic; the
// caller's unit of work ("SeriesHistorico") commits or rolls back.
// The window and its pages are here; the rules as the user types and the
// grid in UntUICadastroSeriesHistoricoRegras.cpp, the save in
// UntUICadastroSeriesHistoricoSalvar.cpp.
#include "UntGradeDisciplinasSerie.h"
#include "UntRegrasSerieHistorico.h"
#include "UntUICadastro.h"

#include <functional>
#include <memory>

namespace Ui {
class TUICadastroSeriesHistorico;
}
class QKeyEvent;
class QWidget;
class TCalendario;
class THistorico;
class TLGSeriesHistorico;
class TListaUFs;
class TSerieHistorico;

class TUICadastroSeriesHistorico : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroSeriesHistorico(TLGSeriesHistorico& logica, EnAcao::Valores acao, THistorico& historico,
                               TSerieHistorico& serie, QWidget* pai = nullptr);
    ~TUICadastroSeriesHistorico() override;

    RegrasSerieHistorico::EnBloqueio Bloqueio() const { return m_bloqueio; }
    // The calendar search ("Localizar calendário escolar" by default).
    void SetLocalizadorCalendario(std::function<std::unique_ptr<TCalendario>()> localizar)
    {
        m_localizarCalendario = std::move(localizar);
    }

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PrepararControles();
    void LigarControles();
    // Enter and the typed keys of the fields above the grid; true when the
    // key was taken.
    bool TeclaCampo(QObject* campo, QKeyEvent* tecla);
    // Showing a tab focuses its first field (the series tab none).
    void AbaMostrada(QWidget* aba);
    void CarregarOrdens();
    void CarregarSerie();
    void SelecionarCalendario();
    void CarregarDadosCalendario();
    void EscolherEscola();
    void LimparDadosEscola();
    void CarregarDadosEscola(int codigoEscola);
    void CarregarUFs(const QString& sigla);
    void CarregarMunicipios(const QString& nome);
    void AtualizarTurmas();
    void AmparoLegal(bool marcado);
    bool ConferirData();
    bool ConferirFaltas();
    void AplicarBloqueios();
    void BloquearSerieAta();
    void BloquearSerieTurma(bool resultadoPromocao);

    // The grid.
    void PrepararGrade();
    void CarregarDisciplinas();
    RegrasSerieHistorico::TLinhas LinhasGrade() const;
    void EscolherDisciplina(int linha);
    void Avancar(int linha, int coluna);
    // The grid takes the focus on the cell, its editor open.
    void IrParaCelula(int linha, int coluna);
    void FormatarNotas();

    // Saving.
    bool AnoConfirmado();
    bool ConferirTotais();
    bool ConferirAreas();

    TLGSeriesHistorico& m_logica;
    THistorico& m_historico;
    TSerieHistorico& m_serie;
    std::unique_ptr<Ui::TUICadastroSeriesHistorico> ui;
    std::unique_ptr<TCalendario> m_calendario;
    std::unique_ptr<TListaUFs> m_ufs;
    std::function<std::unique_ptr<TCalendario>()> m_localizarCalendario;
    TEstadoGradeSerie m_grade;
    RegrasSerieHistorico::EnBloqueio m_bloqueio = RegrasSerieHistorico::EnBloqueio::Nenhum;
    int m_ordem = -1;
    int m_cargaCalculada = 0;
    bool m_anoConfirmado = false;  // the school-year question was answered or passed
};
