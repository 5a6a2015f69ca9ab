#pragma once
// TDisciplina: a discipline of a series (TABDISCIPLINA), with its items and
// teaching plan, both owned. Acao is set to [Alteracao] when the series
// dialog changes the discipline's order; the series save writes the
// disciplines whose set is exactly that.
#include "ClsBaseEntidade.h"
#include "ClsListaSubDisciplinas.h"
#include "ClsPlanoEnsino.h"
#include "EnumAcao.h"
#include "EnumTipoDiario.h"

#include <QString>
#include <memory>

class TDisciplina : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until saved
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(int, CodigoAreaDisciplina)  // 0 for none
    VELKOR_CAMPO(QString, Nome)
public:
    QString NomeAreaDisciplina() const { return m_NomeAreaDisciplina; }
    // Stored trimmed.
    void SetNomeAreaDisciplina(const QString& nome) { m_NomeAreaDisciplina = nome.trimmed(); }

private:
    QString m_NomeAreaDisciplina;
    VELKOR_CAMPO(int, CargaHoraria)  // 0 for none
    VELKOR_CAMPO(bool, ValidaNotas)  // "Aplicar critério de aprovação"
    VELKOR_CAMPO(int, Ordem)         // 1..n in its series
    VELKOR_CAMPO(EnTipoDiario::Valores, TipoDiario)
    VELKOR_CAMPO(EnAcoes, Acao)
    VELKOR_CAMPO(bool, Marcada)      // chosen in a class window
public:
    TDisciplina();
    ~TDisciplina() override;

    TListaSubDisciplinas* ListaSubDisciplinas() const { return m_subDisciplinas.get(); }
    TPlanoEnsino* PlanoEnsino() const { return m_planoEnsino.get(); }
    // Loading a discipline replaces its lists by the loaded ones; the
    // replaced lists are freed. Null leaves an empty list.
    void SetListaSubDisciplinas(std::unique_ptr<TListaSubDisciplinas> lista);
    void SetPlanoEnsino(std::unique_ptr<TPlanoEnsino> plano);

    bool IsPrincipal() const { return TipoDiario() == EnTipoDiario::TipoDiarioPrincipal; }
    // The name, "(PRINCIPAL)" added for a principal discipline, as a proper name.
    QString NomeExibicao() const;

private:
    std::unique_ptr<TListaSubDisciplinas> m_subDisciplinas;
    std::unique_ptr<TPlanoEnsino> m_planoEnsino;
};
