#pragma once
// Data-driven checks of an enumeration helper against its value table.
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace TabelaEnum {

inline QString U(const char* texto) { return QString::fromUtf8(texto); }

inline QStringList Textos(std::initializer_list<const char*> textos)
{
    QStringList lista;
    for (const char* t : textos)
        lista << U(t);
    return lista;
}

// One row of a table: the value held in the byte, its text and its census
// code (the value itself unless given).
struct Linha {
    int valor;
    const char* texto;
    int codigo = kCodigoIgualValor;
    static constexpr int kCodigoIgualValor = -1000;
    int Codigo() const { return codigo == kCodigoIgualValor ? valor : codigo; }
};

// ToStr of every row gives its text and, for a non-empty text, the
// text-to-value operation (when given) gives the row's value back.
template <class V>
void VerificarTextos(QString (*toStr)(V), V (*strTo)(const QString&), std::initializer_list<Linha> linhas)
{
    for (const Linha& l : linhas) {
        SCOPED_TRACE(testing::Message() << "valor " << l.valor << " " << l.texto);
        EXPECT_EQ(toStr(V(l.valor)), U(l.texto));
        if (strTo && *l.texto) {
            EXPECT_EQ(int(strTo(U(l.texto))), l.valor);
        }
    }
}

// ToCodigo of every row gives its code and the code-to-value operation (when
// given) gives the row's value back.
template <class V>
void VerificarCodigos(int (*toCodigo)(V), V (*codigoTo)(int), std::initializer_list<Linha> linhas)
{
    for (const Linha& l : linhas) {
        SCOPED_TRACE(testing::Message() << "valor " << l.valor);
        EXPECT_EQ(toCodigo(V(l.valor)), l.Codigo());
        if (codigoTo) {
            EXPECT_EQ(int(codigoTo(l.Codigo())), l.valor);
        }
    }
}

// The value every text not in the table gives, lower-case accented texts
// included (only a to z are upper-cased before comparing).
template <class V>
void VerificarPadraoTexto(V (*strTo)(const QString&), int padrao, std::initializer_list<const char*> textos)
{
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        EXPECT_EQ(int(strTo(U(t))), padrao);
    }
}

template <class V>
void VerificarPadraoCodigo(V (*codigoTo)(int), int padrao, std::initializer_list<int> codigos)
{
    for (int c : codigos) {
        SCOPED_TRACE(c);
        EXPECT_EQ(int(codigoTo(c)), padrao);
    }
}

}  // namespace TabelaEnum
