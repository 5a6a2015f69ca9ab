#pragma once
// TImpressaoAtaIntegralCafelda: the minutes of an integral-time class of the
// Cafelda model: the standard page, school data, opening sentence and
// footer, and a grade table of up to 19 disciplines where each student still
// in the class takes a row of grades and a row of absences.
#include "UntImpressaoAta.h"

class TImpressaoAtaIntegralCafelda : public TImpressaoAta {
public:
    TImpressaoAtaIntegralCafelda(const TAta& ata, bool previa);

protected:
    void ValidarParametros() override;
    QStringList MontarCorpoPagina(int pagina) override;
    QStringList MontarCabecalhoTabela() override;
    QStringList MontarLinhaAluno(int k) override;

private:
    static constexpr int kVagas = 19;
};
