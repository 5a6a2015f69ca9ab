// The stock logic on a real database: balances kept by entries and exits,
// deletions that give back what a movement moved, the document numbers, an
// exit changed long after, the totals under the grid's filter, the report
// data, the attachments and the single instances in the registry; and the
// stock as two workstations share it: exits from batches read before
// another's, repeated numbers, failed saves, an upgrade with repeated numbers.
#include "SuporteEstoque.h"

#include "ClsBancoDados.h"
#include "ClsEscola.h"
#include "ClsEsquema.h"
#include "ClsRegistroLogicas.h"
#include "LogTeste.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntOrigemDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Merenda;
using namespace Estoque;

// Two items of one product make two batches but a single balance for product and school, 5 + 3 =
// 8. The exit then has to lower both levels together: the batches one by one and the product's
// balance by the total.
TEST_F(TesteEstoque, EntradaCriaLoteESaldoESaidaConsomePorValidade)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int entrada = Entrada(*m_logica, m_escola,
                                {{arroz, 5, QDate(2025, 1, 1)}, {arroz, 3, QDate(2024, 12, 1)}});
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 8);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABLOTESPRODUTOS")), 2) << "a batch per item";

    // The exit's batches come oldest validity first: 4 takes the 3 of
    // December and 1 of January.
    TSaldoEstoque linha;
    linha.SetCodigoProduto(arroz);
    linha.SetCodigoEscola(m_escola);
    // These batches are a reading from before the exit. Further down they serve for their codes
    // alone: SaldoLote asks the database for the present balance of each code.
    const auto lotes = m_logica->RecuperarLotesSaida(linha);
    ASSERT_TRUE(lotes);
    ASSERT_EQ(lotes->Count(), 2);
    EXPECT_EQ(lotes->GetItem(0)->Lote()->Validade(), TData(2024, 12, 1));
    const int saida = Saida(*m_logica, m_escola, {{arroz, 4}});
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 4);
    EXPECT_DOUBLE_EQ(SaldoLote(lotes->GetItem(0)->Lote()->Codigo()), 0);
    EXPECT_DOUBLE_EQ(SaldoLote(lotes->GetItem(1)->Lote()->Codigo()), 4);
    // The exit of 4 is stored as one item per batch, 3 and 1. The sum shows that the consumption
    // was split between them and not repeated in both.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SUM(CONSUMO) FROM TABITENSMOVESTOQUE WHERE CODIGOMOVESTOQUE = :M"),
                          {{QStringLiteral("M"), saida}}),
                     4);
    // Read back as the exit dialog shows it.
    const auto lida = m_logica->RecuperarMovimentacao(saida);
    ASSERT_TRUE(lida);
    // The two stored items come back as one line for the product, with the consumption added up (3
    // + 1 = 4) and the balance from before the exit (8).
    ASSERT_EQ(lida->Saldos()->Count(), 1);
    EXPECT_DOUBLE_EQ(lida->Saldos()->GetItem(0)->Consumo(), 4);
    EXPECT_DOUBLE_EQ(lida->Saldos()->GetItem(0)->SaldoAnterior(), 8);
    EXPECT_EQ(lida->Tipo(), EnTipoOperacao::OperacaoSaida);
    (void)entrada;
}

TEST_F(TesteEstoque, ExcluirMovimentacaoDevolveOQueMovimentou)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"));
    const int entrada = Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}, {feijao, 6, QDate(2025, 1, 1)}});
    const int outra = Entrada(*m_logica, m_escola, {{arroz, 2, QDate(2026, 1, 1)}});
    // The 7 of rice fit in the batch that expires in 2025, so the 2026 batch of the second entry
    // stays whole. That is why the second entry may be deleted and the first may not.
    const int saida = Saida(*m_logica, m_escola, {{arroz, 7}, {feijao, 1}});
    // 10 + 2 - 7 = 5. The refusals below are checked against this number, so the test stops here
    // if the setup is off.
    ASSERT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 5);

    // An entry part of whose goods left cannot go; the database refuses it too.
    EXPECT_FALSE(m_logica->PodeExcluirEntrada(entrada));
    EXPECT_TRUE(m_logica->PodeExcluirEntrada(outra));
    // The deletion makes the check itself: a caller that did not ask PodeExcluirEntrada first
    // still gets false and the message.
    EXPECT_FALSE(m_logica->ExcluirMovimentacao(entrada));
    EXPECT_EQ(Mensagens(), QStringList{U8("A movimentação de entrada não pode ser excluída pois já houve saída de um ou "
                                          "mais itens do estoque.")});
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 5) << "nothing changed";

    // The exit gives its consumption back to its batches and balances.
    EXPECT_TRUE(m_logica->ExcluirMovimentacao(saida));
    // 5 + 7 = 12. The balance of the product covers both entries, so the check of the batch below
    // is what shows that the 7 went back to the batch they came from.
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 12);
    EXPECT_DOUBLE_EQ(SaldoProduto(feijao, m_escola), 6);
    EXPECT_DOUBLE_EQ(SaldoLote(LoteDoItem(entrada, arroz)), 10);
    // Read by the file of the database and not through the logic, since the logic would also see
    // its own pending changes. 12 of rice and 6 of beans make 18.
    EXPECT_DOUBLE_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT SUM(SALDO) FROM TABSALDOSESTOQUE"))
                         .toDouble(),
                     18)
        << "committed";

    // Now whole again, the entry goes with its batches and its quantities.
    EXPECT_TRUE(m_logica->PodeExcluirEntrada(entrada));
    EXPECT_TRUE(m_logica->ExcluirMovimentacao(entrada));
    // The 12 lose the entry's 10 and keep the 2 of the other entry. The beans came from the
    // deleted entry alone, so they end at 0.
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 2);
    EXPECT_DOUBLE_EQ(SaldoProduto(feijao, m_escola), 0);
    // What remains is the batch and the movement of the second entry: the deleted entry took its
    // two batches with it, and the exit was deleted before.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABLOTESPRODUTOS")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")), 1);
    // The descending order brings the newest log line, which belongs to the entry because it was
    // deleted last.
    EXPECT_EQ(Valor(QStringLiteral("SELECT FIRST 1 ACAO FROM TABACOES ORDER BY CODIGOACAO DESC")).toString(),
              U8("EXCLUSÃO DO REGISTRO Nº %1 DE MOVIMENTAÇÃO DO ESTOQUE").arg(entrada));

    // An entry without items may always go.
    const int vazia = Entrada(*m_logica, m_escola, {});
    EXPECT_TRUE(m_logica->PodeExcluirEntrada(vazia));
    EXPECT_TRUE(m_logica->ExcluirMovimentacao(vazia));
}

TEST_F(TesteEstoque, SaidaAlteradaDepoisDeOutraEntradaNaoApagaAEntrada)
{
    // Changing an old exit moves the balance by the change only: the entry
    // made after it stays counted.
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}});
    const int saida = Saida(*m_logica, m_escola, {{arroz, 4}});
    Entrada(*m_logica, m_escola, {{arroz, 20, QDate(2026, 1, 1)}});
    // 10 - 4 + 20 = 26, the figure that the change of the old exit must start from.
    ASSERT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 26);

    auto movimentacao = m_logica->RecuperarMovimentacao(saida);
    ASSERT_TRUE(movimentacao);
    m_logica->SaldosSaida(*movimentacao);
    // The exit has a single item, since its 4 fit in the first batch.
    TItemMovEstoque* item = movimentacao->Itens()->GetItem(0);
    item->Lote()->SetSaldo(item->Lote()->Saldo() - 1);  // as the quantity dialog does: 4 -> 5
    item->SetConsumo(5);
    // The batch held 6 after the exit (10 - 4), so one more unit leaves 5. Item and batch must
    // carry the same figure, as both describe the batch after the exit.
    item->SetSaldoAtual(5);
    EXPECT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Alteracao, *movimentacao));
    // The save moves the product by the difference, 26 - 1 = 25. Storing the 5 that this exit
    // knows about would wipe out the 20 received later.
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 25);
    EXPECT_DOUBLE_EQ(SaldoLote(item->Lote()->Codigo()), 5);
}

TEST_F(TesteEstoque, NumerosDeDocumento)
{
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 1) << "no exit yet";
    const int produto = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{produto, 10, QDate(2025, 1, 1)}});
    // There is no WHERE because the entry is the one movement so far. The exit below is saved
    // afterwards and keeps its own number.
    Executar(QStringLiteral("UPDATE TABMOVESTOQUE SET NUMERODOCUMENTO = 40"));  // an entry's number
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 1) << "only exits are numbered";
    const int saida = Saida(*m_logica, m_escola, {{produto, 1}}, QDate(2024, 4, 1), 5);
    // The next number follows the highest one used, 5 + 1 = 6; the free numbers 1 to 4 are not
    // filled in.
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 6);

    // The third field is the movement to leave out of the search: 0 for one not saved yet, or its
    // own code when an existing one is edited, so that it does not collide with itself. A blank
    // number is not counted as in use.
    struct {
        const char* numero;
        const char* tipo;
        int movimentacao;
        bool emUso;
    } casos[] = {
        {"5", "S", 0, true},         // another exit has it
        {"5", "S", saida, false},    // the exit's own number
        {"5", "E", 0, false},        // an entry is compared with entries only
        {"40", "E", 0, true},
        {"40", "S", 0, false},
        {"", "S", 0, false},
        {"  ", "S", 0, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(m_logica->NumeroDocumentoEmUso(QString::fromUtf8(caso.numero), QString::fromUtf8(caso.tipo),
                                                 caso.movimentacao),
                  caso.emUso)
            << caso.numero << caso.tipo << caso.movimentacao;
}

TEST_F(TesteEstoque, ValidadeRepetidaSoNaMesmaEscola)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"));
    const int outraEscola = IncluirEscola(QStringLiteral("ESCOLA B"));
    const int entrada = Entrada(*m_logica, m_escola, {{arroz, 5, QDate(2025, 1, 1)}});
    // The batch being edited is left out of the search by its code; 0 stands for a batch not saved
    // yet.
    const int lote = LoteDoItem(entrada, arroz);
    const TData validade(2025, 1, 1);
    // The reference case. The four that follow change one argument each (batch, school, product,
    // date), so a failing line points at the condition that the query lost.
    EXPECT_TRUE(m_logica->ValidadeEmUso(0, arroz, validade, m_escola));
    EXPECT_FALSE(m_logica->ValidadeEmUso(lote, arroz, validade, m_escola)) << "its own batch";
    EXPECT_FALSE(m_logica->ValidadeEmUso(0, arroz, validade, outraEscola));
    EXPECT_FALSE(m_logica->ValidadeEmUso(0, feijao, validade, m_escola));
    EXPECT_FALSE(m_logica->ValidadeEmUso(0, arroz, TData(2025, 1, 2), m_escola));
}

TEST_F(TesteEstoque, ItemDaListaQueFalhaDesfazASaidaInteira)
{
    // The second product's item cannot be stored (its batch is gone): nothing
    // of the exit stays, neither its header nor the first product's batch.
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"));
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}, {feijao, 10, QDate(2025, 1, 1)}});
    // Put together by hand instead of with the Saida helper, because one batch code has to be
    // spoiled between the assembly and the save.
    TMovEstoque saida;
    saida.SetTipo(EnTipoOperacao::OperacaoSaida);
    saida.SetCodigoEscola(m_escola);
    saida.SetMotivo(QStringLiteral("CONSUMO"));
    saida.Saldos()->Copiar(m_logica->RecuperarSaldosEscola(m_escola).get());
    for (const TSaldoEstoque* linha : *saida.Saldos()) {
        auto lotes = m_logica->RecuperarLotesSaida(*linha);
        auto item = std::make_unique<TItemMovEstoque>();
        // Each product has a single batch of 10, so item 0 is the one to take from; consuming 2
        // leaves the 8 set below, on the item and on the batch.
        item->Atribuir(lotes->GetItem(0));
        item->SetConsumo(2);
        item->SetSaldoAtual(8);
        item->Lote()->SetSaldo(8);
        // The code 999999 belongs to no batch in this small database, so the failure comes from
        // storing this item and not from a check made before saving.
        if (linha->CodigoProduto() == feijao)
            item->Lote()->SetCodigo(999999);
        saida.Itens()->Adicionar(std::move(item));
    }
    EXPECT_FALSE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, saida));
    EXPECT_EQ(saida.Codigo(), 0) << "the codes are as they were";
    EXPECT_EQ(saida.Itens()->GetItem(0)->Codigo(), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE WHERE TIPO = 'S'")), 0);
    // Both batches of 10 as they were. An exit saved in part would show 18 here, with the first
    // product's 2 gone.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SUM(SALDO) FROM TABLOTESPRODUTOS")), 20);
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 10);
}

TEST_F(TesteEstoque, TotaisSeguemOFiltroDaGradeComParametros)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int outraEscola = IncluirEscola(QStringLiteral("ESCOLA B"));
    Entrada(*m_logica, m_escola, {{arroz, 10.5, QDate(2025, 1, 1)}});
    Entrada(*m_logica, outraEscola, {{arroz, 100, QDate(2025, 1, 1)}});
    Saida(*m_logica, m_escola, {{arroz, 2.25}});

    // Asked before the grid's query exists, so this view must answer with zeros without needing
    // it.
    EXPECT_DOUBLE_EQ(m_logica->CalcularTotais(0).Entradas, 0) << "view 0 has no totals";
    // The totals of view 1 follow the condition set on this query, which therefore has to be
    // created before they are asked for.
    ASSERT_TRUE(m_logica->Dados().CriaOrigemDados(TLGMovEstoque::SlotConsulta, TLGMovEstoque::kOrigemConsulta,
                                                  QStringLiteral("CODIGOMOVESTOQUE"), QString(),
                                                  TLGMovEstoque::ConsultaVisao(1)));
    TTotaisMovEstoque totais = m_logica->CalcularTotais(1);
    // The view takes in both schools while no condition is set: 10.5 + 100 received, and 110.5 -
    // 2.25 = 108.25 of difference.
    EXPECT_DOUBLE_EQ(totais.Entradas, 110.5);
    EXPECT_DOUBLE_EQ(totais.Saidas, 2.25);
    EXPECT_DOUBLE_EQ(totais.Diferenca, 108.25);

    // The grid's condition with its values: the totals take both.
    TOrigemDados* origem = m_logica->OrigemDados(TLGMovEstoque::SlotConsulta);
    // The text carries the placeholder with its colon and the list names it without one. The value
    // travels beside the text and is not written into it.
    origem->DefinirCondicao(QStringLiteral("ESCOLA = :F0"), {{QStringLiteral("F0"), QStringLiteral("ESCOLA A")}});
    origem->Atualiza();
    totais = m_logica->CalcularTotais(1);
    EXPECT_DOUBLE_EQ(totais.Entradas, 10.5);
    // 10.5 - 2.25 = 8.25. The exit belongs to the same school, so the condition applies to both
    // sides of the subtraction.
    EXPECT_DOUBLE_EQ(totais.Diferenca, 8.25);
    // A value that looks like SQL is only a value.
    origem->DefinirCondicao(QStringLiteral("ESCOLA = :F0"), {{QStringLiteral("F0"), QStringLiteral("X' OR '1'='1")}});
    // Pasted into the text, the quote would close the literal, the OR would be true for all rows,
    // and the entries would come to 110.5. As a parameter it is the name of a school that does not
    // exist. The totals follow the new condition without a call to Atualiza.
    totais = m_logica->CalcularTotais(1);
    EXPECT_DOUBLE_EQ(totais.Entradas, 0);
}

TEST_F(TesteEstoque, DadosDoRelatorioDeControle)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"), QStringLiteral("CEREAIS"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"), QStringLiteral("LEGUMES"));
    const int sal = IncluirProduto(QStringLiteral("SAL"), QStringLiteral("TEMPEROS"));
    // Together with the exit of 20 January this makes the balance carried into February: 10 - 3 =
    // 7.
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}}, QDate(2024, 1, 10), QStringLiteral("ESTADUAL"));
    Saida(*m_logica, m_escola, {{arroz, 3}}, QDate(2024, 1, 20));
    Entrada(*m_logica, m_escola, {{arroz, 5, QDate(2025, 2, 1)}, {feijao, 8, QDate(2025, 2, 1)}}, QDate(2024, 2, 5),
            QStringLiteral("PNAE"));
    // A second February entry of rice under another resource, so that the report has two groups
    // for one product to deal with.
    Entrada(*m_logica, m_escola, {{arroz, 1, QDate(2025, 3, 1)}}, QDate(2024, 2, 6), QStringLiteral("MUNICIPAL"));
    Saida(*m_logica, m_escola, {{arroz, 2}, {feijao, 8}}, QDate(2024, 2, 20));
    Entrada(*m_logica, m_escola, {{sal, 1, QDate(2025, 1, 1)}}, QDate(2024, 1, 5), QString());

    // Both ends of the period are given as dates and 2024 is a leap year, so February runs to the
    // 29th.
    const auto linhas = m_logica->MovimentacaoPeriodo(m_escola, QString(), TData(2024, 2, 1), TData(2024, 2, 29));
    // The lines are read by position below, so the test stops here if one is missing.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].NomeProduto, QStringLiteral("ARROZ"));
    EXPECT_EQ(linhas[0].Recurso, QStringLiteral("MUNICIPAL")) << "the first resource group only";
    EXPECT_DOUBLE_EQ(linhas[0].Recebido, 1);
    EXPECT_DOUBLE_EQ(linhas[0].SaldoAnterior, 7);
    EXPECT_DOUBLE_EQ(linhas[0].Consumo, 2);
    // The balance agrees with the figures of its own line: 7 before, plus 1 received, minus 2
    // consumed. The 5 received under PNAE are not part of this line.
    EXPECT_DOUBLE_EQ(linhas[0].Saldo, 6);
    EXPECT_DOUBLE_EQ(linhas[1].Saldo, 0) << "FEIJAO: 8 in, 8 out";
    // Moved only before the period: listed with nothing received or consumed.
    EXPECT_EQ(linhas[2].NomeProduto, QStringLiteral("SAL"));
    EXPECT_DOUBLE_EQ(linhas[2].Recebido, 0);
    EXPECT_DOUBLE_EQ(linhas[2].Saldo, 1);
    // The second argument narrows the report by the group that IncluirProduto received; beans are
    // the one product in LEGUMES.
    EXPECT_EQ(m_logica->MovimentacaoPeriodo(m_escola, QStringLiteral("LEGUMES"), TData(2024, 2, 1), TData(2024, 2, 29))
                  .size(),
              1u);
    // A school that moved nothing gets an empty list and not lines of zeros, so the caller can
    // tell that there is nothing to print.
    EXPECT_TRUE(m_logica->MovimentacaoPeriodo(IncluirEscola(QStringLiteral("VAZIA")), QString(), TData(2024, 2, 1),
                                              TData(2024, 2, 29))
                    .empty());

    // The text starts with a known value because a quarter that does not exist must leave it
    // untouched; an empty start would not show the difference from a text that was cleared.
    QString texto = QStringLiteral("x");
    TLGMovEstoque::InicioTrimestre(5, texto);
    EXPECT_EQ(texto, QStringLiteral("x"));
    TLGMovEstoque::FimTrimestre(2, texto);
    // The second quarter closes in June. The text has day and month without a year, so the caller
    // has to supply it.
    EXPECT_EQ(texto, QStringLiteral("30/06"));
}

TEST_F(TesteEstoque, AnexoCompactadoEmMemoriaERestauradoSemExecucao)
{
    // Placed in the folder of the printed page, which belongs to the test. The space in the name
    // shows that the name is stored and used whole.
    const QString original = QDir(QFileInfo(PaginaImpressa()).path()).filePath(QStringLiteral("nota fiscal.pdf"));
    // A long run of one letter compresses very well, so the stored size can be compared with the
    // original without depending on the exact compression rate.
    const QByteArray conteudo = QByteArray("%PDF-1.4\n") + QByteArray(5000, 'a');
    {
        // The block closes the file, which flushes it to disk, before the logic has to read it.
        QFile arquivo(original);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
    }
    TMovEstoque movimentacao;
    movimentacao.SetTipo(EnTipoOperacao::OperacaoEntrada);
    movimentacao.SetCodigoEscola(m_escola);
    movimentacao.SetRecurso(QStringLiteral("PNAE"));
    // Adding an attachment does not fail on a file it cannot read, as the end of this test shows;
    // the failure appears when the movement is saved.
    m_logica->AdicionarAnexo(movimentacao, original);
    m_logica->AdicionarAnexo(movimentacao, original);
    EXPECT_EQ(movimentacao.Anexos()->Count(), 1) << "the same path is listed once";
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, movimentacao));
    const QStringList ao_lado = QDir(QFileInfo(original).path()).entryList({QStringLiteral("*.dcf")});
    EXPECT_TRUE(ao_lado.isEmpty()) << "nothing written beside the user's file";
    EXPECT_LT(Valor(QStringLiteral("SELECT OCTET_LENGTH(ANEXO) FROM TABANEXOSMOVESTOQUE")).toInt(), conteudo.size());
    // The name is stored without the folder, so the database does not depend on where the user
    // kept the file.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOMEANEXO FROM TABANEXOSMOVESTOQUE")).toString(),
              QStringLiteral("nota fiscal.pdf"));

    // Viewed: restored into a file of its own, readable, not executable.
    const auto lida = m_logica->RecuperarMovimentacao(movimentacao.Codigo());
    ASSERT_EQ(lida->Anexos()->Count(), 1);
    // Emptied so that item 0 below is the attachment and not something opened earlier.
    m_abertos.clear();
    m_logica->AbrirAnexo(*lida->Anexos()->GetItem(0));
    ASSERT_EQ(m_abertos.size(), 1);
    const QString restaurado = m_abertos[0].toLocalFile();
    // Opening the user's own path would also show the right content, so the contents alone cannot
    // prove that the file was restored from the database.
    EXPECT_NE(QFileInfo(restaurado).absoluteFilePath(), QFileInfo(original).absoluteFilePath());
    // The system picks the program by the extension, so the new file must keep it.
    EXPECT_TRUE(restaurado.endsWith(QStringLiteral(".pdf")));
    QFile arquivo(restaurado);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), conteudo);
    // The four flags cover owner, current user, group and others; a single execute bit among them
    // fails the check.
    EXPECT_FALSE(QFileInfo(restaurado).permissions() &
                 (QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // The restored copy is outside the test's own files, so the test removes it itself.
    QFile::remove(restaurado);

    // Removed and saved: gone from the database.
    lida->Anexos()->GetItem(0)->SetExcluido(true);
    // Marking the attachment touches the object alone; its row is deleted when the movement is
    // saved as a change.
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Alteracao, *lida));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABANEXOSMOVESTOQUE")), 0);

    // A file that cannot be read fails the whole save.
    TMovEstoque outra;
    outra.SetTipo(EnTipoOperacao::OperacaoEntrada);
    outra.SetCodigoEscola(m_escola);
    m_logica->AdicionarAnexo(outra, original + QStringLiteral(".sumiu"));
    EXPECT_FALSE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, outra));
    // The one row is the movement saved at the start. The header of the failed entry did not stay
    // behind without its attachment.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")), 1);
}

TEST_F(TesteEstoque, LogicasNoRegistroSemCriarUmaAOutraEmCiclo)
{
    // The fixture's stock logic created the products and school logic.
    EXPECT_TRUE(TLGProdutos::Instancia());
    EXPECT_TRUE(TLGEscolas::Instancia());
    // Criar returns the instance that exists and does not make a second one, so callers may ask
    // for it freely.
    EXPECT_EQ(TLGMovEstoque::Criar(), m_logica);
    // Freed through the registry by the module's code, without naming the class. From here on the
    // fixture's pointer leads to a freed object and must not be used.
    RegistroLogicas::Liberar(EnModulos::ModuloMovimentacaoEstoque);
    EXPECT_FALSE(TLGMovEstoque::Instancia());
    // The rule of ownership: a logic frees the ones it had to create. The second half of the test
    // shows the other side, with one that it found already there.
    EXPECT_FALSE(TLGProdutos::Instancia()) << "created by the stock logic, freed with it";
    EXPECT_FALSE(TLGEscolas::Instancia());
    TLGMovEstoque::Liberar();  // nothing left to free

    // Products first: the stock logic finds it and leaves it alone.
    TLGProdutos* produtos = TLGProdutos::Criar();
    // The order is the point of this half: with the products logic already alive, the stock logic
    // must use it without becoming its owner.
    TLGMovEstoque::Criar();
    EXPECT_EQ(TLGProdutos::Instancia(), produtos);
    TLGMovEstoque::Liberar();
    // The same pointer as before shows that the products logic was not freed and made again along
    // the way.
    EXPECT_EQ(TLGProdutos::Instancia(), produtos);
    EXPECT_TRUE(TLGEscolas::Instancia()) << "the products logic's, not the stock logic's";
    TLGProdutos::Liberar();
    // The products logic had created the school logic, so the two go together.
    EXPECT_FALSE(TLGEscolas::Instancia());
    // Cleared because the object was freed above; the fixture must not reach for it when it closes
    // the test.
    m_logica = nullptr;
}

// ----- stock shared by workstations -----

namespace {
// Compared whole with UltimoErro, so a change to the wording in the logic has to be repeated here.
const QString kSaldoLoteAlterado = U8("O saldo do lote foi alterado por outro usuário e não comporta esta saída. Nada "
                                      "foi gravado: abra a saída novamente e informe o consumo.");

// The item of the exit that takes from the product's first batch.
TItemMovEstoque* PrimeiroItem(TMovEstoque& saida, int produto)
{
    // With batches listed oldest validity first, the first match is the product's oldest batch.
    // The pointer still belongs to the exit's list, so it is good only while the exit exists and
    // keeps the item.
    for (TItemMovEstoque* item : *saida.Itens())
        if (item->CodigoProduto() == produto)
            return item;
    // Null when the exit has no item of the product; the caller checks it before using the item.
    return nullptr;
}
}  // namespace

TEST_F(TesteEstoque, SaidaDeLotesLidosAntesDeOutraSaidaMoveSoOQueConsome)
{
    // Two workstations open an exit of the same batch; one saves an exit of
    // 10, then the other saves its 5 from the batch as it read it (100).
    const int outraEscola = IncluirEscola(QStringLiteral("ESCOLA B"));
    // Each round has a new product, so its batch starts at 100, while the movements of earlier
    // rounds stay in the database and the document numbers go on from them.
    for (int rodada = 1; rodada <= 5; ++rodada) {
        SCOPED_TRACE(rodada);
        const int arroz = IncluirProduto(QStringLiteral("ARROZ %1").arg(rodada));
        const int entrada = Entrada(*m_logica, m_escola, {{arroz, 100, QDate(2025, 1, 1)}});
        // The same product with the same validity in another school: an update that forgot the
        // school would change these 40 too.
        Entrada(*m_logica, outraEscola, {{arroz, 40, QDate(2025, 1, 1)}});
        const int lote = LoteDoItem(entrada, arroz);

        // Assembled from the batch at 100 but not saved, so it keeps that reading while the next
        // line takes 10 from the same batch.
        const auto atrasada = MontarSaida(*m_logica, m_escola, {{arroz, 5}});
        Saida(*m_logica, m_escola, {{arroz, 10}});
        ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *atrasada))
            << m_logica->UltimoErro().toStdString();
        // 100 - 10 - 5 = 85. The late exit had worked out 95 from its own reading; storing that
        // would bring the other workstation's 10 back into stock.
        EXPECT_DOUBLE_EQ(SaldoLote(lote), 85);
        EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 85);
        // The stored previous balance is 90, the batch after the other exit, and not the 100 that
        // this exit had read. The history then chains without a gap: 100 to 90, 90 to 85.
        EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SALDOANTERIOR FROM TABITENSMOVESTOQUE "
                                             "WHERE CODIGOITEMMOVESTOQUE = :I"),
                              {{QStringLiteral("I"), atrasada->Itens()->GetItem(0)->Codigo()}}),
                         90)
            << "the exit records the batch as it was when it left";

        // What is left leaves whole, and no balance goes below zero.
        Saida(*m_logica, m_escola, {{arroz, 85}});
        EXPECT_DOUBLE_EQ(SaldoLote(lote), 0);
        EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 0);
        EXPECT_DOUBLE_EQ(SaldoProduto(arroz, outraEscola), 40) << "another school's stock is its own";
        EXPECT_EQ(Divergencias(), QStringList());
        EXPECT_EQ(Negativos(), 0);
    }
}

TEST_F(TesteEstoque, SaldoAbaixoDeZeroSoQuantoASaidaMostrou)
{
    // The quantity dialog accepts a consumption above the balance it shows
    // and the batch goes below zero by that much; a batch that another
    // workstation took from meanwhile never goes lower than the exit showed.
    struct Caso {
        const char* nome;
        double consumo;      // typed against the batch read at 10
        double outraSaida;   // saved by another workstation before it (0: none)
        bool aceita;
        double saldoFinal;
    };
    // The dialog shows 10 less the consumption, and the save may not leave the batch below that
    // figure or below zero, whichever is lower. For 12 it showed -2, so -2 is accepted, but after
    // another exit of 3 it would be -5 and is refused. For 5 with 8 gone it would be -3, refused,
    // and the batch stays at 2.
    const Caso casos[] = {
        {"acima do saldo mostrado", 12, 0, true, -2},
        {"outra estação levou parte e sobra", 5, 3, true, 2},
        {"outra estação esvaziou o lote", 5, 8, false, 2},
        {"acima do mostrado e ainda menos no lote", 12, 3, false, 7},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int produto = IncluirProduto(QString::fromUtf8(caso.nome).toUpper());
        const int entrada = Entrada(*m_logica, m_escola, {{produto, 10, QDate(2025, 1, 1)}});
        // A consumption of 0 still brings an item for the batch. The figures are set by hand below
        // because the helper cannot type more than the balance as the dialog can.
        const auto saida = MontarSaida(*m_logica, m_escola, {{produto, 0}});
        TItemMovEstoque* item = PrimeiroItem(*saida, produto);
        ASSERT_TRUE(item);
        item->SetConsumo(caso.consumo);
        // Item and batch receive the same result, as the dialog leaves them. The save needs it to
        // know what the user was shown.
        item->SetSaldoAtual(10 - caso.consumo);
        item->Lote()->SetSaldo(10 - caso.consumo);
        // Saved after this exit read its batch, so the figures it holds are now out of date; that
        // is the situation under test.
        if (caso.outraSaida > 0)
            Saida(*m_logica, m_escola, {{produto, caso.outraSaida}});
        Dialogos::LimparExibidos();
        EXPECT_EQ(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *saida), caso.aceita);
        if (!caso.aceita) {
            EXPECT_EQ(m_logica->UltimoErro(), kSaldoLoteAlterado);
            // The code is still 0, so the movement remains a new one and can be assembled and
            // saved again.
            EXPECT_EQ(saida->Codigo(), 0);
        }
        // The product has one batch in one school, so batch and product must end at the same
        // figure; a difference would mean that only one of them was moved.
        EXPECT_DOUBLE_EQ(SaldoLote(LoteDoItem(entrada, produto)), caso.saldoFinal);
        EXPECT_DOUBLE_EQ(SaldoProduto(produto, m_escola), caso.saldoFinal);
        EXPECT_EQ(Divergencias(), QStringList());
    }
}

TEST_F(TesteEstoque, NumeroDeSaidaTomadoPorOutraEstacaoPassaAoSeguinte)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{arroz, 100, QDate(2025, 1, 1)}});
    // Reads through the program's own connection, so an exit that another connection has not
    // committed yet does not appear in the list.
    const auto numeros = [] {
        QList<int> lista;
        TComandoSQL c(TDatabaseAccess::Instancia()->Database());
        c.SetSQL(QStringLiteral("SELECT NUMERODOCUMENTO FROM TABMOVESTOQUE WHERE TIPO = 'S' ORDER BY 1"));
        for (c.Executar(); !c.Eof(); c.Proximo())
            lista << c.Valor(0).toInt();
        return lista;
    };

    // Both exits proposed 1; the other workstation saved first.
    const auto minha = MontarSaida(*m_logica, m_escola, {{arroz, 1}});
    // The number is proposed when the exit is assembled, not when it is saved, which is what lets
    // two workstations hold the same one.
    ASSERT_EQ(minha->NumeroDocumento(), 1);
    Saida(*m_logica, m_escola, {{arroz, 1}});
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *minha)) << m_logica->UltimoErro().toStdString();
    // The number is exchanged inside the save and written back to the object, so the screen can
    // show the number that was really stored.
    EXPECT_EQ(minha->NumeroDocumento(), 2);
    EXPECT_EQ(numeros(), (QList<int>{1, 2}));

    // The other workstation's exit numbered 3 is still being saved.
    TBancoDados outra;
    // A second connection to the same file plays the other workstation, with a transaction of its
    // own.
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    // The transaction stays open until Confirmar further down. In between, the row numbered 3 can
    // block an equal number but cannot be seen by a query.
    outra.IniciarEscrita();
    TComandoSQL dela(&outra);
    dela.SetSQL(QStringLiteral("INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, NUMERODOCUMENTO) VALUES (:E, 'S', 3)"));
    dela.SetParametro(QStringLiteral("E"), m_escola);
    dela.Executar();
    const auto outraMinha = MontarSaida(*m_logica, m_escola, {{arroz, 1}});
    // Still 3: the search for the next number does not see the uncommitted row, so the collision
    // can show up only when the exit is saved.
    ASSERT_EQ(outraMinha->NumeroDocumento(), 3);
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *outraMinha))
        << m_logica->UltimoErro().toStdString();
    // The save moves on to 4 without waiting for the other one to end, although its number 3 might
    // still have been given up.
    EXPECT_EQ(outraMinha->NumeroDocumento(), 4);
    outra.Confirmar();
    // The 3 appears now because it has been committed.
    EXPECT_EQ(numeros(), (QList<int>{1, 2, 3, 4}));

    // A number typed for an entry is the user's: a repeated one is refused,
    // nothing stays and the movement keeps its number.
    TMovEstoque entrada;
    entrada.SetTipo(EnTipoOperacao::OperacaoEntrada);
    entrada.SetCodigoEscola(m_escola);
    entrada.SetRecurso(QStringLiteral("PNAE"));
    entrada.SetNumeroDocumento(77);
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, entrada));
    TMovEstoque repetida;
    repetida.Atribuir(&entrada);
    // Atribuir brings the code along with the rest. Back at 0, the copy is a new movement that
    // repeats nothing but the number.
    repetida.SetCodigo(0);
    // Unlike an exit, an entry is not moved on to the next number: the save fails and the 77 stays
    // as typed.
    EXPECT_FALSE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, repetida));
    EXPECT_EQ(repetida.Codigo(), 0);
    EXPECT_EQ(repetida.NumeroDocumento(), 77);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE WHERE TIPO = 'E' AND NUMERODOCUMENTO = 77")),
              1);
}

// The number another workstation took, tried again with the next, is no
// error of the database in the log; an exit that finds every number it
// tries taken fails, and that failure is logged.
TEST_F(TesteEstoque, NumeroTentadoDeNovoNaoEhErroNoLog)
{
    // The first three differ in how many numbers are taken and whether the other transaction has
    // ended, as a committed number and a pending one stop the insert in different ways. The last
    // takes more numbers than the save is willing to try.
    const struct {
        const char* Caso;
        int Tomados;        // from the number proposed on, by another workstation
        bool Confirmados;   // committed, or still being saved
        bool Salva;         // with the number after those taken
    } casos[] = {
        {"taken", 1, true, true},
        {"being saved", 1, false, true},
        {"three being saved", 3, false, true},
        // More than the exit tries.
        {"every try taken", 50, false, false},
    };
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // Numbers are counted by school, so a school of its own keeps the numbers taken in one
        // case from changing the proposal in the next.
        const int escola = IncluirEscola(QString::fromLatin1(caso.Caso).toUpper());
        Entrada(*m_logica, escola, {{arroz, 100, QDate(2025, 1, 1)}});
        const auto minha = MontarSaida(*m_logica, escola, {{arroz, 1}});
        // Kept before the save, because a successful one replaces the number in the movement.
        const int proposto = minha->NumeroDocumento();
        TBancoDados outra;
        outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        outra.IniciarEscrita();
        TComandoSQL dela(&outra);
        dela.SetSQL(
            QStringLiteral("INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, NUMERODOCUMENTO) VALUES (:E, 'S', :N)"));
        // The school keeps its value from one execution to the next; the loop changes the number
        // alone.
        dela.SetParametro(QStringLiteral("E"), escola);
        // The numbers taken follow one another from the proposed one, so the first free is
        // proposto + Tomados: with 3 taken and 1 proposed, the exit must end with 4.
        for (int numero = proposto; numero < proposto + caso.Tomados; ++numero) {
            dela.SetParametro(QStringLiteral("N"), numero);
            dela.Executar();
        }
        // Without the commit the rows stay pending during the save, as when the other workstation
        // is still in the middle of its own.
        if (caso.Confirmados)
            outra.Confirmar();

        // Created right before the save, so that the messages examined are those of the save and
        // not of the setup.
        TLogTeste log;
        EXPECT_EQ(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *minha), caso.Salva)
            << m_logica->UltimoErro().toStdString();
        if (caso.Salva)
            EXPECT_EQ(minha->NumeroDocumento(), proposto + caso.Tomados);
        else
            EXPECT_EQ(minha->Codigo(), 0);
        // A number exchanged with success leaves no error line, and a save that runs out of tries
        // leaves one for the whole save, not one for each try.
        EXPECT_EQ(log.Comecando(QStringLiteral("Erro do banco de dados")).size(), caso.Salva ? 0 : 1)
            << log.Linhas().join(QLatin1Char('\n')).toStdString();
        // Ends the transaction left open, so that its rows do not stand in the way of the next
        // case. Where it was committed there is nothing left to undo.
        outra.Cancelar();
    }
}

TEST_F(TesteEstoque, SaidaQueFalhaDepoisDoCabecalhoNaoDeixaCodigoNemSaldo)
{
    // The save fails after the header got its code: at an attachment (a name
    // the database cannot hold), or at the second batch, which another
    // workstation is saving, after the first item moved its batch and the
    // product's balance. Nothing of it stays, in the database or in the
    // movement; saved again it moves the stock once.
    const QString longo = QDir(QFileInfo(PaginaImpressa()).path()).filePath(QString(70, QLatin1Char('n')) + ".pdf");
    {
        // The file exists and can be read, so the failure can come only from its name: 70 letters
        // and the extension make 74 characters.
        QFile arquivo(longo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("%PDF-1.4");
    }
    struct Caso {
        const char* nome;
        // Puts the obstacle in the way of an exit already assembled; resolver takes it away again,
        // so that the same object can be saved a second time.
        std::function<void(TMovEstoque&)> preparar;
        std::function<void(TMovEstoque&)> resolver;
    };
    // Declared outside the table because one function opens the connection and another closes it,
    // and the lock has to last through the save between them.
    std::unique_ptr<TBancoDados> outra;
    const Caso casos[] = {
        {"anexo que não cabe", [&](TMovEstoque& saida) { m_logica->AdicionarAnexo(saida, longo); },
         [](TMovEstoque& saida) { saida.Anexos()->Limpar(); }},
        {"lote preso por outra estação",
         [&](TMovEstoque& saida) {
             outra = std::make_unique<TBancoDados>();
             outra->Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
             // Setting the balance to itself changes no figure, but it leaves a pending change on
             // the row, and the save cannot write over that. Item 1 is chosen so that item 0 has
             // already been stored and moved when the save stops.
             outra->ExecutarImediato(QStringLiteral("UPDATE TABLOTESPRODUTOS SET SALDO = SALDO "
                                                    "WHERE CODIGOLOTEPRODUTO = %1")
                                         .arg(saida.Itens()->GetItem(1)->Lote()->Codigo()));
         },
         [&](TMovEstoque&) { outra.reset(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int produto = IncluirProduto(QString::fromUtf8(caso.nome).toUpper());
        // The batches of 3 and 7 force the exit of 4 to be split: 3 from the first and 1 from the
        // second, hence the two items required below.
        const int entrada = Entrada(*m_logica, m_escola, {{produto, 3, QDate(2025, 1, 1)}, {produto, 7, QDate(2025, 2, 1)}});
        // Counted in each case, and not compared with fixed numbers, because the previous case
        // ends with an exit saved for good.
        const int movimentacoes = Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE"));
        const int itens = Contar(QStringLiteral("SELECT COUNT(*) FROM TABITENSMOVESTOQUE"));
        const auto saida = MontarSaida(*m_logica, m_escola, {{produto, 4}});
        ASSERT_EQ(saida->Itens()->Count(), 2);
        const int numero = saida->NumeroDocumento();
        // Kept aside because the save works on these same objects; a failed one must hand them
        // back with the codes of their batches unchanged.
        const QList<int> lotes = {saida->Itens()->GetItem(0)->Lote()->Codigo(),
                                  saida->Itens()->GetItem(1)->Lote()->Codigo()};
        caso.preparar(*saida);

        EXPECT_FALSE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *saida));
        EXPECT_EQ(saida->Codigo(), 0) << "the header's code does not outlive the save";
        // The number must also be the one proposed, even if the save had tried others before
        // failing.
        EXPECT_EQ(saida->NumeroDocumento(), numero);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(saida->Itens()->GetItem(i)->Codigo(), 0);
            EXPECT_EQ(saida->Itens()->GetItem(i)->Lote()->Codigo(), lotes[i]);
        }
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")), movimentacoes);
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABITENSMOVESTOQUE")), itens);
        // The first batch is the telling one: its 3 had already left when the save stopped, so it
        // shows that the rollback covers the items stored before the failure.
        EXPECT_DOUBLE_EQ(SaldoLote(lotes[0]), 3);
        EXPECT_DOUBLE_EQ(SaldoLote(lotes[1]), 7);
        EXPECT_DOUBLE_EQ(SaldoProduto(produto, m_escola), 10);

        // The same object goes to the next save, without being assembled again, so a code left
        // over from the failed attempt would show up here.
        caso.resolver(*saida);
        ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, *saida)) << m_logica->UltimoErro().toStdString();
        EXPECT_DOUBLE_EQ(SaldoLote(lotes[0]), 0);
        EXPECT_DOUBLE_EQ(SaldoLote(lotes[1]), 6);
        // 10 - 4 = 6. If the first attempt had left its mark on the stock, the 4 would have gone
        // twice and 2 would remain.
        EXPECT_DOUBLE_EQ(SaldoProduto(produto, m_escola), 6);
        EXPECT_EQ(Divergencias(), QStringList());
        (void)entrada;
    }
}

TEST_F(TesteEstoque, AtualizacaoRenumeraDocumentosRepetidosGuardandoCadaMovimentacao)
{
    // A database of the first release, where two workstations left repeated
    // numbers: the first movement of each number keeps it, the others take
    // the next free numbers of their kind; every row stays.
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    QList<int> repetidas;
    int original = 0;
    int outraEscola = 0;
    {
        // The block closes this connection before the upgrade starts, so that no open transaction
        // gets in the way of the changes to the tables.
        TBancoDados conexao;
        conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        // Returns the first column of the first row. It serves the inserts as well, since
        // RETURNING hands back the new code like the row of a query.
        const auto valor = [&](const QString& sql) {
            TComandoSQL c(&conexao);
            c.SetSQL(sql);
            c.Executar();
            return c.Valor(0).toInt();
        };
        // The lowest code is the oldest exit with number 1, the one expected to keep it; the
        // repeated ones are added after it and so get higher codes.
        original = valor(QStringLiteral("SELECT MIN(CODIGOMOVESTOQUE) FROM TABMOVESTOQUE WHERE TIPO = 'S' "
                                        "AND NUMERODOCUMENTO = 1"));
        ASSERT_GT(original, 0);
        const int escola = valor(QStringLiteral("SELECT CODIGOESCOLA FROM TABMOVESTOQUE WHERE CODIGOMOVESTOQUE = ") +
                                 QString::number(original));
        outraEscola = valor(QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) VALUES ('ESCOLA NOVA', 1) "
                                           "RETURNING CODIGOESCOLA"));
        const auto incluir = [&](int paraEscola, const char* tipo, int numero) {
            TComandoSQL c(&conexao);
            c.SetSQL(QStringLiteral("INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, NUMERODOCUMENTO) "
                                    "VALUES (:E, :T, :N) RETURNING CODIGOMOVESTOQUE"));
            c.SetParametro(QStringLiteral("E"), paraEscola);
            c.SetParametro(QStringLiteral("T"), QString::fromLatin1(tipo));
            c.SetParametro(QStringLiteral("N"), numero);
            c.Executar();
            return c.Valor(0).toInt();
        };
        // The order of insertion decides the outcome: among equal numbers the lower code is
        // renumbered first, so these two exits become 2 and 3. The entry repeats a number that the
        // database already has and goes to 4522, in the series of the entries.
        repetidas << incluir(escola, "S", 1) << incluir(escola, "S", 1) << incluir(escola, "E", 4521);
        incluir(outraEscola, "S", 1);  // another school's 1 is its own
        // Committed because the upgrade and the later checks open the database by its file and
        // would not see pending rows.
        conexao.Confirmar();
    }
    // Taken before the upgrade, to show afterwards that repeated movements were renumbered and not
    // deleted.
    const int movimentacoes = BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE"))
                                  .toInt();

    // The scripts installed beside the program (this fixture's program folder is a folder of its own).
    Esquema::Atualizar(banco, QDir(qEnvironmentVariable("VELKOR_PROGRAM_DIR")).filePath(QStringLiteral("schema")),
                       QStringLiteral("SYSDBA"), QString());

    // Looks a movement up by its code, the one thing about it that the upgrade leaves as it was.
    const auto numero = [&](int codigo) {
        return BancoTeste::ValorConfirmado(
                   banco, QStringLiteral("SELECT NUMERODOCUMENTO FROM TABMOVESTOQUE WHERE CODIGOMOVESTOQUE = %1")
                              .arg(codigo))
            .toInt();
    };
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")).toInt(),
              movimentacoes);
    EXPECT_EQ(numero(original), 1);
    EXPECT_EQ(numero(repetidas[0]), 2);
    EXPECT_EQ(numero(repetidas[1]), 3);
    EXPECT_EQ(numero(repetidas[2]), 4522);
    // A number is unique within a school and a kind of movement, so the new school keeps its 1
    // although the first school has one too.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE WHERE "
                                                                "CODIGOESCOLA = %1 AND NUMERODOCUMENTO = 1")
                                                     .arg(outraEscola))
                  .toInt(),
              1);
    // Two exits and one entry changed their number; the movements that kept theirs must not be
    // logged.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO STARTING "
                                                                "WITH 'NÚMERO DO DOCUMENTO DA MOVIMENTAÇÃO'"))
                  .toInt(),
              3)
        << "each change in the action log";

    // From now on the database refuses a repeated number itself.
    TBancoDados conexao;
    conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    // This exit now has 2, and going back to 1 would repeat the number of the original. The
    // statement goes straight to the database, past the checks of the stock logic, so the refusal
    // comes from the upgraded tables themselves.
    EXPECT_THROW(conexao.ExecutarImediato(QStringLiteral("UPDATE TABMOVESTOQUE SET NUMERODOCUMENTO = 1 "
                                                         "WHERE CODIGOMOVESTOQUE = %1")
                                              .arg(repetidas[0])),
                 EErroBanco);
}
