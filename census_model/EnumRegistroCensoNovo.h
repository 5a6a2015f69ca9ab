#pragma once
// Rules of the census record codes of the initial census file: their texts,
// their order, which codes may follow which and the module under which
// critics about them are shown. The final census codes 89, 90 and 91 are not
// values of this enumeration.
#include "ExportacaoGlobal.h"

#include <QList>
#include <QString>

class EXPORTACAO_EXPORT EnRegistroCensoNovo {
public:
    enum Valores : qint8 {
        Nenhum = -1,
        Registro00 = 0,
        Registro10 = 10,
        Registro20 = 20,
        Registro30 = 30,
        Registro40 = 40,
        Registro50 = 50,
        Registro60 = 60,
        Registro99 = 99,
    };
    using TArrayOfRegistroCenso = QList<Valores>;

    EnRegistroCensoNovo() = delete;

    static Valores StrToRegistroCenso(const QString& Texto);
    static Valores IntToRegistroCenso(int Numero);
    static int ToInt(Valores Valor);
    static QString ToStr(Valores Valor);
    static QString ToStrs(const TArrayOfRegistroCenso& Lista);
    static QString ModuloRegistro(Valores Valor);
    static QString ModuloRegistro(const QString& Texto);
    static Valores GetProximoRegistro(Valores Valor);
    static TArrayOfRegistroCenso GetProximosRegistrosEsperados(Valores Valor);
};
