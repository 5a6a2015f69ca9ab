#pragma once
// TProgramaPercapita: the quantity of a product per student and meal in one
// feeding programme (a row of TABPRODUTOSPROGRAMAS). Total is not stored: the
// meal calculation works it out for the line (0 until then).
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TProgramaPercapita : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOPRODUTOPROGRAMA
    VELKOR_CAMPO(int, CodigoProduto)
    VELKOR_CAMPO(QString, NomePrograma)  // free text
    VELKOR_CAMPO(QString, NomeProduto)
    VELKOR_CAMPO(double, Percapita)
    VELKOR_CAMPO(QString, UnidadeMedida)
    VELKOR_CAMPO(int, NumeroDias)       // days per week
    VELKOR_CAMPO(int, NumeroRefeicoes)  // meals per day
    VELKOR_CAMPO(EnAcoes, Acoes)
    VELKOR_CAMPO(double, Total)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TProgramaPercapita* outro);
};
