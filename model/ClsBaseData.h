#pragma once
// TData: the date of an entity field. A whole day, counted from 30/12/1899
// as the database and the old files count it, where 0 means "no date": a new
// entity has every date at 0 and the screens show an empty text for it.
// Comparisons are of whole days; "after day 0" (Definida) is the test the
// rules use before they trust a date.
#include <QDate>
#include <QString>
#include <compare>

class TData {
public:
    constexpr TData() = default;
    // An impossible day (31/02) gives no date.
    TData(int ano, int mes, int dia);

    static TData DeSerial(int dias);
    // A null or invalid QDate gives no date.
    static TData DeQDate(const QDate& data);
    // The last day of a month: calendars end at the end of their last month.
    static TData UltimoDiaDoMes(int ano, int mes);

    int Serial() const { return m_serial; }
    bool Vazia() const { return m_serial == 0; }
    // The date lies after day 0 (a negative serial is as unusable as none).
    bool Definida() const { return m_serial > 0; }

    // A null QDate for no date.
    QDate ParaQDate() const;
    int Ano() const;
    int Mes() const;
    int Dia() const;
    // 1 Monday .. 7 Sunday; 0 for no date.
    int DiaDaSemana() const;
    bool Sabado() const { return DiaDaSemana() == 6; }
    bool Domingo() const { return DiaDaSemana() == 7; }
    bool FimDeSemana() const { return Sabado() || Domingo(); }

    TData SomarDias(int dias) const { return DeSerial(m_serial + dias); }
    // Days from this date to the other (negative when the other is earlier).
    int DiasAte(TData outra) const { return outra.m_serial - m_serial; }

    // "dd/mm/yyyy"; the empty text for no date.
    QString Formatar() const;

    auto operator<=>(const TData&) const = default;

private:
    explicit constexpr TData(int serial, bool) : m_serial(serial) {}
    int m_serial = 0;
};
