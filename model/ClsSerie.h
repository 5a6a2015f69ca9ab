#pragma once
// TSerie: a series (grade level) of a course, with its disciplines and
// academic periods, both created with it and owned by it.
#include "ClsBaseEntidade.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "EnumCriterioMediaFinal.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTiposEnumerados.h"

#include <QString>
#include <memory>

class TSerie : public TEntidade {
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoSerieEtapa)  // an EnSerieEtapa code
    VELKOR_CAMPO(int, CodigoOrdem)       // 1 for the first series of the course
    VELKOR_CAMPO(TiposEnumerados::Modulo, Modulo)
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(int, CargaHoraria)  // 0 when not set
    VELKOR_CAMPO(double, AulasDia)
    VELKOR_CAMPO(EnTipoAvaliacao::Valores, Avaliacao)
    VELKOR_CAMPO(QString, FormulaMedia)
    VELKOR_CAMPO(QString, FormulaMediaFinal)  // only for criterion 1
    VELKOR_CAMPO(EnCriterioMediaFinal::Valores, CriterioMediaFinal)
    VELKOR_CAMPO(QString, AmparoLegal)
public:
    TSerie();
    ~TSerie() override;

    TListaDisciplina* ListaDisciplinas() const { return m_disciplinas.get(); }
    TListaPeriodosLetivos* ListaPeriodosLetivos() const { return m_periodos.get(); }
    // Replace the list (freeing the previous one); null leaves an empty list.
    void SetListaDisciplinas(std::unique_ptr<TListaDisciplina> lista);
    void SetListaPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista);

    // The census stage is one of the two flow-correction stages (13, 23).
    bool IsCorrecaoFluxo() const;
    QString NomeFormatado() const;

private:
    std::unique_ptr<TListaDisciplina> m_disciplinas;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;
};
