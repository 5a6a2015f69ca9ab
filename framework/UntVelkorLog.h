#pragma once
// The action log: one upper-cased line per save, deletion, print or other
// notable operation, with the code of the logged user. It never raises and
// never shows anything; a line that cannot be written is lost.
#include "ClsAcao.h"
#include "EnumModulos.h"

#include <QString>

#include <functional>

namespace VelkorLog {
// Who is logged in is known to access control, a module above this layer:
// it installs the function that gives the logged user's code (0: nobody).
void SetFonteUsuario(std::function<int()> fonte);
// The text upper-cased, with the logged user's code (NULL when nobody is
// logged in).
void Registra(const QString& texto);
// "INCLUSÃO DO REGISTRO Nº %d DE %s" with the record code and module name.
void RegistraInclusao(EnModulos::Valores modulo, int codigo);
// "ALTERAÇÃO DO REGISTRO Nº %d DE %s".
void RegistraAlteracao(EnModulos::Valores modulo, int codigo);
// "EXCLUSÃO DO REGISTRO Nº %d DE %s".
void RegistraExclusao(EnModulos::Valores modulo, int codigo);
// The lines of RegistraInclusao and RegistraAlteracao with `codigo` in the
// record's place, and the logged user's code (0: nobody): for a save whose
// procedure writes its own line once it knows the record's code.
QString TextoInclusao(EnModulos::Valores modulo, const QString& codigo);
QString TextoAlteracao(EnModulos::Valores modulo, const QString& codigo);
int CodigoUsuarioLogado();
// Writes the line through a short-lived TDAOAcoes; true when written.
bool GravarAcao(const TAcao& acao);
}
