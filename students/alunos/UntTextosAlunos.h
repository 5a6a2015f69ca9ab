#pragma once
// The fixed texts of the student module: log lines, warnings and the names
// of its logical transactions.
#include <QString>

namespace TextosAlunos {
// The event every table behind the student grids posts.
inline const QString kEvento = QStringLiteral("ALUNOS");
// The unit of work of the registration window and of a deletion.
inline const QString kTransacaoModulo = QStringLiteral("ALUNOS");
}  // namespace TextosAlunos
