#pragma once
// The page of a meal calculation: the programme, the students and weeks, and
// one row per selected product with its days, meals and total quantity. An
// HTML page through the printed-document base, logged as "IMPRESSÃO DO
// CÁLCULO DE MERENDA"; every value is escaped on its way in.
#include "ClsCalculoMerenda.h"
#include "ClsDocumentoImpresso.h"

class TImpressaoCalculoMerenda : public TDocumentoImpresso {
public:
    explicit TImpressaoCalculoMerenda(const TCalculoMerenda& calculo);

    // Prints the calculation; a failure is shown in the unexpected-error
    // box and nothing is logged.
    static void Imprimir(const TCalculoMerenda& calculo);

    QString MontarHtml() override;

protected:
    void ValidarParametros() override {}

private:
    const TCalculoMerenda& m_calculo;
};
