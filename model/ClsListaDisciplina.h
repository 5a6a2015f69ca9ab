#pragma once
// TListaDisciplina: the disciplines of a series or a class. The list that
// creates them (NovaDisciplina, a series' own list) owns them; filters and
// lists built from another owner's disciplines only refer to them.
#include "ClsBaseLista.h"
#include "ClsDisciplina.h"

#include <QStringList>

class TListaDisciplina : public TListaBase<TDisciplina> {
public:
    explicit TListaDisciplina(bool possuiItens = true) : TListaBase(possuiItens) {}

    TDisciplina* NovaDisciplina();
    // One discipline: that one, whatever its classification; two or more:
    // the first principal one; none for an empty list.
    TDisciplina* DisciplinaPrincipal() const;
    TDisciplina* DisciplinaPorCodigo(int codigo) const;
    TDisciplina* DisciplinaPorArea(int codigoArea) const;
    TDisciplina* DisciplinaPorOrdem(int ordem) const;
    TDisciplina* DisciplinaPorTipo(EnTipoDiario::Valores tipo) const;
    // By name, or for a principal discipline by its name followed by
    // " (Principal)".
    TDisciplina* DisciplinaPorNome(const QString& texto) const;
    int CargaHorariaTotal() const;
    int MaiorOrdem() const;
    // Exchanges the order of the discipline with the one whose order is its
    // own plus the direction (+1 or -1); both get [Alteracao]. The list is
    // not reordered. True when a neighbour was found.
    bool MoverDisciplina(int direcao, TDisciplina* disciplina);
    std::unique_ptr<TListaDisciplina> FiltraMarcadas() const;
    // The names of the disciplines whose Acao is not exactly [Exclusao];
    // empty when none.
    QStringList Nomes() const;
    // Another discipline (another key) has the same area.
    bool ExisteOutraNaArea(const TDisciplina* disciplina) const;
};
