#pragma once
// TCurso: a course and what hangs on it: its calendar, results as worded
// for it, grading concepts, knowledge areas, disciplinary areas and series.
// The course owns all of them (the concepts included: a period that borrows
// them on inclusion only refers to them). Loading a course replaces the
// empty calendar and lists made by the constructor; a replaced one is freed.
#include "ClsAreaDisciplinar.h"
#include "ClsBaseEntidade.h"
#include "ClsCalendario.h"
#include "ClsItemAreaConhecimento.h"
#include "ClsListaConceitos.h"
#include "ClsListaResultadosCurso.h"
#include "ClsListaSeries.h"
#include "EnumAcao.h"
#include "EnumModeloAta.h"
#include "EnumModeloHistorico.h"

#include <QStringList>
#include <memory>

class TCurso : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 for a course not yet saved
    VELKOR_CAMPO(int, CodigoCalendario)
    VELKOR_CAMPO(int, CodigoModalidade)  // an EnModalidade code
    VELKOR_CAMPO(int, CodigoEnsino)      // an EnEnsino code, read only: it follows from the stage
    VELKOR_CAMPO(int, CodigoEtapa)       // a TABETAPA / EnEtapa code
    VELKOR_CAMPO(int, CodigoCursoProfissional)  // 0 for none
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, Ensino)  // name of the teaching level, read only
    VELKOR_CAMPO(QString, FundamentacaoLegal)
    VELKOR_CAMPO(QString, AtoCriacao)
    VELKOR_CAMPO(QString, AtoAprovacao)
    VELKOR_CAMPO(TData, DataCriacao)
    VELKOR_CAMPO(TData, DataAprovacao)
    VELKOR_CAMPO(int, QuantidadeSeries)
    VELKOR_CAMPO(bool, ArredondaMedia)
    // Ten lines "d=v" (digit 0..9, value 0, 5 or 10) joined by CR LF; empty
    // for a new course. Applied by the result calculation.
    VELKOR_CAMPO(QString, RegrasArredondamento)
    VELKOR_CAMPO(EnModeloHistorico::Valores, ModeloHistorico)
    VELKOR_CAMPO(EnModeloAta::Valores, ModeloAta)
    VELKOR_CAMPO(bool, GeraHistoricos)
    VELKOR_CAMPO(QString, Observacao)
public:
    TCurso();
    ~TCurso() override;

    TCalendario* Calendario() const { return m_calendario.get(); }
    TListaResultadosCurso* ListaResultadosCurso() const { return m_resultados.get(); }
    TListaConceitos* ListaConceitos() const { return m_conceitos.get(); }
    TListaItensAreaConhecimento* ListaAreasConhecimento() const { return m_areasConhecimento.get(); }
    TListaAreasDisciplinares* ListaAreasDisciplinares() const { return m_areasDisciplinares.get(); }
    TListaSeries* ListaSeries() const { return m_series.get(); }
    // Each takes the new object over and frees the previous one; null puts
    // an empty one in its place.
    void SetCalendario(std::unique_ptr<TCalendario> calendario);
    void SetListaResultadosCurso(std::unique_ptr<TListaResultadosCurso> lista);
    void SetListaConceitos(std::unique_ptr<TListaConceitos> lista);
    void SetListaAreasConhecimento(std::unique_ptr<TListaItensAreaConhecimento> lista);
    void SetListaAreasDisciplinares(std::unique_ptr<TListaAreasDisciplinares> lista);
    void SetListaSeries(std::unique_ptr<TListaSeries> lista);

    TAreaDisciplinar* AreaDisciplinarPorCodigo(int codigo) const;
    // QuantidadeSeries less the flow-correction series of ListaSeries.
    int QuantidadeSeriesReal() const;
    // Nome cut to its first `tamanho` characters.
    QString NomeLimitado(int tamanho) const;
    // "Nome (Ensino) / year" or "Nome / year" (the calendar's school year),
    // as a proper name.
    QString DescricaoCurso(bool comEnsino) const;
    // The distinct non-empty area (division) names of the knowledge areas in
    // list order, compared without regard to letter case, spelled as in the
    // first item that has them.
    QStringList NomesAreas() const;
    QStringList NomesDivisoes() const;
    // The other items of the same area name (not owned); null when none.
    std::unique_ptr<TListaItensAreaConhecimento> OutrasDivisoesDaArea(const TItemAreaConhecimento* item) const;
    // Another item has exactly the item's division name.
    bool ExisteDivisao(const TItemAreaConhecimento* item) const;
    // Every item of the item's area code takes its area name.
    void AtualizarNomeArea(const TItemAreaConhecimento* item);
    // The disciplinary areas the knowledge-area dialog offers for an item in
    // a mode: copies of the free areas and, outside inclusion, of the areas
    // linked to that item; null when none.
    std::unique_ptr<TListaAreasDisciplinares> AreasDisciplinaresDoItem(EnAcao::Valores acao,
                                                                       const TItemAreaConhecimento* item) const;
    // Each course area with the code of an area of the list takes its fields.
    void AtualizarAreasDisciplinares(const TListaAreasDisciplinares* lista);

private:
    std::unique_ptr<TCalendario> m_calendario;
    std::unique_ptr<TListaResultadosCurso> m_resultados;
    std::unique_ptr<TListaConceitos> m_conceitos;
    std::unique_ptr<TListaItensAreaConhecimento> m_areasConhecimento;
    std::unique_ptr<TListaAreasDisciplinares> m_areasDisciplinares;
    std::unique_ptr<TListaSeries> m_series;
};
