#pragma once
// The summary of a calendar's print: for each chosen event type, one line
// per description its days carry, with the text of their dates; and the
// academic periods found in the sequence of days, with their dates, school
// days and class councils.
#include "ClsCalendario.h"

#include <QList>
#include <QString>

struct TItemResumo {
    QString Descricao;
    QString Datas;
};

struct TItemPeriodo {
    QString Datas;     // "02/02 à 30/04"
    int Numero = 0;    // 1, 2, ... in order
    QString Conselho;  // the class-council dates
    int DiasLetivos = 0;
};

namespace ResumoCalendario {
// The dates cut into runs of consecutive days, each written as its first
// day, or "first à last"; with `comMes` the month of the run's last day
// follows ("/05") and, with `comAno`, its year. Runs joined by ", ", the
// last by " e ": "03 à 05/05, 10/05 e 12/05".
QString TextoDatas(const QList<TData>& datas, bool comMes, bool comAno);
}

class TResumoCalendario {
public:
    // Both required: a null one raises Excecao. The lines of the days of
    // `calendario` whose type is one of `tipos`, in the order of the types
    // and then of the descriptions first met; `comMes` for the landscape
    // print (the portrait one writes each month's block without it).
    TResumoCalendario(TCalendario* calendario, const TListaTiposEventos* tipos, bool comMes = true);

    int Count() const { return int(m_itens.size()); }
    const TItemResumo& Item(int indice) const { return m_itens.at(indice); }
    bool MesmoAno() const { return m_mesmoAno; }

private:
    QList<TItemResumo> m_itens;
    bool m_mesmoAno = true;
};

class TPeriodosCalendario {
public:
    // Required: a null one raises Excecao. A period runs from a start-type
    // day to the day before the next start; its school days and councils
    // after its end day belong to it; one whose end is never met, or whose
    // end is the last day of the list, is left out.
    explicit TPeriodosCalendario(const TCalendario* calendario);

    int Count() const { return int(m_itens.size()); }
    const TItemPeriodo& Item(int indice) const { return m_itens.at(indice); }
    bool MesmoAno() const { return m_mesmoAno; }

private:
    QList<TItemPeriodo> m_itens;
    bool m_mesmoAno = true;
};
