/*
 * Creates, finds, filters and sums up the periods of a list. The single searches go through
 * Primeiro and give the first match in list order or null, while the filters build new lists that
 * point at the same period objects, so a change made through a filter shows in the source list.
 * The totals count by type, and which types take part differs from one method to the next.
 */
#include "ClsListaPeriodoLetivo.h"

#include <algorithm>

using EnTipoPeriodoLetivo::Normal;

// The list keeps the new period and the caller gets a plain pointer to fill in, which must not be
// deleted by the caller.
TPeriodoLetivo* TListaPeriodosLetivos::NovoPeriodo()
{
    return Adiciona(std::make_unique<TPeriodoLetivo>());
}

TPeriodoLetivo* TListaPeriodosLetivos::PeriodoPorCodigo(int codigo) const
{
    return Primeiro([codigo](const TPeriodoLetivo* p) { return p->Codigo() == codigo; });
}

TPeriodoLetivo* TListaPeriodosLetivos::PeriodoPorNome(const QString& nome) const
{
    return Primeiro([&nome](const TPeriodoLetivo* p) { return p->Nome() == nome; });
}

TPeriodoLetivo* TListaPeriodosLetivos::PeriodoPorOrdem(int ordem) const
{
    return Primeiro([ordem](const TPeriodoLetivo* p) { return p->CodigoOrdem() == ordem; });
}

// Needed where periods of different types share an order: with a Normal and a Recuperacao both of
// order 2, PeriodoPorOrdem gives whichever comes first.
TPeriodoLetivo* TListaPeriodosLetivos::PeriodoPorOrdemETipo(int ordem, EnTipoPeriodoLetivo::Valores tipo) const
{
    return Primeiro([ordem, tipo](const TPeriodoLetivo* p) { return p->CodigoOrdem() == ordem && p->Tipo() == tipo; });
}

TPeriodoLetivo* TListaPeriodosLetivos::PeriodoCadastradoPorNome(const QString& nome) const
{
    // The name is searched first and the key tested after, so a period found with key 0 gives
    // null.
    TPeriodoLetivo* periodo = PeriodoPorNome(nome);
    return periodo && periodo->Codigo() != 0 ? periodo : nullptr;
}

std::unique_ptr<TListaPeriodosLetivos> TListaPeriodosLetivos::FiltraPorTipo(EnTipoPeriodoLetivo::Valores tipo) const
{
    return Filtrar<TListaPeriodosLetivos>([tipo](const TPeriodoLetivo* p) { return p->Tipo() == tipo; });
}

std::unique_ptr<TListaPeriodosLetivos> TListaPeriodosLetivos::FiltraPorTipoEAvaliacao(
    EnTipoPeriodoLetivo::Valores tipo, EnTipoAvaliacao::Valores avaliacao) const
{
    return Filtrar<TListaPeriodosLetivos>(
        [tipo, avaliacao](const TPeriodoLetivo* p) { return p->Tipo() == tipo && p->TipoAvaliacao() == avaliacao; });
}

std::unique_ptr<TListaPeriodosLetivos> TListaPeriodosLetivos::FiltraMarcados() const
{
    return Filtrar<TListaPeriodosLetivos>([](const TPeriodoLetivo* p) { return p->Selecionado(); });
}

QStringList TListaPeriodosLetivos::Nomes() const
{
    QStringList nomes;
    for (const TPeriodoLetivo* p : *this)
        nomes << p->Nome();
    return nomes;
}

QStringList TListaPeriodosLetivos::NomesPorTipo(EnTipoPeriodoLetivo::Valores tipo) const
{
    QStringList nomes;
    for (const TPeriodoLetivo* p : *this)
        if (p->Tipo() == tipo)
            nomes << p->Nome();
    return nomes;
}

QStringList TListaPeriodosLetivos::Ordens() const
{
    QStringList ordens;
    // The number comes from the period's own order, not from its place in the list, so orders 1, 2
    // and 2 give "1ª", "2ª", "2ª".
    for (const TPeriodoLetivo* p : *this)
        ordens << QString::number(p->CodigoOrdem()) + QStringLiteral("ª");
    return ordens;
}

int TListaPeriodosLetivos::QuantidadeNormais() const
{
    return Contar([](const TPeriodoLetivo* p) { return p->Tipo() == Normal; });
}

int TListaPeriodosLetivos::QuantidadeRecuperacoes() const
{
    return Contar([](const TPeriodoLetivo* p) {
        return p->Tipo() == EnTipoPeriodoLetivo::Recuperacao || p->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial;
    });
}

int TListaPeriodosLetivos::MaiorOrdem() const
{
    // Starting from 0 makes an empty list give 0, so the result plus one is 1 for the first
    // period.
    int maior = 0;
    for (const TPeriodoLetivo* p : *this)
        maior = std::max(maior, p->CodigoOrdem());
    return maior;
}

TPeriodoLetivo* TListaPeriodosLetivos::UltimaRecuperacao() const
{
    TPeriodoLetivo* ultima = nullptr;
    // RecuperacaoEspecial periods are passed over here, although QuantidadeRecuperacoes counts
    // them. On equal orders the strict comparison keeps the one met first; without any Recuperacao
    // the result is null.
    for (TPeriodoLetivo* p : *this)
        if (p->Tipo() == EnTipoPeriodoLetivo::Recuperacao && (!ultima || p->CodigoOrdem() > ultima->CodigoOrdem()))
            ultima = p;
    return ultima;
}

TPeriodoLetivo* TListaPeriodosLetivos::RecuperacaoEspecial() const
{
    return Primeiro([](const TPeriodoLetivo* p) { return p->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial; });
}

int TListaPeriodosLetivos::SomaDiasLetivos(const TPeriodoLetivo* periodo) const
{
    int soma = 0;
    // Periods are told apart by key, not by object, so a separate copy of a period leaves out its
    // counterpart in the list. With Normal periods of keys 1, 2 and 3 and 50, 40 and 60 days,
    // passing the one of key 2 gives 110 and passing null gives 150.
    for (const TPeriodoLetivo* p : *this)
        if (p->Tipo() == Normal && (!periodo || p->Codigo() != periodo->Codigo()))
            soma += p->DiasLetivos();
    return soma;
}
