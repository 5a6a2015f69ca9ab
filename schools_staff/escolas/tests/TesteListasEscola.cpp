// The eighteen census item lists of a school: one table-driven reader and
// saver, the pending-action rules, the special members and their checks.
#include "SuporteEscolas.h"

#include "UntDatabaseAccess.h"

using namespace Escolas;
using namespace VinculosEscola;

class ListasEscola : public TesteEscolas {};
