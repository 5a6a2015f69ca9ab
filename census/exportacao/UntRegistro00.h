#pragma once
// The frame of a census file: record 00, a school's identification and the
// first line of each school, and record 99, the last line of the file.
// Each builder is a census line (TRegistro) that fills itself with
// Preencher, which returns the record so the caller may build and add it in
// one expression; the caller adds it to the data set and counts its line.
#include "ClsRegistro.h"

class TEscola;
class TListaCriticas;
struct TItemCursoCenso;

class TRegistro00 : public TRegistro {
public:
    TRegistro00();
    // The school (its public bodies, maintainers and authorizations loaded)
    // and its main course, or null; the school takes its cleaned name.
    // AnoBase is the base year of the initial census; Ddd the area code of
    // the school's municipality.
    TRegistro00* Preencher(TEscola& escola, const TItemCursoCenso* itemCurso, int anoBase, const QString& ddd,
                           TListaCriticas& criticas);
};

class TRegistro99 : public TRegistro {
public:
    TRegistro99();
    TRegistro99* Preencher();
};
