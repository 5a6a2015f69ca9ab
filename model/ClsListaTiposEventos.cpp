/*
 * Searches and copies lists of event types, marks what would undo an edit, and gathers the types
 * used by calendar entries into a legend. Ownership decides how a type enters a list: an owning
 * list receives a fresh copy, a referring list the same object. Searches by code go through the
 * general search by property name, and the undo marking relies on them to pair types.
 */
#include "ClsListaTiposEventos.h"

#include <functional>
#include <map>

namespace {

std::unique_ptr<TTipoEvento> CopiaDe(const TTipoEvento* tipo)
{
    auto copia = std::make_unique<TTipoEvento>();
    copia->Copia(tipo, false);
    return copia;
}

// Handing an owning list the original pointer would give the type two owners, hence the copy. A
// referring list needs the original to outlive it.
void AdicionarSegundoPosse(TListaTiposEventos& lista, TTipoEvento* tipo)
{
    if (lista.PossuiItens())
        lista.Adiciona(CopiaDe(tipo));
    else
        lista.Adiciona(tipo);
}

// Built on the first call and shared afterwards. Names match case-sensitively, and Acao is exposed
// as an int so that it compares as a number.
const std::map<QString, std::function<QVariant(const TTipoEvento*)>>& Propriedades()
{
    static const std::map<QString, std::function<QVariant(const TTipoEvento*)>> propriedades{
        {QStringLiteral("Cor"), [](const TTipoEvento* t) { return QVariant(t->Cor()); }},
        {QStringLiteral("IsDiaLetivo"), [](const TTipoEvento* t) { return QVariant(t->IsDiaLetivo()); }},
        {QStringLiteral("Codigo"), [](const TTipoEvento* t) { return QVariant(t->Codigo()); }},
        {QStringLiteral("Sigla"), [](const TTipoEvento* t) { return QVariant(t->Sigla()); }},
        {QStringLiteral("Descricao"), [](const TTipoEvento* t) { return QVariant(t->Descricao()); }},
        {QStringLiteral("Acao"), [](const TTipoEvento* t) { return QVariant(int(t->Acao())); }},
        {QStringLiteral("IsImprimir"), [](const TTipoEvento* t) { return QVariant(t->IsImprimir()); }},
        {QStringLiteral("FoiDiaLetivo"), [](const TTipoEvento* t) { return QVariant(t->FoiDiaLetivo()); }},
    };
    return propriedades;
}

}  // namespace

void TListaTiposEventos::Atribuir(const TListaTiposEventos* outra)
{
    CopiarDe(outra, CopiaDe);
}

bool TListaTiposEventos::ExisteSigla(const TTipoEvento* tipo) const
{
    if (!tipo)
        return false;
    // The pointer test keeps a type from counting as its own duplicate; a separate object with the
    // same Sigla does count.
    return Existe([tipo](const TTipoEvento* t) { return t != tipo && t->Sigla() == tipo->Sigla(); });
}

bool TListaTiposEventos::ExisteDescricao(const TTipoEvento* tipo) const
{
    if (!tipo)
        return false;
    return Existe([tipo](const TTipoEvento* t) { return t != tipo && t->Descricao() == tipo->Descricao(); });
}

bool TListaTiposEventos::ContemDescricao(const QString& descricao) const
{
    if (descricao.trimmed().isEmpty())
        return false;
    return Existe([&descricao](const TTipoEvento* t) { return t->Descricao() == descricao; });
}

TTipoEvento* TListaTiposEventos::PorCodigo(int codigo) const
{
    return Localizar(QStringLiteral("Codigo"), codigo);
}

TTipoEvento* TListaTiposEventos::Localizar(const QString& propriedade, const QVariant& valor) const
{
    const auto it = Propriedades().find(propriedade);
    if (it == Propriedades().end())
        return nullptr;
    for (TTipoEvento* tipo : *this) {
        const QVariant atual = it->second(tipo);
        // Conversion changes the variant in place, so each round works on a fresh copy of the
        // value. The text "5" becomes the number 5 and matches Codigo 5, while "abc" cannot become
        // a number and raises. An empty list returns null before any conversion is tried.
        QVariant procurado = valor;
        if (!procurado.convert(atual.metaType()))
            throw Excecao(QStringLiteral("Erro ao recuperar o item. Verifique os dados passados nos parametros."));
        if (procurado == atual)
            return tipo;
    }
    return nullptr;
}

QStringList TListaTiposEventos::ListaStringsTipos() const
{
    QStringList descricoes;
    for (const TTipoEvento* tipo : *this)
        descricoes << tipo->Descricao();
    return descricoes;
}

void TListaTiposEventos::MarcarAlteracoes(TListaTiposEventos* editada, TListaTiposEventos* copia)
{
    if (!editada || !copia)
        return;
    // Example: the copy holds codes 1 and 2, the edited list a changed 1 and a new 3. Here 3 gets
    // Exclusao and 1 gets its old values with Alteracao; the second loop gives 2 Inclusao in the
    // copy. Unchanged types keep the Acao they had.
    for (TTipoEvento* tipo : *editada) {
        const TTipoEvento* antes = copia->PorCodigo(tipo->Codigo());
        if (!antes) {
            tipo->SetAcao(EnAcao::Exclusao);
        } else if (!tipo->Igual(antes)) {
            tipo->Copia(antes, false);
            // Set after Copia, so that nothing copied can replace the mark.
            tipo->SetAcao(EnAcao::Alteracao);
        }
    }
    for (TTipoEvento* antes : *copia)
        if (!editada->PorCodigo(antes->Codigo()))
            antes->SetAcao(EnAcao::Inclusao);
}

void TLegendaCalendario::Adicionar(TEvento* evento)
{
    // The entry must be known to be defined before its type is read, so the order of these tests
    // matters.
    if (!evento || !evento->IsDefinido() || m_tipos.ContemDescricao(evento->Tipo()->Descricao()))
        return;
    AdicionarSegundoPosse(m_tipos, evento->Tipo());
}

void TLegendaCalendario::CopiarPara(TListaTiposEventos* lista) const
{
    // Appending the legend's list to itself would change it while the loop walks it.
    if (!lista || lista == &m_tipos)
        return;
    for (TTipoEvento* tipo : m_tipos)
        AdicionarSegundoPosse(*lista, tipo);
}
