/*
 * Finds, totals and reorders the disciplines of a series. The searches give the first match in
 * list order. Reordering changes only the Ordem values and marks the disciplines for saving; their
 * positions in the list stay as they were.
 */
#include "ClsListaDisciplina.h"

#include <algorithm>

TDisciplina* TListaDisciplina::NovaDisciplina()
{
    return Adiciona(std::make_unique<TDisciplina>());
}

TDisciplina* TListaDisciplina::DisciplinaPrincipal() const
{
    // A lone discipline counts as the principal one whatever its TipoDiario; with several, the
    // type decides.
    if (Quantidade() == 1)
        return Item(0);
    return Primeiro([](const TDisciplina* d) { return d->IsPrincipal(); });
}

TDisciplina* TListaDisciplina::DisciplinaPorCodigo(int codigo) const
{
    return Primeiro([codigo](const TDisciplina* d) { return d->Codigo() == codigo; });
}

TDisciplina* TListaDisciplina::DisciplinaPorArea(int codigoArea) const
{
    return Primeiro([codigoArea](const TDisciplina* d) { return d->CodigoAreaDisciplina() == codigoArea; });
}

TDisciplina* TListaDisciplina::DisciplinaPorOrdem(int ordem) const
{
    return Primeiro([ordem](const TDisciplina* d) { return d->Ordem() == ordem; });
}

TDisciplina* TListaDisciplina::DisciplinaPorTipo(EnTipoDiario::Valores tipo) const
{
    return Primeiro([tipo](const TDisciplina* d) { return d->TipoDiario() == tipo; });
}

TDisciplina* TListaDisciplina::DisciplinaPorNome(const QString& texto) const
{
    return Primeiro([&texto](const TDisciplina* d) {
        // A principal discipline named "Arte" is found by "Arte" and by "Arte (Principal)", in
        // exactly that case; any other discipline only by its plain name.
        return d->Nome() == texto || (d->IsPrincipal() && d->Nome() + QStringLiteral(" (Principal)") == texto);
    });
}

int TListaDisciplina::CargaHorariaTotal() const
{
    int total = 0;
    for (const TDisciplina* d : *this)
        total += d->CargaHoraria();
    return total;
}

int TListaDisciplina::MaiorOrdem() const
{
    // Starting at 0 makes an empty list give 0, so the result plus 1 is a valid next order even
    // for the first discipline.
    int maior = 0;
    for (const TDisciplina* d : *this)
        maior = std::max(maior, d->Ordem());
    return maior;
}

bool TListaDisciplina::MoverDisciplina(int direcao, TDisciplina* disciplina)
{
    if (!disciplina || Vazia())
        return false;
    const int antiga = disciplina->Ordem();
    // With order 3 and direcao -1, the discipline holding order 2 receives 3 and this one receives
    // 2. When no other discipline holds the target order, as at either end, nothing changes and
    // the result is false.
    const int nova = antiga + direcao;
    TDisciplina* vizinha =
        Primeiro([nova, disciplina](const TDisciplina* d) { return d != disciplina && d->Ordem() == nova; });
    if (!vizinha)
        return false;
    vizinha->SetOrdem(antiga);
    disciplina->SetOrdem(nova);
    // Both orders changed, so both disciplines are marked. SetAcao replaces the whole set,
    // whatever it held before.
    vizinha->SetAcao({EnAcao::Alteracao});
    disciplina->SetAcao({EnAcao::Alteracao});
    return true;
}

std::unique_ptr<TListaDisciplina> TListaDisciplina::FiltraMarcadas() const
{
    return Filtrar<TListaDisciplina>([](const TDisciplina* d) { return d->Marcada(); });
}

QStringList TListaDisciplina::Nomes() const
{
    QStringList nomes;
    // Compares the whole set: only a discipline whose sole action is Exclusao is left out.
    for (const TDisciplina* d : *this)
        if (d->Acao() != EnAcoes{EnAcao::Exclusao})
            nomes << d->Nome();
    return nomes;
}

bool TListaDisciplina::ExisteOutraNaArea(const TDisciplina* disciplina) const
{
    if (!disciplina)
        return false;
    return Existe([disciplina](const TDisciplina* d) {
        // Compares codes rather than pointers, so a separate copy of the same saved discipline
        // does not count as another one.
        return d->Codigo() != disciplina->Codigo() &&
               d->CodigoAreaDisciplina() == disciplina->CodigoAreaDisciplina();
    });
}
