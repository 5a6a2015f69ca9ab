// The stock logic on a real database: balances kept by entries and exits,
// deletions that give back what a movement moved, the document numbers, an
// exit changed long after, the totals under the grid's filter, the report
// data, the attachments and the single instances in the registry.
#include "SuporteEstoque.h"

#include "ClsEscola.h"
#include "ClsRegistroLogicas.h"
#include "UntDataAccess.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntOrigemDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Merenda;
using namespace Estoque;

TEST_F(TesteEstoque, EntradaCriaLoteESaldoESaidaConsomePorValidade)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int entrada = Entrada(*m_logica, m_escola,
                                {{arroz, 5, QDate(2025, 1, 1)}, {arroz, 3, QDate(2024, 12, 1)}});
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 8);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABLOTESPRODUTOS")).toInt(), 2) << "a batch per item";

    // The exit's batches come oldest validity first: 4 takes the 3 of
    // December and 1 of January.
    TSaldoEstoque linha;
    linha.SetCodigoProduto(arroz);
    linha.SetCodigoEscola(m_escola);
    const auto lotes = m_logica->RecuperarLotesSaida(linha);
    ASSERT_TRUE(lotes);
    ASSERT_EQ(lotes->Count(), 2);
    EXPECT_EQ(lotes->GetItem(0)->Lote()->Validade(), TData(2024, 12, 1));
    const int saida = Saida(*m_logica, m_escola, {{arroz, 4}});
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 4);
    EXPECT_DOUBLE_EQ(SaldoLote(lotes->GetItem(0)->Lote()->Codigo()), 0);
    EXPECT_DOUBLE_EQ(SaldoLote(lotes->GetItem(1)->Lote()->Codigo()), 4);
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SUM(CONSUMO) FROM TABITENSMOVESTOQUE WHERE CODIGOMOVESTOQUE = :M"),
                          {{QStringLiteral("M"), saida}}),
                     4);
    // Read back as the exit dialog shows it.
    const auto lida = m_logica->RecuperarMovimentacao(saida);
    ASSERT_TRUE(lida);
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
    const int saida = Saida(*m_logica, m_escola, {{arroz, 7}, {feijao, 1}});
    ASSERT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 5);

    // An entry part of whose goods left cannot go; the database refuses it too.
    EXPECT_FALSE(m_logica->PodeExcluirEntrada(entrada));
    EXPECT_TRUE(m_logica->PodeExcluirEntrada(outra));
    EXPECT_FALSE(m_logica->ExcluirMovimentacao(entrada));
    EXPECT_EQ(Mensagens(), QStringList{U8("A movimentação de entrada não pode ser excluída pois já houve saída de um ou "
                                          "mais itens do estoque.")});
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 5) << "nothing changed";

    // The exit gives its consumption back to its batches and balances.
    EXPECT_TRUE(m_logica->ExcluirMovimentacao(saida));
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 12);
    EXPECT_DOUBLE_EQ(SaldoProduto(feijao, m_escola), 6);
    EXPECT_DOUBLE_EQ(SaldoLote(LoteDoItem(entrada, arroz)), 10);
    EXPECT_DOUBLE_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT SUM(SALDO) FROM TABSALDOSESTOQUE"))
                         .toDouble(),
                     18)
        << "committed";

    // Now whole again, the entry goes with its batches and its quantities.
    EXPECT_TRUE(m_logica->PodeExcluirEntrada(entrada));
    EXPECT_TRUE(m_logica->ExcluirMovimentacao(entrada));
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 2);
    EXPECT_DOUBLE_EQ(SaldoProduto(feijao, m_escola), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABLOTESPRODUTOS")).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")).toInt(), 1);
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
    ASSERT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 26);

    auto movimentacao = m_logica->RecuperarMovimentacao(saida);
    ASSERT_TRUE(movimentacao);
    m_logica->SaldosSaida(*movimentacao);
    TItemMovEstoque* item = movimentacao->Itens()->GetItem(0);
    item->Lote()->SetSaldo(item->Lote()->Saldo() - 1);  // as the quantity dialog does: 4 -> 5
    item->SetConsumo(5);
    item->SetSaldoAtual(5);
    EXPECT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Alteracao, *movimentacao));
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 25);
    EXPECT_DOUBLE_EQ(SaldoLote(item->Lote()->Codigo()), 5);
}

TEST_F(TesteEstoque, NumerosDeDocumento)
{
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 1) << "no exit yet";
    const int produto = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{produto, 10, QDate(2025, 1, 1)}});
    Executar(QStringLiteral("UPDATE TABMOVESTOQUE SET NUMERODOCUMENTO = 40"));  // an entry's number
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 1) << "only exits are numbered";
    const int saida = Saida(*m_logica, m_escola, {{produto, 1}}, QDate(2024, 4, 1), 5);
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 6);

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
    const int lote = LoteDoItem(entrada, arroz);
    const TData validade(2025, 1, 1);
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
    TMovEstoque saida;
    saida.SetTipo(EnTipoOperacao::OperacaoSaida);
    saida.SetCodigoEscola(m_escola);
    saida.SetMotivo(QStringLiteral("CONSUMO"));
    saida.Saldos()->Copiar(m_logica->RecuperarSaldosEscola(m_escola).get());
    for (const TSaldoEstoque* linha : *saida.Saldos()) {
        auto lotes = m_logica->RecuperarLotesSaida(*linha);
        auto item = std::make_unique<TItemMovEstoque>();
        item->Atribuir(lotes->GetItem(0));
        item->SetConsumo(2);
        item->SetSaldoAtual(8);
        item->Lote()->SetSaldo(8);
        if (linha->CodigoProduto() == feijao)
            item->Lote()->SetCodigo(999999);
        saida.Itens()->Adicionar(std::move(item));
    }
    EXPECT_FALSE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, saida));
    EXPECT_EQ(saida.Codigo(), 0) << "the codes are as they were";
    EXPECT_EQ(saida.Itens()->GetItem(0)->Codigo(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE WHERE TIPO = 'S'")).toInt(), 0);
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

    EXPECT_DOUBLE_EQ(m_logica->CalcularTotais(0).Entradas, 0) << "view 0 has no totals";
    ASSERT_TRUE(m_logica->Dados().CriaOrigemDados(TLGMovEstoque::SlotConsulta, TLGMovEstoque::kOrigemConsulta,
                                                  QStringLiteral("CODIGOMOVESTOQUE"), QString(),
                                                  TLGMovEstoque::ConsultaVisao(1)));
    TTotaisMovEstoque totais = m_logica->CalcularTotais(1);
    EXPECT_DOUBLE_EQ(totais.Entradas, 110.5);
    EXPECT_DOUBLE_EQ(totais.Saidas, 2.25);
    EXPECT_DOUBLE_EQ(totais.Diferenca, 108.25);

    // The grid's condition with its values: the totals take both.
    TOrigemDados* origem = m_logica->OrigemDados(TLGMovEstoque::SlotConsulta);
    origem->DefinirCondicao(QStringLiteral("ESCOLA = :F0"), {{QStringLiteral("F0"), QStringLiteral("ESCOLA A")}});
    origem->Atualiza();
    totais = m_logica->CalcularTotais(1);
    EXPECT_DOUBLE_EQ(totais.Entradas, 10.5);
    EXPECT_DOUBLE_EQ(totais.Diferenca, 8.25);
    // A value that looks like SQL is only a value.
    origem->DefinirCondicao(QStringLiteral("ESCOLA = :F0"), {{QStringLiteral("F0"), QStringLiteral("X' OR '1'='1")}});
    totais = m_logica->CalcularTotais(1);
    EXPECT_DOUBLE_EQ(totais.Entradas, 0);
}

TEST_F(TesteEstoque, DadosDoRelatorioDeControle)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"), QStringLiteral("CEREAIS"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"), QStringLiteral("LEGUMES"));
    const int sal = IncluirProduto(QStringLiteral("SAL"), QStringLiteral("TEMPEROS"));
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}}, QDate(2024, 1, 10), QStringLiteral("ESTADUAL"));
    Saida(*m_logica, m_escola, {{arroz, 3}}, QDate(2024, 1, 20));
    Entrada(*m_logica, m_escola, {{arroz, 5, QDate(2025, 2, 1)}, {feijao, 8, QDate(2025, 2, 1)}}, QDate(2024, 2, 5),
            QStringLiteral("PNAE"));
    Entrada(*m_logica, m_escola, {{arroz, 1, QDate(2025, 3, 1)}}, QDate(2024, 2, 6), QStringLiteral("MUNICIPAL"));
    Saida(*m_logica, m_escola, {{arroz, 2}, {feijao, 8}}, QDate(2024, 2, 20));
    Entrada(*m_logica, m_escola, {{sal, 1, QDate(2025, 1, 1)}}, QDate(2024, 1, 5), QString());

    const auto linhas = m_logica->MovimentacaoPeriodo(m_escola, QString(), TData(2024, 2, 1), TData(2024, 2, 29));
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].NomeProduto, QStringLiteral("ARROZ"));
    EXPECT_EQ(linhas[0].Recurso, QStringLiteral("MUNICIPAL")) << "the first resource group only";
    EXPECT_DOUBLE_EQ(linhas[0].Recebido, 1);
    EXPECT_DOUBLE_EQ(linhas[0].SaldoAnterior, 7);
    EXPECT_DOUBLE_EQ(linhas[0].Consumo, 2);
    EXPECT_DOUBLE_EQ(linhas[0].Saldo, 6);
    EXPECT_DOUBLE_EQ(linhas[1].Saldo, 0) << "FEIJAO: 8 in, 8 out";
    // Moved only before the period: listed with nothing received or consumed.
    EXPECT_EQ(linhas[2].NomeProduto, QStringLiteral("SAL"));
    EXPECT_DOUBLE_EQ(linhas[2].Recebido, 0);
    EXPECT_DOUBLE_EQ(linhas[2].Saldo, 1);
    EXPECT_EQ(m_logica->MovimentacaoPeriodo(m_escola, QStringLiteral("LEGUMES"), TData(2024, 2, 1), TData(2024, 2, 29))
                  .size(),
              1u);
    EXPECT_TRUE(m_logica->MovimentacaoPeriodo(IncluirEscola(QStringLiteral("VAZIA")), QString(), TData(2024, 2, 1),
                                              TData(2024, 2, 29))
                    .empty());

    QString texto = QStringLiteral("x");
    TLGMovEstoque::InicioTrimestre(5, texto);
    EXPECT_EQ(texto, QStringLiteral("x"));
    TLGMovEstoque::FimTrimestre(2, texto);
    EXPECT_EQ(texto, QStringLiteral("30/06"));
}

TEST_F(TesteEstoque, AnexoCompactadoEmMemoriaERestauradoSemExecucao)
{
    const QString original = QDir(QFileInfo(PaginaImpressa()).path()).filePath(QStringLiteral("nota fiscal.pdf"));
    const QByteArray conteudo = QByteArray("%PDF-1.4\n") + QByteArray(5000, 'a');
    {
        QFile arquivo(original);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
    }
    TMovEstoque movimentacao;
    movimentacao.SetTipo(EnTipoOperacao::OperacaoEntrada);
    movimentacao.SetCodigoEscola(m_escola);
    movimentacao.SetRecurso(QStringLiteral("PNAE"));
    m_logica->AdicionarAnexo(movimentacao, original);
    m_logica->AdicionarAnexo(movimentacao, original);
    EXPECT_EQ(movimentacao.Anexos()->Count(), 1) << "the same path is listed once";
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, movimentacao));
    const QStringList ao_lado = QDir(QFileInfo(original).path()).entryList({QStringLiteral("*.dcf")});
    EXPECT_TRUE(ao_lado.isEmpty()) << "nothing written beside the user's file";
    EXPECT_LT(Valor(QStringLiteral("SELECT OCTET_LENGTH(ANEXO) FROM TABANEXOSMOVESTOQUE")).toInt(), conteudo.size());
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOMEANEXO FROM TABANEXOSMOVESTOQUE")).toString(),
              QStringLiteral("nota fiscal.pdf"));

    // Viewed: restored into a file of its own, readable, not executable.
    const auto lida = m_logica->RecuperarMovimentacao(movimentacao.Codigo());
    ASSERT_EQ(lida->Anexos()->Count(), 1);
    m_abertos.clear();
    m_logica->AbrirAnexo(*lida->Anexos()->GetItem(0));
    ASSERT_EQ(m_abertos.size(), 1);
    const QString restaurado = m_abertos[0].toLocalFile();
    EXPECT_NE(QFileInfo(restaurado).absoluteFilePath(), QFileInfo(original).absoluteFilePath());
    EXPECT_TRUE(restaurado.endsWith(QStringLiteral(".pdf")));
    QFile arquivo(restaurado);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), conteudo);
    EXPECT_FALSE(QFileInfo(restaurado).permissions() &
                 (QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    QFile::remove(restaurado);

    // Removed and saved: gone from the database.
    lida->Anexos()->GetItem(0)->SetExcluido(true);
    ASSERT_TRUE(m_logica->PersistirMovimentacao(EnAcao::Alteracao, *lida));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABANEXOSMOVESTOQUE")).toInt(), 0);

    // A file that cannot be read fails the whole save.
    TMovEstoque outra;
    outra.SetTipo(EnTipoOperacao::OperacaoEntrada);
    outra.SetCodigoEscola(m_escola);
    m_logica->AdicionarAnexo(outra, original + QStringLiteral(".sumiu"));
    EXPECT_FALSE(m_logica->PersistirMovimentacao(EnAcao::Inclusao, outra));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")).toInt(), 1);
}

TEST_F(TesteEstoque, LogicasNoRegistroSemCriarUmaAOutraEmCiclo)
{
    // The fixture's stock logic created the products and school logic.
    EXPECT_TRUE(TLGProdutos::Instancia());
    EXPECT_TRUE(TLGEscolas::Instancia());
    EXPECT_EQ(TLGMovEstoque::Criar(), m_logica);
    RegistroLogicas::Liberar(EnModulos::ModuloMovimentacaoEstoque);
    EXPECT_FALSE(TLGMovEstoque::Instancia());
    EXPECT_FALSE(TLGProdutos::Instancia()) << "created by the stock logic, freed with it";
    EXPECT_FALSE(TLGEscolas::Instancia());
    TLGMovEstoque::Liberar();  // nothing left to free

    // Products first: the stock logic finds it and leaves it alone.
    TLGProdutos* produtos = TLGProdutos::Criar();
    TLGMovEstoque::Criar();
    EXPECT_EQ(TLGProdutos::Instancia(), produtos);
    TLGMovEstoque::Liberar();
    EXPECT_EQ(TLGProdutos::Instancia(), produtos);
    EXPECT_TRUE(TLGEscolas::Instancia()) << "the products logic's, not the stock logic's";
    TLGProdutos::Liberar();
    EXPECT_FALSE(TLGEscolas::Instancia());
    m_logica = nullptr;
}
