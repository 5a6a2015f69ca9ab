#pragma once
// TItemAreaConhecimento: one knowledge area of a course, or one division of
// it. An area without divisions is one item with an empty division; an area
// with divisions is one item per division, all with the same area code and
// name.
// AreasDisciplinares (used only while the item is edited) is shared: an item
// copied with Atribuir refers to the same list as its source, and the list
// lives as long as either item holds it.
#include "ClsAreaDisciplinar.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

#include <QString>
#include <memory>

class TItemAreaConhecimento : public TEntidade {
    VELKOR_CAMPO(int, CodigoAreaConhecimento)      // TABAREASCONHECIMENTO
    VELKOR_CAMPO(int, CodigoItemAreaConhecimento)  // TABITENSAREACONHECIMENTO; 0 without division
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(QString, NomeAreaConhecimento)
    VELKOR_CAMPO(QString, NomeItemAreaConhecimento)
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    // Created empty on first use.
    TListaAreasDisciplinares* AreasDisciplinares();
    bool PossuiAreasDisciplinares() const { return m_areasDisciplinares != nullptr; }
    void SetAreasDisciplinares(std::shared_ptr<TListaAreasDisciplinares> areas);

    // Copies the three codes, the two names and Acoes, and shares the
    // other's disciplinary-area list (created in the other when it had
    // none); nothing for null.
    void Atribuir(TItemAreaConhecimento* outro);

private:
    std::shared_ptr<TListaAreasDisciplinares> m_areasDisciplinares;
};

class TListaItensAreaConhecimento : public TListaBase<TItemAreaConhecimento> {
public:
    explicit TListaItensAreaConhecimento(bool possuiItens = true) : TListaBase(possuiItens) {}

    // A new list, not owning them, of the items other than `item` whose
    // NomeAreaConhecimento equals its own exactly.
    std::unique_ptr<TListaItensAreaConhecimento> OutrasDaMesmaArea(const TItemAreaConhecimento* item) const
    {
        return Filtrar<TListaItensAreaConhecimento>([item](const TItemAreaConhecimento* i) {
            return i != item && i->NomeAreaConhecimento() == item->NomeAreaConhecimento();
        });
    }
};
