#pragma once
// The lookups of the series, period and discipline logic: one statement per
// question, every value a parameter, and a failure answered as "nothing"
// (no rows, 0, empty text, false), never raised.
#include "ClsComandoSQL.h"

#include <QStringList>
#include <QVariant>

#include <memory>

class TDataAccess;
class Excecao;

namespace ConsultasSeries {

// The statement on its first row, or null when it failed.
std::unique_ptr<TComandoSQL> Abrir(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
// The first column of the first row; an invalid value for no row or a failure.
QVariant Valor(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
int Inteiro(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
QString Texto(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
// Some row answers.
bool Existe(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});
// The first column of every row, as text.
QStringList Textos(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});

// Runs a statement whose errors reach the caller.
void Executar(const TDataAccess& dados, const QString& sql, const TParametros& parametros = {});

// NULL for a key or code of 0 or less, the number otherwise.
QVariant ChaveOuNulo(int valor);
// The database refused a deletion because other rows refer to the record.
bool RecusaChaveEstrangeira(const std::exception& erro);

}
