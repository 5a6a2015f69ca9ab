#pragma once
// The mark of an imported period written into the text of a class-diary
// file: the value of the attribute IMPORTADO of the period (BIMESTRE whose
// child ID is the period's code) of the diary (DIARIO whose attribute ID is
// the diary's), the first such period in the file. Only the attribute's
// value changes: every other byte of the file (its declaration, spacing,
// encoding, other attributes) stays as the diary program wrote it, so the
// file is read again exactly as before but for that one value.
//
// The text is expected well formed (the writer parses it first); markup is
// ASCII, so the scan holds for UTF-8 and single-byte code pages alike.
#include <QByteArray>

namespace MarcacaoDiario {
// Sets the value to "TRUE" or "FALSE". False, with the text unchanged, when
// the period or its attribute is not in the file.
bool Marcar(QByteArray& texto, int idDiario, int codigoPeriodo, bool importado);
}
