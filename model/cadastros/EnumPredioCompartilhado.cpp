#include "EnumPredioCompartilhado.h"

#include "EnumTipoBooleano.h"

// The rows are those of the yes/no answer: "NÃO" 0, "SIM" 1, 255 not
// informed; its table serves this enumeration too.
namespace EnPredioCompartilhado {

static_assert(int(Nao) == int(EnTipoBooleano::BooleanoNao) && int(Sim) == int(EnTipoBooleano::BooleanoSim) &&
              int(NaoInformado) == int(EnTipoBooleano::BooleanoNaoInformado));

QString ToStr(Valores valor) { return EnTipoBooleano::ToStr(EnTipoBooleano::Valores(valor)); }

Valores StrToPredioCompartilhado(const QString& texto) { return Valores(EnTipoBooleano::StrToTipoBooleano(texto)); }

int ToCodigo(Valores valor) { return EnTipoBooleano::ToCodigoCenso(EnTipoBooleano::Valores(valor)); }

Valores CodigoToPredioCompartilhado(int codigo) { return Valores(EnTipoBooleano::CodigoToTipoBooleano(codigo)); }

QStringList Lista() { return EnTipoBooleano::Lista(); }

}  // namespace EnPredioCompartilhado
