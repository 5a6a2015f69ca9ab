#pragma once
// TImpressaoAtaFundamental: the standard minutes of one class, for the
// minutes models that share it (each model differs only by its stylesheet).
// Years 1 to 5 print one grade column a discipline (at most 16); years 6 to
// 9 a grade and an absences column under a three-row header with the
// workloads (at most 10). The Torrilha variant prints the birth date in
// place of the code, its own title, type words and opening sentence, fewer
// rows a page, and at most 9 disciplines in years 6 to 9.
#include "UntImpressaoAta.h"

struct TModeloAtaFundamental {
    TCaminhoCss Css;
    bool AnosFinais = false;  // years 6 to 9
    bool Torrilha = false;
};

class TImpressaoAtaFundamental : public TImpressaoAta {
public:
    TImpressaoAtaFundamental(const TAta& ata, bool previa, const TModeloAtaFundamental& modelo);

protected:
    void ValidarParametros() override;
    QStringList MontarCorpoPagina(int pagina) override;
    QStringList MontarCabecalhoTabela() override;
    QStringList MontarLinhaAluno(int k) override;

private:
    int Vagas() const;  // discipline slots
    QStringList MontarCabecalhoAnosIniciais() const;
    QStringList MontarCabecalhoAnosFinais() const;
    QString MontarCelulasNota(int i, const TAlunoAta& aluno) const;
    QString MontarCelulasResultado(const TAlunoAta& aluno) const;

    const TModeloAtaFundamental m_modelo;
};
