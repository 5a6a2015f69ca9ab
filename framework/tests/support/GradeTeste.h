#pragma once
// The rows of a query grid, known by a field of theirs (a code).
#include "ClsConjuntoDados.h"
#include "NxqGradeConsulta.h"

#include <QList>
#include <QString>

// The field of every row of the grid, fetching them all.
inline QList<int> Codigos(TGradeConsulta* grade, const QString& campo)
{
    TConjuntoDados* dados = grade->Dados();
    dados->BuscarTodos();
    QList<int> codigos;
    for (int i = 0; i < dados->rowCount(); ++i)
        codigos.append(dados->Valor(i, campo).toInt());
    return codigos;
}

// Makes current the row whose field holds the code, as a click on it would.
inline void IrPara(TGradeConsulta* grade, const QString& campo, int codigo)
{
    const int linha = Codigos(grade, campo).indexOf(codigo);
    if (linha >= 0)
        grade->setCurrentIndex(grade->Modelo()->index(linha, 1));
}
