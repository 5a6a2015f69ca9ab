#pragma once
// Statements compiled once per connection and kept by their text. A batch
// read that runs the same few statements for every school (the census
// reads a whole network) compiles them only the first time: compiling
// costs more than the rows of a small school.
//
// A kept statement is shared by everyone who asks with the same text, so
// it must be read to its end (or left) before the same text, or past the
// bound any text, is asked for again; the kept set is dropped whenever
// the connection changes and whenever it grows past its bound (texts that
// change with their data, as a list of codes does, must not pile up).
#include "ClsComandoSQL.h"

class TBancoDados;

// The kept statement of the text on this connection, compiled on first use.
TComandoSQL& ComandoGuardado(TBancoDados* banco, const QString& sql);

// The kept statement, its parameters replaced by these, executed.
TComandoSQL& ConsultarGuardado(TBancoDados* banco, const QString& sql, const TParametros& parametros);
