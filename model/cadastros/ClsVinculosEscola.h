#pragma once
// The census item links of a school (TItemVinculoEscola and its subclasses)
// and their lists, each owning its items:
//  - TListaVinculosEscola: public bodies, councils, maintaining bodies,
//    operating places, facilities, accessibility, equipment, internet,
//    networks, teaching forms, materials, quotas, collegiate bodies;
//  - TListaAbastecimentosEscola: water, energy, sewage and waste items, each
//    with its group text (Tipo); its filters give lists that only refer to
//    the items;
//  - TListaLinguasEnsinoEscola: teaching languages with up to three
//    indigenous languages.
// Lookups give null when no item qualifies.
#include "ClsBaseLista.h"
#include "ClsItemVinculoEscola.h"

#include <QString>
#include <memory>

// A water, energy, sewage or waste item of a school.
class TAbastecimentoEscola : public TItemVinculoEscola {
    VELKOR_CAMPO(QString, Tipo)  // the group text of its EnAbastecimentoEscola value
public:
    // Copies every field of the other item; nothing for null.
    void Atribuir(const TAbastecimentoEscola* outro);
};

// A teaching language of a school.
class TLinguaEnsinoEscola : public TItemVinculoEscola {
    VELKOR_CAMPO(int, CodigoLinguaIndigena1)  // 0 for none
    VELKOR_CAMPO(int, CodigoLinguaIndigena2)
    VELKOR_CAMPO(int, CodigoLinguaIndigena3)
    VELKOR_CAMPO(QString, NomeLinguaIndigena1)
    VELKOR_CAMPO(QString, NomeLinguaIndigena2)
    VELKOR_CAMPO(QString, NomeLinguaIndigena3)
};

template <class T>
class TListaVinculosEscolaBase : public TListaBase<T> {
public:
    explicit TListaVinculosEscolaBase(bool possuiItens = true) : TListaBase<T>(possuiItens) {}

    T* PorCodigo(int codigo) const
    {
        return this->Primeiro([codigo](const T* i) { return i->Codigo() == codigo; });
    }
    T* MarcadoPorCodigo(int codigo) const
    {
        return this->Primeiro([codigo](const T* i) { return i->Codigo() == codigo && i->Marcado(); });
    }
    // The selected item named exactly "PRÉDIO ESCOLAR" (operating places).
    T* PredioEscolarSelecionado() const
    {
        const QString predio = QString::fromUtf8("PRÉDIO ESCOLAR");
        return this->Primeiro([&predio](const T* i) { return i->Nome() == predio && i->Selecionado(); });
    }
    int QuantidadeMarcados() const
    {
        return this->Contar([](const T* i) { return i->Marcado(); });
    }
};

class TListaVinculosEscola : public TListaVinculosEscolaBase<TItemVinculoEscola> {
public:
    using TListaVinculosEscolaBase::TListaVinculosEscolaBase;
};

class TListaAbastecimentosEscola : public TListaVinculosEscolaBase<TAbastecimentoEscola> {
public:
    using TListaVinculosEscolaBase::TListaVinculosEscolaBase;

    // A new list referring to the items of the group (Tipo compared exactly);
    // null when none.
    std::unique_ptr<TListaAbastecimentosEscola> PorTipo(const QString& tipo) const;
    // The same, keeping only the marked items.
    std::unique_ptr<TListaAbastecimentosEscola> MarcadosPorTipo(const QString& tipo) const;
};

class TListaLinguasEnsinoEscola : public TListaVinculosEscolaBase<TLinguaEnsinoEscola> {
public:
    using TListaVinculosEscolaBase::TListaVinculosEscolaBase;

    // The entry named "LÍNGUA INDÍGENA" (the text of EnLinguaEnsino 0).
    TLinguaEnsinoEscola* LinguaIndigena() const;
};
