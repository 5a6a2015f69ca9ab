#pragma once
// EnResultado: a student's result, a value of TABRESULTADO and of the
// students' result columns.
#include "ClsBaseEnumeracao.h"

#include <QStringList>

namespace EnResultado {

enum Valores : quint8 {
    SemResultado = 0,
    Aprovado = 1,
    Reprovado = 2,
    Promovido = 3,
    Retido = 4,
    Cursando = 5,
    Transferido = 6,
    Evadido = 7,
    Desistente = 8,
    Avancado = 9,
    Falecido = 10,
    Noa = 11,
    Remanejado = 12,
    Classificado = 13,
    Reclassificado = 14,
    ReprovadoFrequencia = 15,
    Recebido = 16,
    NaoFrequentou = 17,
};

// Bit n stands for value n.
using ConjuntoValores = TConjunto<Valores, quint32>;

// Empty for any value outside 1..17.
QString ToStr(Valores valor);
// Any other text gives 0.
Valores StrToResultado(const QString& texto);
// The texts of the values in the set, in the fixed order 1, 2, 15, 5, 6, 16,
// 7, 3, 4, 10, 9, 13, 14, 8, 17; 11 and 12 are never listed.
QStringList ListaConjunto(ConjuntoValores conjunto);
// "EVADIDO", "DESISTENTE", "TRANSFERIDO", "FALECIDO".
QStringList ListaSaidas();

}  // namespace EnResultado
