#pragma once
// A student's grades (owned by the student):
//  - TNota: the grade and absences of a discipline in one academic period
//    (a row of TABNOTA). Falta -1 means not informed (a null column); SemNota
//    says neither grade nor concept was informed (preset true, cleared when
//    the row has a concept code or a grade);
//  - TSubNota: the grade of a discipline item in one period (TABSUBNOTA); a
//    sub-grade with SemNota set is pending;
//  - TMedia: the averages and final result of a discipline (TABMEDIA).
// Each owns its TAproveitamento values. The lists own their entries.
#include "ClsAproveitamento.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumResultado.h"

#include <memory>

class TNota : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoPeriodoLetivo)
    VELKOR_CAMPO(int, CodigoDisciplina)
public:
    TNota();
    ~TNota() override;

    TAproveitamento* Aproveitamento() const { return m_aproveitamento.get(); }
    // A grade, a concept or absences informed.
    bool PossuiLancamento() const { return !(SemNota() && Falta() < 0); }

private:
    std::unique_ptr<TAproveitamento> m_aproveitamento;
    VELKOR_CAMPO(int, Falta)  // -1 not informed (the preset)
    VELKOR_CAMPO(bool, SemNota)  // preset true
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaNotas : public TListaBase<TNota> {
public:
    explicit TListaNotas(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The period's code comes first.
    TNota* PorDisciplinaPeriodo(int codigoPeriodo, int codigoDisciplina) const;
    // The positive absences of the period's grades, all disciplines.
    int TotalFaltasPeriodo(int codigoPeriodo) const;
    // Some grade has a grade, a concept or absences informed and is not
    // pending exclusion (Acao exactly [Exclusao]).
    bool PossuiLancamento() const;
    // Some grade of the period has a non-empty grade text and is not pending
    // exclusion.
    bool PossuiNotaPeriodo(int codigoPeriodo) const;
};

class TSubNota : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoPeriodoLetivo)
    VELKOR_CAMPO(int, CodigoSubDisciplina)
public:
    TSubNota();
    ~TSubNota() override;

    TAproveitamento* Aproveitamento() const { return m_aproveitamento.get(); }

private:
    std::unique_ptr<TAproveitamento> m_aproveitamento;
    VELKOR_CAMPO(bool, SemNota)  // preset true: pending until a grade or concept comes
};

class TListaSubNotas : public TListaBase<TSubNota> {
public:
    explicit TListaSubNotas(bool possuiItens = true) : TListaBase(possuiItens) {}

    TSubNota* PorPeriodoSubDisciplina(int codigoPeriodo, int codigoSubDisciplina) const;
};

class TMedia : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoDisciplina)
public:
    TMedia();
    ~TMedia() override;

    // Before recovery (for concepts the partial concept), after recovery, and
    // the final one (for concepts the final concept).
    TAproveitamento* MediaParcial() const { return m_mediaParcial.get(); }
    TAproveitamento* MediaAposRecuperacao() const { return m_mediaAposRecuperacao.get(); }
    TAproveitamento* Media() const { return m_media.get(); }

private:
    std::unique_ptr<TAproveitamento> m_mediaParcial;
    std::unique_ptr<TAproveitamento> m_mediaAposRecuperacao;
    std::unique_ptr<TAproveitamento> m_media;
    VELKOR_CAMPO(int, Falta)
    VELKOR_CAMPO(int, CargaHoraria)
    VELKOR_CAMPO(EnResultado::Valores, ResultadoFinal)
};

class TListaMedias : public TListaBase<TMedia> {
public:
    explicit TListaMedias(bool possuiItens = true) : TListaBase(possuiItens) {}

    TMedia* PorDisciplina(int codigoDisciplina) const;
};
