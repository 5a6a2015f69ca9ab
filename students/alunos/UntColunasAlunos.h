#pragma once
// The students' grid: its columns (field, title, width), views, legends and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

TDeclaracaoConsulta DeclaracaoConsultaAlunos();

namespace EnLegendaAlunos {
// Student views 0 to 3: entry 0 "Todos os alunos", then the enrolled, the
// not enrolled, one entry per final result (3 to 10) and the received.
QList<TEntradaLegenda> Entradas();
// The final result that entries 3 to 10 stand for; empty for the others.
QString Resultado(int entrada);
// MATRICULADO other than "SIM" is entry 2; otherwise RESULTADOFINAL picks
// the entry ("CURSANDO" is 1, or 11 when RECEBIDOTRANSFERENCIA is "SIM").
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaAlunosCenso {
// The census views: sent and not sent.
QList<TEntradaLegenda> Entradas();
// `campoEnviado` (ENVIADOCENSOINICIAL or ENVIADOCENSOFINAL) "SIM" is entry
// 1, anything else 2.
int EntradaLinha(const TCampoLinha& campo, const QString& campoEnviado);
}
