/*
 * Works on stock lines through an inner list that owns them or only refers to them, as chosen at
 * construction. AtualizarItem writes an edited line back over its match, while TotalSaldoAtual and
 * PorProduto select by product. A list given by PorProduto must not be used after this one frees
 * its lines.
 */
#include "ClsListaItensMovEstoque.h"

#include "ClsDecimal.h"

TItemMovEstoque* TListaItensMovEstoque::Adicionar(std::unique_ptr<TItemMovEstoque> item)
{
    return m_itens.Adiciona(std::move(item));
}

void TListaItensMovEstoque::Copiar(const TListaItensMovEstoque* origem)
{
    m_itens.CopiarDe(origem ? &origem->m_itens : nullptr);
}

void TListaItensMovEstoque::Excluir(int indice)
{
    if (indice < 0 || indice >= m_itens.Quantidade())
        return;
    m_itens.Excluir(indice);
}

void TListaItensMovEstoque::Remover(TItemMovEstoque* item)
{
    // For a line not held here the index falls outside the list, and Excluir ignores it.
    Excluir(m_itens.IndiceDe(item));
}

void TListaItensMovEstoque::AtualizarItem(const TItemMovEstoque* item)
{
    if (!item)
        return;
    TItemMovEstoque* alvo = m_itens.Primeiro([&](const TItemMovEstoque* i) {
        return i->CodigoProduto() == item->CodigoProduto() && i->CodigoEscola() == item->CodigoEscola()
            && i->Lote()->Codigo() == item->Lote()->Codigo();
    });
    // The match may be the given line itself, which then needs no copy.
    if (alvo && alvo != item)
        alvo->Atribuir(item);
}

double TListaItensMovEstoque::TotalSaldoAtual(int codigoProduto) const
{
    double total = 0;
    for (const TItemMovEstoque* item : m_itens)
        if (item->CodigoProduto() == codigoProduto)
            total += item->SaldoAtual();
    // Rounding once, after the sum, keeps rounding differences of single lines from piling up.
    return Decimal::Arredondar(total);
}

std::unique_ptr<TListaItensMovEstoque> TListaItensMovEstoque::PorProduto(int codigoProduto) const
{
    auto nova = std::make_unique<TListaItensMovEstoque>(false);
    for (TItemMovEstoque* item : m_itens)
        if (item->CodigoProduto() == codigoProduto)
            nova->m_itens.Adiciona(item);
    return nova;
}
