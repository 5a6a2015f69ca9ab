#pragma once
// The text rules of the control utilities under the names the model first
// gave them; new code calls ControlUtils (UntLGControlUtils.h) directly.
#include <QString>

namespace TextoModelo {

// ControlUtils::NomeProprio.
QString NomeProprio(const QString& texto, bool somentePrimeiraLetra = false);
// ControlUtils::IsSomenteNumeros.
bool SomenteNumeros(const QString& texto);

}  // namespace TextoModelo
