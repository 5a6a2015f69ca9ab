// The conventions base: list ownership, lookups, dates, sets and the generic
// enumeration table.
#include "ClsBase.h"
#include "ClsListaCodigos.h"
#include "ClsListaItens.h"
#include "EnumModulos.h"
#include "EnumTiposEnumerados.h"

#include "AjudaTestes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Counts the living instances, so a test sees what a list freed.
class TContado : public TEntidade {
public:
    // The count goes up here and down in the destructor. CopiaContado duplicates items through
    // this constructor, which keeps the count right for copies as well.
    explicit TContado(int valor = 0) : m_valor(valor) { ++vivos; }
    ~TContado() override { --vivos; }
    int Valor() const { return m_valor; }
    // Shared by the tests of the whole process, so those that check it first set it to a known
    // value.
    static inline int vivos = 0;

private:
    int m_valor;
};

class TListaContados : public TListaBase<TContado> {
public:
    // With true the list owns its items and frees them; with false it just refers to items that
    // live elsewhere.
    explicit TListaContados(bool possuiItens = true) : TListaBase(possuiItens) {}
    std::unique_ptr<TListaContados> Pares() const
    {
        // Filtrar builds a new list that refers to the same objects, so the result must not be
        // used after the source frees its items. From 1, 2, 3, 4 it keeps 2 and 4.
        return Filtrar<TListaContados>([](const TContado* c) { return c->Valor() % 2 == 0; });
    }
};

TEST(ListaBase, ListaQuePossuiLiberaAoRemoverExcluirELimpar)
{
    TContado::vivos = 0;
    {
        // The inner block ends the list's life before the last check, which then sees what the
        // destructor freed.
        TListaContados lista;
        TContado* a = lista.Adiciona(std::make_unique<TContado>(1));
        lista.Adiciona(std::make_unique<TContado>(2));
        lista.Adiciona(std::make_unique<TContado>(3));
        EXPECT_EQ(TContado::vivos, 3);

        // Returns the position the item had and frees it, so the pointer a is dangling from here
        // on.
        EXPECT_EQ(lista.Remover(a), 0);
        EXPECT_EQ(TContado::vivos, 2);
        // The remaining items have moved down: after 1 is gone, index 0 holds 2, and excluding it
        // leaves 3.
        lista.Excluir(0);
        EXPECT_EQ(TContado::vivos, 1);
        EXPECT_EQ(lista.Item(0)->Valor(), 3);
        lista.Adiciona(std::make_unique<TContado>(4));
        lista.Limpar();
        EXPECT_EQ(TContado::vivos, 0);
        lista.Adiciona(std::make_unique<TContado>(5));
    }
    // The item 5 was still in the list when the block ended, so this zero comes from the
    // destructor.
    EXPECT_EQ(TContado::vivos, 0);
}

TEST(ListaBase, FiltroNaoPossuiOsItensDaOrigem)
{
    TContado::vivos = 0;
    TListaContados lista;
    for (int i = 1; i <= 4; ++i)
        lista.Adiciona(std::make_unique<TContado>(i));
    {
        auto pares = lista.Pares();
        ASSERT_EQ(pares->Quantidade(), 2);
        EXPECT_FALSE(pares->PossuiItens());
        // The same object, not a copy: the first even value is the second item of the source.
        EXPECT_EQ(pares->Item(0), lista.Item(1));
        pares->Remover(pares->Item(0));  // only drops the reference
    }
    // Neither removing from the filter nor destroying it freed an item of the source.
    EXPECT_EQ(TContado::vivos, 4);
    EXPECT_EQ(lista.Item(1)->Valor(), 2);
    EXPECT_EQ(lista.Pares()->Quantidade(), 2);

    TListaContados vazia;
    EXPECT_EQ(vazia.Pares()->Quantidade(), 0);
}

TEST(ListaBase, IndicesAusentesENulos)
{
    TListaContados lista;
    TContado fora;
    // An empty owner is dropped without an error, so the list never stores a null from it.
    lista.Adiciona(std::unique_ptr<TContado>());
    EXPECT_EQ(lista.Quantidade(), 0);
    EXPECT_EQ(lista.IndiceDe(nullptr), -1);
    EXPECT_EQ(lista.IndiceDe(&fora), -1);
    // Searching or removing by pointer reports absence with -1, while an index out of range raises
    // EErroLista.
    EXPECT_EQ(lista.Remover(&fora), -1);
    EXPECT_THROW(lista.Item(0), EErroLista);
    lista.Adiciona(std::make_unique<TContado>(7));
    // Valid indices go from 0 to Quantidade() - 1; with a single item, 1 is already outside.
    EXPECT_THROW(lista.Item(1), EErroLista);
    EXPECT_THROW(lista.Item(-1), EErroLista);
    EXPECT_THROW(lista.Excluir(3), EErroLista);
    EXPECT_EQ(lista.Primeiro([](const TContado* c) { return c->Valor() == 9; }), nullptr);
}

TEST(ListaBase, PosseIncompativelERecusada)
{
    TContado::vivos = 0;
    {
        TListaContados possui;
        TListaContados referencia(false);
        TContado* item = possui.Adiciona(std::make_unique<TContado>(1));
        // An owning list refuses a plain pointer: it would later free an object that already has
        // an owner, here the list itself, and so free it twice.
        EXPECT_THROW(possui.Adiciona(item), EErroLista);
        // The opposite case: a list that just refers would never free an item whose ownership it
        // was handed. The refused item must still be destroyed, which the final count of zero
        // confirms.
        EXPECT_THROW(referencia.Adiciona(std::make_unique<TContado>(2)), EErroLista);
        referencia.Adiciona(item);
        // Ownership cannot change while there are items; both lists would free the same object.
        // Once emptied, the list accepts the change.
        EXPECT_THROW(referencia.SetPossuiItens(true), EErroLista);
        referencia.Limpar();
        referencia.SetPossuiItens(true);
        // Extrair takes the item out without freeing it and gives the ownership to the caller,
        // which is the way to move an item from one owning list to another.
        auto extraido = possui.Extrair(0);
        referencia.Adiciona(std::move(extraido));
        EXPECT_EQ(possui.Quantidade(), 0);
    }
    EXPECT_EQ(TContado::vivos, 0);
}

std::vector<int> ValoresDaLista(const TListaContados& lista)
{
    std::vector<int> valores;
    for (const TContado* c : lista)
        valores.push_back(c->Valor());
    return valores;
}

// The copier given to CopiarDe, which an owning list uses to make its own items.
std::unique_ptr<TContado> CopiaContado(const TContado* c)
{
    return std::make_unique<TContado>(c->Valor());
}

// A copy reads the whole source before it frees a single old item: the
// source may be the list itself or refer to its items (run under ASan).
TEST(ListaBase, CopiarDeUmaOrigemQueRefereAosPropriosItens)
{
    TListaContados outra;
    outra.Adiciona(std::make_unique<TContado>(9));
    struct Caso {
        const char* nome;
        // Builds the source from the list under test; the lists returned refer to the items and do
        // not own them.
        std::function<std::unique_ptr<TListaContados>(TListaContados&)> visao;  // null: the list itself
        // Needed because a null visao already stands for the list itself, so it cannot also ask
        // for a null source.
        bool usarNula;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"a própria lista", nullptr, false, {1, 2, 3, 4}},
        {"um filtro dela", [](TListaContados& l) { return l.Pares(); }, false, {2, 4}},
        {"uma lista que refere aos seus itens, invertida",
         [](TListaContados& l) {
             // The reversed order catches a copy made in place: replacing position 0 first would
             // free the item 1, which the source still needs for its last position.
             auto v = std::make_unique<TListaContados>(false);
             for (int i = l.Quantidade() - 1; i >= 0; --i)
                 v->Adiciona(l.Item(i));
             return v;
         },
         false, {4, 3, 2, 1}},
        {"outra lista", [&outra](TListaContados&) {
             auto v = std::make_unique<TListaContados>(false);
             v->Adiciona(outra.Item(0));
             return v;
         },
         false, {9}},
        {"nula", nullptr, true, {}},
    };
    for (const Caso& caso : casos) {
        // An owning list must end with new objects, while one that refers must take the very
        // pointers of the source.
        for (const bool possui : {true, false}) {
            SCOPED_TRACE(std::string(caso.nome) + (possui ? " (possui)" : " (refere)"));
            // The item of outra was created before this reset and outlives the loops, so it stays
            // out of the counts below.
            TContado::vivos = 0;
            // Declared before lista, so it is destroyed after it and the items outlive the list
            // that refers to them.
            TListaContados dona;  // the items of a list that only refers live here
            TListaContados lista(possui);
            for (int i = 1; i <= 4; ++i) {
                if (possui)
                    lista.Adiciona(std::make_unique<TContado>(i));
                else
                    lista.Adiciona(dona.Adiciona(std::make_unique<TContado>(i)));
            }
            const auto visao = caso.visao ? caso.visao(lista) : nullptr;
            const TListaContados* origem = caso.usarNula ? nullptr : visao ? visao.get() : &lista;
            // The addresses are saved before the copy, because an owning list frees its old items
            // and the source may then hold dangling pointers. They are compared afterwards, never
            // dereferenced.
            std::vector<TContado*> daOrigem;
            if (origem)
                daOrigem.assign(origem->begin(), origem->end());
            lista.CopiarDe(origem, CopiaContado);
            EXPECT_EQ(ValoresDaLista(lista), caso.esperado);
            EXPECT_EQ(lista.PossuiItens(), possui);
            if (possui) {
                // Its own copies, and only those alive besides the other list's.
                for (TContado* c : lista)
                    EXPECT_FALSE(std::count(daOrigem.begin(), daOrigem.end(), c));
                // For the filter, four originals and two copies exist for a moment; once the
                // originals are freed, the two copies remain. A null source empties the list and
                // leaves zero.
                EXPECT_EQ(TContado::vivos, int(caso.esperado.size()));
            } else {
                EXPECT_EQ(std::vector<TContado*>(lista.begin(), lista.end()), daOrigem);
                // Nothing is created or freed when the list refers: the four items stay in dona,
                // even after a copy from null.
                EXPECT_EQ(TContado::vivos, 4);
            }
        }
    }
}

TEST(ListaBase, CopiaQueFalhaDeixaAListaComoEstava)
{
    TListaContados lista;
    for (int i = 1; i <= 3; ++i)
        lista.Adiciona(std::make_unique<TContado>(i));
    const std::vector<TContado*> antes(lista.begin(), lista.end());
    // Sets the count to the three items just made, whatever earlier tests left in it.
    TContado::vivos = 3;
    EXPECT_THROW(lista.CopiarDe(&lista,
                                [](const TContado* c) -> std::unique_ptr<TContado> {
                                    // The failure comes at the last item, when two copies already
                                    // exist. The list must keep its original pointers, in order,
                                    // and those two copies must be destroyed.
                                    if (c->Valor() == 3)
                                        throw EErroLista(QStringLiteral("falha"));
                                    return CopiaContado(c);
                                }),
                 EErroLista);
    EXPECT_EQ(std::vector<TContado*>(lista.begin(), lista.end()), antes);
    EXPECT_EQ(TContado::vivos, 3) << "the copies made before the failure were freed";
}

TEST(ListaBase, OrdenarEEstavel)
{
    TListaContados lista;
    for (int v : {3, 1, 3, 2})
        lista.Adiciona(std::make_unique<TContado>(v));
    TContado* primeiroTres = lista.Item(0);
    lista.Ordenar([](const TContado* a, const TContado* b) { return a->Valor() < b->Valor(); });
    EXPECT_EQ(lista.Item(0)->Valor(), 1);
    // The values become 1, 2, 3, 3. The 3 that was first in the source comes first among the
    // equals, at index 2, which an unstable sort would not ensure.
    EXPECT_EQ(lista.Item(2), primeiroTres);
}

TEST(Data, ZeroESemData)
{
    TData nenhuma;
    EXPECT_TRUE(nenhuma.Vazia());
    EXPECT_FALSE(nenhuma.Definida());
    EXPECT_EQ(nenhuma.Formatar(), QString());
    EXPECT_FALSE(nenhuma.ParaQDate().isValid());
    // A day that does not exist gives an empty date instead of rolling over into March.
    EXPECT_TRUE(TData(2026, 2, 30).Vazia());

    const TData d(2026, 3, 7);  // a Saturday
    EXPECT_TRUE(d.Definida());
    EXPECT_EQ(d.Formatar(), QStringLiteral("07/03/2026"));
    EXPECT_TRUE(d.Sabado());
    // From Saturday the 7th, one day more is Sunday and two are Monday, already outside the
    // weekend.
    EXPECT_TRUE(d.SomarDias(1).Domingo());
    EXPECT_FALSE(d.SomarDias(2).FimDeSemana());
    EXPECT_EQ(TData::DeQDate(d.ParaQDate()), d);
    EXPECT_EQ(TData::UltimoDiaDoMes(2024, 2), TData(2024, 2, 29));
    // Serial 1 is 31 December 1899, so 0 would be the day before; that number is free to mean no
    // date.
    EXPECT_EQ(TData(1899, 12, 31).Serial(), 1);
    EXPECT_LT(TData(2026, 1, 1), d);
}

TEST(Conjunto, BitNRepresentaValorN)
{
    // The bit position is the enumeration's value, not its order from zero: Inclusao is 1 and
    // gives 2, Alteracao is 2 and gives 4, Exclusao is 3 and gives 8.
    EXPECT_EQ(EnAcoes{EnAcao::Inclusao}.ParaBits(), 2);
    EXPECT_EQ(EnAcoes{EnAcao::Alteracao}.ParaBits(), 4);
    EXPECT_EQ(EnAcoes{EnAcao::Exclusao}.ParaBits(), 8);
    EXPECT_TRUE(EnAcoes().Vazio());
    EnAcoes acoes{EnAcao::Inclusao};
    EXPECT_TRUE(acoes.Contem(EnAcao::Inclusao));
    EXPECT_FALSE(acoes.Contem(EnAcao::Exclusao));
    acoes.Excluir(EnAcao::Inclusao);
    EXPECT_EQ(acoes, EnAcoes());
}

TEST(EnumAcao, TextosETestes)
{
    const struct {
        int valor;
        const char* texto;
        bool exclusao;
        // The expected answer of IsInclusaoOuAlteracao. The copy, value 8, has a text that begins
        // with "Inclusão" and still answers false.
        bool salva;
    } casos[] = {
        {0, "", false, false},
        {1, "Inclusão", false, true},
        {2, "Alteração", false, true},
        {3, "Exclusão", true, false},
        {4, "Visualização", false, false},
        {5, "", false, false},
        {7, "", false, false},
        {8, "Inclusão (cópia)", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // Integers are converted directly, so values without a text, such as 5 and 7, can be
        // tested; they give an empty string and no error.
        const auto v = EnAcao::Valores(c.valor);
        EXPECT_EQ(EnAcao::ToStr(v), QString::fromUtf8(c.texto));
        EXPECT_EQ(EnAcao::Texto(v), QString::fromUtf8(c.texto));
        EXPECT_EQ(EnAcao::IsExclusao(v), c.exclusao);
        EXPECT_EQ(EnAcao::IsInclusaoOuAlteracao(v), c.salva);
    }
}

TEST(TabelaEnumeracao, PrimeiroTextoIgualVenceEComparaSoAZ)
{
    // Each row has a value, a text and optionally a code of its own; two rows share a text on
    // purpose.
    const Enumeracao::TTabela tabela{{1, "MASCULINO"}, {2, "INDÍGENA"}, {3, "MASCULINO"}, {4, "ÁREA", 40}};
    EXPECT_EQ(tabela.Valor(QStringLiteral("masculino"), 0), 1);
    // The default comparison ignores case for A to Z alone, so "í" does not match "Í" and the
    // second argument comes back as the default.
    EXPECT_EQ(tabela.Valor(QStringLiteral("indígena"), 99), 99);
    EXPECT_EQ(tabela.Valor(QStringLiteral("INDÍGENA"), 99), 2);
    EXPECT_EQ(tabela.Codigo(4, 0), 40);
    // A row without a code of its own uses its value as the code.
    EXPECT_EQ(tabela.Codigo(2, 0), 2);
    EXPECT_EQ(tabela.ValorDoCodigo(40, 0), 4);
    // The value 4 has the code 40, so 4 itself is not a code in this table and the default is
    // returned.
    EXPECT_EQ(tabela.ValorDoCodigo(4, -1), -1);
    EXPECT_EQ(tabela.Texto(9), QString());

    const Enumeracao::TTabela acentos({{0, "ÁREA"}}, Enumeracao::Comparacao::MaiusculaWin1252);
    // This comparison also folds accented letters. The default 5 tells a real match on the value 0
    // from a failed search.
    EXPECT_EQ(acentos.Valor(QStringLiteral("área"), 5), 0);
}

TEST(ListaCodigos, IgnoraCodigosNaoPositivos)
{
    TListaCodigos codigos;
    codigos.Adiciona(0);
    codigos.Adiciona(-5);
    EXPECT_EQ(codigos.Quantidade(), 0);
    codigos.Adiciona(7);
    codigos.Adiciona(9);
    // The refused codes took no position, so index 1 is the second code accepted.
    EXPECT_EQ(codigos.Item(1)->Codigo(), 9);
    EXPECT_TRUE(codigos.Contem(7));
    EXPECT_EQ(codigos.Remover(codigos.Item(0)), 0);
    EXPECT_FALSE(codigos.Contem(7));
}

TEST(ListaItens, BuscasPorCodigoEVinculo)
{
    TListaItens itens;
    // Fills an item, hands it to the list and returns the plain pointer, which stays valid while
    // the list keeps the item.
    auto novo = [&](int codigo, const char* nome, bool aluno, bool servidor, bool marcado) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(codigo);
        item->SetNome(QString::fromUtf8(nome));
        item->SetVinculadoAluno(aluno);
        item->SetVinculadoServidor(servidor);
        item->SetMarcado(marcado);
        return itens.Adiciona(std::move(item));
    };
    // The first two items share the code 1 and differ in their links, which lets the searches
    // below be told apart.
    TItem* a = novo(1, "ÔNIBUS", false, false, true);
    TItem* b = novo(1, "VAN", true, false, false);
    TItem* c = novo(2, "BARCO", false, true, true);
    EXPECT_EQ(itens.Nomes(), QStringList({QStringLiteral("ÔNIBUS"), QStringLiteral("VAN"), QStringLiteral("BARCO")}));
    EXPECT_EQ(itens.QuantidadeMarcados(), 2);
    EXPECT_EQ(itens.ItemPorCodigo(1), a);
    // The search by link passes over the first item with code 1, as it has no student link, and
    // goes on to the second.
    EXPECT_EQ(itens.ItemVinculadoAlunoPorCodigo(1), b);
    // Items with this code exist, but none is linked to a servidor, so the result is null.
    EXPECT_EQ(itens.ItemVinculadoServidorPorCodigo(1), nullptr);
    EXPECT_EQ(itens.ItemVinculadoServidorPorCodigo(2), c);
    EXPECT_EQ(itens.ItemPorCodigo(3), nullptr);
    EXPECT_TRUE(a->Acao().Vazio());
}

TEST(TiposEnumerados, ModuloDaSerie)
{
    using namespace TiposEnumerados;
    EXPECT_EQ(ModuloToStr(ModuloI), QStringLiteral("I"));
    EXPECT_EQ(ModuloToStr(ModuloII), QStringLiteral("II"));
    EXPECT_EQ(ModuloToStr(SemModulo), QString());
    // The text is compared without regard to case.
    EXPECT_EQ(StrToModulo(QStringLiteral("i")), ModuloI);
    EXPECT_EQ(StrToModulo(QStringLiteral("II")), ModuloII);
    // An unknown text gives the same result as an empty one, not an error.
    EXPECT_EQ(StrToModulo(QStringLiteral("III")), SemModulo);
    EXPECT_EQ(StrToModulo(QString()), SemModulo);
}

TEST(EnumModulos, NomesDosModulos)
{
    // A sample of names, plus codes at and beyond the limits: 0, 50 and 255 have no module and
    // give an empty name.
    const struct {
        int codigo;
        const char* nome;
    } casos[] = {
        {0, ""},
        {1, "Calendários escolares"},
        {5, "Cursos vinculados à escola"},
        {7, "Turmas"},
        {8, "Turmas AEE"},
        {9, "Turmas complementares"},
        {20, "Ferramentas"},
        {21, "Históricos"},
        {26, "Alunos X Turmas"},
        {42, "Importação dos dados do censo"},
        {49, "Notas de versão"},
        {50, ""},
        {255, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(EnModulos::ToStr(EnModulos::Valores(c.codigo)), QString::fromUtf8(c.nome));
    }
    // Counts the names over the whole range 1 to 49, so a module left without a name is noticed
    // even if the table above does not list it.
    int comNome = 0;
    for (int codigo = 1; codigo <= 49; ++codigo)
        comNome += EnModulos::ToStr(EnModulos::Valores(codigo)).isEmpty() ? 0 : 1;
    EXPECT_EQ(comNome, 49);
}

}  // namespace
