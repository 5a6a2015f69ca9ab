#pragma once
// The logic objects of school meals in the registry of logic objects
// (RegistroLogicas): how the products and stock logic are created, found and
// freed by their module code, and how they reach the school logic they need.
// A module creates a neighbour only when it is missing and frees it only when
// it created it, so no two of them create each other or free one twice.
namespace LogicasMerenda {

// Registers the products logic (EnModulos 36), and the school logic (3)
// when its module has not registered itself yet.
void RegistrarProdutos();
// The school logic: created when missing; true when this call created it.
bool CriarEscolas();
// Frees the school logic.
void LiberarEscolas();

}
