#pragma once
// The two text rules the entities need from the control utilities: the
// proper-name capitalisation of display names and the digits-only test of
// the workload and absence texts of school records. Kept here until the
// core's control utilities hold them; they follow the same rules.
#include <QString>

namespace TextoModelo {

// Trims and lower-cases the text (accented letters too). With
// somentePrimeiraLetra only the first character is then upper-cased;
// otherwise the first character and every one after a blank, a double quote
// or "(" are, the connectors (" da ", " de ", " do ", " das ", " dos ", " e ",
// " em ", " sem ", " para ", " por ") go back to lower case, and the school
// acronyms EMEF, EMEFM, EMEI, EMEIEF and EJA standing as whole words are
// written in capitals.
QString NomeProprio(const QString& texto, bool somentePrimeiraLetra = false);

// True when the text is not empty and has only the digits 0 to 9.
bool SomenteNumeros(const QString& texto);

}  // namespace TextoModelo
