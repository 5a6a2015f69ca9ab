#pragma once
// TAlunoTurma: a student's enrolment in a regular class (a row of
// TABALUNOSTURMAS; the current one from PROCRECUPERARALUNOTURMAATUAL), with
// its two movement records, owned:
//  - MovimentacaoOrigem: how the student came (the latest relocation,
//    transfer, advance or (re)classification of the school year before the
//    enrolment's own movement, or the enrolment's own code, movement and
//    date when there is none);
//  - MovimentacaoDestino: for an enrolment whose movement is 4, 6, 8, 12 or
//    13, the next MATRICULADO or REMATRICULADO movement, the class the
//    student went to.
// TListaAlunosTurmas owns its enrolments.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsMovimentacaoAluno.h"
#include "EnumEnsino.h"
#include "EnumEtapa.h"
#include "EnumModalidade.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumSerieEtapa.h"
#include "EnumTurno.h"

#include <QString>
#include <memory>

class TAlunoTurma : public TEntidade {
    VELKOR_CAMPO(int, CodigoAlunoTurma)
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoModalidade)
    VELKOR_CAMPO(int, CodigoEtapa)
    VELKOR_CAMPO(int, CodigoEnsino)
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(int, CodigoSerieEtapa)  // set by the census builders
    VELKOR_CAMPO(EnSerieEtapa::Valores, SerieEtapa)
    VELKOR_CAMPO(EnEtapa::Valores, Etapa)
    VELKOR_CAMPO(EnEnsino::Valores, Ensino)
    VELKOR_CAMPO(EnModalidade::Valores, Modalidade)
    VELKOR_CAMPO(QString, CodigoTurmaInep)  // set by the census builders
    VELKOR_CAMPO(QString, NomeTurma)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(QString, NomeSerie)
    VELKOR_CAMPO(int, OrdemSerie)  // order of the series in the course
    VELKOR_CAMPO(QString, Ano)     // the school year
    VELKOR_CAMPO(EnTurno::Valores, Turno)
    VELKOR_CAMPO(int, OrdemTurma)  // the student's number in the class
    VELKOR_CAMPO(EnMovimentacaoAluno::Valores, Movimento)
    VELKOR_CAMPO(TData, DataMovimento)
    VELKOR_CAMPO(TData, DataMatricula)
    VELKOR_CAMPO(bool, RecebidoTransferencia)
public:
    TAlunoTurma();
    ~TAlunoTurma() override;

    TMovimentacaoAluno* MovimentacaoOrigem() const { return m_origem.get(); }
    TMovimentacaoAluno* MovimentacaoDestino() const { return m_destino.get(); }

private:
    std::unique_ptr<TMovimentacaoAluno> m_origem;
    std::unique_ptr<TMovimentacaoAluno> m_destino;
};

class TListaAlunosTurmas : public TListaBase<TAlunoTurma> {
public:
    explicit TListaAlunosTurmas(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The enrolment at the index; null for any index outside the list.
    TAlunoTurma* Item(int indice) const
    {
        return indice >= 0 && indice < Quantidade() ? TListaBase::Item(indice) : nullptr;
    }
};
