#pragma once
// TListaTiposEventos: a list of event types, owning by default; a list that
// does not own only refers to types kept elsewhere (a calendar's legend
// refers to the types of its day entries).
// TLegendaCalendario: the distinct defined types a calendar's days use, in
// the order first met.
#include "ClsBaseLista.h"
#include "ClsEvento.h"
#include "ClsTipoEvento.h"

#include <QStringList>
#include <QVariant>

class TListaTiposEventos : public TListaBase<TTipoEvento> {
public:
    explicit TListaTiposEventos(bool possuiItens = true) : TListaBase(possuiItens) {}

    // Replaces the types by each type of the other in order: a new copy when
    // this list owns its items, the same object otherwise. The other may
    // refer to this list's own types.
    void Atribuir(const TListaTiposEventos* outra);
    // Another type object of the list has exactly the same Sigla
    // (Descricao); false for null.
    bool ExisteSigla(const TTipoEvento* tipo) const;
    bool ExisteDescricao(const TTipoEvento* tipo) const;
    // The text, trimmed, is not empty and some type's Descricao equals it
    // exactly.
    bool ContemDescricao(const QString& descricao) const;
    TTipoEvento* PorCodigo(int codigo) const;
    // The first type whose property of that name ("Codigo", "Sigla",
    // "Descricao", "Cor", "IsDiaLetivo", "IsImprimir", "Acao",
    // "FoiDiaLetivo") equals the value; null for an unknown name or no match.
    // A value that cannot be read as the property's type raises Excecao.
    TTipoEvento* Localizar(const QString& propriedade, const QVariant& valor) const;
    // The Descricao of every type in list order.
    QStringList ListaStringsTipos() const;

    // After the types were edited in place (`editada`) against a copy taken
    // before (`copia`), marks what undoes the edits, matching by Codigo: a
    // type the copy lacks gets Acao 3 (delete); a type that differs gets the
    // copy's values back and Acao 2; a type of the copy that the edited list
    // lacks gets Acao 1 in the copy (insert again).
    static void MarcarAlteracoes(TListaTiposEventos* editada, TListaTiposEventos* copia);
};

class TLegendaCalendario {
public:
    explicit TLegendaCalendario(bool possuiItens = false) : m_tipos(possuiItens) {}

    // A defined entry whose type's name the legend lacks adds its type: a
    // copy when the legend owns its items, the entry's own type otherwise.
    void Adicionar(TEvento* evento);
    // Appends the legend's types to the list: copies when that list owns
    // its items, the same objects otherwise.
    void CopiarPara(TListaTiposEventos* lista) const;
    int Count() const { return m_tipos.Quantidade(); }
    TTipoEvento* Item(int indice) const { return m_tipos.Item(indice); }
    void Limpar() { m_tipos.Limpar(); }
    bool PossuiItens() const { return m_tipos.PossuiItens(); }
    void SetPossuiItens(bool possui) { m_tipos.SetPossuiItens(possui); }
    const TListaTiposEventos& Tipos() const { return m_tipos; }

private:
    TListaTiposEventos m_tipos;
};
