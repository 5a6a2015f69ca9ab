#pragma once
// TGradeTextos: a table of texts without fixed rows, one value per cell: the
// text form of a student's grade grids (the disciplines grid of 13 columns
// and the periods grid of 12, typed in ClsGradesCalculo.h) and of the other
// grids of the grade windows. A window copies it to and from its own grid.
#include <QString>
#include <QStringList>

#include <vector>

class TGradeTextos {
public:
    explicit TGradeTextos(int colunas) : m_colunas(colunas) {}

    int Colunas() const { return m_colunas; }
    int Linhas() const { return int(m_linhas.size()); }

    // Appends a row with the given cells, the missing ones empty and the ones
    // beyond the columns left out. Gives the row's index.
    int AdicionarLinha(const QStringList& celulas = QStringList());
    // An empty text outside the table.
    const QString& Celula(int linha, int coluna) const;
    // Ignored outside the table.
    void SetCelula(int linha, int coluna, const QString& texto);

private:
    bool Dentro(int linha, int coluna) const
    {
        return linha >= 0 && linha < Linhas() && coluna >= 0 && coluna < m_colunas;
    }

    int m_colunas;
    std::vector<QStringList> m_linhas;
};
