/*
 * Converts between calendar dates and day serials by counting from a fixed day zero through QDate;
 * the year, month, day and text are derived from the serial on request, after a test for serial 0.
 */
#include "ClsBaseData.h"

namespace {
const QDate& DiaZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}
}

TData::TData(int ano, int mes, int dia)
    : TData(DeQDate(QDate(ano, mes, dia)))
{
}

TData TData::DeSerial(int dias)
{
    return TData(dias, true);
}

TData TData::DeQDate(const QDate& data)
{
    if (!data.isValid())
        return TData();
    // Day zero itself gives 0 and so reads as no date; 31/12/1899 gives 1 and 29/12/1899 gives -1.
    return TData(int(DiaZero().daysTo(data)), true);
}

TData TData::UltimoDiaDoMes(int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid())
        return TData();
    return DeQDate(QDate(ano, mes, primeiro.daysInMonth()));
}

QDate TData::ParaQDate() const
{
    if (Vazia())
        return QDate();
    return DiaZero().addDays(m_serial);
}

int TData::Ano() const { return Vazia() ? 0 : ParaQDate().year(); }
int TData::Mes() const { return Vazia() ? 0 : ParaQDate().month(); }
int TData::Dia() const { return Vazia() ? 0 : ParaQDate().day(); }
int TData::DiaDaSemana() const { return Vazia() ? 0 : ParaQDate().dayOfWeek(); }

QString TData::Formatar() const
{
    if (Vazia())
        return QString();
    return ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
}
