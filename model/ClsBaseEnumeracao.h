#pragma once
// Enumeration helpers: one per coded value set (EnSexo, EnResultado...).
//
// A helper is a namespace named after the class. It declares
//   enum Valores : quint8 { ... };          // one byte; -1 is held as 255
// (and ConjuntoValores where sets are needed, as TConjunto below), and free
// functions from this family, named after the concept (Sexo for EnSexo):
//   QString ToStr(Valores)          the upper-case Portuguese text; the empty
//                                   text for a value without one
//   Valores StrToSexo(QString)      the first value, in the table's order,
//                                   whose text equals the given one after the
//                                   a-to-z-only upper-casing of both sides
//                                   (accented letters must match as written);
//                                   the helper's default when none does
//   int ToCodigo(Valores)           the national-school-census code
//   Valores CodigoToSexo(int)       the value of a census code, or the default
//   QStringList Lista()             the texts in the table's order, for a combo
// Each helper keeps its rows in one TTabela (value, text, census code) and
// writes code by hand only where its rule is special.
#include <QString>
#include <QStringList>

#include <climits>
#include <initializer_list>
#include <vector>

namespace Enumeracao {

// How a text is compared with the table's texts.
enum class Comparacao {
    MaiusculaAZ,       // the rule of every text-to-value operation
    MaiusculaWin1252,  // formats read from the settings files
    Exata,
};

struct Linha {
    static constexpr int CodigoIgualValor = INT_MIN;
    int Valor;
    const char* Texto;  // UTF-8
    int Codigo = CodigoIgualValor;
};

class TTabela {
public:
    TTabela(std::initializer_list<Linha> linhas, Comparacao comparacao = Comparacao::MaiusculaAZ);

    bool Possui(int valor) const;
    // The text of the first row of the value; empty when there is none.
    QString Texto(int valor) const;
    // The first row, in table order, whose text equals the given one.
    int Valor(const QString& texto, int padrao) const;
    int Codigo(int valor, int padrao) const;
    int ValorDoCodigo(int codigo, int padrao) const;
    // Every text in table order, or the texts of the given values in that order.
    QStringList Lista() const;
    QStringList Lista(std::initializer_list<int> valores) const;

private:
    struct Entrada {
        int valor;
        QString texto;
        QString chave;  // the text as compared
        int codigo;
    };
    QString Chave(const QString& texto) const;

    std::vector<Entrada> m_entradas;
    Comparacao m_comparacao;
};

}  // namespace Enumeracao

// A set of enumeration values, bit n standing for value n (the empty set is 0,
// [1] is 2, [3] is 8). Values beyond the width are never members.
template <class E, class Bits = quint32>
class TConjunto {
public:
    constexpr TConjunto() = default;
    constexpr TConjunto(std::initializer_list<E> valores)
    {
        for (E valor : valores)
            Incluir(valor);
    }
    static constexpr TConjunto DeBits(Bits bits)
    {
        TConjunto conjunto;
        conjunto.m_bits = bits;
        return conjunto;
    }

    constexpr Bits ParaBits() const { return m_bits; }
    constexpr bool Vazio() const { return m_bits == 0; }
    constexpr bool Contem(E valor) const
    {
        return Cabe(valor) && (m_bits & Bit(valor)) != 0;
    }
    constexpr void Incluir(E valor)
    {
        if (Cabe(valor))
            m_bits |= Bit(valor);
    }
    constexpr void Excluir(E valor)
    {
        if (Cabe(valor))
            m_bits &= Bits(~Bit(valor));
    }
    constexpr bool operator==(const TConjunto&) const = default;

private:
    static constexpr bool Cabe(E valor) { return unsigned(valor) < sizeof(Bits) * 8; }
    static constexpr Bits Bit(E valor) { return Bits(Bits(1) << unsigned(valor)); }
    Bits m_bits = 0;
};
