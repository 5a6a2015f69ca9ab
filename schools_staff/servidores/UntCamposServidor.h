#pragma once
// The scalar fields of a staff member as the saving procedure
// PROCPERSISTIRSERVIDOR takes them (IN + name) and the reading procedure
// PROCRECUPERARSERVIDOR gives them back (OUT + name), in the order they are
// set on save, each with its rule: codes and dates of "nothing" go as NULL;
// nationality, sex, colour and residence zone travel as their texts; the
// census answers (schooling, secondary course, certificate model and type,
// differentiated location) as their census codes.
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TServidor;

namespace CamposServidor {

struct TCampo {
    const char* Nome;  // the parameter's name without IN / OUT
    std::function<QVariant(const TServidor&)> Gravar;
    std::function<void(TServidor&, const QVariant&)> Ler;
    bool Salvo = true;  // false: only read back (the census line number)
};

// Every field besides the code (INCODIGOSERVIDOR comes first, the code
// asked for is not read back).
const std::vector<TCampo>& Campos();

}
