// Products, batches, balances, movements and their attachments: copies,
// shared objects and lifetimes (run under AddressSanitizer and
// LeakSanitizer, which catch a double free, a use after free or a leak).
#include "ClsCalculoMerenda.h"
#include "ClsDecimal.h"
#include "ClsMovEstoque.h"
#include "ClsProduto.h"

#include <gtest/gtest.h>

namespace {

// Builds a per-capita line that the caller owns until a list takes it. Without the third argument
// the line carries no pending action.
std::unique_ptr<TProgramaPercapita> Linha(const char* programa, const char* produto, EnAcoes acoes = {})
{
    auto linha = std::make_unique<TProgramaPercapita>();
    linha->SetNomePrograma(QString::fromUtf8(programa));
    linha->SetNomeProduto(QString::fromUtf8(produto));
    linha->SetAcoes(acoes);
    return linha;
}

// The arguments are three codes and a balance, easy to swap: Item(5, 8, 10, 2) is product 5 at
// school 8, batch 10, with a current balance of 2. A new item already has a batch object, so its
// code can be set at once.
std::unique_ptr<TItemMovEstoque> Item(int produto, int escola, int lote, double saldoAtual)
{
    auto item = std::make_unique<TItemMovEstoque>();
    item->SetCodigoProduto(produto);
    item->SetCodigoEscola(escola);
    item->Lote()->SetCodigo(lote);
    item->SetSaldoAtual(saldoAtual);
    return item;
}

// Lines marked for deletion stay in the list but are invisible to the searches by name; a line
// marked as changed is still found.
TEST(ProgramasPercapita, BuscasPulamLinhasMarcadasParaExclusao)
{
    TListaProgramasPercapita lista;
    // Placed first and matching both PNAE and ARROZ, so a search that ignored the mark would
    // return this line.
    lista.Adiciona(Linha("PNAE", "ARROZ", {EnAcao::Exclusao}));
    TProgramaPercapita* viva = lista.Adiciona(Linha("PNAE", "FEIJÃO", {EnAcao::Alteracao}));
    TProgramaPercapita* outra = lista.Adiciona(Linha("MAIS EDUCAÇÃO", "ARROZ"));

    EXPECT_EQ(lista.PorNomePrograma(QStringLiteral("PNAE")), viva);
    EXPECT_EQ(lista.PorNomeProduto(QStringLiteral("ARROZ")), outra);
    EXPECT_EQ(lista.PorNomeProduto(QStringLiteral("arroz")), nullptr);  // exact comparison
    EXPECT_EQ(lista.PorNomePrograma(QStringLiteral("OUTRO")), nullptr);
    EXPECT_EQ(TListaProgramasPercapita().PorNomeProduto(QStringLiteral("ARROZ")), nullptr);
}

// Atribuir gives the target lines of its own, which replace those it had, so either product can be
// freed first.
TEST(Produto, AtribuirCopiaAsLinhasSemCompartilharALista)
{
    auto origem = std::make_unique<TProduto>();
    origem->SetCodigo(4);
    origem->SetNome(QStringLiteral("ARROZ"));
    origem->SetGrupo(QStringLiteral("CEREAIS"));
    origem->SetMarca(QStringLiteral("BOA"));
    origem->SetUnidadeMedida(QStringLiteral("KG"));
    TProgramaPercapita* linha = origem->Programas()->Adiciona(Linha("PNAE", "ARROZ", {EnAcao::Inclusao}));
    // Set through the pointer that Adiciona returned, on the line the list now owns.
    linha->SetPercapita(0.035);

    TProduto copia;
    // Must disappear in the copy: the count of 1 below would be 2 if the lines were appended.
    copia.Programas()->Adiciona(Linha("ANTIGO", "ANTIGO"));
    copia.Atribuir(origem.get());
    EXPECT_EQ(copia.Codigo(), 4);
    EXPECT_EQ(copia.Nome(), QStringLiteral("ARROZ"));
    EXPECT_EQ(copia.Grupo(), QStringLiteral("CEREAIS"));
    EXPECT_EQ(copia.Marca(), QStringLiteral("BOA"));
    EXPECT_EQ(copia.UnidadeMedida(), QStringLiteral("KG"));
    ASSERT_EQ(copia.Programas()->Quantidade(), 1);
    EXPECT_NE(copia.Programas(), origem->Programas());
    EXPECT_NE(copia.Programas()->Item(0), linha);
    EXPECT_EQ(copia.Programas()->Item(0)->NomePrograma(), QStringLiteral("PNAE"));
    EXPECT_DOUBLE_EQ(copia.Programas()->Item(0)->Percapita(), 0.035);
    // Pending actions travel with a copied per-capita line, unlike those of a copied stock item.
    EXPECT_EQ(copia.Programas()->Item(0)->Acoes(), EnAcoes{EnAcao::Inclusao});

    // Each product frees its own lines: freeing the source leaves the copy whole.
    origem.reset();
    EXPECT_EQ(copia.Programas()->Item(0)->NomeProduto(), QStringLiteral("ARROZ"));
    // A null source changes nothing, so the code stays 4.
    copia.Atribuir(nullptr);
    EXPECT_EQ(copia.Codigo(), 4);
}

// The calculation's list refers to lines that belong to products. If it owned them, the line would
// be freed at the end of the inner block and again by the product.
TEST(CalculoMerenda, SelecaoNaoLiberaAsLinhasDosProdutos)
{
    TProduto produto;
    TProgramaPercapita* linha = produto.Programas()->Adiciona(Linha("PNAE", "ARROZ"));
    {
        TCalculoMerenda calculo;
        calculo.ProgramasPercapita()->Adiciona(linha);
        // Written through the selection, yet it lands on the product's own line, where it is read
        // after the calculation is gone.
        calculo.ProgramasPercapita()->Item(0)->SetTotal(12.5);
    }
    EXPECT_DOUBLE_EQ(linha->Total(), 12.5);
}

// Plain values are copied, the batch and balance objects are shared, and the product name and
// pending actions are left behind in the source.
TEST(ItemMovEstoque, CopiaCompartilhaLoteESaldoSemAcoesNemNome)
{
    auto origem = Item(7, 3, 11, 4.0);
    origem->SetCodigo(20);
    origem->SetCodigoMovEstoque(9);
    origem->SetMarca(QStringLiteral("BOA"));
    origem->SetUnidadeMedida(QStringLiteral("KG"));
    origem->SetQuantidade(2.5);
    origem->SetSaldoAnterior(6.5);
    origem->SetConsumo(2.5);
    origem->SetNomeProduto(QStringLiteral("ARROZ"));
    origem->SetAcoes({EnAcao::Alteracao});

    auto copia = std::make_unique<TItemMovEstoque>();
    copia->Atribuir(origem.get());
    EXPECT_EQ(copia->Codigo(), 20);
    EXPECT_EQ(copia->CodigoMovEstoque(), 9);
    EXPECT_EQ(copia->CodigoProduto(), 7);
    EXPECT_EQ(copia->CodigoEscola(), 3);
    EXPECT_EQ(copia->Marca(), QStringLiteral("BOA"));
    EXPECT_EQ(copia->UnidadeMedida(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(copia->Quantidade(), 2.5);
    EXPECT_DOUBLE_EQ(copia->SaldoAtual(), 4.0);
    EXPECT_DOUBLE_EQ(copia->SaldoAnterior(), 6.5);
    EXPECT_DOUBLE_EQ(copia->Consumo(), 2.5);
    EXPECT_TRUE(copia->NomeProduto().isEmpty());
    EXPECT_TRUE(copia->Acoes().Vazio());

    // Same pointers, so a change made through one item shows in the other, as the batch balance of
    // 1.5 does next.
    EXPECT_EQ(copia->Lote(), origem->Lote());
    EXPECT_EQ(copia->Saldo(), origem->Saldo());
    copia->Lote()->SetSaldo(1.5);
    EXPECT_DOUBLE_EQ(origem->Lote()->Saldo(), 1.5);

    // The batch and the balance outlive the item that made them.
    origem.reset();
    // The source item is gone by now; the batch and balance remain because the copy also holds
    // them.
    EXPECT_EQ(copia->Lote()->Codigo(), 11);
    copia->Saldo()->SetSaldo(3.0);
    EXPECT_DOUBLE_EQ(copia->Saldo()->Saldo(), 3.0);
}

// Excluir ignores a bad index and Remover ignores an item that is not in the list, while GetItem
// throws for a bad index.
TEST(ListaItensMovEstoque, ExcluirGuardaAsDuasPontasERemoverSoOQueEstaNaLista)
{
    TListaItensMovEstoque lista;
    lista.Adicionar(Item(1, 1, 1, 0));
    TItemMovEstoque* segundo = lista.Adicionar(Item(2, 1, 2, 0));
    // Adding null is ignored, which is why the count is 2 and not 3.
    lista.Adicionar(nullptr);
    ASSERT_EQ(lista.Count(), 2);

    // One below the start, the first index past the end (equal to the count), and one far beyond.
    for (int indice : {-1, 2, 99}) {
        lista.Excluir(indice);
        EXPECT_EQ(lista.Count(), 2) << indice;
    }
    // This item lives on the stack and was never added. The list must look for the pointer before
    // it frees anything, or it would delete memory that did not come from the heap.
    TItemMovEstoque estranho;
    lista.Remover(&estranho);
    lista.Remover(nullptr);
    EXPECT_EQ(lista.Count(), 2);

    lista.Remover(segundo);
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.GetItem(0)->CodigoProduto(), 1);
    EXPECT_THROW(lista.GetItem(1), EErroLista);
}

TEST(ListaItensMovEstoque, TotaisFiltroEAtualizacao)
{
    TListaItensMovEstoque lista;
    lista.Adicionar(Item(5, 1, 10, 2.5));
    lista.Adicionar(Item(6, 1, 11, 9));
    lista.Adicionar(Item(5, 1, 12, 4));
    // Adds the two lines of product 5, 2.5 + 4, and leaves out the 9 of product 6. A product with
    // no lines totals 0.
    EXPECT_DOUBLE_EQ(lista.TotalSaldoAtual(5), 6.5);
    EXPECT_DOUBLE_EQ(lista.TotalSaldoAtual(99), 0);

    // Sums that a double cannot hold exactly still compare equal.
    TListaItensMovEstoque decimos;
    decimos.Adicionar(Item(1, 1, 1, 0.1));
    decimos.Adicionar(Item(1, 1, 2, 0.2));
    // Plain double addition of 0.1 and 0.2 gives 0.30000000000000004, so an exact comparison with
    // 0.3 could fail.
    EXPECT_TRUE(Decimal::Iguais(decimos.TotalSaldoAtual(1), 0.3));
    EXPECT_DOUBLE_EQ(decimos.TotalSaldoAtual(1), 0.3);

    {
        // The filter holds references to the original items in their original order: its index 1
        // is the very object at index 2 of the full list. PossuiItens is false, so freeing the
        // filter leaves those items alone.
        auto doProduto = lista.PorProduto(5);
        ASSERT_EQ(doProduto->Count(), 2);
        EXPECT_FALSE(doProduto->PossuiItens());
        EXPECT_EQ(doProduto->GetItem(1), lista.GetItem(2));
        doProduto->Excluir(0);  // drops only the reference
    }
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.PorProduto(99)->Count(), 0);

    // Same product, school and batch as the line at index 2, which takes the new values. Index 0
    // shares product and school but has batch 10, so it keeps its 2.5.
    auto novo = Item(5, 1, 12, 1.25);
    novo->SetQuantidade(3);
    lista.AtualizarItem(novo.get());
    EXPECT_DOUBLE_EQ(lista.GetItem(2)->SaldoAtual(), 1.25);
    EXPECT_DOUBLE_EQ(lista.GetItem(2)->Quantidade(), 3);
    EXPECT_DOUBLE_EQ(lista.GetItem(0)->SaldoAtual(), 2.5);
    // Differs from the updated line by the school alone. With no matching line nothing is changed
    // or added: the total is 2.5 + 1.25 = 3.75, without the 7.
    auto semPar = Item(5, 2, 12, 7);  // another school
    lista.AtualizarItem(semPar.get());
    lista.AtualizarItem(nullptr);
    EXPECT_DOUBLE_EQ(lista.TotalSaldoAtual(5), 3.75);
}

// The copy gets new lines and new balances but shares the attachments and each line's batch. The
// raw pointers kept along the way are valid until the source is freed, so the identity checks come
// before that.
TEST(MovEstoque, AtribuirCopiaLinhasESaldosECompartilhaAnexos)
{
    auto origem = std::make_unique<TMovEstoque>();
    origem->SetCodigo(3);
    origem->SetCodigoEscola(8);
    origem->SetTipo(EnTipoOperacao::OperacaoSaida);
    origem->SetData(TData(2024, 3, 15));
    origem->SetMotivo(QStringLiteral("CONSUMO"));
    origem->SetRecurso(QStringLiteral("PNAE"));
    origem->SetNumeroDias(5);
    origem->SetNumeroAlunos(120);
    origem->SetObservacao(QStringLiteral("OBS"));
    origem->SetNumeroDocumento(44);
    origem->SetCodigoEscolaDestino(9);
    origem->SetDestino(QStringLiteral("ESCOLA B"));
    TItemMovEstoque* item = origem->Itens()->Adicionar(Item(5, 8, 10, 2));
    auto saldo = std::make_unique<TSaldoEstoque>();
    saldo->SetCodigoProduto(5);
    saldo->SetCodigoEscola(8);
    saldo->SetSaldo(2);
    // Shows two things later: the copied balance keeps its pending action, and PorProdutoEscola
    // finds a balance even when it is marked for deletion, unlike the searches in the per-capita
    // list.
    saldo->SetAcoes({EnAcao::Exclusao});
    TSaldoEstoque* saldoOrigem = origem->Saldos()->Adicionar(std::move(saldo));
    auto anexo = std::make_shared<TAnexoMovEstoque>();
    anexo->SetNomeAnexo(QStringLiteral("nota.pdf"));
    anexo->SetArquivo(QByteArray("conteudo"));
    origem->Anexos()->Adicionar(anexo);
    // Drops the test's own reference, so that the movements' lists are what keeps the attachment
    // alive.
    anexo.reset();

    auto copia = std::make_unique<TMovEstoque>();
    copia->Itens()->Adicionar(Item(99, 99, 99, 99));  // replaced by the copy
    copia->Atribuir(origem.get());
    EXPECT_EQ(copia->Codigo(), 3);
    EXPECT_EQ(copia->CodigoEscola(), 8);
    EXPECT_EQ(copia->Tipo(), EnTipoOperacao::OperacaoSaida);
    EXPECT_EQ(copia->Data(), TData(2024, 3, 15));
    EXPECT_EQ(copia->Motivo(), QStringLiteral("CONSUMO"));
    EXPECT_EQ(copia->Recurso(), QStringLiteral("PNAE"));
    EXPECT_EQ(copia->NumeroDias(), 5);
    EXPECT_EQ(copia->NumeroAlunos(), 120);
    EXPECT_EQ(copia->Observacao(), QStringLiteral("OBS"));
    EXPECT_EQ(copia->NumeroDocumento(), 44);
    EXPECT_EQ(copia->CodigoEscolaDestino(), 9);
    EXPECT_EQ(copia->Destino(), QStringLiteral("ESCOLA B"));

    ASSERT_EQ(copia->Itens()->Count(), 1);
    // A new line object, but its batch is the same one the source line uses.
    EXPECT_NE(copia->Itens()->GetItem(0), item);
    EXPECT_EQ(copia->Itens()->GetItem(0)->Lote(), item->Lote());
    ASSERT_EQ(copia->Saldos()->Count(), 1);
    EXPECT_NE(copia->Saldos()->GetItem(0), saldoOrigem);
    EXPECT_EQ(copia->Saldos()->PorProdutoEscola(5, 8)->Acoes(), EnAcoes{EnAcao::Exclusao});
    // Both codes must match: product 5 exists, but not for school 9.
    EXPECT_EQ(copia->Saldos()->PorProdutoEscola(5, 9), nullptr);
    ASSERT_EQ(copia->Anexos()->Count(), 1);
    EXPECT_EQ(copia->Anexos()->GetItem(0), origem->Anexos()->GetItem(0));

    // Freeing the movement frees its lines and balances; the attachment,
    // the batch and the balance it shares with the copy stay valid.
    origem.reset();
    EXPECT_EQ(copia->Anexos()->GetItem(0)->NomeAnexo(), QStringLiteral("nota.pdf"));
    EXPECT_EQ(copia->Anexos()->GetItem(0)->Arquivo(), QByteArray("conteudo"));
    EXPECT_EQ(copia->Itens()->GetItem(0)->Lote()->Codigo(), 10);
    EXPECT_DOUBLE_EQ(copia->Saldos()->GetItem(0)->Saldo(), 2);

    // A copy of the copy, then the first copy freed: still one attachment alive.
    TMovEstoque terceira;
    terceira.Atribuir(copia.get());
    copia.reset();
    EXPECT_EQ(terceira.Anexos()->GetItem(0)->NomeAnexo(), QStringLiteral("nota.pdf"));
    // The attachment was shared once per copy, not added twice, so index 1 is already out of
    // range.
    EXPECT_THROW(terceira.Anexos()->GetItem(1), EErroLista);
}

TEST(AnexoMovEstoque, NomeGuardaSoONomeDoArquivo)
{
    // Both kinds of slash and a drive prefix such as C: are cut off on whatever system the test
    // runs. When nothing usable follows the last separator, or the rest is "..", the name becomes
    // empty.
    const struct {
        const char* entrada;
        const char* nome;
    } casos[] = {
        {"nota.pdf", "nota.pdf"},
        {"C:\\Users\\ana\\Documentos\\nota fiscal.pdf", "nota fiscal.pdf"},
        {"/home/ana/nota.pdf", "nota.pdf"},
        {"..\\..\\Windows\\system.ini", "system.ini"},
        {"../../etc/passwd", "passwd"},
        {"C:nota.pdf", "nota.pdf"},
        {"..", ""},
        {"pasta/..", ""},
        {"pasta/", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        TAnexoMovEstoque guardado;
        guardado.SetNomeAnexo(QString::fromUtf8(c.entrada));
        EXPECT_EQ(guardado.NomeAnexo(), QString::fromUtf8(c.nome));
        // Setting the name leaves the path empty, which is how an attachment with a name but no
        // local file looks.
        EXPECT_TRUE(guardado.CaminhoArquivo().isEmpty());
    }

    TAnexoMovEstoque novo;
    // The reverse direction does fill both: the path is kept whole and the name is taken from its
    // last part.
    novo.SetCaminhoArquivo(QStringLiteral("C:\\docs\\guia.zip"));
    EXPECT_EQ(novo.CaminhoArquivo(), QStringLiteral("C:\\docs\\guia.zip"));
    EXPECT_EQ(novo.NomeAnexo(), QStringLiteral("guia.zip"));
}

TEST(ListaAnexosMovEstoque, PorCaminhoIgnoraRemovidosEGuardados)
{
    TListaAnexosMovEstoque anexos;
    auto guardado = std::make_shared<TAnexoMovEstoque>();
    // Has a name but no path, so a search for a.pdf must not find it.
    guardado->SetCodigo(5);
    guardado->SetNomeAnexo(QStringLiteral("a.pdf"));
    anexos.Adicionar(guardado);
    auto removido = std::make_shared<TAnexoMovEstoque>();
    removido->SetCaminhoArquivo(QStringLiteral("/tmp/b.pdf"));
    // Stays in the list and in its count, but the search by path passes over it.
    removido->SetExcluido(true);
    anexos.Adicionar(removido);
    anexos.Adicionar(nullptr);
    EXPECT_EQ(anexos.Count(), 2);

    EXPECT_EQ(anexos.PorCaminho(QStringLiteral("a.pdf")), nullptr);
    EXPECT_EQ(anexos.PorCaminho(QStringLiteral("/tmp/b.pdf")), nullptr);
    // The first attachment has an empty path, so an empty search text must not be allowed to match
    // it.
    EXPECT_EQ(anexos.PorCaminho(QString()), nullptr);
    auto ativo = std::make_shared<TAnexoMovEstoque>();
    ativo->SetCaminhoArquivo(QStringLiteral("/tmp/b.pdf"));
    anexos.Adicionar(ativo);
    // The removed entry with the same path comes earlier in the list, and the search must go on
    // past it. A file can thus be attached again after its removal.
    EXPECT_EQ(anexos.PorCaminho(QStringLiteral("/tmp/b.pdf")), ativo.get());
}

}  // namespace
