#pragma once
// The report writers' reads: every row of one plain statement at once, its
// values bound as parameters.
#include "ClsComandoSQL.h"

#include <QVariant>

#include <vector>

class TDataAccess;

namespace ConsultaRelatorios {
using TLinha = QVariantList;
std::vector<TLinha> Linhas(TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
// The first column of the first row; null when there is no row.
QVariant Valor(TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
}  // namespace ConsultaRelatorios
