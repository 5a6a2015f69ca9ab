#pragma once
// TAlunoDiario: one student of a class diary. Id is the student's code in
// this system (the grade-entry window matches its rows by it); CodigoTurma
// is the Id of the diary's class.
#include "ClsBaseEntidade.h"

#include <QString>

class TAlunoDiario : public TEntidade {
    VELKOR_CAMPO(qint64, Id)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, Ordem)  // the student's number in the diary
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(TData, DataNascimento)
};
