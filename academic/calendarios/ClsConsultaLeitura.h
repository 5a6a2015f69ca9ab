#pragma once
// The reading and counting queries of the calendars: a database error other
// than a lost connection leaves the query without rows (a count reads 0, a
// list stays empty, a lookup finds nothing), so a neighbour's table that
// this database lacks does not stop the calendars.
#include "ClsComandoSQL.h"

#include <memory>

class TDataAccess;

namespace ConsultaLeitura {
// The statement run, on its first row (Eof when none or on an error).
std::unique_ptr<TComandoSQL> Executar(TDataAccess& dados, const QString& sql, const TParametros& parametros);
// The first column of the first row; null when there is none.
QVariant Valor(TDataAccess& dados, const QString& sql, const TParametros& parametros);
// The table (or view) exists in the database.
bool TabelaExiste(TDataAccess& dados, const QString& nome);
}
