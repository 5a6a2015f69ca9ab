#pragma once
// The one place where the query-window framework hands its structured
// condition (text with named parameters and their values) and its order (a
// column template's field and direction) to a grid's data source, and asks
// it to re-run. Everything else in the framework speaks TCondicao and
// TOrdenacao only.
#include "NxqCondicao.h"
#include "NxqListaColunas.h"

class TDataAccess;
class TOrigemDados;

namespace OrigemConsulta {

// Creates the data source of a query grid in the slot (named after its
// event), with no condition and the order of a column template, reading
// committed work only; the data source, or null when it could not be opened.
TOrigemDados* Criar(TDataAccess& dados, int slot, const QString& nome, const QString& consulta,
                    const TOrdenacao& ordem, const QString& campoChave = QString());

TCondicao CondicaoAtual(const TOrigemDados& origem);
// Gives the data source the condition and re-runs it, back on the current
// row. When the re-run fails the data source gets its former condition back
// (and is re-run with it) before the error reaches the caller.
void AplicarCondicao(TOrigemDados& origem, const TCondicao& condicao);
// Gives the data source the order and re-runs it, back on the current row.
void AplicarOrdem(TOrigemDados& origem, const TOrdenacao& ordem);

}
