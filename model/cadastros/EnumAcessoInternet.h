#pragma once
// EnAcessoInternet: uses of the internet at the school.
// A census item of a school: the value is the item code.
#include <QStringList>

namespace EnAcessoInternet {

enum Valores : quint8 {
    NenhumAcessoInternet = 0,
    InternetAdministrativo = 1,
    InternetEnsino = 2,
    InternetAlunos = 3,
    InternetComunidade = 4,
    InternetSemAcesso = 5,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToAcessoInternet(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnAcessoInternet
