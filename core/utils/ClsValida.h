#pragma once
// Checks of the census data: school codes and CNPJ numbers.
#include <QString>

class TValida {
public:
    // False unless the code has exactly 8 digits; true when the state code or
    // the school code is 0 or less; otherwise the first two digits must be the
    // state code.
    static bool ValidaCodigoEscola(qint64 codigoEscola, int codigoUF);
    // Exactly 14 digits, with right check digits.
    static bool ValidaCNPJ(const QString& texto);
};
