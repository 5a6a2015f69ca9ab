#pragma once
// TTurmaMultiDependente: a class that depends on a principal multi-grade
// class. The class window marks a newly ticked dependant [Inclusao] and an
// unticked one [Exclusao]. TListaTurmasMultiDependente owns its entries.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

#include <QString>

class TTurmaMultiDependente : public TEntidade {
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(QString, NomeTurma)  // column TURMA
    VELKOR_CAMPO(QString, NomeSerie)  // column SERIE
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaTurmasMultiDependente : public TListaBase<TTurmaMultiDependente> {
public:
    explicit TListaTurmasMultiDependente(bool possuiItens = true) : TListaBase(possuiItens) {}

    TTurmaMultiDependente* PorCodigoTurma(int codigo) const
    {
        return Primeiro([codigo](const TTurmaMultiDependente* t) { return t->CodigoTurma() == codigo; });
    }
};
