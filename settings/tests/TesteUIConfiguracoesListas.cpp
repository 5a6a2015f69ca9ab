// The settings window's list pages on a real database: document models and
// posts added, changed and deleted from the window, kept by OK and undone by
// Cancel, as another workstation sees them; the buttons by permission; the
// refusal of a post in use. The page of event types is the calendar module's
// (academic/calendarios/tests).
#include "ClsCargo.h"
#include "ListasTeste.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntUICadastroCargos.h"
#include "UntUICadastroModelosDocumentos.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace EnModuloConfiguracoes;

namespace {

// Adds to the shared list tests two routines that drive the window's pages as a user would. Work
// in a dialog is queued first and runs when a later key or click opens that dialog, so the order
// of the calls matters. Changes show in the page at once but stay uncommitted until the settings
// window closes, and the tests therefore compare the page with what Confirmado reads as committed.
class Listas : public ListasTeste {
protected:
    // Fills and saves the models window, importing the model text from a file.
    void SalvarModelo(const QString& nome, const QString& modulo, const QByteArray& texto)
    {
        const QString arquivo = m_pasta->Caminho(QStringLiteral("modelo.html"));
        m_pasta->Gravar(QStringLiteral("modelo.html"), texto);
        // NaJanela only registers the work; it runs when the caller presses the key that opens the
        // window. SalvarModelo has returned by then, which is why the lambda captures copies.
        NaJanela<TUICadastroModelosDocumentos>([=](TUICadastroModelosDocumentos* dialogo) {
            Controle<QLineEdit>(dialogo, "EdtDocumento")->setText(nome);
            Escolher(dialogo, "CboModulo", modulo);
            // Queued from inside the dialog's own work, right before the import button that opens
            // the file chooser.
            Dialogos::EnfileirarAcao([arquivo](QWidget* w) {
                auto* arquivos = qobject_cast<QFileDialog*>(w);
                EXPECT_NE(arquivos, nullptr);
                // If some other dialog turns up, it is rejected after the failure is recorded, so
                // the test goes on instead of using a null pointer.
                if (!arquivos)
                    return int(QDialog::Rejected);
                arquivos->selectFile(arquivo);
                return int(QDialog::Accepted);
            });
            // The import comes before saving because the model's text is taken from the file and
            // is not typed anywhere.
            Clicar(dialogo, "BtnImportarModelo");
            Clicar(dialogo, "BtnSalvar");
        });
    }

    // Adds, changes and deletes a post from the window, then closes it.
    void ExercitarCargos(bool ok)
    {
        // Two posts are added beside DIRETOR and PROFESSOR, one to be changed and one to be
        // deleted. They are stored before the window opens, so Cancel must bring them back exactly
        // as they are here.
        Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('VIGIA')"));
        Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('PORTEIRO')"));
        LogarComTudo();
        Abrir([this, ok](TUIConfiguracoes* janela) {
            QTreeWidget* lista = Pagina(janela, Cargos);
            EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("LblTituloCargos"))->text(),
                      QStringLiteral("Cargos existentes nas escolas"));
            EXPECT_EQ(Coluna(lista, 1), QStringList({QStringLiteral("DIRETOR"), QStringLiteral("PROFESSOR"),
                                                     QStringLiteral("VIGIA"), QStringLiteral("PORTEIRO")}));

            NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
                Controle<QComboBox>(dialogo, "CboCargo")->setEditText(QStringLiteral("MERENDEIRA"));
                // Index 9 corresponds to CargoAlimentacao and is also the number expected in the
                // table after OK, as MERENDEIRA:9. For VIGIA below, 12 is CargoSeguranca in the
                // same way.
                Controle<QComboBox>(dialogo, "CboTipoCargoCenso")->setCurrentIndex(9);
                Clicar(dialogo, "BtnSalvar");
            });
            Tecla(lista, Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 1).last(), QStringLiteral("MERENDEIRA"));
            EXPECT_EQ(Coluna(lista, 2).last(), EnCargoCenso::ToStr(EnCargoCenso::CargoAlimentacao));

            Selecionar(lista, 1, QStringLiteral("VIGIA"));
            NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
                Controle<QComboBox>(dialogo, "CboTipoCargoCenso")->setCurrentIndex(12);
                Clicar(dialogo, "BtnSalvar");
            });
            // A double click has the same effect as the change button: it opens the queued dialog
            // for the selected post.
            DuploClique(lista);
            EXPECT_EQ(lista->findItems(QStringLiteral("VIGIA"), Qt::MatchExactly, 1).first()->text(2),
                      EnCargoCenso::ToStr(EnCargoCenso::CargoSeguranca));

            Selecionar(lista, 1, QStringLiteral("PORTEIRO"));
            // Deleting asks for confirmation, so the "yes" must be waiting before the key is
            // pressed.
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Tecla(lista, Qt::Key_Delete);
            EXPECT_TRUE(lista->findItems(QStringLiteral("PORTEIRO"), Qt::MatchExactly, 1).isEmpty());
            EXPECT_EQ(Mensagens().last(), QStringLiteral("Tem certeza que deseja excluir o cargo 'PORTEIRO'?"));

            // Nothing is committed while the window is open.
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'MERENDEIRA'")).toInt(), 0);
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'PORTEIRO'")).toInt(), 1);
            // The same edits end in OK or Cancel according to the caller, so the two tests below
            // differ only in what they expect to find stored.
            return Fechar(janela, ok);
        });
    }
};

}  // namespace

TEST_F(Listas, CargosCancelarDeixaOBancoComoEstava)
{
    ExercitarCargos(false);
    // Each post is joined to its census code, in order of creation. COALESCE is needed because
    // joining a text with a null gives null in SQL; VIGIA:0 shows that the change to 12 was
    // undone.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CARGO || ':' || COALESCE(CARGOCENSO, 0), ',') FROM "
                                        "(SELECT CARGO, CARGOCENSO FROM TABCARGOS ORDER BY CODIGOCARGO)"))
                  .toString(),
              QStringLiteral("DIRETOR:0,PROFESSOR:0,VIGIA:0,PORTEIRO:0"));
    // The log entries belong to the same unit of work as the changes, so cancelling must leave
    // none behind.
    EXPECT_EQ(LinhasLog(QStringLiteral("CARGOS")), 0);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(Listas, CargosOkSalvaEOutraConexaoVe)
{
    ExercitarCargos(true);
    // One text shows the three operations together: VIGIA has its new code 12, PORTEIRO is gone
    // and MERENDEIRA was added with 9.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CARGO || ':' || COALESCE(CARGOCENSO, 0), ',') FROM "
                                        "(SELECT CARGO, CARGOCENSO FROM TABCARGOS ORDER BY CODIGOCARGO)"))
                  .toString(),
              QStringLiteral("DIRETOR:0,PROFESSOR:0,VIGIA:12,MERENDEIRA:9"));
    // Inclusion, alteration and exclusion, each with its line.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE '%DE CARGOS'")).toInt(), 3);
}

// Two refusals are compared. A built-in post is turned down without a question, while a linked
// post is confirmed first and then refused by the database; in both cases the list stays as it
// was.
TEST_F(Listas, CargoEmUsoNaoEExcluido)
{
    // The foreign key makes the database itself refuse the deletion, with no need for the tables
    // that normally use a post.
    Executar(QStringLiteral("CREATE TABLE TESTEVINCULOCARGO (CODIGOCARGO INTEGER REFERENCES TABCARGOS (CODIGOCARGO))"));
    Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('MERENDEIRA')"));
    Executar(QStringLiteral("INSERT INTO TESTEVINCULOCARGO SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'MERENDEIRA'"));
    LogarComTudo();
    Abrir([this](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, Cargos);
        const QStringList antes = Coluna(lista, 1);

        // A built-in post is refused before any question.
        Selecionar(lista, 1, QStringLiteral("DIRETOR"));
        Tecla(lista, Qt::Key_Delete);
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não é possível realizar a exclusão, pois o cargo selecionado "
                                                          "é um cargo predefinido do sistema.")));

        Dialogos::LimparExibidos();
        Selecionar(lista, 1, QStringLiteral("MERENDEIRA"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirCargo");
        // The order matters: the question, the reason for the refusal, then the general failure
        // notice. The whole list is compared, so an extra or missing message fails too.
        EXPECT_EQ(Mensagens(),
                  QStringList({QStringLiteral("Tem certeza que deseja excluir o cargo 'MERENDEIRA'?"),
                               QStringLiteral("Não foi possível excluir o Cargo selecionado pois existem lançamentos "
                                              "vinculados ao mesmo."),
                               QStringLiteral("Ocorreu um erro ao tentar excluir o cargo selecionado. A operação não "
                                              "pôde ser realizada.")}));
        EXPECT_EQ(Coluna(lista, 1), antes);
        // The window is closed with OK to show that the failed deletion leaves nothing to be
        // saved: the three posts remain and no log line is written.
        return Ok(janela);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 3);
    EXPECT_EQ(LinhasLog(QStringLiteral("CARGOS")), 0);
}

// Gives each page a different mix of permissions, so a button tied to another page's permission
// would be noticed.
TEST_F(Listas, BotoesSeguemAsPermissoes)
{
    Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('VIGIA')"));
    // Posts: add and change only; models: nothing; types: delete only.
    Logar({QStringLiteral("Documentos"), QStringLiteral("Cargos"), QStringLiteral("Calendários escolares")},
          PermissoesDe({QStringLiteral("Cargos")}, {QStringLiteral("Incluir"), QStringLiteral("Alterar")})
              << qMakePair(QStringLiteral("Tipos de eventos"), QStringLiteral("Excluir")));
    Abrir([](TUIConfiguracoes* janela) {
        const QList<QPair<const char*, bool>> botoes = {
            {"BtnIncluirCargo", true},           {"BtnAlterarCargo", true},
            {"BtnExcluirCargo", false},          {"BtnIncluirModeloDocumento", false},
            {"BtnAlterarModeloDocumento", false}, {"BtnExcluirModeloDocumento", false},
            {"BtnIncluirTipoEvento", false},     {"BtnAlterarTipoEvento", false},
            {"BtnExcluirTipoEvento", true},
        };
        for (const auto& [nome, habilitado] : botoes)
            EXPECT_EQ(Controle<QToolButton>(janela, nome)->isEnabled(), habilitado) << nome;
        EXPECT_EQ(Controle<QToolButton>(janela, "BtnIncluirCargo")->toolTip(), QStringLiteral("Incluir um cargo (Ctrl + I)"));

        // Del does nothing on the posts page: no question, the post stays.
        QTreeWidget* lista = Pagina(janela, Cargos);
        Selecionar(lista, 1, QStringLiteral("VIGIA"));
        // The key is tried as well as the button, because a disabled button alone would not show
        // that the shortcut obeys the permission.
        Tecla(lista, Qt::Key_Delete);
        EXPECT_TRUE(Mensagens().isEmpty());
        // DIRETOR, PROFESSOR and VIGIA.
        EXPECT_EQ(lista->topLevelItemCount(), 3);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
}

// Document models ---------------------------------------------------------------

TEST_F(Listas, ModelosIncluirAlterarExcluirCancelarEOk)
{
    // Both endings run on the same steps, Cancel first. The table is emptied and filled again in
    // each round, so the second does not depend on the first.
    for (const bool ok : {false, true}) {
        // Adds the name of the round to any failure, since both report the same code positions.
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        Executar(QStringLiteral("DELETE FROM TABMODELOSDOCUMENTOS"));
        Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) "
                                "VALUES ('DECLARAÇÃO', 'ALUNOS', '<p>{NOME}</p>')"));
        Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) "
                                "VALUES ('ATESTADO', 'SERVIDORES', '<p>{NOME}</p>')"));
        // The login made in the first round is still in force in the second, so it is not
        // repeated.
        if (!TLGControleAcesso::Instancia())
            LogarComTudo();
        Abrir([this, ok](TUIConfiguracoes* janela) {
            QTreeWidget* lista = Pagina(janela, Documentos);
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("DECLARAÇÃO"), QStringLiteral("ATESTADO")}));
            EXPECT_EQ(Coluna(lista, 1), QStringList({QStringLiteral("ALUNOS"), QStringLiteral("SERVIDORES")}));

            SalvarModelo(QStringLiteral("CERTIFICADO"), QStringLiteral("HISTÓRICOS"), "<p>{ALUNO}</p>");
            Tecla(lista, Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 0).last(), QStringLiteral("CERTIFICADO"));

            Selecionar(lista, 0, QStringLiteral("DECLARAÇÃO"));
            NaJanela<TUICadastroModelosDocumentos>([](TUICadastroModelosDocumentos* dialogo) {
                // Only the name is changed; the row must keep its place at the top of the list.
                Controle<QLineEdit>(dialogo, "EdtDocumento")->setText(QStringLiteral("DECLARAÇÃO DE MATRÍCULA"));
                Clicar(dialogo, "BtnSalvar");
            });
            Tecla(lista, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 0).first(), QStringLiteral("DECLARAÇÃO DE MATRÍCULA"));

            Selecionar(lista, 0, QStringLiteral("ATESTADO"));
            // Earlier messages are dropped so that the deletion question can be compared as the
            // only one.
            Dialogos::LimparExibidos();
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Clicar(janela, "BtnExcluirModeloDocumento");
            EXPECT_EQ(Mensagens(), QStringList(QStringLiteral(
                                       "Tem certeza que deseja excluir o modelo de documento 'ATESTADO' do módulo de "
                                       "'SERVIDORES'?")));
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("DECLARAÇÃO DE MATRÍCULA"),
                                                     QStringLiteral("CERTIFICADO")}));
            // With the three changes already on the page, the committed names are still the two
            // original ones.
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(NOMEDOCUMENTO) FROM (SELECT NOMEDOCUMENTO FROM "
                                                "TABMODELOSDOCUMENTOS ORDER BY CODIGOMODELODOCUMENTO)"))
                          .toString(),
                      QStringLiteral("DECLARAÇÃO,ATESTADO"));
            return Fechar(janela, ok);
        });
        // After closing, OK must have stored the renamed and the new model without ATESTADO, while
        // Cancel must have kept the original pair.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(NOMEDOCUMENTO, '|') FROM "
                                            "(SELECT NOMEDOCUMENTO FROM TABMODELOSDOCUMENTOS "
                                            "ORDER BY CODIGOMODELODOCUMENTO)"))
                      .toString(),
                  ok ? QStringLiteral("DECLARAÇÃO DE MATRÍCULA|CERTIFICADO") : QStringLiteral("DECLARAÇÃO|ATESTADO"));
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    }
}

// The event types are the calendar module's to give: without them the page
// lists nothing and its buttons open nothing.
TEST_F(Listas, SemOsTiposDoCalendarioAPaginaFicaVazia)
{
    // A type is stored on purpose: with an empty table, an empty page would say nothing about
    // where the page takes its types from.
    Executar(QStringLiteral("INSERT INTO TABTIPOSEVENTOS (SIGLA, TIPO, COR, DIALETIVO) "
                            "VALUES ('FER', 'FERIADO', '$000000FF', 'NÃO')"));
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        Clicar(janela, "BtnIncluirTipoEvento");
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        EXPECT_TRUE(Mensagens().isEmpty());
        return Ok(janela);
    });
    // OK on a page that lists nothing must not be taken as an order to remove what is stored.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), 1);
}

// Makes the settings' own save fail after a post was added, to show that both belong to one unit
// of work and that the page does not go on listing a post that was undone.
TEST_F(Listas, FalhaAoSalvarMostraOQueEstaGravado)
{
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, Cargos);
        NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
            Controle<QComboBox>(dialogo, "CboCargo")->setEditText(QStringLiteral("VIGIA"));
            Clicar(dialogo, "BtnSalvar");
        });
        Clicar(janela, "BtnIncluirCargo");
        // The two built-in posts and the new VIGIA, shown although not yet committed.
        EXPECT_EQ(lista->topLevelItemCount(), 3);
        // The settings' save fails and undoes the window's unit of work, the
        // post with it: the page shows what is stored again.
        Executar(QStringLiteral("DELETE FROM TABCONFIGURACOES"));
        // Rejected here means that OK did not go through; the window is still usable, so the page
        // can be read again and Cancel pressed afterwards.
        EXPECT_EQ(Ok(janela), QDialog::Rejected);
        EXPECT_EQ(Coluna(lista, 1), QStringList({QStringLiteral("DIRETOR"), QStringLiteral("PROFESSOR")}));
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    // Only DIRETOR and PROFESSOR remain, which confirms in the committed data what the page showed
    // after the failure.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 2);
}
