#pragma once
// TAulaDada: the lessons given in one discipline of a class in one academic
// period (a row of TABAULADADA). TListaAulasDadas owns its entries.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

class TAulaDada : public TEntidade {
    VELKOR_CAMPO(int, CodigoPeriodoLetivo)
    VELKOR_CAMPO(int, CodigoDisciplina)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, AulasDadas)
    VELKOR_CAMPO(EnAcoes, Acao)
public:
    // Copies the five fields; nothing for null.
    void Atribuir(const TAulaDada* origem);
};

class TListaAulasDadas : public TListaBase<TAulaDada> {
public:
    explicit TListaAulasDadas(bool possuiItens = true) : TListaBase(possuiItens) {}

    // Replaces the entries by a new copy of every entry of the source (its
    // own entries for a list that only refers; empty for null).
    void Copiar(const TListaAulasDadas* origem);
    TAulaDada* PorDisciplinaPeriodo(int codigoPeriodo, int codigoDisciplina) const;
    // Sums of AulasDadas over the entries of one period or one discipline.
    int TotalPeriodo(int codigoPeriodo) const;
    int TotalDisciplina(int codigoDisciplina) const;
    // Sum of AulasDadas over the entries whose Acao is not exactly [Exclusao].
    int Total() const;
    // The school days a class counted in days was given: in each period the
    // most days any discipline had, added period by period (entries pending
    // exclusion left out). A day is one day whatever it taught, so the
    // disciplines' days are never added together.
    int DiasLetivos() const;
    // The workload of a class counted in days: its school days times the
    // lessons per day, whole part.
    int CargaHorariaPorDias(double aulasDia) const;
    // Copies the entry onto the first entry of the same class, period and
    // discipline; nothing when none matches.
    void Atualizar(const TAulaDada& entrada);
};
