#pragma once
// The colour legends of the query grids: categories of rows, each with a
// caption and a colour, shown as a button group beside the grid; the grid
// draws each row's text in the colour of its category. Entry 0 stands for
// all rows (black). A number outside a table gives the entry-0 caption and
// colour 0.
//
// Each legend also has the row test that puts a row in its category
// (EntradaLinha): the query window asks it while it draws a row. Entry 0
// means "no category": the row keeps the grid's font colour.
#include "ClsCores.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct TEntradaLegenda {
    QString Titulo;
    Cores::TCor Cor = 0;
};

// A field of the row being drawn, by name.
using TCampoLinha = std::function<QVariant(const QString& campo)>;

#define VELKOR_ENUM_LEGENDA(Legenda)                 \
    namespace EnLegenda##Legenda {                   \
    int Quantidade();                                \
    QString ToStr(int entrada);                      \
    Cores::TCor Cor(int entrada);                    \
    /* Every entry in order, entry 0 first. */       \
    QList<TEntradaLegenda> Entradas();               \
    }

VELKOR_ENUM_LEGENDA(Alunos)
VELKOR_ENUM_LEGENDA(AlunosCenso)
VELKOR_ENUM_LEGENDA(Servidores)
VELKOR_ENUM_LEGENDA(ServidoresCenso)
VELKOR_ENUM_LEGENDA(Turmas)
VELKOR_ENUM_LEGENDA(TurmasCenso)
VELKOR_ENUM_LEGENDA(Historicos)
VELKOR_ENUM_LEGENDA(Livros)
VELKOR_ENUM_LEGENDA(Merenda)

#undef VELKOR_ENUM_LEGENDA

namespace EnLegendaAlunos {
// The final result that entries 3 to 10 stand for; empty for the others.
QString Resultado(int entrada);
// Student views 0 to 3: MATRICULADO other than "SIM" is entry 2; otherwise
// RESULTADOFINAL picks the entry ("CURSANDO" is 1, or 11 when
// RECEBIDOTRANSFERENCIA is "SIM").
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaAlunosCenso {
// Student census views: `campoEnviado` (ENVIADOCENSOINICIAL or
// ENVIADOCENSOFINAL) "SIM" is entry 1, anything else 2.
int EntradaLinha(const TCampoLinha& campo, const QString& campoEnviado);
}
namespace EnLegendaServidores {
// VINCULADO "SIM" 1, "NÃO" 2.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaServidoresCenso {
// ENVIADOCENSOINICIAL "SIM" 1, anything else 2.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaTurmas {
// TIPOTURMA, trimmed and compared with a-to-z upper-casing: "REGULAR" 1,
// "ATIVIDADE COMPLEMENTAR" 2, "AEE" 3.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaTurmasCenso {
// ENVIADACENSOINICIAL "SIM" 1, anything else 2.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaHistoricos {
// MATRICULADO "SIM" 1, "NÃO" 2.
int EntradaLinha(const TCampoLinha& campo);
}
namespace EnLegendaLivros {
// INATIVO "SIM" 4; otherwise EMPRESTADO "SIM" is 2 while
// DATADEVOLUCAOPREVISTA is `hoje` or later and 3 before it; otherwise 1.
int EntradaLinha(const TCampoLinha& campo, const QDate& hoje = QDate::currentDate());
}
namespace EnLegendaMerenda {
// TIPO "ENTRADA" 1, "SAÍDA" 2.
int EntradaLinha(const TCampoLinha& campo);
}
