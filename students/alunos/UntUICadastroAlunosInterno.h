#pragma once
// What the parts of the student registration dialog share among themselves
// (the dialog and its display of a student).
#include "ClsBaseData.h"
#include "ClsMascara.h"
#include "UntLGControlUtilsControles.h"

#include <QLineEdit>

namespace CadastroAlunos {

// A date in its masked field; an undefined date leaves the mask empty.
inline void MostrarData(QLineEdit* campo, TData data)
{
    ControlUtils::MostrarMascarado(campo, Mascaras::Data(), data.Definida() ? data.Formatar() : QString());
}

}  // namespace CadastroAlunos
