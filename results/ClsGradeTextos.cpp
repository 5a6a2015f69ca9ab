/*
 * Keeps every row at exactly the table's column count, which is why Dentro can check a column
 * against m_colunas without looking at the row.
 */
#include "ClsGradeTextos.h"

int TGradeTextos::AdicionarLinha(const QStringList& celulas)
{
    QStringList linha = celulas.mid(0, m_colunas);
    while (linha.size() < m_colunas)
        linha << QString();
    m_linhas.push_back(linha);
    return Linhas() - 1;
}

const QString& TGradeTextos::Celula(int linha, int coluna) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const QString vazia;
    return Dentro(linha, coluna) ? m_linhas[size_t(linha)].at(coluna) : vazia;
}

void TGradeTextos::SetCelula(int linha, int coluna, const QString& texto)
{
    if (Dentro(linha, coluna))
        m_linhas[size_t(linha)][coluna] = texto;
}
