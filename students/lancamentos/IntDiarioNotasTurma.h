#pragma once
// What the class grade window reads from a class diary in its import mode:
// the disciplines of the diary and, per discipline and period, the grades,
// absences and lessons given it holds. The class-diary reader installs it;
// until then the import mode says it is not available.
#include <QList>
#include <QMap>
#include <QString>

class TPeriodoLetivo;

struct TNotaDiario {
    QString Nota;    // the diary's grade text
    int Faltas = -1;  // -1 not informed
};

class IDiarioNotasTurma {
public:
    virtual ~IDiarioNotasTurma() = default;
    // The codes of the diary's disciplines, in the order they are entered.
    virtual QList<int> Disciplinas() const = 0;
    // The lessons the diary gives for the period and discipline.
    virtual int AulasDadas(int codigoDisciplina, const TPeriodoLetivo& periodo) = 0;
    // The grades of the discipline in the period, by student code.
    virtual QMap<qint64, TNotaDiario> LerNotas(int codigoDisciplina, const TPeriodoLetivo& periodo) = 0;
    // Marks the diary's period as imported.
    virtual void MarcarImportado(const TPeriodoLetivo& periodo) = 0;
};
