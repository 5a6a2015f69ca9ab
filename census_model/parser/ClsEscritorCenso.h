#pragma once
// Writes a census data set built for export as a census text file, after
// checking every value against the layout. The file is written only when the
// critics list holds no error, through a temporary file renamed over the
// target, so an existing file survives a refused or failed run.
#include "ClsDataSet.h"
#include "ClsLayoutCenso.h"
#include "ClsListaCriticas.h"

#include <QByteArray>

namespace EscritorCenso {

// The file's bytes (ISO-8859-1, one record a line, CR LF), appending a
// critic for every problem found.
QByteArray Montar(const TLayoutCenso& Layout, const Censo::TDataSet& DataSet, TListaCriticas& Criticas);

// Checks and, when the list holds no error, writes the file the data set names.
void Escrever(const TLayoutCenso& Layout, const Censo::TDataSet* DataSet, TListaCriticas& Criticas);

}
