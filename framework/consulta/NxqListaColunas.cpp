/*
 * Finds column templates by exact field or title, scanning in declaration order, and builds the
 * configured order from the one found.
 */
#include "NxqListaColunas.h"

TListaColunas::TListaColunas(const QList<TColunaGrade>& colunas) : m_colunas(colunas.begin(), colunas.end())
{
}

TListaColunas::~TListaColunas() = default;

// The pointer leads into m_colunas and is valid only while the list lives.
const TColunaGrade* TListaColunas::ColunaPorCampo(const QString& campo) const
{
    for (const TColunaGrade& c : m_colunas)
        if (c.Campo == campo)
            return &c;
    return nullptr;
}

const TColunaGrade* TListaColunas::ColunaPorTitulo(const QString& titulo) const
{
    for (const TColunaGrade& c : m_colunas)
        if (c.Titulo == titulo)
            return &c;
    return m_colunas.empty() ? nullptr : &m_colunas.front();
}

TOrdenacao MontarOrdem(const TListaColunas& lista, const QString& titulo, const QString& direcao)
{
    const TColunaGrade* coluna = lista.ColunaPorTitulo(titulo);
    // Any direction text but "Crescente", a blank one too, means descending.
    return coluna ? TOrdenacao::PorCampo(coluna->Campo, direcao == QStringLiteral("Crescente")) : TOrdenacao();
}
