#pragma once
// Record model 3, "FUNDAMENTAL - CAFELDA (1º AO 5º ANO)": two portrait pages
// for years 1 to 5. The first states the school, the student in a sentence
// naming the last completed year, the course with its legal basis, and the
// record grid: the disciplines as rows grouped by knowledge area and area
// item (always 15 rows), the five years as columns of points, workload and
// absences, then the yearly totals and a summary of where each year was
// taken. The second holds the transfer guide (15 disciplines), the criteria
// and observations, the place and date and two signature fields.
#include "UntLayoutHistorico.h"

class TImpressaoHistoricoFundamentalCafelda1ao5Ano : public TLayoutHistorico {
public:
    TImpressaoHistoricoFundamentalCafelda1ao5Ano(const TLGHistoricos::TImpressao& impressao,
                                                 TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas);
    ~TImpressaoHistoricoFundamentalCafelda1ao5Ano() override;

protected:
    TLimites Limites() const override;
    int QuantidadeDisciplinasVerificada() const override { return m_quantidadeDisciplinas; }
    QString MontarHtml() override;

private:
    QStringList TabelaEscola() const;
    QStringList TabelaAluno() const;
    QStringList TabelaCurso() const;
    QStringList Grade() const;
    QStringList CorpoGrade() const;
    QStringList Totais() const;
    QStringList Resumo() const;
    QStringList Guia() const;
    QStringList Assinaturas() const;
    const TSerieHistorico* SerieDoAno(int ano) const;
    bool Propria(const TSerieHistorico* serie) const;

    std::unique_ptr<TListaAreasConhecHistorico> m_areas;
    int m_quantidadeDisciplinas = 0;
    bool m_possuiItens = false;
    int m_colunasAreas = 1;
};
