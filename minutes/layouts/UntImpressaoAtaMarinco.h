#pragma once
// TImpressaoAtaMarinco: the minutes of the Marinco models, years 1 to 5,
// years 6 to 9 and integral time, which differ by the table below: rows a
// page, discipline slots, a grade and absences column a slot (years 6 to 9)
// or a row of grades and one of absences a student (integral), and the base
// of the absence percentage. They print the school's address (read once a
// print), the absence percentage, asterisks in the result of a student who
// left, and the inspector's stamp under the signatures.
#include "UntImpressaoAta.h"

#include <memory>

class TEscola;

struct TModeloAtaMarinco {
    enum EnFormato { AnosIniciais, AnosFinais, Integral };
    TCaminhoCss Css;
    EnFormato Formato;
};

class TImpressaoAtaMarinco : public TImpressaoAta {
public:
    TImpressaoAtaMarinco(const TAta& ata, bool previa, const TModeloAtaMarinco& modelo);
    ~TImpressaoAtaMarinco() override;

protected:
    void ValidarParametros() override;
    void PrepararImpressao() override;
    QStringList MontarCorpoPagina(int pagina) override;
    QStringList MontarCabecalhoTabela() override;
    QStringList MontarLinhaAluno(int k) override;

private:
    int Vagas() const;
    int Colunas() const;  // of the whole table
    QStringList MontarDadosEscola() const;
    QStringList MontarDescricaoAta() const;
    QString MontarCelulaNota(int i, const TAlunoAta& aluno) const;
    QString MontarCelulasResultado(const TAlunoAta& aluno, int linhas) const;

    const TModeloAtaMarinco m_modelo;
    std::unique_ptr<TEscola> m_escola;
};
