#pragma once
// TAlunoTurmaAEE: a student's enrolment in an AEE class (loaded per class by
// PROCRECALUNOSTURMASAEE, per student by PROCRECUPERARTURMASAEEPORALUNO).
// TListaAlunosTurmasAEE owns its entries.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumTurno.h"

#include <QString>

class TAlunoTurmaAEE : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoAlunoTurma)  // key of the enrolment; 0 until saved
    VELKOR_CAMPO(QString, NomeTurma)
    VELKOR_CAMPO(TData, DataNascimento)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(QString, NomeAluno)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(EnTurno::Valores, Turno)
    VELKOR_CAMPO(TData, DataMatricula)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(TData, DataMovimento)
    VELKOR_CAMPO(EnMovimentacaoAluno::Valores, Movimento)
    VELKOR_CAMPO(int, Ordem)  // the student's number in the class
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaAlunosTurmasAEE : public TListaBase<TAlunoTurmaAEE> {
public:
    explicit TListaAlunosTurmasAEE(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The entry at the index; null for any index outside the list (below 0
    // too) instead of raising.
    TAlunoTurmaAEE* Item(int indice) const;
    TAlunoTurmaAEE* PorMovimento(EnMovimentacaoAluno::Valores movimento) const;
    TAlunoTurmaAEE* PorCodigoAluno(qint64 codigo) const;
    TAlunoTurmaAEE* PorOrdem(int ordem) const;
    // Some entry's movement is MATRICULADO or REMATRICULADO.
    bool PossuiMatriculaAtiva() const;
    // The entries whose movement is MATRICULADO: they take the class's places.
    int QuantidadeMatriculados() const;
};
