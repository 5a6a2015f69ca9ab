// The posts of the staff on a real database: the settings logic's save,
// listing, duplicate check and deletion, and the posts dialog "Cargos" with
// its own transaction.
#include "ClsCargo.h"
#include "JanelaTeste.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroCargos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class Cargos : public JanelaTeste {
protected:
    // Builds a post in memory only and sets no code; a successful inclusion fills the code in on
    // the same object.
    static std::unique_ptr<TCargo> Cargo(const QString& nome, EnCargoCenso::Valores censo,
                                         bool predefinido = false)
    {
        auto cargo = std::make_unique<TCargo>();
        cargo->SetCargo(nome);
        cargo->SetCargoCenso(censo);
        cargo->SetPredefinido(predefinido);
        return cargo;
    }
};

}  // namespace

// Calls the settings logic directly, with no dialog, and follows each save into the table, the log
// and the lists. The steps build on each other: the later counts and the duplicate checks need the
// posts saved earlier.
TEST_F(Cargos, SalvarListarEVerificarNomes)
{
    // The two built-in posts come with every database.
    auto lista = m_config->ListarCargos();
    // An ASSERT, because the lines below read items 0 and 1.
    ASSERT_EQ(lista->Quantidade(), 2);
    EXPECT_EQ(lista->Item(0)->Cargo(), QStringLiteral("DIRETOR"));
    EXPECT_TRUE(lista->Item(0)->Predefinido());
    EXPECT_EQ(lista->Item(1)->Cargo(), QStringLiteral("PROFESSOR"));

    // The category is stored as a number: CargoSecretario is 11, which is also its index in the
    // dialog's category list, where 0 is the empty entry.
    auto secretario = Cargo(QStringLiteral("SECRETÁRIO ESCOLAR"), EnCargoCenso::CargoSecretario);
    ASSERT_TRUE(m_config->PersistirCargo(EnAcao::Inclusao, *secretario));
    // The built-in posts are already there, so the new code must lie above 2. A 0 would mean that
    // the save had not written the code back to the object.
    ASSERT_GT(secretario->Codigo(), 2);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE CARGOS").arg(secretario->Codigo()));
    // Outside the settings window a save commits on its own.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGOCENSO FROM TABCARGOS WHERE CARGO = 'SECRETÁRIO ESCOLAR'")).toInt(),
              11);

    // No census category goes to the database as NULL; a change keeps the code.
    auto vigia = Cargo(QStringLiteral("VIGIA"), EnCargoCenso::NenhumCargoCenso);
    ASSERT_TRUE(m_config->PersistirCargo(EnAcao::Inclusao, *vigia));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT CARGOCENSO FROM TABCARGOS WHERE CARGO = 'VIGIA'")).isNull());
    // Kept aside because the change works on the same object; an equal code afterwards shows that
    // the row was updated and not added again.
    const int codigoVigia = vigia->Codigo();
    vigia->SetCargoCenso(EnCargoCenso::CargoSeguranca);
    ASSERT_TRUE(m_config->PersistirCargo(EnAcao::Alteracao, *vigia));
    EXPECT_EQ(vigia->Codigo(), codigoVigia);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 DE CARGOS").arg(codigoVigia));

    lista = m_config->ListarCargos();
    // Two built-in posts and two new ones. VIGIA was saved last and is also last by name, so it
    // sits at index 3.
    ASSERT_EQ(lista->Quantidade(), 4);
    EXPECT_EQ(lista->Item(3)->CargoCenso(), EnCargoCenso::CargoSeguranca);
    EXPECT_FALSE(lista->Item(3)->Predefinido());
    EXPECT_EQ(m_config->ListarNomesCargos(),
              QStringList({QStringLiteral("DIRETOR"), QStringLiteral("PROFESSOR"), QStringLiteral("SECRETÁRIO ESCOLAR"),
                           QStringLiteral("VIGIA")}));

    // The duplicate check leaves out the post's own row.
    EXPECT_FALSE(m_config->CargoExistente(*vigia));
    // A new object with the same name has no code, so the saved VIGIA row counts as another
    // post's. VIGIA NOTURNO shows that a name which merely begins the same is no duplicate.
    EXPECT_TRUE(m_config->CargoExistente(*Cargo(QStringLiteral("VIGIA"), EnCargoCenso::NenhumCargoCenso)));
    EXPECT_FALSE(m_config->CargoExistente(*Cargo(QStringLiteral("VIGIA NOTURNO"), EnCargoCenso::NenhumCargoCenso)));

    // A save the database refuses (the same name, past the check) says so
    // and leaves nothing behind: no row, no log line, no code.
    const int linhas = LinhasLog().size();
    auto repetido = Cargo(QStringLiteral("VIGIA"), EnCargoCenso::NenhumCargoCenso);
    EXPECT_FALSE(m_config->PersistirCargo(EnAcao::Inclusao, *repetido));
    // The code must still be 0, or the object would look like a saved post.
    EXPECT_EQ(repetido->Codigo(), 0);
    EXPECT_EQ(LinhasLog().size(), linhas);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 4);
    // An empty name means that no transaction is left open, so the refused save also ended the one
    // it worked in.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

// Two new posts are deleted, one with a row referring to it and one without. The foreign key makes
// the difference between the refusal and the deletion.
TEST_F(Cargos, ExcluirCargoEmUsoAvisaENadaMuda)
{
    // A link of the staff's kind holds the post.
    Executar(QStringLiteral("CREATE TABLE TESTEVINCULOCARGO (CODIGOCARGO INTEGER REFERENCES TABCARGOS (CODIGOCARGO))"));
    auto usado = Cargo(QStringLiteral("MERENDEIRA"), EnCargoCenso::CargoAlimentacao);
    auto livre = Cargo(QStringLiteral("PORTEIRO"), EnCargoCenso::CargoServicosGerais);
    ASSERT_TRUE(m_config->PersistirCargo(EnAcao::Inclusao, *usado));
    ASSERT_TRUE(m_config->PersistirCargo(EnAcao::Inclusao, *livre));
    Executar(QStringLiteral("INSERT INTO TESTEVINCULOCARGO VALUES (:CODIGO)"), {{QStringLiteral("CODIGO"), usado->Codigo()}});
    // Cleared here so that the comparison below sees only what the deletion displays.
    Dialogos::LimparExibidos();
    const int linhas = LinhasLog().size();

    EXPECT_FALSE(m_config->ExcluirCargo(usado->Codigo()));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não foi possível excluir o Cargo selecionado pois existem "
                                                      "lançamentos vinculados ao mesmo.")));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'MERENDEIRA'")).toInt(), 1);
    // A refused deletion must leave no log line, so the count is the one taken before the attempt.
    EXPECT_EQ(LinhasLog().size(), linhas);

    // The free post is deleted right after the refusal, which shows that the failed attempt does
    // not block the next one.
    EXPECT_TRUE(m_config->ExcluirCargo(livre->Codigo()));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'PORTEIRO'")).toInt(), 0);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("EXCLUSÃO DO REGISTRO Nº %1 DE CARGOS").arg(livre->Codigo()));
    // Still the one message of the refusal: the deletion that worked displayed nothing.
    EXPECT_EQ(Mensagens().size(), 1);
}

// Opens a predefined post twice, with DIRETOR to change and PROFESSOR to view. In the first case
// the name is locked but the category is not, and in the second both are locked.
TEST_F(Cargos, DialogoPredefinidoMantemONomeETrocaACategoria)
{
    auto lista = m_config->ListarCargos();
    // The pointer comes from `lista`, so the list has to stay alive until the dialog has closed.
    TCargo* diretor = lista->Item(0);
    // The function is only queued here; it runs when AbrirCargo opens the dialog further down, so
    // its checks come before the ones on the database.
    NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Cargos"));
        EXPECT_EQ(Controle<QLabel>(dialogo, "LblAcao")->text(), QStringLiteral("Alteração"));
        auto* nome = Controle<QComboBox>(dialogo, "CboCargo");
        EXPECT_FALSE(nome->isEnabled());
        EXPECT_EQ(nome->currentText(), QStringLiteral("DIRETOR"));
        // The empty category first, then the thirteen in order.
        auto* categoria = Controle<QComboBox>(dialogo, "CboTipoCargoCenso");
        EXPECT_EQ(categoria->count(), 14);
        EXPECT_EQ(categoria->currentIndex(), 0);
        // DIRETOR starts with no category, hence index 0 above. Index 11 is the eleventh category
        // and reaches the table as 11; the tooltip has to follow the choice.
        categoria->setCurrentIndex(11);
        EXPECT_EQ(categoria->toolTip(), QStringLiteral("SECRETÁRIO(A) ESCOLAR"));
        Clicar(dialogo, "BtnSalvar");
    });
    // The answer is true when something was saved; viewing or cancelling without a save gives
    // false.
    EXPECT_TRUE(m_config->AbrirCargo(EnAcao::Alteracao, diretor));
    // Joining the columns checks all three at once. In SQL a NULL in any of them would make the
    // whole text NULL, and the comparison would fail.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGO || '/' || CARGOCENSO || '/' || PREDEFINIDO FROM TABCARGOS "
                                        "WHERE CODIGOCARGO = 1"))
                  .toString(),
              QStringLiteral("DIRETOR/11/SIM"));
    // The dialog works in its own transaction, so an empty name after it closes shows that the
    // save ended it.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());

    // Viewing changes nothing and offers nothing to save.
    NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
        EXPECT_FALSE(Controle<QComboBox>(dialogo, "CboCargo")->isEnabled());
        EXPECT_FALSE(Controle<QComboBox>(dialogo, "CboTipoCargoCenso")->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(dialogo, "BtnSalvar")->isVisible());
        // With nothing to save, the cancel button serves as the close button and its text changes
        // to match.
        EXPECT_EQ(Controle<QPushButton>(dialogo, "BtnCancelar")->text(), QStringLiteral("&Fechar"));
        Clicar(dialogo, "BtnCancelar");
    });
    EXPECT_FALSE(m_config->AbrirCargo(EnAcao::Visualizacao, lista->Item(1)));
}

// Tries two names the dialog must refuse, then one typed by hand, and cancels. The refusals have
// to leave the dialog open, so the same window serves for all of them.
TEST_F(Cargos, DialogoRecusaNomeVazioOuRepetido)
{
    NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
        auto* nome = Controle<QComboBox>(dialogo, "CboCargo");
        // The list offers the names there are; none is chosen for a new post.
        EXPECT_EQ(nome->count(), 2);
        EXPECT_TRUE(nome->currentText().isEmpty());
        // Three spaces count as an empty name, and PROFESSOR is one of the built-in posts.
        const QList<QPair<QString, QString>> casos = {
            {QStringLiteral("   "), QStringLiteral("O preenchimento do campo 'Cargo' é obrigatório.")},
            {QStringLiteral("PROFESSOR"), QStringLiteral("O Cargo informado já está sendo utilizado no sistema.")},
        };
        for (const auto& [texto, mensagem] : casos) {
            // Cleared in each round, so the list compared below holds just the message of this
            // case.
            Dialogos::LimparExibidos();
            nome->setEditText(texto);
            Clicar(dialogo, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList(mensagem)) << texto.toStdString();
            EXPECT_TRUE(dialogo->isVisible());
        }
        // An apostrophe typed has no effect; the name is kept in capitals.
        nome->setEditText(QString());
        // The keys go to the combo box's line edit, the part that receives typing, as they would
        // from a user.
        QTest::keyClicks(nome->lineEdit(), QStringLiteral("o'bra"));
        EXPECT_EQ(nome->currentText(), QStringLiteral("OBRA"));
        Clicar(dialogo, "BtnCancelar");
    });
    EXPECT_FALSE(m_config->AbrirCargo(EnAcao::Inclusao, nullptr));
    // Only the two built-in posts remain: neither the refusals nor the cancelled name added a row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 2);
}

// Covers both values of the setting that closes windows after a save. The first dialog takes two
// posts and a cancelled third, and the second closes by itself after one.
TEST_F(Cargos, DialogoIncluiEmSequenciaComACategoriaAnterior)
{
    // Set before the dialog opens, so that a successful save leaves it open for another post.
    m_config->SetFecharJanelas(false);
    NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
        auto* nome = Controle<QComboBox>(dialogo, "CboCargo");
        auto* categoria = Controle<QComboBox>(dialogo, "CboTipoCargoCenso");
        nome->setEditText(QStringLiteral("COZINHEIRA"));
        categoria->setCurrentIndex(9);
        Clicar(dialogo, "BtnSalvar");
        // Still open for the next one, whose category is the one chosen last.
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(nome->currentText().isEmpty());
        // The saved name joins the list at once, at index 2, after DIRETOR at 0 and PROFESSOR at
        // 1.
        EXPECT_EQ(nome->findText(QStringLiteral("COZINHEIRA")), 2);
        EXPECT_EQ(categoria->currentIndex(), 9);
        // No category is chosen this time. The query for category 9 further down finds two rows
        // only if this post took over the one from COZINHEIRA.
        nome->setEditText(QStringLiteral("AUXILIAR DE COZINHA"));
        Clicar(dialogo, "BtnSalvar");
        // A third one begun and cancelled leaves the two saved.
        nome->setEditText(QStringLiteral("COPEIRA"));
        Clicar(dialogo, "BtnCancelar");
        // The cancelled post is not counted.
        EXPECT_EQ(dialogo->CargosSalvos(), 2);
    });
    // True although the last click was on Cancel, because two posts had been saved by then.
    EXPECT_TRUE(m_config->AbrirCargo(EnAcao::Inclusao, nullptr));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGOCENSO = 9")).toInt(), 2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'COPEIRA'")).toInt(), 0);

    // With the windows closing after a save, one inclusion closes the dialog.
    m_config->SetFecharJanelas(true);
    NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
        Controle<QComboBox>(dialogo, "CboCargo")->setEditText(QStringLiteral("COPEIRA"));
        Clicar(dialogo, "BtnSalvar");
        // No button was clicked after the save, so the dialog closed itself.
        EXPECT_FALSE(dialogo->isVisible());
    });
    EXPECT_TRUE(m_config->AbrirCargo(EnAcao::Inclusao, nullptr));
    // Two built-in posts, two from the first dialog and COPEIRA from the second make 5.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 5);
}

// A trigger makes the insert fail for one name, so the dialog's own checks pass and the error
// comes from the database. The test then follows the open transaction through the failure to the
// cancel.
TEST_F(Cargos, SalvarQueFalhaDeixaODialogoAbertoECancelarDesfaz)
{
    // The database refuses one name.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTECARGO 'recusado'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTECARGO FOR TABCARGOS BEFORE INSERT AS BEGIN "
                            "IF (NEW.CARGO = 'RECUSADO') THEN EXCEPTION EXCTESTECARGO; END"));
    // Taken before the attempt, to show at the end that the failed save left no log line.
    const int linhas = LinhasLog().size();
    NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
        Controle<QComboBox>(dialogo, "CboCargo")->setEditText(QStringLiteral("RECUSADO"));
        Clicar(dialogo, "BtnSalvar");
        // The box says what the database refused the save with.
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o cargo. A "
                                                             "operação não pôde ser realizada.\nDescrição do erro: ")));
        // Only the opening words and the exception's own text are compared, since the database may
        // add wording around them.
        EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("recusado"))) << Mensagens()[0].toStdString();
        EXPECT_TRUE(dialogo->isVisible());
        // The name is held as the data layer keeps it, in capitals.
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("CARGOS"));
        // After the failure the transaction CARGOS is still open, unlike a refused save made
        // outside the dialog. Cancel ends it, which the empty name below confirms.
        Clicar(dialogo, "BtnCancelar");
    });
    EXPECT_FALSE(m_config->AbrirCargo(EnAcao::Inclusao, nullptr));
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    // Counted after the cancel, so the two built-in posts show that nothing of the refused one was
    // kept.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 2);
    EXPECT_EQ(LinhasLog().size(), linhas);
}
