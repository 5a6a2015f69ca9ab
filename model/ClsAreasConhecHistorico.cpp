/*
 * Creates the nodes of the knowledge-area tree and answers questions about it by walking down its
 * levels: the area list asks its areas, an area asks its item list, and the items give their
 * curricular areas. Each node creates its child list in its constructor, so the walks follow the
 * child pointers without null checks. Names are found by a linear scan, the first match winning.
 */
#include "ClsAreasConhecHistorico.h"

#include <QSet>
#include <utility>

TAreaCurricularHistorico::TAreaCurricularHistorico()
    : m_disciplinas(std::make_unique<TListaDisciplinasHistorico>(false))
{
}

TAreaCurricularHistorico::~TAreaCurricularHistorico() = default;

TAreaCurricularHistorico* TListaAreasCurricularesHistorico::PorNome(const QString& nomeDisciplina) const
{
    // Stored names were trimmed by the setter, so the argument is trimmed as well; a padded name
    // would otherwise never match.
    const QString nome = nomeDisciplina.trimmed();
    return Primeiro([&nome](const TAreaCurricularHistorico* a) { return a->NomeAreaCurricular() == nome; });
}

TItemAreaConhecHistorico::TItemAreaConhecHistorico()
    : m_areas(std::make_unique<TListaAreasCurricularesHistorico>())
{
}

TItemAreaConhecHistorico::~TItemAreaConhecHistorico() = default;

TItemAreaConhecHistorico* TListaItensAreaConhecHistorico::PorNome(const QString& nomeItem) const
{
    // Compared as given, because item names are stored untrimmed; an empty name is a usable key
    // and finds the first item without a name.
    return Primeiro([&nomeItem](const TItemAreaConhecHistorico* i) { return i->NomeItemAreaConhecimento() == nomeItem; });
}

int TListaItensAreaConhecHistorico::QuantidadeDisciplinas() const
{
    // Counts curricular areas, not discipline rows: an item with one name of three rows and
    // another of one row adds 2, not 4.
    int total = 0;
    for (const TItemAreaConhecHistorico* item : *this)
        total += item->ListaAreasCurricularesHistorico()->Quantidade();
    return total;
}

TAreaConhecHistorico::TAreaConhecHistorico() : m_itens(std::make_unique<TListaItensAreaConhecHistorico>()) {}

TAreaConhecHistorico::~TAreaConhecHistorico() = default;

bool TAreaConhecHistorico::PossuiItensAreaConhecimento() const
{
    return m_itens->Existe([](const TItemAreaConhecHistorico* i) { return !i->NomeItemAreaConhecimento().isEmpty(); });
}

TAreaConhecHistorico* TListaAreasConhecHistorico::PorNome(const QString& nomeArea) const
{
    const QString nome = nomeArea.trimmed();
    return Primeiro([&nome](const TAreaConhecHistorico* a) { return a->NomeAreaConhecimento() == nome; });
}

int TListaAreasConhecHistorico::QuantidadeDisciplinas() const
{
    int total = 0;
    for (const TAreaConhecHistorico* area : *this)
        total += area->ListaItensAreaConhecimento()->QuantidadeDisciplinas();
    return total;
}

bool TListaAreasConhecHistorico::PossuiAreasConhecimento() const
{
    return Existe([](const TAreaConhecHistorico* a) { return !a->NomeAreaConhecimento().isEmpty(); });
}

bool TListaAreasConhecHistorico::PossuiItensAreaConhecimento() const
{
    return Existe([](const TAreaConhecHistorico* a) { return a->PossuiItensAreaConhecimento(); });
}

QStringList TListaAreasConhecHistorico::NomesDisciplinas() const
{
    QStringList nomes;
    QSet<std::pair<QString, QString>> vistos;
    for (const TAreaConhecHistorico* area : *this)
        for (const TItemAreaConhecHistorico* item : *area->ListaItensAreaConhecimento())
            for (const TAreaCurricularHistorico* curricular : *item->ListaAreasCurricularesHistorico()) {
                // The key joins discipline and area, so a discipline under two items of one area
                // is listed once, while the same discipline under two areas appears twice in the
                // result.
                const auto par = std::make_pair(curricular->NomeAreaCurricular(), area->NomeAreaConhecimento());
                if (vistos.contains(par))
                    continue;
                vistos.insert(par);
                nomes << curricular->NomeAreaCurricular();
            }
    return nomes;
}
