#pragma once
// "Históricos": the window of one student's school record in one course. It
// edits the record it is given in place while "HISTORICOS" is held by the
// record logic: every save is committed at once and the unit begun again, so
// closing discards only what came after the last save (entries included).
// A new record takes entries only once it has been saved. The series entries
// open in the series-entry window; the print goes to the layout of the
// course's record model.
// The window, its fields and entries are here; the save and the print in
// UntUICadastroHistoricosSalvar.cpp.
#include "EnumModeloHistorico.h"
#include "UntUICadastro.h"

#include <functional>
#include <memory>

namespace Ui {
class TUICadastroHistoricos;
}
class QTreeWidgetItem;
class TAluno;
class TCurso;
class TEscola;
class THistorico;
class TLGHistoricos;
class TSerieHistorico;

class TUICadastroHistoricos : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroHistoricos(TLGHistoricos& logica, THistorico& historico, EnAcao::Valores acao,
                          QWidget* pai = nullptr);
    ~TUICadastroHistoricos() override;

    // The finders the window asks (the record logic's by default).
    struct TLocalizadores {
        std::function<std::unique_ptr<TEscola>(int codigoCurso)> Escola;
        std::function<std::unique_ptr<TCurso>(int codigoEscola)> Curso;
        std::function<std::unique_ptr<TAluno>()> Aluno;
    };
    void SetLocalizadores(TLocalizadores localizadores) { m_localizadores = std::move(localizadores); }

    // The first-order series may be left out of the print only in the
    // layouts that print nine series: with 9 series, or 8 and an entry of
    // order 0.
    static bool PermiteExibirPrimeiraSerie(EnModeloHistorico::Valores modelo, int quantidadeSeries,
                                           bool possuiSerieOrdemZero);

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    // A save keeps the window open: the record goes on altered.
    bool ContinuarAposSalvar() override { return true; }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The columns of the entries' list.
    enum EnColunaSerie { ColImprimir, ColAno, ColSerie, ColDias, ColAulas, ColFaltas, ColResultado, ColEscola, ColCidade, ColUF };

    void CarregarHistorico();
    void PreencherListaSeries();
    void HabilitarPrimeiraSerie();
    void HabilitarSeries(bool habilitar);
    TSerieHistorico* SerieSelecionada() const;

    void LocalizarEscola();
    void LocalizarCurso();
    void LocalizarAluno();
    void PreencherDadosCurso();
    void PreencherNomeAluno();

    void IncluirSerie();
    void AlterarSerie();
    void VisualizarSerie();
    void ExcluirSerie();
    // Series entries open only through the series-entry window.
    bool SeriesDisponiveis() const;

    void DefinirSerieImpressao();
    bool ValidarImpressao();
    void ImprimirHistorico();
    void SairDataImpressao();

    std::unique_ptr<Ui::TUICadastroHistoricos> ui;
    TLGHistoricos& m_logica;
    THistorico& m_historico;
    qint64 m_codigoAluno = 0;
    int m_codigoSerieImpressao = 0;
    int m_quantidadeSeries = 0;
    bool m_exibirPrimeiraSerie = true;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TAluno> m_aluno;
    TLocalizadores m_localizadores;
};
