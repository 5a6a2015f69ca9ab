/*
 * Keeps a course's calendar and lists and answers questions that span them. The constructor fills
 * the owned members with empty objects and the setters swap them without leaving a null, so the
 * other methods dereference them unchecked. Queries on knowledge areas go through one shared list,
 * while disciplinary areas are handed out as copies and edits come back matched by code.
 */
#include "ClsCurso.h"

#include "ClsTexto.h"
#include "UntLGControlUtils.h"

namespace {
// Turns null into a default-made object, which keeps the members behind the setters non-null.
template <class T>
std::unique_ptr<T> OuNovo(std::unique_ptr<T> objeto)
{
    return objeto ? std::move(objeto) : std::make_unique<T>();
}

// The member pointer chooses which name is gathered, so areas and divisions share one loop. The
// uppercase keys run parallel to the names: "Artes", "ARTES" and an empty name give just "Artes".
QStringList NomesDistintos(const TListaItensAreaConhecimento& itens,
                           QString (TItemAreaConhecimento::*nome)() const)
{
    QStringList nomes;
    QStringList chaves;
    for (const TItemAreaConhecimento* item : itens) {
        const QString texto = (item->*nome)();
        const QString chave = Texto::MaiusculaWin1252(texto);
        if (texto.isEmpty() || chaves.contains(chave))
            continue;
        nomes << texto;
        chaves << chave;
    }
    return nomes;
}
}  // namespace

TCurso::TCurso()
    : m_calendario(std::make_unique<TCalendario>()),
      m_resultados(std::make_unique<TListaResultadosCurso>()),
      m_conceitos(std::make_unique<TListaConceitos>()),
      m_areasConhecimento(std::make_unique<TListaItensAreaConhecimento>()),
      m_areasDisciplinares(std::make_unique<TListaAreasDisciplinares>()),
      m_series(std::make_unique<TListaSeries>())
{
}

TCurso::~TCurso() = default;

void TCurso::SetCalendario(std::unique_ptr<TCalendario> calendario) { m_calendario = OuNovo(std::move(calendario)); }
void TCurso::SetListaResultadosCurso(std::unique_ptr<TListaResultadosCurso> lista) { m_resultados = OuNovo(std::move(lista)); }
void TCurso::SetListaConceitos(std::unique_ptr<TListaConceitos> lista) { m_conceitos = OuNovo(std::move(lista)); }
void TCurso::SetListaAreasConhecimento(std::unique_ptr<TListaItensAreaConhecimento> lista) { m_areasConhecimento = OuNovo(std::move(lista)); }
void TCurso::SetListaAreasDisciplinares(std::unique_ptr<TListaAreasDisciplinares> lista) { m_areasDisciplinares = OuNovo(std::move(lista)); }
void TCurso::SetListaSeries(std::unique_ptr<TListaSeries> lista) { m_series = OuNovo(std::move(lista)); }

TAreaDisciplinar* TCurso::AreaDisciplinarPorCodigo(int codigo) const
{
    return m_areasDisciplinares->PorCodigo(codigo);
}

int TCurso::QuantidadeSeriesReal() const
{
    // The total is a stored field, not the list's size, so the subtraction is right only once the
    // series are loaded: 5 with one flow-correction series gives 4.
    return QuantidadeSeries() - m_series->Contar([](const TSerie* s) { return s->IsCorrecaoFluxo(); });
}

QString TCurso::NomeLimitado(int tamanho) const
{
    // The guard matters for negative sizes, for which left() would return the whole name.
    return tamanho <= 0 ? QString() : Nome().left(tamanho);
}

QString TCurso::DescricaoCurso(bool comEnsino) const
{
    const QString ano = m_calendario->AnoLetivo();
    // The multi-argument arg() replaces all markers in one pass, so a "%2" inside a name is not
    // taken for a marker.
    const QString descricao = comEnsino ? QStringLiteral("%1 (%2) / %3").arg(Nome(), Ensino(), ano)
                                        : QStringLiteral("%1 / %2").arg(Nome(), ano);
    return ControlUtils::NomeProprio(descricao);
}

QStringList TCurso::NomesAreas() const
{
    return NomesDistintos(*m_areasConhecimento, &TItemAreaConhecimento::NomeAreaConhecimento);
}

QStringList TCurso::NomesDivisoes() const
{
    return NomesDistintos(*m_areasConhecimento, &TItemAreaConhecimento::NomeItemAreaConhecimento);
}

std::unique_ptr<TListaItensAreaConhecimento> TCurso::OutrasDivisoesDaArea(const TItemAreaConhecimento* item) const
{
    if (!item)
        return nullptr;
    // The result refers to the course's own items, so it must not be used after the knowledge-area
    // list is replaced.
    auto outras = m_areasConhecimento->OutrasDaMesmaArea(item);
    if (outras->Vazia())
        return nullptr;
    return outras;
}

bool TCurso::ExisteDivisao(const TItemAreaConhecimento* item) const
{
    if (!item)
        return false;
    return m_areasConhecimento->Existe([item](const TItemAreaConhecimento* i) {
        // The item is left out by address, not by code: a copy of a listed item finds its
        // original. Letter case counts here.
        return i != item && i->NomeItemAreaConhecimento() == item->NomeItemAreaConhecimento();
    });
}

void TCurso::AtualizarNomeArea(const TItemAreaConhecimento* item)
{
    if (!item)
        return;
    for (TItemAreaConhecimento* i : *m_areasConhecimento)
        if (i->CodigoAreaConhecimento() == item->CodigoAreaConhecimento())
            i->SetNomeAreaConhecimento(item->NomeAreaConhecimento());
}

std::unique_ptr<TListaAreasDisciplinares> TCurso::AreasDisciplinaresDoItem(EnAcao::Valores acao,
                                                                           const TItemAreaConhecimento* item) const
{
    auto oferecidas = std::make_unique<TListaAreasDisciplinares>();
    for (const TAreaDisciplinar* area : *m_areasDisciplinares) {
        // Area code 0 means linked to no item. For item 3/7, outside inclusion, areas coded 0 and
        // 3/7 are offered, but 3/8 is not.
        const bool livre = area->CodigoAreaConhecimento() == 0;
        const bool doItem = acao != EnAcao::Inclusao && item &&
                            area->CodigoAreaConhecimento() == item->CodigoAreaConhecimento() &&
                            area->CodigoItemAreaConhecimento() == item->CodigoItemAreaConhecimento();
        if (!livre && !doItem)
            continue;
        // Copies let the caller edit freely; the course changes only through
        // AtualizarAreasDisciplinares.
        auto copia = std::make_unique<TAreaDisciplinar>();
        copia->Atribuir(area);
        oferecidas->Adiciona(std::move(copia));
    }
    if (oferecidas->Vazia())
        return nullptr;
    return oferecidas;
}

void TCurso::AtualizarAreasDisciplinares(const TListaAreasDisciplinares* lista)
{
    if (!lista)
        return;
    // Writes into the course's own objects, keeping their addresses; codes the course lacks are
    // skipped, and nothing is added or removed.
    for (const TAreaDisciplinar* editada : *lista)
        if (TAreaDisciplinar* propria = m_areasDisciplinares->PorCodigo(editada->CodigoAreaDisciplinar()))
            propria->Atribuir(editada);
}
