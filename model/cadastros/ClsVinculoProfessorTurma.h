#pragma once
// TVinculoProfessorTurma: a staff member working in a class (teacher,
// assistant, interpreter...). TListaVinculosProfessorTurma: the links of a
// class or of a staff member. A class's Professores and a staff member's
// VinculosTurmas own their links; the census lists of a class (ProfessoresCenso)
// and the filters only refer to links owned elsewhere.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumFuncaoProfessor.h"
#include "EnumSituacaoFuncional.h"
#include "EnumTipoMediacao.h"
#include "EnumTipoTurma.h"

#include <QString>
#include <QStringList>
#include <memory>

class TVinculoProfessorTurma : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoProfessor)  // staff key
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoEscolaProfessor)  // the staff member's school link (CODIGOESCOLASERVIDOR)
    VELKOR_CAMPO(QString, NomeProfessor)
    VELKOR_CAMPO(EnFuncaoProfessor::Valores, FuncaoProfessor)
    VELKOR_CAMPO(EnTipoTurma::Valores, TipoTurma)
    VELKOR_CAMPO(EnTipoMediacao::Valores, TipoMediacao)
    VELKOR_CAMPO(EnSituacaoFuncional::Valores, SituacaoFuncional)
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaVinculosProfessorTurma : public TListaBase<TVinculoProfessorTurma> {
public:
    explicit TListaVinculosProfessorTurma(bool possuiItens = true) : TListaBase(possuiItens) {}

    // New lists that refer to the matching links; null when none matches.
    std::unique_ptr<TListaVinculosProfessorTurma> PorProfessor(qint64 codigo) const;
    std::unique_ptr<TListaVinculosProfessorTurma> PorFuncao(EnFuncaoProfessor::Valores funcao) const;
    std::unique_ptr<TListaVinculosProfessorTurma> ExcetoFuncao(EnFuncaoProfessor::Valores funcao) const;
    // The distinct teacher codes above 0 of the links of the school, as
    // decimal texts, in first-seen order; empty when none.
    QStringList CodigosProfessoresPorEscola(int codigoEscola) const;

private:
    template <class Condicao>
    std::unique_ptr<TListaVinculosProfessorTurma> FiltrarOuNulo(Condicao condicao) const;
};
