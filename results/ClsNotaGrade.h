#pragma once
// TNotaGrade: one grade, average or concept of the grade grids, read from its
// text once where the text comes in (a database column, a cell typed on
// screen) and written as text only where it goes out. In between it is a
// number with the decimals it is shown with, a concept, or one of the
// reserved values:
//  - not informed: "-1" in the grids, NULL in the database;
//  - exempt: "-2" with the grade decimals in the grids ("-2,00"), "-" on
//    screen, "-2.000" in the database;
//  - empty: the empty text (a special recovery without a grade leaves the
//    final average so).
// A number -1 written with decimals ("-1,0") is a number, not the marker:
// the calculation tells the two apart as it always has.
#include "ClsDecimal.h"

#include <QString>

class TNotaGrade {
public:
    enum class Tipo : quint8 { NaoInformada, Vazia, Isenta, Numero, Conceito };

    TNotaGrade() = default;
    static TNotaGrade NaoInformada() { return TNotaGrade(); }
    static TNotaGrade Vazia() { return TNotaGrade(Tipo::Vazia); }
    static TNotaGrade Isenta(int casas);
    static TNotaGrade Numero(const TDecimal& valor, int casas);
    static TNotaGrade Conceito(const QString& texto);

    // A number cell of the grids: "-1", empty, "-" or a number in the
    // Brazilian form (thousand points, decimal comma, an exponent as the
    // calculation may write it), -2 being the exempt grade. Anything else
    // raises EErroConversao.
    static TNotaGrade DeTexto(const QString& texto);
    // A concept cell: "-1", empty, or the concept's text.
    static TNotaGrade DeConceito(const QString& texto);
    // A stored grade ("7.500", "-2.000"; a decimal comma is read as well) as
    // the grids show it: rounded to the calendar's grade decimals. A text
    // that is not a number raises EErroConversao.
    static TNotaGrade DeBanco(const QString& armazenado, int casas);

    Tipo TipoNota() const { return m_tipo; }
    bool IsNaoInformada() const { return m_tipo == Tipo::NaoInformada; }
    bool IsConceito() const { return m_tipo == Tipo::Conceito; }
    // The number of a number or of the exempt grade (-2); 0 otherwise.
    const TDecimal& Valor() const { return m_valor; }

    // The grids' text: "-1", "", "-2,00", "7,50", the concept.
    QString Texto() const;
    // The stored form: decimal point, no thousand points, at least three
    // decimals ("7.500", "-2.000"); the empty text (NULL) for not informed,
    // empty and the number -1. A concept has no stored grade form and raises
    // EErroConversao.
    QString ParaBanco() const;

    friend bool operator==(const TNotaGrade& a, const TNotaGrade& b) = default;

private:
    explicit TNotaGrade(Tipo tipo) : m_tipo(tipo) {}

    Tipo m_tipo = Tipo::NaoInformada;
    int m_casas = 0;  // decimals shown, for a number or the exempt grade
    TDecimal m_valor;
    QString m_conceito;
};
