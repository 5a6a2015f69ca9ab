#pragma once
// TCartorio: the civil registry office of a person's certificate (a row of
// TABCARTORIOS), owned by the student or staff member that holds it. The
// municipality and state names are looked up from their codes by the logic
// objects.
#include "ClsBaseEntidade.h"

#include <QString>

class TCartorio : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOCARTORIO
    VELKOR_CAMPO(int, CodigoMunicipio)
    VELKOR_CAMPO(int, CodigoUF)
    VELKOR_CAMPO(QString, Municipio)
    VELKOR_CAMPO(QString, UF)
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, Serventia)  // the office's registry number
public:
    // Copies every field; nothing for null.
    void Atribuir(const TCartorio* outro);
};
