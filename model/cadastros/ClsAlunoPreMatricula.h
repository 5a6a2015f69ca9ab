#pragma once
// TAlunoPreMatricula: a student's pre-enrolment (PROCRECUPERARALUNOPREMATRICULA,
// read when the student's PreMatriculado is 1). Acao [Inclusao] makes the
// save write the pre-enrolment's log line.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"
#include "EnumTurno.h"

#include <QString>
#include <QTime>

class TAlunoPreMatricula : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(QString, NomeTurma)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(QString, NomeSerie)
    VELKOR_CAMPO(int, OrdemSerie)
    VELKOR_CAMPO(EnTurno::Valores, Turno)
    VELKOR_CAMPO(TData, Data)
    VELKOR_CAMPO(QTime, Hora)
    VELKOR_CAMPO(EnAcao::Valores, Acao)
};
