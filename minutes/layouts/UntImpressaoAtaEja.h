#pragma once
// TImpressaoAtaEja: the minutes of youth and adult education, 1st and 2nd
// cycles (four disciplines, a grade column each, under a three-row header)
// and 3rd and 4th cycles (seven disciplines with their workloads, a grade
// and an absences column each). No school data table; the opening sentence
// names the period of the school year; a student who left is described in
// words, without dashes or asterisks.
#include "UntImpressaoAta.h"

struct TModeloAtaEja {
    TCaminhoCss Css;
    bool Ciclos3e4 = false;
};

class TImpressaoAtaEja : public TImpressaoAta {
public:
    TImpressaoAtaEja(const TAta& ata, bool previa, const TModeloAtaEja& modelo);

protected:
    void ValidarParametros() override;
    QStringList MontarCorpoPagina(int pagina) override;
    QStringList MontarCabecalhoTabela() override;
    QStringList MontarLinhaAluno(int k) override;

private:
    int Vagas() const { return m_modelo.Ciclos3e4 ? 7 : 4; }
    int ColunasVaga() const { return m_modelo.Ciclos3e4 ? 2 : 1; }
    QStringList MontarDescricaoAta() const;
    QString MontarCelulasNota(int i, const TAlunoAta& aluno) const;
    QString MontarCelulasResultado(const TAlunoAta& aluno) const;

    const TModeloAtaEja m_modelo;
};
