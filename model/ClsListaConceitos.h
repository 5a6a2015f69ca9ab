#pragma once
// TListaConceitos: concepts of a course or of an academic period. The course
// owns its concepts; a period owns the copies it loads, and on inclusion
// borrows the course's own entries through a list that does not own them
// (TPeriodoLetivo::EmprestarConceitos), so a course's concept is never freed
// through a period.
#include "ClsBaseLista.h"
#include "ClsConceito.h"

#include <QStringList>

class TListaConceitos : public TListaBase<TConceito> {
public:
    explicit TListaConceitos(bool possuiItens = true) : TListaBase(possuiItens) {}

    // Creates a concept owned by the list, appends and gives it.
    TConceito* NovoConceito();
    TConceito* PorCodigo(int codigo) const;
    TConceito* PorConceito(const QString& conceito) const;
    TConceito* PorDescricao(const QString& descricao) const;
    // The Conceito texts of the marked concepts.
    QStringList ConceitosMarcados() const;
    std::unique_ptr<TListaConceitos> FiltraMarcados() const;
    // A list referring to every concept of this one, for a borrower.
    std::unique_ptr<TListaConceitos> Referencias() const;
    // The concept found by text has a key other than the given one.
    bool ExisteOutroConceito(int codigo, const QString& conceito) const;
    bool ExisteOutraDescricao(int codigo, const QString& descricao) const;
};
