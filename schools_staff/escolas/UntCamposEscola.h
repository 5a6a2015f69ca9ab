#pragma once
// The scalar fields of a school as the saving procedure PROCPERSISTIRESCOLA
// takes them (IN + name) and the reading procedure PROCRECUPERARESCOLA gives
// them back (OUT + name), in the order they are set on save, each with its
// rule for NULL: codes, dates and counts of "nothing" go as NULL, the
// answers that may stay unanswered keep their preset (255 or -1) when read
// back as NULL.
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TEscola;

namespace CamposEscola {

struct TCampo {
    const char* Nome;  // the parameter's name without IN / OUT
    std::function<QVariant(const TEscola&)> Gravar;
    std::function<void(TEscola&, const QVariant&)> Ler;
};

// The 63 fields besides the code (INCODIGOESCOLA comes first, the code
// asked for is not read back).
const std::vector<TCampo>& Campos();

}
