// The entry and exit dialogs driven as a user drives them, on a real
// database: what each confirmed dialog writes, what Cancel undoes, what a
// failure in the middle leaves (nothing), and what the user is told when
// another workstation holds the stock.
#include "SuporteEstoque.h"

#include "ClsBancoDados.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroEntradaItens.h"
#include "UntUICadastroEntradas.h"
#include "UntUICadastroSaidaItem.h"
#include "UntUICadastroSaidaItens.h"
#include "UntUICadastroSaidas.h"
#include "UntControlesMerenda.h"
#include "UntUILocalizarProdutos.h"
#include "UntUIRelatorioMovimentacaoEstoque.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace Merenda;
using namespace Estoque;

namespace {
// Answers the next item dialog: the product searched by name (for an
// inclusion), the quantity and the validity typed, then Save.
void ResponderItem(const QString& produto, const QString& quantidade, const QString& validade = "01/01/2030")
{
    // Nothing is clicked when this function runs: it leaves an answer that runs once the item
    // dialog opens, so it must be called before the click on BtnIncluirItem or BtnEditarItem. The
    // captures are copies because the strings passed in are gone by the time the answer runs.
    Responder<TUICadastroEntradaItens>([=](TUICadastroEntradaItens* janela) {
        // An empty product means an edit: the search is skipped and the item keeps the product it
        // has.
        if (!produto.isEmpty()) {
            // The answer to the search is registered from inside the item dialog's answer, just
            // before the click that opens the search, so each answer is waiting when its window
            // appears.
            Responder<TUILocalizarProdutos>([produto](TUILocalizarProdutos* busca) {
                Digitar(Controle<QLineEdit>(busca, "EdtParametrosLocalizar"), produto);
                Clicar(busca, "BtnOk");
                return busca->result();
            });
            Clicar(janela, "BtnLocalizarProduto");
        }
        // setText replaces the whole field, so on an edit the old quantity and validity do not
        // need clearing first. An edit that leaves out the validity therefore writes 01/01/2030
        // over the one shown.
        Controle<QLineEdit>(janela, "EdtQuantidade")->setText(quantidade);
        Controle<QLineEdit>(janela, "EdtValidade")->setText(validade);
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
}

// The row counts from 0 among the top-level lines and must exist: for an index out of range
// topLevelItem gives null, and no line ends up current for the button clicked next.
void SelecionarLinha(QWidget* janela, const char* lista, int linha)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    arvore->setCurrentItem(arvore->topLevelItem(linha));
}

// Counts the item rows of every movement, entries and exits together, so callers compare against
// the total of the whole table and not that of the entry on screen.
int Itens()
{
    return Contar(QStringLiteral("SELECT COUNT(*) FROM TABITENSMOVESTOQUE"));
}
}  // namespace

TEST_F(TesteEstoque, EntradaPeloDialogoItemCriaLoteESaldoEDezParaSete)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    // The answer runs inside the CadastrarMovimentacao call near the end of the test, while this
    // function is still active. That is why it may capture arroz and the fixture by reference.
    Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEscola")->text(), QStringLiteral("ESCOLA A")) << "the only school";
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnIncluirItem")->isEnabled()) << "no items before the header";
        // The spaces around the name are deliberate: the final check expects the stored resource
        // to be PNAE without them.
        Controle<QComboBox>(janela, "CboRecurso")->setEditText(QStringLiteral(" PNAE "));
        // The first Save of an inclusion stores the header and keeps the window open, now as
        // Alteracao. It takes the second Save, at the end of this answer, to finish the dialog.
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(janela->Acao(), EnAcao::Alteracao) << "the header saved, the entry takes its items";
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnIncluirItem")->isEnabled());

        ResponderItem(QStringLiteral("ARROZ"), QStringLiteral("10"));
        Clicar(janela, "BtnIncluirItem");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItemCount(), 1);
        // There is a single batch at this point, so the query needs no filter. Its code is kept to
        // show that the later edit changes this same batch.
        const int lote = Valor(QStringLiteral("SELECT CODIGOLOTEPRODUTO FROM TABLOTESPRODUTOS")).toInt();
        EXPECT_DOUBLE_EQ(SaldoLote(lote), 10);
        EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 10);

        // 10 -> 7 lowers the batch and the balance by 3.
        SelecionarLinha(janela, "LsvItens", 0);
        // The default validity is typed again here, equal to the one the item was included with,
        // so the quantity is the one value that differs.
        ResponderItem(QString(), QStringLiteral("7"));
        Clicar(janela, "BtnEditarItem");
        EXPECT_DOUBLE_EQ(SaldoLote(lote), 7);
        EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 7);
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItem(0)->text(2), QStringLiteral("7,00"));

        // Changing only the supplier writes the batch, not the balance.
        Executar(QStringLiteral("UPDATE TABSALDOSESTOQUE SET SALDO = 100"));
        SelecionarLinha(janela, "LsvItens", 0);
        Responder<TUICadastroEntradaItens>([](TUICadastroEntradaItens* item) {
            Controle<QComboBox>(item, "CboFornecedor")->setEditText(QStringLiteral("COOPERATIVA"));
            Clicar(item, "BtnSalvar");
            return item->result();
        });
        Clicar(janela, "BtnEditarItem");
        EXPECT_EQ(Valor(QStringLiteral("SELECT FORNECEDOR FROM TABLOTESPRODUTOS")).toString(),
                  QStringLiteral("COOPERATIVA"));
        EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 100);
        // Puts the balance back in step with the batch, since the checks after the dialog expect
        // both the balance and the item at 7.
        Executar(QStringLiteral("UPDATE TABSALDOSESTOQUE SET SALDO = 7"));

        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoEntrada));
    // The outcome is read with ValorConfirmado, which is given the database file, and not with the
    // Valor used while the dialog was open. The figures follow from the steps above: 10 included,
    // lowered by 3, and the marker of 100 put back to 7.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT RECURSO FROM TABMOVESTOQUE")).toString(),
              QStringLiteral("PNAE"));
    EXPECT_DOUBLE_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT SALDO FROM TABSALDOSESTOQUE"))
                         .toDouble(),
                     7);
    EXPECT_DOUBLE_EQ(
        BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT QUANTIDADE FROM TABITENSMOVESTOQUE")).toDouble(), 7);
    // An empty name from TransacaoAtual stands for no current transaction. One left open here
    // would carry over into whatever the application saves next.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "no unit of work left open";
}

TEST_F(TesteEstoque, CancelarDepoisDeTresItensDeixaOBancoComoAntes)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"));
    // This entry gives the starting point: one item, one batch and a rice balance of 5. With a row
    // in each table, the comparison below can tell a restored state from an emptied one.
    const int entrada = Entrada(*m_logica, m_escola, {{arroz, 5, QDate(2025, 1, 1)}});
    // Folds the state into one string: item count, batch count, then a product=balance pair for
    // each balance row. Here it starts as 1/1/ followed by the rice code and its 5. Comparing rows
    // and not just sums means that a leftover balance row for the beans, even at zero, would show.
    // RDB$DATABASE is Firebird's one-row table, used to select a single line.
    const QString consulta = QStringLiteral("SELECT (SELECT COUNT(*) FROM TABITENSMOVESTOQUE) || '/' || "
                                            "(SELECT COUNT(*) FROM TABLOTESPRODUTOS) || '/' || "
                                            "(SELECT LIST(CODIGOPRODUTO || '=' || SALDO) FROM TABSALDOSESTOQUE) "
                                            "FROM RDB$DATABASE");
    const QString antes = Valor(consulta).toString();

    // Shared by both halves of the test: handed over directly as the answer for the stored entry,
    // and called from another answer once the new entry has its header. It returns the dialog's
    // result, so it serves in either place.
    const auto tresItens = [&](TUICadastroEntradas* janela) {
        ResponderItem(QStringLiteral("ARROZ"), QStringLiteral("1"), QStringLiteral("01/02/2030"));
        Clicar(janela, "BtnIncluirItem");
        // The beans come in twice with different validities, 01/01/2030 here and 01/03/2030 next,
        // so the cancel has to undo more than one item of the same product.
        ResponderItem(QStringLiteral("FEIJAO"), QStringLiteral("2"));
        Clicar(janela, "BtnIncluirItem");
        ResponderItem(QStringLiteral("FEIJAO"), QStringLiteral("3"), QStringLiteral("01/03/2030"));
        Clicar(janela, "BtnIncluirItem");
        // One item stored beforehand plus the three just confirmed. The same 4 holds on the second
        // run only if the first cancel really took its three items away.
        EXPECT_EQ(Itens(), 4) << "each item written as it was confirmed";
        Clicar(janela, "BtnCancelar");
        return janela->result();
    };
    Responder<TUICadastroEntradas>(tresItens);
    EXPECT_FALSE(m_logica->CadastrarMovimentacao(EnAcao::Alteracao, entrada, EnTipoOperacao::OperacaoEntrada));
    EXPECT_EQ(Valor(consulta).toString(), antes);
    EXPECT_DOUBLE_EQ(SaldoProduto(feijao, m_escola), 0);

    // A new entry: the header saved before the items stays, the items go.
    Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
        // Items are refused until the header is saved, so this half needs a Save before the shared
        // steps can run.
        Controle<QComboBox>(janela, "CboRecurso")->setEditText(QStringLiteral("PNAE"));
        Clicar(janela, "BtnSalvar");
        return tresItens(janela);
    });
    EXPECT_FALSE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoEntrada));
    // The two movements are the starting entry and the header saved in the cancelled dialog. The
    // state string leaves movements out, which is why it can still equal the earlier one while
    // this count has grown.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE")), 2);
    EXPECT_EQ(Valor(consulta).toString(), antes);
}

TEST_F(TesteEstoque, SaldoQueFalhaDesfazItemELoteEODialogoNaoConfirma)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int entrada = Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}});
    // From here on, a balance of 100 or more cannot be stored.
    Executar(QStringLiteral("ALTER TABLE TABSALDOSESTOQUE ADD CONSTRAINT CHKSALDOTESTE CHECK (SALDO < 100)"));
    // The messages are counted at the end, so those shown while preparing the data must not be
    // among them.
    Dialogos::LimparExibidos();

    Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
        // A new item of 150 would take the balance to 160: neither its batch
        // nor the item stays.
        ResponderItem(QStringLiteral("ARROZ"), QStringLiteral("150"), QStringLiteral("01/06/2030"));
        Clicar(janela, "BtnIncluirItem");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItemCount(), 1) << "not added";
        EXPECT_EQ(Itens(), 1);
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABLOTESPRODUTOS")), 1);

        // The stored item changed to 150: the batch goes back to 10, and so does the item.
        SelecionarLinha(janela, "LsvItens", 0);
        // Changing 10 to 150 adds 140 to the balance of 10, giving 150, which the constraint
        // refuses as it did the 160 before. The item dialog gives back its own result, so a failed
        // save reaches the entry window as not accepted.
        ResponderItem(QString(), QStringLiteral("150"));
        Clicar(janela, "BtnEditarItem");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItem(0)->text(2), QStringLiteral("10,00"));
        EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT QUANTIDADE FROM TABITENSMOVESTOQUE")), 10);
        EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SALDO FROM TABLOTESPRODUTOS")), 10);
        // After two failures the entry itself must still save, which shows that undoing an item
        // does not spoil the rest of the dialog's work.
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Alteracao, entrada, EnTipoOperacao::OperacaoEntrada));
    const QStringList mensagens = Mensagens();
    // One message for the refused inclusion and one for the refused change. ASSERT stops the test
    // here because the next line indexes the list.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_TRUE(mensagens[0].startsWith(U8("Ocorreu um erro inesperado ao tentar salvar o item.")));
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 10);
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABITENSMOVESTOQUE")).toInt(),
              1);
}

TEST_F(TesteEstoque, ExclusaoDeItemDaEntradaTudoOuNada)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"));
    const int sal = IncluirProduto(QStringLiteral("SAL"));
    const int entrada = Entrada(*m_logica, m_escola,
                                {{arroz, 10, QDate(2025, 1, 1)}, {feijao, 4, QDate(2025, 1, 1)}, {sal, 2, QDate(2025, 1, 1)}});
    // Takes 1 of the 4 beans, so their batch is partly used and the item can no longer be removed.
    Saida(*m_logica, m_escola, {{feijao, 1}});
    // An exit listed the salt's batch without taking from it: that batch may not go.
    Executar(QStringLiteral("INSERT INTO TABITENSMOVESTOQUE (CODIGOMOVESTOQUE, CODIGOPRODUTO, CODIGOLOTEPRODUTO) "
                            "SELECT MAX(CODIGOMOVESTOQUE), :P, :L FROM TABMOVESTOQUE"),
             {{QStringLiteral("P"), sal}, {QStringLiteral("L"), LoteDoItem(entrada, sal)}});
    Dialogos::LimparExibidos();

    Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
        auto* lista = Controle<QTreeWidget>(janela, "LsvItens");
        EXPECT_EQ(lista->topLevelItemCount(), 3);  // by product name
        // Part of the beans left: refused.
        SelecionarLinha(janela, "LsvItens", 1);
        Clicar(janela, "BtnExcluirItem");
        EXPECT_EQ(lista->topLevelItemCount(), 3);
        // The salt's batch is held by the exit: nothing of the deletion stays.
        SelecionarLinha(janela, "LsvItens", 2);
        // The Yes must be queued before the click, since the question opens while the click is
        // being handled. This deletion passes the question and then fails on the batch, so it
        // tests the undoing and not the earlier refusal.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirItem");
        EXPECT_EQ(lista->topLevelItemCount(), 3);
        EXPECT_DOUBLE_EQ(SaldoProduto(sal, m_escola), 2);
        // The two salt rows are the entry's own item and the one inserted by hand. A count of 1
        // would mean the entry's item had gone while its batch stayed.
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABITENSMOVESTOQUE WHERE CODIGOPRODUTO = :P"),
                         {{QStringLiteral("P"), sal}}),
                  2);
        // The rice goes whole: item, batch and its quantity from the balance.
        SelecionarLinha(janela, "LsvItens", 0);
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirItem");
        EXPECT_EQ(lista->topLevelItemCount(), 2);
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Alteracao, entrada, EnTipoOperacao::OperacaoEntrada));
    EXPECT_DOUBLE_EQ(SaldoProduto(arroz, m_escola), 0);
    // The batch row has to be deleted and not just brought to zero, hence a count and not a
    // balance.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABLOTESPRODUTOS WHERE CODIGOPRODUTO = :P"),
                     {{QStringLiteral("P"), arroz}}),
              0);
    const QStringList mensagens = Mensagens();
    // The refusal and the questions for the salt and the rice already make three. The bound is a
    // minimum, and just the first two texts are checked.
    ASSERT_GE(mensagens.size(), 3);
    EXPECT_EQ(mensagens[0], U8("O item não pode ser removido pois já houve saída deste produto do estoque."));
    EXPECT_EQ(mensagens[1], U8("Tem certeza que deseja excluir o item 'SAL'?"));
}

TEST_F(TesteEstoque, SaidaPelosDialogosConsomeOsLotesEscolhidos)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"), QString(), QStringLiteral("TIO JOAO"));
    // The batch that expires first is entered second. The order checked in the batches dialog can
    // therefore not come from the order of entry. The two batches hold 5 + 3 = 8.
    Entrada(*m_logica, m_escola, {{arroz, 5, QDate(2025, 1, 1)}, {arroz, 3, QDate(2024, 12, 1)}});
    // Leaves an answer for the next item window and clicks nothing itself, so it goes just before
    // the click on BtnEditarItem. Keeping the bare pointer is fine because the callers pass string
    // literals, which live as long as the program.
    const auto consumir = [](const char* quantidade) {
        Responder<TUICadastroSaidaItem>([quantidade](TUICadastroSaidaItem* item) {
            EXPECT_FALSE(Controle<QLineEdit>(item, "EdtSaldoAtual")->isEnabled()) << "typed as consumption";
            Controle<QLineEdit>(item, "EdtConsumido")->setText(QString::fromUtf8(quantidade));
            Clicar(item, "BtnSalvar");
            return item->result();
        });
    };
    Responder<TUICadastroSaidas>([&](TUICadastroSaidas* janela) {
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNumeroDocumento")->text(), QStringLiteral("1"));
        Controle<QComboBox>(janela, "CboMotivo")->setEditText(QStringLiteral("CONSUMO"));
        Controle<QComboBox>(janela, "CboDestino")->setEditText(QStringLiteral("COZINHA"));
        SelecionarLinha(janela, "LsvItens", 0);
        // Batches dialog cancelled: nothing of it stays.
        Responder<TUICadastroSaidaItens>([&](TUICadastroSaidaItens* lotes) {
            SelecionarLinha(lotes, "LsvItens", 0);
            consumir("3");
            Clicar(lotes, "BtnEditarItem");
            Clicar(lotes, "BtnCancelar");
            return lotes->result();
        });
        Clicar(janela, "BtnEditarItem");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItem(0)->text(5), QStringLiteral("0,00"));

        Responder<TUICadastroSaidaItens>([&](TUICadastroSaidaItens* lotes) {
            auto* lista = Controle<QTreeWidget>(lotes, "LsvItens");
            EXPECT_EQ(lista->topLevelItem(0)->text(4), QStringLiteral("01/12/2024")) << "oldest validity first";
            SelecionarLinha(lotes, "LsvItens", 0);
            consumir("3");
            Clicar(lotes, "BtnEditarItem");
            SelecionarLinha(lotes, "LsvItens", 1);
            // Typed with a decimal comma, as a user would. The whole old batch and part of the
            // newer one are taken: 8 - 3 - 1.5 leaves 3.5, shown as 3,50, and the exit's line
            // shows the 4,50 consumed.
            consumir("1,5");
            Clicar(lotes, "BtnEditarItem");
            EXPECT_EQ(Controle<QLabel>(lotes, "LblSaldoProduto")->text(), QStringLiteral("3,50"));
            Clicar(lotes, "BtnSalvar");
            return lotes->result();
        });
        Clicar(janela, "BtnEditarItem");
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItem(0)->text(5), QStringLiteral("4,50"));
        // The remittance guide has a line for each batch consumed, so one product gives two lines
        // here. value(0) returns an empty line if the list is empty, so a failed count does not
        // crash the brand check.
        const TLinhasGuiaRemessa guia = janela->LinhasGuia();
        EXPECT_EQ(guia.size(), 2);
        EXPECT_EQ(guia.value(0).Marca, QStringLiteral("TIO JOAO"));
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoSaida));
    EXPECT_DOUBLE_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT SALDO FROM TABSALDOSESTOQUE"))
                         .toDouble(),
                     3.5);
    // The older batch went from 3 to 0 and the other from 5 to 3.5. Together they must equal the
    // product's balance of 3.5 checked above.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SALDO FROM TABLOTESPRODUTOS WHERE VALIDADE = '2024-12-01'")), 0);
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("SELECT SALDO FROM TABLOTESPRODUTOS WHERE VALIDADE = '2025-01-01'")), 3.5);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERODOCUMENTO FROM TABMOVESTOQUE WHERE TIPO = 'S'")).toInt(), 1);
    // The exit stored number 1, so the next one proposed has to be 2.
    EXPECT_EQ(m_logica->ProximoNumeroDocumento(), 2);
}

TEST_F(TesteEstoque, SaidaRecusadaSemConsumoEDestinoIgualAEscola)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    Entrada(*m_logica, m_escola, {{arroz, 5, QDate(2025, 1, 1)}});
    Dialogos::LimparExibidos();
    Responder<TUICadastroSaidas>([&](TUICadastroSaidas* janela) {
        janela->show();  // the checks on leaving a field run on a shown window
        // The clicks go from one obstacle to the next, and the message list at the end follows
        // that order: Save without a reason, Save without consumption, Print without consumption,
        // then the destination and the number on leaving their fields. Moving a step changes the
        // expected list.
        Clicar(janela, "BtnSalvar");
        Controle<QComboBox>(janela, "CboMotivo")->setEditText(QStringLiteral("CONSUMO"));
        Clicar(janela, "BtnSalvar");
        Clicar(janela, "BtnImprimirGuia");
        auto* destino = Controle<QComboBox>(janela, "CboDestino");
        destino->setEditText(QStringLiteral("ESCOLA A"));
        Sair(destino);
        // The refused destination is cleared and not kept, unlike a document number typed with
        // letters, which stays in its field.
        EXPECT_EQ(destino->currentText(), QString());
        // A number another exit has gives way to the next one.
        Saida(*m_logica, m_escola, {{arroz, 1}}, QDate(2024, 4, 1), 7);
        auto* numero = Controle<QLineEdit>(janela, "EdtNumeroDocumento");
        numero->setText(QStringLiteral("7"));
        Sair(numero);
        EXPECT_EQ(numero->text(), QStringLiteral("8"));
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoSaida));
    EXPECT_EQ(Mensagens(), (QStringList{
                               U8("O preenchimento do campo 'Motivo' é obrigatório."),
                               U8("É necessário que haja alteração no campo Saldo Atual ou Consumido para gravar a "
                                  "saída do produto do estoque."),
                               U8("É necessário que haja alteração no campo Saldo Atual ou Consumido para impressão "
                                  "da guia."),
                               U8("A escola que está realizando a saída não pode ser a mesma escola de destino"),
                               U8("O número do documento já foi utilizado."),
                           }));
}

TEST_F(TesteEstoque, EntradaDizPorQueOsItensEsperamENumeroDigitadoNaoMudaCalado)
{
    Dialogos::LimparExibidos();
    Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
        janela->show();  // the checks on leaving a field run on a shown window
        // Until the entry's data are saved the items wait, and the tab says why.
        auto* aviso = Controle<QLabel>(janela, "LblAvisoItens");
        EXPECT_TRUE(aviso->isVisible());
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnIncluirItem")->isEnabled());
        // The shortcut is sent straight to the window because the button is disabled and a click
        // on it would do nothing. It produces the first message of the list checked below, which
        // asks for the entry's data to be saved.
        QKeyEvent ctrlI(QEvent::KeyPress, Qt::Key_I, Qt::ControlModifier);
        QApplication::sendEvent(janela, &ctrlI);

        // A document number typed with letters stays as typed and is refused,
        // with the reason, on leaving the field and on saving.
        auto* numero = Controle<QLineEdit>(janela, "EdtNumeroDocumento");
        // Typed key by key and not set with setText, so that any filter on the keystrokes would
        // take part. The text must survive the typing, the leaving of the field and the refused
        // save.
        Digitar(numero, QStringLiteral("NF-123"));
        EXPECT_EQ(numero->text(), QStringLiteral("NF-123"));
        Sair(numero);
        EXPECT_EQ(numero->text(), QStringLiteral("NF-123"));
        Controle<QComboBox>(janela, "CboRecurso")->setEditText(QStringLiteral("PNAE"));
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(janela->Acao(), EnAcao::Inclusao) << "not saved";
        EXPECT_EQ(numero->text(), QStringLiteral("NF-123"));

        numero->setText(QStringLiteral("123"));
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(janela->Acao(), EnAcao::Alteracao);
        EXPECT_FALSE(aviso->isVisible()) << "the items may come now";
        // The save just before stored the header and freed the items; this one finishes the
        // dialog, which is why CadastrarMovimentacao returns true.
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoEntrada));
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT NUMERODOCUMENTO FROM TABMOVESTOQUE")).toInt(),
              123);
    // The refusal appears twice, once for leaving the field and once for the save. The exact list
    // also shows that the two saves with 123 said nothing.
    EXPECT_EQ(Mensagens(), (QStringList{U8("Salve os dados da entrada para incluir os itens."),
                                        U8("Esse campo só permite números."), U8("Esse campo só permite números.")}));

    // The exit's number alike (an exit opens on a school with stock).
    Entrada(*m_logica, m_escola, {{IncluirProduto(QStringLiteral("ARROZ")), 5, QDate(2025, 1, 1)}});
    Dialogos::LimparExibidos();
    Responder<TUICadastroSaidas>([&](TUICadastroSaidas* janela) {
        janela->show();
        auto* numero = Controle<QLineEdit>(janela, "EdtNumeroDocumento");
        // A new exit opens with a number already proposed, so the field is emptied first;
        // otherwise the typed text would join it.
        numero->clear();
        Digitar(numero, QStringLiteral("NF-9"));
        Sair(numero);
        EXPECT_EQ(numero->text(), QStringLiteral("NF-9"));
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoSaida));
    // Exactly one message: leaving the field refuses the number, and Cancel does not check it
    // again.
    EXPECT_EQ(Mensagens(), QStringList{U8("Esse campo só permite números.")});
}

TEST_F(TesteEstoque, AnexosDaEntradaPeloDialogo)
{
    // The files are created in the folder of the printed page, which the fixture provides.
    const QString pasta = QFileInfo(PaginaImpressa()).path();
    const QString nota = pasta + QStringLiteral("/nota.txt");
    // The name is 61 letters plus .txt, 65 characters in all, so it passes the limit of 60 whether
    // or not the extension is counted.
    const QString longo = pasta + QLatin1Char('/') + QString(61, QLatin1Char('a')) + QStringLiteral(".txt");
    for (const QString& caminho : {nota, longo}) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("conteudo da nota");
    }
    // Queues the answer to the next file dialog, so it must come before the click that opens it.
    // The path is copied because the answer runs later. If another window appears instead, the
    // check fails and the window is rejected rather than the null pointer used.
    const auto escolher = [](const QString& caminho) {
        Dialogos::EnfileirarAcao([caminho](QWidget* janela) {
            auto* escolha = qobject_cast<QFileDialog*>(janela);
            EXPECT_TRUE(escolha);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(caminho);
            return int(QDialog::Accepted);
        });
    };
    const int entrada = Entrada(*m_logica, m_escola, {});
    Dialogos::LimparExibidos();
    Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
        auto* lista = Controle<QTreeWidget>(janela, "LsvAnexos");
        escolher(longo);
        Clicar(janela, "BtnIncluirAnexo");
        EXPECT_EQ(lista->topLevelItemCount(), 0) << "a name over 60 characters";
        escolher(nota);
        Clicar(janela, "BtnIncluirAnexo");
        // Choosing the same file again is ignored without a word: the list stays at one line, and
        // the single message expected afterwards is the one about the long name.
        escolher(nota);
        Clicar(janela, "BtnIncluirAnexo");
        EXPECT_EQ(lista->topLevelItemCount(), 1) << "the same file once";
        // The list shows the name in capitals, while the table keeps it as the file has it,
        // nota.txt, as checked after the save.
        EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("NOTA.TXT"));
        Clicar(janela, "BtnVisualizarAnexo");  // a new one opens the chosen file itself
        EXPECT_EQ(m_abertos.value(0).toLocalFile(), nota);
        Controle<QComboBox>(janela, "CboRecurso")->setEditText(QStringLiteral("PNAE"));
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(m_logica->CadastrarMovimentacao(EnAcao::Alteracao, entrada, EnTipoOperacao::OperacaoEntrada));
    EXPECT_EQ(Mensagens(), QStringList{U8("O nome do arquivo não pode conter mais de 60 caracteres.")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOMEANEXO FROM TABANEXOSMOVESTOQUE")).toString(), QStringLiteral("nota.txt"));

    // Removed without a question; gone at the save, kept on cancel.
    const auto remover = [&](bool salvar) {
        Responder<TUICadastroEntradas>([salvar](TUICadastroEntradas* janela) {
            SelecionarLinha(janela, "LsvAnexos", 0);
            Clicar(janela, "BtnExcluirAnexo");
            EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvAnexos")->topLevelItemCount(), 0);
            Clicar(janela, salvar ? "BtnSalvar" : "BtnCancelar");
            return janela->result();
        });
        m_logica->CadastrarMovimentacao(EnAcao::Alteracao, entrada, EnTipoOperacao::OperacaoEntrada);
    };
    remover(false);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABANEXOSMOVESTOQUE")), 1);
    remover(true);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABANEXOSMOVESTOQUE")), 0);
}

TEST_F(TesteEstoque, JanelaDoRelatorioDeControle)
{
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"), QStringLiteral("CEREAIS"));
    Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}}, QDate(2024, 3, 1));
    Dialogos::LimparExibidos();
    // This window is created and shown here rather than opened by the logic, so the test drives it
    // directly and no Responder is needed.
    TUIRelatorioMovimentacaoEstoque janela(*m_logica);
    janela.show();
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtEscola")->text(), QStringLiteral("ESCOLA A")) << "the only school";
    auto* grupos = Controle<QComboBox>(&janela, "CboGrupo");
    // The two entries are the blank one and CEREAIS, the single group created above.
    EXPECT_EQ(grupos->count(), 2);
    EXPECT_EQ(grupos->currentText(), QString()) << "every group";
    auto* inicio = Controle<QLineEdit>(&janela, "EdtDataInicial");
    auto* fim = Controle<QLineEdit>(&janela, "EdtDataFinal");
    // Both dates are still empty, which gives the first message, about the period.
    Clicar(&janela, "BtnImprimir");
    // The end date goes in first, because the check on leaving the start date compares the two:
    // 01/12/2024 is after 31/01/2024, so the start is cleared. setText alone does not stand for
    // leaving a field; Sair does.
    fim->setText(QStringLiteral("31/01/2024"));
    inicio->setText(QStringLiteral("01/12/2024"));
    Sair(inicio);
    EXPECT_TRUE(ControlesMerenda::DataVazia(inicio)) << "after the end";
    inicio->setText(QStringLiteral("31/02/2024"));
    Sair(inicio);
    EXPECT_TRUE(ControlesMerenda::DataVazia(inicio)) << "no such day";
    inicio->setText(QStringLiteral("01/01/2024"));
    // The end is moved to December so that the period holds the entry of 01/03/2024 and is in
    // order.
    fim->setText(QStringLiteral("31/12/2024"));
    Clicar(&janela, "BtnImprimir");
    EXPECT_EQ(Mensagens(), (QStringList{U8("O preenchimento do campo 'Período' é obrigatório."),
                                        U8("A Data informada é inválida ou foi digitada incorretamente."),
                                        U8("A Data informada é inválida ou foi digitada incorretamente.")}));
    // One document opened for two clicks on Print, so the first click, without a period, opened
    // nothing.
    EXPECT_EQ(m_abertos.size(), 1);
}

TEST_F(TesteEstoque, LinhaPresaPorOutraEstacaoMostraOAvisoDeBloqueioENadaMuda)
{
    // Another workstation is in the middle of a save of the stock balances:
    // every stock save and delete that meets them tells the user so, in the
    // data layer's words, and leaves the stock as the other left it.
    const int arroz = IncluirProduto(QStringLiteral("ARROZ"));
    const int feijao = IncluirProduto(QStringLiteral("FEIJAO"));
    // This entry has had 2 of its 10 taken by the exit below, while the next one stays whole.
    // Deleting an item is tried on the whole one, since on this one the refusal would come from
    // the earlier exit and not from the held row.
    const int comSaida = Entrada(*m_logica, m_escola, {{arroz, 10, QDate(2025, 1, 1)}});
    const int inteira = Entrada(*m_logica, m_escola, {{feijao, 4, QDate(2025, 1, 1)}});
    const int saida = Saida(*m_logica, m_escola, {{arroz, 2}});
    // Wider than a check of balances: it also holds the counts of movements and items and the
    // balance of each batch, so a half-done save or delete shows up wherever it stopped.
    const QString estoque = QStringLiteral("SELECT (SELECT COUNT(*) FROM TABMOVESTOQUE) || '/' || "
                                           "(SELECT COUNT(*) FROM TABITENSMOVESTOQUE) || '/' || "
                                           "(SELECT LIST(CODIGOLOTEPRODUTO || '=' || SALDO) FROM TABLOTESPRODUTOS) || '/' || "
                                           "(SELECT LIST(CODIGOPRODUTO || '=' || SALDO) FROM TABSALDOSESTOQUE) "
                                           "FROM RDB$DATABASE");
    const QString antes = Valor(estoque).toString();

    // Each way of changing the stock is paired with a name, which SCOPED_TRACE adds to any failure
    // so that it can be told which of them broke.
    struct Caminho {
        const char* nome;
        std::function<void()> executar;
    };
    // The functions capture by reference and run in the loop below, in the same scope. Each sets
    // up its own answers first and then calls the logic, so the loop can treat them alike.
    const Caminho caminhos[] = {
        {"salvar uma saída",
         [&] {
             // The answers are nested three deep, exit, batches and item, each registered right
             // before the click that opens its window. The 3 consumed is what makes the final Save
             // try to change a balance.
             Responder<TUICadastroSaidas>([&](TUICadastroSaidas* janela) {
                 Controle<QComboBox>(janela, "CboMotivo")->setEditText(QStringLiteral("CONSUMO"));
                 SelecionarLinha(janela, "LsvItens", 0);
                 Responder<TUICadastroSaidaItens>([&](TUICadastroSaidaItens* lotes) {
                     SelecionarLinha(lotes, "LsvItens", 0);
                     Responder<TUICadastroSaidaItem>([](TUICadastroSaidaItem* item) {
                         Controle<QLineEdit>(item, "EdtConsumido")->setText(QStringLiteral("3"));
                         Clicar(item, "BtnSalvar");
                         return item->result();
                     });
                     Clicar(lotes, "BtnEditarItem");
                     Clicar(lotes, "BtnSalvar");
                     return lotes->result();
                 });
                 Clicar(janela, "BtnEditarItem");
                 Clicar(janela, "BtnSalvar");
                 return janela->result();
             });
             // The failed save leaves the window unaccepted, so the answer returns a result that
             // the logic reports as false.
             EXPECT_FALSE(m_logica->CadastrarMovimentacao(EnAcao::Inclusao, 0, EnTipoOperacao::OperacaoSaida));
         }},
        {"salvar um item de entrada",
         [&] {
             Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
                 ResponderItem(QStringLiteral("ARROZ"), QStringLiteral("5"), QStringLiteral("01/03/2030"));
                 Clicar(janela, "BtnIncluirItem");
                 Clicar(janela, "BtnCancelar");
                 return janela->result();
             });
             m_logica->CadastrarMovimentacao(EnAcao::Alteracao, comSaida, EnTipoOperacao::OperacaoEntrada);
         }},
        {"excluir um item de entrada",
         [&] {
             Responder<TUICadastroEntradas>([&](TUICadastroEntradas* janela) {
                 SelecionarLinha(janela, "LsvItens", 0);
                 // The question comes before the delete reaches the held row, so it needs a Yes.
                 // Without it the test would stop at the question and not meet the other
                 // workstation.
                 Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
                 Clicar(janela, "BtnExcluirItem");
                 EXPECT_EQ(Controle<QTreeWidget>(janela, "LsvItens")->topLevelItemCount(), 1);
                 Clicar(janela, "BtnCancelar");
                 return janela->result();
             });
             m_logica->CadastrarMovimentacao(EnAcao::Alteracao, inteira, EnTipoOperacao::OperacaoEntrada);
         }},
        {"excluir uma saída", [&] { EXPECT_FALSE(m_logica->ExcluirMovimentacao(saida)); }},
    };
    for (const Caminho& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        // A new connection for each path, to the same file, plays the other workstation. It is
        // opened before the path runs and lives until the end of the pass.
        TBancoDados outra;
        outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        // Setting each balance to itself changes no figure, but in Firebird the update still holds
        // the rows until its transaction ends. The state can then be compared with the one from
        // before without allowing for this change.
        outra.ExecutarImediato(QStringLiteral("UPDATE TABSALDOSESTOQUE SET SALDO = SALDO"));
        // Cleared on every pass, so that the warning from one path cannot satisfy the check of the
        // next.
        Dialogos::LimparExibidos();
        caminho.executar();
        const QStringList mensagens = Mensagens();
        // One match among the messages is enough, because a path may also show others, such as the
        // question before a delete.
        EXPECT_TRUE(std::any_of(mensagens.cbegin(), mensagens.cend(), [](const QString& m) {
            return m.startsWith(U8("Este registro está sendo alterado por outro usuário"));
        })) << mensagens.join(QStringLiteral(" | ")).toStdString();
        // The lock has to be recognised as such: the generic error text, which the refused balance
        // produces in an earlier test, must not appear beside the warning or in its place.
        for (const QString& mensagem : mensagens)
            EXPECT_FALSE(mensagem.startsWith(U8("Ocorreu um erro inesperado"))) << mensagem.toStdString();
        // Lets the rows go before the next pass, where a new connection has to take them again.
        // The state compared afterwards is then what the path itself left.
        outra.Cancelar();
        EXPECT_EQ(Valor(estoque).toString(), antes);
    }
}
