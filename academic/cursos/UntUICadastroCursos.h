#pragma once
// "Cursos": the dialog in which a course is included, changed or viewed,
// inside the course logic's unit of work. Besides the course's own data it
// edits, through the course logic, the wording of its results, its grading
// concepts, its knowledge areas and, through the series logic, its series;
// all of these are undone with the unit when the dialog is cancelled. A
// failed save keeps the dialog open with the error.
// The child windows save the course's lists at once and hold their items,
// so the dialog edits the caller's course itself (a copy would have to take
// the series with their disciplines and periods): the unit of work, not a
// copy, is what Cancel undoes, and the caller drops the course after it.
#include "EnumModeloAta.h"
#include "EnumModeloHistorico.h"
#include "UntUICadastro.h"

#include <memory>

class QTreeWidget;
class TCalendario;
class TCurso;
class TEtapaEscola;
class TLGCursos;

namespace Ui {
class TUICadastroCursos;
}

class TUICadastroCursos : public TUICadastro {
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
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    QString UltimoErro() const override;

private:
    // ----- the course shown (UntUICadastroCursos.cpp) -----
    void CarregarCurso();
    void MostrarEtapa();

    // ----- rules that follow the stage (UntUICadastroCursosRegras.cpp) -----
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

    // ----- the lists (UntUICadastroCursosListas.cpp) -----
    void PreencherEtapaCurso();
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

    // ----- checks of the fields (UntUICadastroCursos.cpp) -----
    void VerificarData(class QLineEdit* mascara, const QString& campo);
    void NormalizarObservacao();

    std::unique_ptr<Ui::TUICadastroCursos> m_ui;
    TLGCursos& m_logica;
    TCurso* m_curso;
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
