#pragma once
// EnTiposEventos: the 15 standard event-type names the type dialog offers.
// They carry no behaviour.
#include <QStringList>

namespace EnTiposEventos {

enum Valores : quint8 {
    NenhumTipoEvento = 0,
    InicioPeriodoLetivo = 1,
    TerminoPeriodoLetivo = 2,
    DiaLetivo = 3,
    Feriado = 4,
    DiaEstudo = 5,
    AulaNaoPresencial = 6,
    ConselhoClasse = 7,
    RecuperacaoEvento = 8,
    Planejamento = 9,
    RecessoEscolar = 10,
    DiaLivre = 11,
    AvaliacaoFinal = 12,
    Ferias = 13,
    Reuniao = 14,
    Greve = 15,
};

// The text of 1 to 15; empty otherwise.
QString ToStr(Valores valor);
// The 15 texts in value order.
QStringList Lista();

}  // namespace EnTiposEventos
