#pragma once
// THistorico: a student's school record ("histórico") or transfer document,
// with its series rows, owned.
#include "ClsAreasConhecHistorico.h"
#include "ClsBaseEntidade.h"
#include "ClsSerieHistorico.h"
#include "EnumEnsino.h"
#include "EnumTipoHistorico.h"

#include <memory>

class THistorico : public TEntidade {
    VELKOR_CAMPO(int, CodigoHistorico)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(EnTipoHistorico::Valores, Tipo)
    VELKOR_CAMPO(QString, Ano)  // the school year of the document
    VELKOR_CAMPO(QString, NomeAluno)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(QString, FundamentacaoLegalCurso)
    VELKOR_CAMPO(QString, AtoCriacaoCurso)
    VELKOR_CAMPO(TData, DataCriacaoCurso)
    VELKOR_CAMPO(QString, AtoAprovacaoCurso)
    VELKOR_CAMPO(TData, DataAprovacaoCurso)
    VELKOR_CAMPO(int, QuantidadeSeries)
    VELKOR_CAMPO(TData, DataTransferencia)
    VELKOR_CAMPO(QString, NomeSolicitante)
    VELKOR_CAMPO(QString, MotivoTransferencia)
    VELKOR_CAMPO(QString, CriteriosAvaliacao)
    // "Exibir a série de 1ª ordem na impressão do histórico."
    VELKOR_CAMPO(bool, ExibirPrimeiraSerie)
    VELKOR_CAMPO(QString, Observacao)
    VELKOR_CAMPO(EnEnsino::Valores, EnsinoCurso)
public:
    THistorico();
    ~THistorico() override;

    TListaSeriesHistorico* ListaSeriesHistorico() const { return m_series.get(); }

    // A new knowledge-area tree of the discipline rows of the given series,
    // in order; null when they hold no row. The caller owns the tree; the
    // rows stay with their series.
    std::unique_ptr<TListaAreasConhecHistorico> AreasConhecimento(const TListaSeriesHistorico* series) const;

private:
    std::unique_ptr<TListaSeriesHistorico> m_series;
};
