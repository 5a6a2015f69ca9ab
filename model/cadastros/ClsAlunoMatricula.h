#pragma once
// TAlunoMatricula: one student offered for enrolment, pre-enrolment or
// relocation, built from the query grids. TListaAlunosMatricula owns its rows.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumResultado.h"
#include "EnumTipoBooleano.h"

#include <QString>

class TAlunoMatricula : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoTurma)  // the current class
    VELKOR_CAMPO(QString, DataNascimento)  // as shown, "DD/MM/YYYY"
    VELKOR_CAMPO(int, OrdemSerie)
    VELKOR_CAMPO(EnTipoBooleano::Valores, Matriculado)
    VELKOR_CAMPO(QString, Nome)  // the student's display name
    VELKOR_CAMPO(QString, Escola)
    VELKOR_CAMPO(QString, Curso)
    VELKOR_CAMPO(QString, Serie)
    VELKOR_CAMPO(QString, Turma)
    VELKOR_CAMPO(EnResultado::Valores, ResultadoFinal)
    VELKOR_CAMPO(int, ProtocoloPreMatWeb)
    VELKOR_CAMPO(QString, CPF)
};

class TListaAlunosMatricula : public TListaBase<TAlunoMatricula> {
public:
    explicit TListaAlunosMatricula(bool possuiItens = true) : TListaBase(possuiItens) {}

    TAlunoMatricula* PorCodigoAluno(qint64 codigo) const
    {
        return Primeiro([codigo](const TAlunoMatricula* a) { return a->CodigoAluno() == codigo; });
    }
};
