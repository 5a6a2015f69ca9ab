#pragma once
// What the census reader must make of any bytes, checked against the bytes
// themselves: schools at the top and only their own lines under them, never
// past another school line; every line of the file either read or named by a
// critic; every critic placed on a line and filed under a module.
#include "ClsDataSet.h"
#include "ClsLayoutCenso.h"
#include "ClsListaCriticas.h"

#include <QByteArray>
#include <QStringList>

struct TResumoLeitura {
    int Escolas = 0;
    int Linhas = 0;   // child records
    int Criticas = 0;
    QStringList Problemas; // broken rules; empty when the reading is sound
};

TResumoLeitura VerificarLeitura(const TLayoutCenso& Layout, const QByteArray& Conteudo,
                                const Censo::TDataSet& DataSet, const TListaCriticas& Criticas);

// Reads the bytes with the layout of the fuzz target and checks the result.
TResumoLeitura LerEVerificar(const QByteArray& Conteudo);
