/*
 * Loads the rows of an enumeration table once and answers lookups by a linear scan in table order,
 * so the first of several matching rows wins. The constructor stores a comparison key beside each
 * text, and Valor builds its argument's key by the same rule, so both sides compare alike.
 */
#include "ClsBaseEnumeracao.h"

#include "ClsTexto.h"

namespace Enumeracao {

TTabela::TTabela(std::initializer_list<Linha> linhas, Comparacao comparacao)
    : m_comparacao(comparacao)
{
    m_entradas.reserve(linhas.size());
    for (const Linha& linha : linhas) {
        const QString texto = QString::fromUtf8(linha.Texto);
        // A row given without a code takes its value as the code: value 3 gets code 3. INT_MIN is
        // the marker, so it cannot serve as an explicit code.
        const int codigo = linha.Codigo == Linha::CodigoIgualValor ? linha.Valor : linha.Codigo;
        m_entradas.push_back({linha.Valor, texto, Chave(texto), codigo});
    }
}

QString TTabela::Chave(const QString& texto) const
{
    switch (m_comparacao) {
    case Comparacao::MaiusculaAZ:
        return Texto::MaiusculaAZ(texto);
    case Comparacao::MaiusculaWin1252:
        return Texto::MaiusculaWin1252(texto);
    case Comparacao::Exata:
        break;
    }
    return texto;
}

bool TTabela::Possui(int valor) const
{
    for (const Entrada& e : m_entradas)
        if (e.valor == valor)
            return true;
    return false;
}

QString TTabela::Texto(int valor) const
{
    for (const Entrada& e : m_entradas)
        if (e.valor == valor)
            return e.texto;
    return QString();
}

int TTabela::Valor(const QString& texto, int padrao) const
{
    const QString chave = Chave(texto);
    for (const Entrada& e : m_entradas)
        if (e.chave == chave)
            return e.valor;
    return padrao;
}

int TTabela::Codigo(int valor, int padrao) const
{
    for (const Entrada& e : m_entradas)
        if (e.valor == valor)
            return e.codigo;
    return padrao;
}

int TTabela::ValorDoCodigo(int codigo, int padrao) const
{
    for (const Entrada& e : m_entradas)
        if (e.codigo == codigo)
            return e.valor;
    return padrao;
}

QStringList TTabela::Lista() const
{
    QStringList lista;
    for (const Entrada& e : m_entradas)
        lista << e.texto;
    return lista;
}

QStringList TTabela::Lista(std::initializer_list<int> valores) const
{
    QStringList lista;
    // A value without a row still adds an empty text, so the result has one entry for each value
    // given, in the same positions.
    for (int valor : valores)
        lista << Texto(valor);
    return lista;
}

}  // namespace Enumeracao
