#pragma once
// TListaItens: the checkable items of a person's census choices (transport
// types, needs and deficiencies, AEE types, post-graduation levels, other
// courses...). An edit window marks each item, and when it hands the person
// back sets the item's pending action: checked now and not linked when
// loaded -> [Inclusao]; unchecked now and linked when loaded -> [Exclusao].
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

#include <QStringList>

class TItem : public TEntidade {
    VELKOR_CAMPO(bool, VinculadoServidor)  // linked to the staff member when loaded
    VELKOR_CAMPO(bool, VinculadoAluno)     // linked to the student when loaded
    VELKOR_CAMPO(int, Codigo)              // the item's code in its table
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, Tipo)            // the item's group, where its table has one
    VELKOR_CAMPO(bool, Marcado)            // checked now
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaItens : public TListaBase<TItem> {
public:
    explicit TListaItens(bool possuiItens = true) : TListaBase(possuiItens) {}

    using TListaBase::Adiciona;
    // The names of the items in list order, for filling a check list.
    QStringList Nomes() const;
    int QuantidadeMarcados() const;
    TItem* ItemPorCodigo(int codigo) const;
    TItem* ItemVinculadoAlunoPorCodigo(int codigo) const;
    TItem* ItemVinculadoServidorPorCodigo(int codigo) const;
};
