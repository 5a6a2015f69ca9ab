#pragma once
// EnFuncaoProfessor: role of a teacher in a class (census code = value).
#include "ClsBaseEnumeracao.h"
#include "EnumTipoMediacao.h"

#include <QStringList>

namespace EnFuncaoProfessor {

enum Valores : quint8 {
    FuncaoNaoInformada = 0,
    FuncaoDocente = 1,
    FuncaoAuxiliar = 2,
    FuncaoMonitorAtividade = 3,
    FuncaoTradutor = 4,
    FuncaoDocenteTitularEAD = 5,
    FuncaoDocenteTutorEAD = 6,
    FuncaoGuiaInterprete = 7,
    FuncaoApoioDeficiencia = 8,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToFuncaoProfessor(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToFuncaoProfessor(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

// A set of roles, bit n standing for role n (16 bits, as stored).
using ConjuntoValores = TConjunto<Valores, quint16>;

// The roles a class of that mediation offers: none informed (0) gives
// DOCENTE, DOCENTE TITULAR EAD and DOCENTE TUTOR EAD; PRESENCIAL and
// SEMIPRESENCIAL give DOCENTE; EDUCAÇÃO A DISTÂNCIA the two EAD roles; any
// other value an empty list.
QStringList ListaPorTipoMediacao(EnTipoMediacao::Valores mediacao);
// The census codes of the roles 1 to 8 present in the set, ascending,
// joined by ", "; empty for an empty set.
QString ConjuntoToCodigos(ConjuntoValores conjunto);

}  // namespace EnFuncaoProfessor
