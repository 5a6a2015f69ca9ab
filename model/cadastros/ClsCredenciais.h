#pragma once
// Web-access credentials of staff members and students. The clear password
// is drawn from the operating system's cryptographically secure generator
// and never derived from a person's data; only a one-way form is kept:
//  - students: the MD5 digest of the control utilities (ControlUtils::MD5Hex),
//    the form the outside web portal reads;
//  - staff: the program's one salted hash (ClsHashSenha.h), which the staff
//    web access checks with ConfereHashSalgado's rule.
#include <QString>

namespace Credenciais {

// A random password of the given length (at least 8) from letters and digits
// that are not easily confused (no 0/O, 1/l/I).
QString GerarSenhaAleatoria(int tamanho = 8);
// A new salted hash of the password (a new salt every call).
QString HashSalgado(const QString& senha);
// True when the password matches a hash made by HashSalgado.
bool ConfereHashSalgado(const QString& senha, const QString& hash);

}  // namespace Credenciais
