#pragma once
// EnModeloDiarioXml: the model of a class-diary XML file, named in
// Custom.config and in the diary files.
#include <QString>

namespace EnModeloDiarioXml {

enum Valores : quint8 {
    ModeloDiarioNaoInformado = 0,
    ModeloPicoredo = 1,
    ModeloCafelda = 2,
    ModeloFozendra = 3,
    ModeloQuintelo = 4,
    ModeloVargelo = 5,
    ModeloMarinco = 6,
};

QString ToStr(Valores valor);
// The empty text and any unknown text give 0.
Valores StrToModeloDiarioXml(const QString& texto);

}  // namespace EnModeloDiarioXml
