#pragma once
// EnDependenciaAdministrativa: administrative dependency of the school. The database keeps its code.
#include <QStringList>

namespace EnDependenciaAdministrativa {

enum Valores : quint8 {
    NenhumaDependencia = 0,
    DependenciaFederal = 1,
    DependenciaEstadual = 2,
    DependenciaMunicipal = 3,
    DependenciaPrivada = 4,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToDependenciaAdministrativa(const QString& texto);
// The census code of a listed value; 0 for any other value.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToDependenciaAdministrativa(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnDependenciaAdministrativa
