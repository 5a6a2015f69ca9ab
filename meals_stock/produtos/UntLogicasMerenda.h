#pragma once
// The logic objects of school meals in the registry of logic objects
// (RegistroLogicas): how the products and stock logic are created, found and
// freed by their module code, and the school logic they need registered too.
// Each declares its neighbours in a RegistroLogicas::TDependencias, which
// creates one only when it is missing and frees it only when it created it,
// so no two of them create each other or free one twice.
// Also the small steps every logic object of school meals takes alike.
#include "EnumModulos.h"

#include <functional>

class QString;
class TOrigemDados;

namespace LogicasMerenda {

// Registers the products logic (EnModulos 36), and the school logic (3)
// when its module has not registered itself yet.
void RegistrarProdutos();
// Registers the school logic (3) when its module has not registered itself
// yet, so a TDependencias can create it.
void RegistrarEscolas();

// Refreshes a query grid: a database error reaches the caller, any other
// is logged with the grid's name ("Grade de produtos") and the grid stays.
void AtualizarGrade(TOrigemDados* origem, const char* grade);
// The user may take the action in the module (everything, without access control).
bool TemPermissao(EnModulos::Valores modulo, const QString& acao);
// The windows close after a save (true without settings).
bool FecharJanelas();

// Runs a delete in the logical transaction `transacao`; true when it is
// done. A database error reaches the caller; any other is kept in
// `ultimoErro` (false), and a delete refused by a foreign key also shows
// `avisoVinculado` to the user.
bool Excluir(const QString& transacao, const QString& avisoVinculado, QString& ultimoErro,
             const std::function<void()>& excluir);

}
