#pragma once
// The print of a query grid: its visible columns and every row, the active
// filters in words, the totals of the columns that have them and the number
// of rows, under the installation's letterhead.
#include "ClsDocumentoImpresso.h"

#include <QStringList>

class TGradeSaida;

class TImpressaoGrid : public TDocumentoImpresso {
public:
    // The grid (not owned), the filters' description and the title (the
    // module's name).
    TImpressaoGrid(const TGradeSaida& grade, const QString& descricaoFiltros, const QString& titulo);

    // Integer columns that get a total, real columns that get none, and text
    // columns printed with wrapping, by caption: they act on any grid that
    // has a column of that caption.
    static const QStringList& ColunasInteirasTotalizadas();
    static const QStringList& ColunasReaisSemTotal();
    static const QStringList& ColunasTextoQuebra();

protected:
    void ValidarParametros() override;
    QString MontarHtml() override;

private:
    const TGradeSaida& m_grade;
    QString m_descricaoFiltros;
};
