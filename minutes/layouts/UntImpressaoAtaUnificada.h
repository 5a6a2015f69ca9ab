#pragma once
// TImpressaoAtaUnificada: the minutes of several years-1-to-5 classes of one
// school, course and school year in one document: the students numbered
// across the classes, a column for each discipline name met in any class
// ("-" for the students of a class without it), and each student's own
// series. The header data, type, observation and signers are those of the
// record given (the first of the list for a preview). The models that print
// it differ only by their stylesheet.
#include "ClsListaAtas.h"
#include "UntImpressaoAta.h"

#include <memory>

// Built before the layout's base, which reads it: the record of the header,
// a copy without rows whose columns are the union of the classes'.
struct TAtaCabecalhoUnificada {
    TAtaCabecalhoUnificada(const TAta* ata, const TListaAtas& atas);
    std::unique_ptr<TAta> Cabecalho;
};

class TImpressaoAtaUnificada : private TAtaCabecalhoUnificada, public TImpressaoAta {
public:
    TImpressaoAtaUnificada(const TAta* ata, const TListaAtas& atas, bool previa, const QString& descricaoSeries,
                           TCaminhoCss css);

protected:
    void ValidarParametros() override;
    int TotalLinhas() const override;
    QStringList MontarCorpoPagina(int pagina) override;
    QStringList MontarCabecalhoTabela() override;
    QStringList MontarLinhaAluno(int k) override;

private:
    static constexpr int kVagas = 15;
    QStringList MontarDadosEscola() const;
    QStringList MontarDescricaoAta() const;
    QString MontarCelulaNota(int i, const TAlunoAta& aluno, const TAta& turma) const;

    const TListaAtas& m_atas;
    const QString m_descricaoSeries;
};
