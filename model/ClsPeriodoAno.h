#pragma once
// TPeriodoAno: the school-year settings the result calculation and the
// documents need, filled by the calendar logic from a course and its
// calendar. MinimoAprovacao takes TCalendario::CalcularMinimoAprovacao.
#include "ClsBaseEntidade.h"
#include "EnumTipoPeriodoAno.h"

#include <QString>

class TPeriodoAno : public TEntidade {
    VELKOR_CAMPO(int, CodigoCalendario)
    VELKOR_CAMPO(QString, AnoLetivo)
    VELKOR_CAMPO(EnTipoPeriodoAno::Valores, PeriodoAno)
    VELKOR_CAMPO(int, Dias)
    VELKOR_CAMPO(QString, Inicio)
    VELKOR_CAMPO(QString, Termino)
    VELKOR_CAMPO(int, PercentualAprovacao)
    VELKOR_CAMPO(double, PercentualFrequencia)  // minimum attendance, per cent
    VELKOR_CAMPO(int, Peso)
    VELKOR_CAMPO(int, MinimoAprovacao)
    VELKOR_CAMPO(QString, CasasDecimaisNota)
    VELKOR_CAMPO(bool, ArredondaMedia)
    VELKOR_CAMPO(QString, RegrasArredondamento)
    VELKOR_CAMPO(QString, AmparoLegal)
    VELKOR_CAMPO(QString, CriteriosAvaliacao)
    VELKOR_CAMPO(QString, ObservacaoHistorico)
    VELKOR_CAMPO(QString, CriteriosAvaliacaoBoletim)
public:
    explicit TPeriodoAno(double percentualFrequencia = 0) : m_PercentualFrequencia(percentualFrequencia) {}

    // (100 - PercentualFrequencia) x aulas / 100.
    double FaltasPermitidas(double aulas) const { return (100.0 - PercentualFrequencia()) * aulas / 100.0; }
};
