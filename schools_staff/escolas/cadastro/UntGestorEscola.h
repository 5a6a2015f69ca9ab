#pragma once
// The school's manager as the school dialog picks it: a staff member read
// and found through the staff logic, which the school logic creates when
// missing (and frees with itself). Whoever asks owns the staff member.
#include <QtGlobal>

#include <memory>

class QWidget;
class TServidor;

namespace GestorEscola {
// The staff member of the code; null for a code of 0 or less.
std::unique_ptr<TServidor> Recuperar(qint64 codigo);
// The staff search limited to the school's staff; null when cancelled.
std::unique_ptr<TServidor> Localizar(int codigoEscola, QWidget* pai);
// Replaces the staff member's school links by its links at the school.
void RecuperarVinculos(TServidor& servidor, int codigoEscola);
}  // namespace GestorEscola
