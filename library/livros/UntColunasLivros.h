#pragma once
// The books' grid: its columns (field, title, width), views, legends and
// the order the settings window offers, registered with the query-window
// framework at program start.
#include "NxqRegistroConsultas.h"

#include <QDate>

TDeclaracaoConsulta DeclaracaoConsultaLivros();

namespace EnLegendaLivros {
// Available, lent, late and inactive books.
QList<TEntradaLegenda> Entradas();
// INATIVO "SIM" 4; otherwise EMPRESTADO "SIM" is 2 while
// DATADEVOLUCAOPREVISTA is `hoje` or later and 3 before it; otherwise 1.
int EntradaLinha(const TCampoLinha& campo, const QDate& hoje = QDate::currentDate());
}
