#pragma once
// TTipoEvento: an event type of the calendars (holiday, school day,
// recess...). Whether its days are school days, start or end an academic
// period or hold a class council is set per type and per calendar, never by
// its name. Calendars match types by Descricao, unique within a type list.
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TTipoEvento : public TEntidade {
    VELKOR_CAMPO(int, Cor)  // the platform colour, 0xBBGGRR; a new type is black
    VELKOR_CAMPO(bool, IsDiaLetivo)
    VELKOR_CAMPO(int, Codigo)  // CODIGO of TABTIPOSEVENTOS; 0 until saved
    VELKOR_CAMPO(QString, Sigla)
    VELKOR_CAMPO(QString, Descricao)
    VELKOR_CAMPO(EnAcao::Valores, Acao)
    VELKOR_CAMPO(bool, IsImprimir)  // selected for the printed summary
    // Only inside a calendar's day entries: the entry's type was a school day
    // before a spread interval gave it a non-school-day type.
    VELKOR_CAMPO(bool, FoiDiaLetivo)
public:
    // Copies every field but FoiDiaLetivo; with `marcar`, first sets
    // FoiDiaLetivo when this type is a school day and the other is not.
    // Nothing for null.
    void Copia(const TTipoEvento* outro, bool marcar);
    // Every field equal, FoiDiaLetivo included; false for null.
    bool Igual(const TTipoEvento* outro) const;
    // Back to the state of a new type.
    void Limpar();
};
