// Lists copied from a source that refers to their own items (a filter of the
// list, or the list itself): every copy is read before an old item is freed.
// Run under AddressSanitizer, which reports the freed memory a wrong order reads.
#include "ClsListaDisciplinaAta.h"
#include "ClsListaItensMovEstoque.h"
#include "ClsListaProgramasPercapita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// What the copy must reproduce of each item, in order.
template <class Lista, class Chave>
std::vector<QString> Chaves(const Lista& lista, Chave chave)
{
    std::vector<QString> chaves;
    for (const auto* item : lista)
        chaves.push_back(chave(item));
    return chaves;
}

// Copies `origem` (which refers to the list's own items) into the list and
// checks it holds new copies of exactly those items.
template <class Lista, class Chave>
void CopiarEConferir(Lista& lista, const Lista* origem, Chave chave)
{
    const std::vector<QString> esperado = Chaves(*origem, chave);
    const std::vector<const void*> antigos(lista.begin(), lista.end());
    lista.Copiar(origem);
    EXPECT_EQ(Chaves(lista, chave), esperado);
    for (const auto* item : lista)
        EXPECT_EQ(std::count(antigos.begin(), antigos.end(), item), 0) << "a new copy, not an old item";
}

}  // namespace

TEST(CopiasDeSiMesmas, ItensMovEstoqueDeUmFiltroPorProduto)
{
    const auto chave = [](const TItemMovEstoque* i) {
        return QStringLiteral("%1/%2/%3").arg(i->CodigoProduto()).arg(i->Lote()->Codigo()).arg(i->SaldoAtual());
    };
    for (const bool deSiMesma : {false, true}) {
        SCOPED_TRACE(deSiMesma ? "a própria lista" : "lista.PorProduto(5)");
        TListaItensMovEstoque lista;
        const struct {
            int produto, lote;
            double saldo;
        } linhas[] = {{5, 10, 2.5}, {6, 11, 9}, {5, 12, 4}};
        for (const auto& l : linhas) {
            auto item = std::make_unique<TItemMovEstoque>();
            item->SetCodigoProduto(l.produto);
            item->Lote()->SetCodigo(l.lote);
            item->SetSaldoAtual(l.saldo);
            lista.Adicionar(std::move(item));
        }
        const auto filtro = lista.PorProduto(5);
        CopiarEConferir(lista, deSiMesma ? &lista : filtro.get(), chave);
        EXPECT_EQ(lista.Count(), deSiMesma ? 3 : 2);
    }
}

TEST(CopiasDeSiMesmas, ProgramasPercapitaEDisciplinasDaAta)
{
    // Lines 0 and 2 of a list, through a list that only refers to them.
    const auto vistaDe = [](const auto& lista) {
        auto vista = std::make_unique<std::remove_cvref_t<decltype(lista)>>(false);
        vista->Adiciona(lista.Item(2));
        vista->Adiciona(lista.Item(0));
        return vista;
    };

    TListaProgramasPercapita programas;
    for (const char* produto : {"ARROZ", "FEIJÃO", "LEITE"}) {
        auto linha = std::make_unique<TProgramaPercapita>();
        linha->SetNomePrograma(QStringLiteral("PNAE"));
        linha->SetNomeProduto(QString::fromUtf8(produto));
        linha->SetPercapita(0.05);
        programas.Adiciona(std::move(linha));
    }
    CopiarEConferir(programas, vistaDe(programas).get(), [](const TProgramaPercapita* p) {
        return QStringLiteral("%1/%2/%3").arg(p->NomePrograma(), p->NomeProduto()).arg(p->Percapita());
    });
    EXPECT_EQ(programas.Quantidade(), 2);

    TListaDisciplinaAta colunas;
    for (const char* nome : {"PORTUGUÊS", "MATEMÁTICA", "HISTÓRIA"}) {
        auto coluna = std::make_unique<TDisciplinaAta>();
        coluna->SetNome(QString::fromUtf8(nome));
        coluna->SetCargaHoraria(QStringLiteral("80"));
        colunas.Adicionar(std::move(coluna));
    }
    CopiarEConferir(colunas, vistaDe(colunas).get(),
                    [](const TDisciplinaAta* d) { return d->Nome() + QLatin1Char('/') + d->CargaHoraria(); });
    EXPECT_EQ(colunas.Count(), 2);
}
