#pragma once
// TVinculoCursoEscola: a course linked to a school (TABESCOLA_CURSO), with
// the school year of the course's calendar. TListaVinculosCursoEscola owns
// its links; its filters give lists that only refer to them, or null when
// nothing matches.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumTipoPeriodoAno.h"

#include <QString>
#include <memory>

class TVinculoCursoEscola : public TEntidade {
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(bool, CursoAtivo)  // CURSOATIVO "SIM"
    VELKOR_CAMPO(int, CodigoModalidade)
    VELKOR_CAMPO(int, CodigoEtapa)
    VELKOR_CAMPO(EnAcoes, Acoes)
    VELKOR_CAMPO(QString, Ano)  // ANOLETIVO of the course's calendar, four digits
    VELKOR_CAMPO(EnTipoPeriodoAno::Valores, PeriodoAno)
    VELKOR_CAMPO(int, QuantidadeAlunos)
    VELKOR_CAMPO(int, CodigoEnsino)
};

class TListaVinculosCursoEscola : public TListaBase<TVinculoCursoEscola> {
public:
    explicit TListaVinculosCursoEscola(bool possuiItens = true) : TListaBase(possuiItens) {}

    // Active links not pending exclusion whose year is not after the given
    // one (compared as texts) and whose period of the year is the given one.
    std::unique_ptr<TListaVinculosCursoEscola> AtivosAteAno(const QString& ano,
                                                            EnTipoPeriodoAno::Valores periodoAno) const;
    // Active links not pending exclusion of the modality and stage.
    std::unique_ptr<TListaVinculosCursoEscola> AtivosPorModalidadeEtapa(int codigoModalidade, int codigoEtapa) const;
    // An active link has a year other than the given one.
    bool ExisteAtivoOutroAno(const QString& ano) const;
};
