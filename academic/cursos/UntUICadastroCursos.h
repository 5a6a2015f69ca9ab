#pragma once
// "Cursos": the dialog in which a course is included, changed or viewed,
// inside the course logic's unit of work. Besides the course's own data it
// edits, through the course logic, the wording of its results, its grading
// concepts, its knowledge areas and, through the series logic, its series;
// all of these are undone with the unit when the dialog is cancelled. A
// failed save keeps the dialog open with the error.
#include "EnumAcao.h"
#include "EnumModeloAta.h"
#include "EnumModeloHistorico.h"

#include <QDialog>

#include <memory>

class QTreeWidget;
class TCalendario;
class TCurso;
class TEtapaEscola;
class TLGCursos;

namespace Ui {
class TUICadastroCursos;
}

class TUICadastroCursos : public QDialog {
    Q_OBJECT
public:
    TUICadastroCursos(TLGCursos& logica, TCurso* curso, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroCursos() override;

    int QuantidadeSeries() const { return m_quantidadeSeries; }
    int MaximoSeries() const { return m_maximoSeries; }

    // The rule texts of the radio buttons, "d=v" per digit, joined by CR LF.
    QString MontarRegrasArredondamento() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void CarregarCurso();
    void PreencherCurso();
    void PreencherEtapaCurso();
    bool ValidarCurso();
    void BtnSalvarClick();

    void MostrarEtapa();
    void AtualizarGerarHistoricos();
    void AtualizarAreaProfissional();
    void AtualizarBloqueioEtapa();
    void AtualizarBloqueioCalendario();
    void AtualizarBotoesAreas();
    void CalcularMaximoSeries();
    void LerQuantidadeSeries();
    void AtualizarListaSeries();
    void RestringirQuantidadeSeries();
    void TabSeriesShow();
    void AtualizarBotaoIncluirSerie();

    void BtnLocalizarCalendarioClick();
    void BtnLocalizarEtapaClick();
    void CboAreaProfissionalChange();
    void CboCursoProfissionalChange();
    bool CalendarioEscolhido();

    void ListarResultados();
    void ListarConceitos();
    void ListarAreas();
    void BtnAlterarResultadosClick();
    void BtnIncluirConceitosClick();
    void BtnAlterarConceitosClick();
    void BtnExcluirConceitosClick();
    void BtnIncluirAreaConhecimentoClick();
    void BtnAlterarAreaConhecimentoClick();
    void BtnVisualizarAreaConhecimentoClick();
    void BtnExcluirAreaConhecimentoClick();
    void BtnIncluirSeriesClick();
    void BtnAlterarSeriesClick();
    void BtnVisualizarSeriesClick();
    void BtnExcluirSeriesClick();

    void VerificarData(class QLineEdit* mascara, const QString& campo);
    void NormalizarObservacao();

    std::unique_ptr<Ui::TUICadastroCursos> m_ui;
    TLGCursos& m_logica;
    TCurso* m_curso;
    EnAcao::Valores m_acao;
    std::unique_ptr<TCalendario> m_calendario;
    std::unique_ptr<TEtapaEscola> m_etapa;
    int m_codigoModalidade = 0;
    int m_codigoEnsino = 0;
    int m_codigoEtapa = 0;
    int m_codigoAreaProfissional = 0;
    int m_codigoCursoProfissional = 0;
    EnModeloHistorico::Valores m_modeloHistorico{};
    EnModeloAta::Valores m_modeloAta{};
    int m_quantidadeSeries = 0;
    int m_maximoSeries = 0;
};
