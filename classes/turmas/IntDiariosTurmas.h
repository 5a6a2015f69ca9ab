#pragma once
// What the class logic asks of the class-diary import, which is built above
// it and installs its answer when it registers (TLGTurmas::SetDiarios): the
// import window, the reading of a diary's grade totals for the grade-entry
// window, and the freeing of the diary logic with the class logic.
#include <QString>

#include <memory>

class TDiario;
class TDisciplina;
class TListaNotasDiario;
class TPeriodoLetivo;

// The diary period an import hands to the class's grade-entry window: the
// file its grades are read from (again, as it is now), the diary and the
// period. Owned by the import window while the grade window is open.
struct TDadosDiario {
    QString Arquivo;
    TDiario* Diario = nullptr;
    TPeriodoLetivo* Periodo = nullptr;
};

class IDiariosTurmas {
public:
    virtual ~IDiariosTurmas() = default;
    // Opens the import window; raises ModeloDiarioInvalidoException when
    // the installation names no diary model.
    virtual void ImportarDiarios() = 0;
    virtual std::unique_ptr<TListaNotasDiario> LerNotas(const QString& arquivo, const TDiario& diario,
                                                        const TDisciplina& disciplina,
                                                        const TPeriodoLetivo& periodo) = 0;
    // Frees the diary logic when the class logic had it made.
    virtual void Liberar() = 0;
};
