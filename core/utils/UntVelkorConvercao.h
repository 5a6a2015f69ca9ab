#pragma once
// The "SIM"/"NÃO" flags kept as text in the database.
#include <QString>

class TVelkorConvercao {
public:
    // True exactly when the upper-cased text is "SIM".
    static bool SimParaBoolean(const QString& texto);
    static QString BooleanParaSim(bool valor);
};
