// The windows opened from the school dialog: the equipment quantity, the
// school-course link and the manager's staff search. What was typed in the
// school dialog stays when they close; each refreshes only what it changed.
#include "SuporteCadastroEscolas.h"

#include "ClsItemVinculoEscola.h"
#include "ClsListaEtapasEscola.h"
#include "NxqRegistroConsultas.h"
#include "UntColunasEscolas.h"
#include "UntLGServidores.h"
#include "UntUICadastroEquipamentos.h"
#include "UntUICadastroEscolaCurso.h"
#include "UntUICadastroEscolas.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarServidores.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace CadastroEscolas;

namespace {

// Finds a top-level row by the text of its second column, makes it current and selects it, since
// the buttons and shortcuts of the dialog act on the current row. A missing row is recorded as a
// failure without stopping the test and gives null, so a caller that goes on to use the row
// asserts on the pointer first.
QTreeWidgetItem* Linha(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        if (arvore->topLevelItem(i)->text(1) == texto) {
            arvore->setCurrentItem(arvore->topLevelItem(i));
            // Making an item current selects it only as far as the selection mode of the tree
            // allows, so the selection is set explicitly too.
            arvore->topLevelItem(i)->setSelected(true);
            return arvore->topLevelItem(i);
        }
    ADD_FAILURE() << lista << " has no row " << texto.toStdString();
    return nullptr;
}

// Turns to a page by its widget and not by its index, so moving tabs around does not break the
// tests. For nested tabs the outer page is turned first, then the inner one.
void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

}  // namespace

class CursosEquipamentos : public TesteCadastroEscolas {};

TEST_F(CursosEquipamentos, QuantidadeDoEquipamentoNaInclusaoMantemODigitadoEChegaAoBanco)
{
    // The function given here runs while the school dialog is open, with the dialog and the school
    // it edits. An ASSERT inside it leaves just this function, not the whole test, so code after
    // Abrir still runs.
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        PreencherMinimo(&j, QStringLiteral("ESCOLA DO SOM"));
        // Typed in lower case and read back below as CENTRO: the field turns to capitals what is
        // typed into it.
        Digitar(&j, "EdtBairro", QStringLiteral("centro"));
        Pagina(&j, "PgcEscolas", "TabCensoEscolar");
        Pagina(&j, "PgcCensoEscolar", "TabEquipamentos");
        QTreeWidgetItem* som = Linha(&j, "LstQtdeEquipamento", U8("APARELHO DE SOM"));
        ASSERT_NE(som, nullptr);
        QString mostrado;
        // The answer has to be registered before the key press that opens the quantity window.
        // What the window shows is copied to a variable outside, because its controls are not to
        // be read once it has closed.
        Responder<TUICadastroEquipamentos>([&](TUICadastroEquipamentos* d) {
            d->show();
            mostrado = Controle<QLineEdit>(d, "EdtNomeEquipamento")->text();
            Digitar(d, "EdtQuantidade", QStringLiteral("3"));
            // The quantity 3 is given to the school dialog here; the database is checked further
            // down, after the school itself is saved.
            Clicar(d, "BtnSalvar");
            return d->result();
        });
        // Ctrl+A on the equipment page opens the quantity of the current row.
        QTest::keyClick(&j, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(mostrado, U8("APARELHO DE SOM"));
        EXPECT_EQ(Texto(&j, "EdtNome"), QStringLiteral("ESCOLA DO SOM")) << "typed before the quantity, kept";
        EXPECT_EQ(Texto(&j, "EdtBairro"), QStringLiteral("CENTRO"));
        // The row is expected to be ticked by the quantity alone: the test types 3 and never ticks
        // the row itself.
        EXPECT_EQ(Marcadas(&j, "LstQtdeEquipamento"), QStringList{U8("APARELHO DE SOM")});
        // The row is looked up again because a list that is filled anew after the quantity window
        // would leave the earlier pointer dangling.
        som = Linha(&j, "LstQtdeEquipamento", U8("APARELHO DE SOM"));
        EXPECT_EQ(som->text(2), QStringLiteral("3"));
        EXPECT_EQ(Marcadas(&j, "LstDestinacaoLixo"), QStringList{U8("SERVIÇO DE COLETA")}) << "the lists too";

        // Forgets what was shown so far, so the text printed with a failure below holds just the
        // messages of this save.
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        // A positive code means the new school was given its key. If the save was refused, the
        // messages it showed explain why.
        ASSERT_GT(escola.CodigoEscola(), 0) << Mensagens().join(QLatin1Char('|')).toStdString();
        // No school is named in the condition because this test saves a single one. The equipment
        // is found by its name, so the test does not depend on its code.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT E.QUANTIDADE FROM TABESCOLAEQUIPAMENTO E "
                                            "JOIN TABEQUIPAMENTO Q ON Q.CODIGOEQUIPAMENTO = E.CODIGOEQUIPAMENTO "
                                            "WHERE Q.NOME = 'APARELHO DE SOM'"))
                      .toInt(),
                  3);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT BAIRRO FROM TABESCOLA")).toString(), QStringLiteral("CENTRO"));
    });
}

TEST_F(CursosEquipamentos, CursoComTurmasNaoPodeSerDesativadoEGravacaoRecusadaMostraOMotivo)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA DOS CURSOS"));
    const int comTurmas = CriarCurso(QStringLiteral("CURSO COM TURMAS"));
    const int semTurmas = CriarCurso(QStringLiteral("CURSO SEM TURMAS"));
    // Both links are put straight into the table as active, so the starting state does not depend
    // on the dialog being tested.
    for (int curso : {comTurmas, semTurmas})
        Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) "
                                "VALUES (:ESCOLA, :CURSO, 'SIM')"),
                 {{QStringLiteral("ESCOLA"), escola}, {QStringLiteral("CURSO"), curso}});
    // Just the first course gets a class. Its deactivation is stopped by the rule about classes,
    // while the second course gets past that rule and reaches the database.
    CriarTurma(escola, comTurmas);
    // The database refuses to deactivate a link.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEVINCULO 'VINCULO RECUSADO PELO BANCO'"));
    // The trigger refuses any value other than SIM, on insert and on update. The two links above
    // hold SIM, so they would pass it as well; unticking the box and saving is what sets it off.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEVINCULO FOR TABESCOLA_CURSO BEFORE INSERT OR UPDATE AS "
                            "BEGIN IF (NEW.CURSOATIVO <> 'SIM') THEN EXCEPTION EXCTESTEVINCULO; END"));

    // What the link dialog looked like right after its save was refused. It is collected while the
    // dialog is still open and compared after it has gone.
    struct TResultado {
        QStringList Mensagens;
        bool Ativo = false;
        bool Aberta = false;
    };
    // Registers what to do in the next link dialog but opens nothing, so it is called before the
    // button is clicked. The result is filled in during that click and must still exist then.
    const auto desativar = [](TResultado& resultado) {
        Responder<TUICadastroEscolaCurso>([&resultado](TUICadastroEscolaCurso* d) {
            d->show();
            Dialogos::LimparExibidos();
            Controle<QCheckBox>(d, "ChkAtivo")->setChecked(false);
            Clicar(d, "BtnSalvar");
            // Taken before the cancel below: once the dialog is closed it is no longer visible,
            // and Aberta would be false for a dialog that had rightly stayed open.
            resultado = {Mensagens(), Controle<QCheckBox>(d, "ChkAtivo")->isChecked(), d->isVisible()};
            Clicar(d, "BtnCancelar");
            return d->result();
        });
    };
    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola&) {
        // An existing school opens straight on its courses, which is why this test turns no pages
        // before using the course list.
        EXPECT_EQ(Paginas(&j), QStringLiteral("TabDadosGerais/TabCursos"));
        // This name is typed and never saved. It is there to show that neither link dialog makes
        // the school dialog read its fields again.
        Digitar(&j, "EdtNome", QStringLiteral("ESCOLA RENOMEADA"));

        TResultado turmas;
        desativar(turmas);
        ASSERT_NE(Linha(&j, "LstCurso", QStringLiteral("CURSO COM TURMAS")), nullptr);
        Clicar(&j, "BtnAlterarCursoEscola");
        // Comparing the whole list, not just looking for the sentence, also proves that the
        // trigger's own message did not appear: the rule about classes stops the save before the
        // database is asked.
        EXPECT_EQ(turmas.Mensagens,
                  QStringList{U8("Não é possível desativar o curso na escola, pois ainda existem turmas cadastradas.")});
        EXPECT_TRUE(turmas.Ativo) << "the box is ticked again";
        EXPECT_TRUE(turmas.Aberta);

        TResultado recusado;
        desativar(recusado);
        ASSERT_NE(Linha(&j, "LstCurso", QStringLiteral("CURSO SEM TURMAS")), nullptr);
        Clicar(&j, "BtnAlterarCursoEscola");
        // Asserted, not merely expected, because the lines below index the first message.
        ASSERT_EQ(recusado.Mensagens.size(), 1);
        // Two fragments are looked for instead of the full text: what the program was doing, and
        // the reason that came from the database.
        EXPECT_TRUE(recusado.Mensagens[0].contains(U8("salvar o vínculo do curso")))
            << recusado.Mensagens[0].toStdString();
        EXPECT_TRUE(recusado.Mensagens[0].contains(QStringLiteral("VINCULO RECUSADO PELO BANCO")))
            << "the reason, not an empty description: " << recusado.Mensagens[0].toStdString();
        EXPECT_TRUE(recusado.Aberta) << "a failed save keeps the link dialog open";

        EXPECT_EQ(Texto(&j, "EdtNome"), QStringLiteral("ESCOLA RENOMEADA")) << "typed before the link dialogs, kept";
        auto* cursos = Controle<QTreeWidget>(&j, "LstCurso");
        ASSERT_EQ(cursos->topLevelItemCount(), 2);
        // Column 4 shows whether the link is active. After two refused saves both rows must still
        // read SIM, so the list does not show a change that was not stored.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(cursos->topLevelItem(i)->text(4), QStringLiteral("SIM")) << i;
    });
    // The table agrees with the list: 2 links went in as active and 2 are still active.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_CURSO WHERE CURSOATIVO = 'SIM'")).toInt(), 2);
}

TEST_F(CursosEquipamentos, GestorEscolhidoNaBuscaTemUmDonoEONomeDigitadoFica)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA DA GESTORA"));
    // Created with the post of DIRETOR, which is what the school dialog is expected to pick up
    // below when she is chosen as manager.
    const qint64 maria = CriarServidor(QStringLiteral("MARIA"), escola, QStringLiteral("DIRETOR"));
    // Answers a staff search by taking its first row. It is called again before each click, since
    // the answer must be waiting when the window opens.
    const auto escolherPrimeiro = [] {
        Responder<TUILocalizarServidores>([](TUILocalizarServidores* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizarServidores");
            // Selecting row 0 of an empty grid selects nothing, so an empty search is reported
            // here, where the cause is plain, and not later as a missing manager.
            EXPECT_GT(grade->model()->rowCount(), 0);
            grade->selectRow(0);
            Clicar(busca, "BtnOk");
            return busca->result();
        });
    };
    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola& e) {
        Digitar(&j, "EdtNome", QStringLiteral("ESCOLA DA DIRETORA"));
        // Chosen twice: the first staff member is freed once, by the dialog.
        escolherPrimeiro();
        Clicar(&j, "BtnLocalizarServidor");
        escolherPrimeiro();
        Clicar(&j, "BtnLocalizarServidor");
        EXPECT_EQ(Texto(&j, "EdtGestor"), QStringLiteral("MARIA"));
        EXPECT_EQ(Texto(&j, "EdtNome"), QStringLiteral("ESCOLA DA DIRETORA"));
        // The post follows the person: MARIA was created as DIRETOR, so that option is ticked
        // without a click, and the box for how the post was obtained becomes available.
        EXPECT_TRUE(Controle<QAbstractButton>(&j, "RbtDiretor")->isChecked());
        EXPECT_TRUE(Controle<QWidget>(&j, "CboAcessoCargoGestor")->isEnabled());
        // Chosen so that the reopened dialog further down has a stored value to show.
        Escolher(&j, "CboAcessoCargoGestor", U8("CONCURSO PÚBLICO ESPECÍFICO PARA O CARGO DE GESTOR ESCOLAR"));
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        // The school object must hold her code after the save; the query after the dialog checks
        // that the same code reached the table.
        EXPECT_EQ(e.CodigoGestor(), maria) << Mensagens().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOGESTOR FROM TABESCOLA")).toLongLong(), maria);

    // Reopened it shows the manager; a cancelled search removes it.
    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola& e) {
        EXPECT_EQ(Texto(&j, "EdtGestor"), QStringLiteral("MARIA"));
        EXPECT_EQ(Texto(&j, "CboAcessoCargoGestor"),
                  U8("CONCURSO PÚBLICO ESPECÍFICO PARA O CARGO DE GESTOR ESCOLAR"));
        // Replaces the choice made in the first half with a cancel. The manager loaded from the
        // database is in the field at this point, so the check below tells removing apart from
        // never having had one.
        Responder<TUILocalizarServidores>([](TUILocalizarServidores* busca) {
            Clicar(busca, "BtnCancelar");
            return busca->result();
        });
        Clicar(&j, "BtnLocalizarServidor");
        EXPECT_EQ(Texto(&j, "EdtGestor"), U8("(SELECIONE UM SERVIDOR CLICANDO NO BOTÃO AO LADO)"));
        Clicar(&j, "BtnSalvar");
        // Code 0 stands for a school with no manager.
        EXPECT_EQ(e.CodigoGestor(), 0);
    });
}
// The school logic made by the staff module as its neighbour, then taken over
// by the school's query window: the staff module going (its window closed)
// leaves it to the window, so a school dialog opened from there still finds
// the manager through the staff search and saves; the window frees it.
TEST_F(CursosEquipamentos, LogicaDaEscolaFeitaPelosServidoresFicaComAConsultaAberta)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA DO GESTOR"));
    const qint64 joao = CriarServidor(QStringLiteral("JOAO"), escola, QStringLiteral("DIRETOR"));
    // The logic that exists so far is released first. Otherwise the staff module would find it
    // already there and the test would not show the module making one.
    TLGEscolas::Liberar();
    TLGEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
    // The school module and its query window are registered before the staff logic is made,
    // because that logic has to be able to find and create its neighbour.
    RegistroConsultas::Registrar(DeclaracaoConsultaEscolas());
    TLGServidores::Criar();
    // No line here creates the school logic directly, so an instance at this point was made by the
    // staff module. The fixture's pointer is renewed because the old one refers to the released
    // logic.
    m_logica = TLGEscolas::Instancia();
    ASSERT_NE(m_logica, nullptr);
    // The query window has to be open before the staff module goes: it is what takes the school
    // logic over.
    m_logica->ExibirConsulta();
    TLGServidores::Liberar();
    // The same pointer is expected, not just some instance: the logic was kept, not freed and made
    // again.
    ASSERT_EQ(TLGEscolas::Instancia(), m_logica) << "the open query window keeps the school logic";

    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola& e) {
        // The search is used after the staff logic was released above, so the school dialog must
        // manage to open it by itself.
        Responder<TUILocalizarServidores>([](TUILocalizarServidores* busca) {
            Controle<QTableView>(busca, "DbgLocalizarServidores")->selectRow(0);
            Clicar(busca, "BtnOk");
            return busca->result();
        });
        Clicar(&j, "BtnLocalizarServidor");
        EXPECT_EQ(Texto(&j, "EdtGestor"), QStringLiteral("JOAO")) << Mensagens().join(QLatin1Char('|')).toStdString();
        Escolher(&j, "CboAcessoCargoGestor", U8("CONCURSO PÚBLICO ESPECÍFICO PARA O CARGO DE GESTOR ESCOLAR"));
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(e.CodigoGestor(), joao) << Mensagens().join(QLatin1Char('|')).toStdString();
    });

    m_logica->FecharConsulta();
    // A deferred delete normally waits for the event loop, which does not run between these lines.
    // Sending those events now makes the window and its logic go before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TLGEscolas::Instancia(), nullptr) << "freed by its window";
    // The logic is already freed, so the pointer is cleared to keep the fixture from using it
    // after the test.
    m_logica = nullptr;
}


// With no course window open there is no course logic: the link dialog makes
// its own for the search and lets it go when it closes.
TEST_F(CursosEquipamentos, VinculoDeCursoSemAJanelaDeCursosAbertaLocalizaOCurso)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA SEM JANELA DE CURSOS"));
    CriarCurso(QStringLiteral("CURSO A OFERECER"));
    // Released after the course is created, so no course logic left from the preparation can
    // answer the search in place of the dialog's own.
    TLGCursos::Liberar();
    QString escolhido;
    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola&) {
        // The windows nest as the user opens them: the school dialog opens the link dialog, which
        // opens the search. The inner answer is registered from within the outer one, just before
        // the click that needs it.
        NaJanela<TUICadastroEscolaCurso>([&](TUICadastroEscolaCurso* d) {
            NaJanela<TUILocalizarCursos>([](TUILocalizarCursos* busca) {
                auto* grade = Controle<QTableView>(busca, "DbgLocalizaCurso");
                // The grid is not necessarily filled when the search window appears, so the test
                // waits for a row before picking the first one.
                ASSERT_TRUE(BancoTeste::EsperarAte([grade] { return grade->model()->rowCount() > 0; }));
                grade->setCurrentIndex(grade->model()->index(0, 0));
                Clicar(busca, "BtnOk");
            });
            Clicar(d, "BtnLocalizarCurso");
            escolhido = Texto(d, "EdtCurso");
            // The link is cancelled, not saved: the course logic must be let go whenever the
            // dialog closes, not just after a save.
            Clicar(d, "BtnCancelar");
        });
        Pagina(&j, "PgcEscolas", "TabDadosGerais");
        Pagina(&j, "PgcDadosGerais", "TabCursos");
        Clicar(&j, "BtnIncluirCursoEscola");
    });
    EXPECT_EQ(escolhido, QStringLiteral("CURSO A OFERECER"));
    // A search that could not be opened or filled would have shown a message, so none is expected.
    EXPECT_EQ(Mensagens(), QStringList());
    EXPECT_EQ(TLGCursos::Instancia(), nullptr) << "the logic the dialog made is let go with it";
}

// The link dialog is prepared once: "Ativo" unticked for a new link stays
// unticked when a course search opened from it closes, chosen or cancelled
// (a cancelled search leaves no course chosen), and is saved so.
TEST_F(CursosEquipamentos, VoltarDaBuscaDeCursoMantemOAtivoDesmarcado)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA DO VINCULO"));
    CriarCurso(QStringLiteral("CURSO A OFERECER"));
    // Answers one course search with a choice or a cancel. The first row is made current in both
    // cases, so a cancelled search shows that a highlighted course is not taken.
    const auto escolherNaBusca = [](bool escolher) {
        NaJanela<TUILocalizarCursos>([escolher](TUILocalizarCursos* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaCurso");
            ASSERT_TRUE(BancoTeste::EsperarAte([grade] { return grade->model()->rowCount() > 0; }));
            grade->setCurrentIndex(grade->model()->index(0, 0));
            Clicar(busca, escolher ? "BtnOk" : "BtnCancelar");
        });
    };
    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola&) {
        NaJanela<TUICadastroEscolaCurso>([&](TUICadastroEscolaCurso* d) {
            // The pointer is kept over all the searches below, since it is the same link dialog
            // throughout.
            auto* ativo = Controle<QCheckBox>(d, "ChkAtivo");
            EXPECT_TRUE(ativo->isChecked()) << "a new link starts active";
            // Unticked before the first search. Preparing the dialog a second time would put back
            // the starting tick, and each check below would then see it.
            ativo->setChecked(false);
            escolherNaBusca(true);
            Clicar(d, "BtnLocalizarCurso");
            EXPECT_FALSE(ativo->isChecked()) << "chosen course";
            EXPECT_EQ(Texto(d, "EdtCurso"), QStringLiteral("CURSO A OFERECER"));

            escolherNaBusca(false);
            Clicar(d, "BtnLocalizarCurso");
            EXPECT_FALSE(ativo->isChecked()) << "cancelled search";
            EXPECT_EQ(Texto(d, "EdtCurso"), QStringLiteral("(SELECIONE UM CURSO CLICANDO NO BOTÃO AO LADO)"));
            // The cancelled search left the link without a course, so one is chosen again for the
            // save at the end to have something to link.
            escolherNaBusca(true);
            Clicar(d, "BtnLocalizarCurso");
            EXPECT_FALSE(ativo->isChecked());

            // Shown and activated again, as when any window over it closes.
            d->hide();
            d->show();
            d->activateWindow();
            // Showing and activating a window may leave events waiting. They are delivered here,
            // so a handler that reset the box on activation would have run before the check.
            QApplication::processEvents();
            EXPECT_FALSE(ativo->isChecked()) << "shown again";
            Clicar(d, "BtnSalvar");
        });
        Pagina(&j, "PgcEscolas", "TabDadosGerais");
        Pagina(&j, "PgcDadosGerais", "TabCursos");
        Clicar(&j, "BtnIncluirCursoEscola");
        // The link was saved in its own dialog; the school is saved as well, and neither save may
        // give a message or tick the link again.
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList());
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT EC.CURSOATIVO FROM TABESCOLA_CURSO EC JOIN TABCURSO C ON "
                                        "C.CODIGOCURSO = EC.CODIGOCURSO WHERE C.NOME = 'CURSO A OFERECER'"))
                  .toString(),
              U8("NÃO"));
}

// The specialised service and the complementary activity are offered as the
// school's other stages: ticked, their courses can be linked.
TEST_F(CursosEquipamentos, CursosDeAEEEAtividadeComplementarSeVinculamComAEtapaMarcada)
{
    // Each case holds the modality as the stage list shows it and the codes the course is created
    // with. Every pass makes its own school and course, and the trace tells which case failed.
    const struct {
        const char* Modalidade;
        int CodigoModalidade;
        int CodigoEtapa;
    } casos[] = {{"AEE", 5, 16}, {"ATIVIDADE COMPLEMENTAR", 6, 17}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Modalidade);
        const QString nome = QStringLiteral("CURSO DE ") + QString::fromUtf8(caso.Modalidade);
        const int escola = IncluirEscola(QStringLiteral("ESCOLA DE ") + QString::fromUtf8(caso.Modalidade));
        CriarCurso(nome, caso.CodigoModalidade, caso.CodigoEtapa);
        Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola&) {
            Pagina(&j, "PgcEscolas", "TabCensoEscolar");
            Pagina(&j, "PgcCensoEscolar", "TabDadosEducacionais");
            auto* etapas = Controle<QTreeWidget>(&j, "LstEtapa");
            int marcadas = 0;
            for (int i = 0; i < etapas->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = etapas->topLevelItem(i);
                // The modality is looked for in every column after the first, so the test does not
                // depend on which of them shows it.
                bool daModalidade = false;
                for (int c = 1; c < etapas->columnCount(); ++c)
                    daModalidade = daModalidade || item->text(c) == QString::fromUtf8(caso.Modalidade);
                if (daModalidade) {
                    etapas->setCurrentItem(item);
                    // Changing the check state sends the same change signal as a click on the box,
                    // so the dialog hears of the stage.
                    item->setCheckState(0, Qt::Checked);
                    ++marcadas;
                }
            }
            // With no matching row nothing would be ticked and the link below would fail for a
            // less obvious reason; with two, the test would not show that one stage is enough.
            EXPECT_EQ(marcadas, 1) << "one stage row of the modality";
            NaJanela<TUICadastroEscolaCurso>([&](TUICadastroEscolaCurso* d) {
                NaJanela<TUILocalizarCursos>([&](TUILocalizarCursos* busca) {
                    auto* grade = Controle<QTableView>(busca, "DbgLocalizaCurso");
                    ASSERT_TRUE(BancoTeste::EsperarAte([grade] { return grade->model()->rowCount() > 0; }));
                    // The course is found by name, not taken from the first row: in the second
                    // pass the course of the first one is also in the database.
                    for (int i = 0; i < grade->model()->rowCount(); ++i)
                        for (int c = 0; c < grade->model()->columnCount(); ++c)
                            if (grade->model()->index(i, c).data().toString() == nome)
                                grade->setCurrentIndex(grade->model()->index(i, c));
                    Clicar(busca, "BtnOk");
                });
                Clicar(d, "BtnLocalizarCurso");
                Clicar(d, "BtnSalvar");
            });
            Pagina(&j, "PgcEscolas", "TabDadosGerais");
            Pagina(&j, "PgcDadosGerais", "TabCursos");
            Clicar(&j, "BtnIncluirCursoEscola");
            Clicar(&j, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList());
        });
        // Course names differ from case to case, so the count of 1 belongs to this pass alone.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_CURSO EC JOIN TABCURSO C ON "
                                            "C.CODIGOCURSO = EC.CODIGOCURSO WHERE C.NOME = '%1'")
                                 .arg(nome))
                      .toInt(),
                  1);
    }
}

// A new school cannot link courses yet (the link needs its code): the
// course list says so and when they can be linked, its buttons are off and
// Ctrl+I there does nothing. Once saved, the school opens again with the
// buttons on and no such word.
TEST_F(CursosEquipamentos, EscolaNovaDizQuandoOsCursosPodemSerVinculados)
{
    const QString aviso = U8("Os cursos são vinculados depois que a escola for salva: ao salvar, o cadastro da escola "
                             "abre novamente para vincular os cursos.");
    // Kept outside the dialog because the school created in the first half is opened again by its
    // code in the second.
    int codigo = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        Pagina(&j, "PgcEscolas", "TabDadosGerais");
        Pagina(&j, "PgcDadosGerais", "TabCursos");
        auto* rotulo = Controle<QLabel>(&j, "LstCursoVazia");
        // A widget counts as visible only when its parents are too, so the courses page has to be
        // turned to before this check.
        EXPECT_TRUE(rotulo->isVisible());
        EXPECT_EQ(rotulo->text(), aviso);
        for (const char* botao : {"BtnIncluirCursoEscola", "BtnAlterarCursoEscola", "BtnExcluirCursoEscola"})
            EXPECT_FALSE(Controle<QWidget>(&j, botao)->isEnabled()) << botao;
        Dialogos::LimparExibidos();
        // The key goes to the course list itself, as if it had the focus. No answer is registered
        // for a link dialog, because none may open.
        QTest::keyClick(Controle<QWidget>(&j, "LstCurso"), Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(Dialogos::Exibidos().size(), 0) << "no link dialog";
        // The minimum is filled in after the checks above, so they see the dialog of a school with
        // nothing typed.
        PreencherMinimo(&j, QStringLiteral("ESCOLA NOVA"));
        Clicar(&j, "BtnSalvar");
        codigo = escola.CodigoEscola();
    });
    // Without a code there is no saved school to open, so the test stops here.
    ASSERT_GT(codigo, 0);
    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola&) {
        Pagina(&j, "PgcEscolas", "TabDadosGerais");
        Pagina(&j, "PgcDadosGerais", "TabCursos");
        // Searched for directly because the label may be missing altogether in a saved school;
        // missing and hidden are both accepted.
        auto* rotulo = j.findChild<QLabel*>("LstCursoVazia");
        EXPECT_TRUE(!rotulo || !rotulo->isVisible());
        EXPECT_TRUE(Controle<QWidget>(&j, "BtnIncluirCursoEscola")->isEnabled());
    });
}

// A nine-year course and a school with no stage ticked: the link dialog
// names the course, the census stages of its stage and the page where they
// are ticked. One of them ticked is what it needs, in the link dialog as in
// the school's save: the course is linked and the school saved with the one
// year she ticked, no other year asked for.
TEST_F(CursosEquipamentos, CursoVinculadoComUmaEtapaMarcadaEAEscolaSalvaSemPedirAsOutras)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA DO FUNDAMENTAL"));
    const QString curso = QStringLiteral("FUNDAMENTAL DE 9 ANOS");
    // Modality 1 and stage 5 are the codes used below to pick the matching census stages out of
    // the list.
    CriarCurso(curso, 1, 5);
    // Opens a new link, chooses the course and saves, then calls the given function right after
    // the save. A refused dialog is still open at that point and the function has to cancel it; an
    // accepted one needs nothing more.
    const auto vincular = [&](TUICadastroEscolas& j, const std::function<void(TUICadastroEscolaCurso*)>& depois) {
        NaJanela<TUICadastroEscolaCurso>([&](TUICadastroEscolaCurso* d) {
            NaJanela<TUILocalizarCursos>([&](TUILocalizarCursos* busca) {
                auto* grade = Controle<QTableView>(busca, "DbgLocalizaCurso");
                ASSERT_TRUE(BancoTeste::EsperarAte([grade] { return grade->model()->rowCount() > 0; }));
                grade->setCurrentIndex(grade->model()->index(0, 0));
                Clicar(busca, "BtnOk");
            });
            Clicar(d, "BtnLocalizarCurso");
            // Cleared after the search, so the function called next sees just what the save of the
            // link said.
            Dialogos::LimparExibidos();
            Clicar(d, "BtnSalvar");
            depois(d);
        });
        Pagina(&j, "PgcEscolas", "TabDadosGerais");
        Pagina(&j, "PgcDadosGerais", "TabCursos");
        Clicar(&j, "BtnIncluirCursoEscola");
    };
    Abrir(EnAcao::Alteracao, escola, [&](TUICadastroEscolas& j, TEscola& e) {
        auto* etapas = Controle<QTreeWidget>(&j, "LstEtapa");
        QStringList anos;
        QTreeWidgetItem* segundoAno = nullptr;
        for (int i = 0; i < etapas->topLevelItemCount(); ++i) {
            // Row i of the tree and item i of the school's stages are taken as the same stage. The
            // codes are read from the item and the box is ticked on the row, so both lists must
            // keep the same order.
            const auto* item = static_cast<const TEtapaEscola*>(e.Etapas()->Item(i));
            if (item->CodigoModalidade() != 1 || item->CodigoEtapa() != 5)
                continue;
            anos << QLatin1Char('\'') + item->NomeEtapa() + QLatin1Char('\'');
            if (item->NomeEtapa() == U8("ENSINO FUNDAMENTAL DE 9 ANOS - 2º ANO"))
                segundoAno = etapas->topLevelItem(i);
        }
        // Three names at least, so the sentence built below has both a comma and the final "ou".
        ASSERT_GE(anos.size(), 3);
        ASSERT_NE(segundoAno, nullptr);
        // Joins the names as the message does: for 'A', 'B' and 'C' the first two give "'A', 'B'"
        // and the last is added, making "'A', 'B' ou 'C'".
        const QString lista = anos.mid(0, anos.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + anos.last();

        vincular(j, [&](TUICadastroEscolaCurso* d) {
            EXPECT_EQ(Mensagens(),
                      QStringList{U8("Não é possível efetuar a inclusão do curso selecionado, pois a escola não possui a "
                                     "modalidade da qual o curso pertence. As modalidades e etapas devem ser incluídas "
                                     "na escola antes de efetuar os vínculos com os cursos.\n\nO curso 'FUNDAMENTAL DE "
                                     "9 ANOS' precisa de ao menos uma das etapas %1 da modalidade 'REGULAR' marcada na "
                                     "escola, na página 'Censo escolar' › 'Dados educacionais' › 'Etapas / Formas do "
                                     "ensino' da escola. Cancele esta janela, marque a etapa na escola e inclua o curso "
                                     "outra vez.")
                                      .arg(lista)});
            EXPECT_TRUE(d->isVisible());
            Clicar(d, "BtnCancelar");
        });
        EXPECT_EQ(Controle<QTreeWidget>(&j, "LstCurso")->topLevelItemCount(), 0);

        // Ticked in the open dialog and not saved yet. The link accepted next shows that the check
        // goes by what is ticked on the screen, not by what the database holds.
        segundoAno->setCheckState(0, Qt::Checked);
        vincular(j, [&](TUICadastroEscolaCurso*) { EXPECT_EQ(Mensagens(), QStringList()); });
        EXPECT_EQ(Controle<QTreeWidget>(&j, "LstCurso")->topLevelItemCount(), 1);
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList()) << "no year she never ticked is asked for";
        // The dialog closes itself after a successful save; a refusal would have left it open.
        EXPECT_FALSE(j.isVisible());
    });
    // One row for the one year ticked: the save adds no other year of the same course.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLAMODALIDADEETAPA WHERE CODIGOESCOLA = %1")
                             .arg(escola))
                  .toInt(),
              1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_CURSO WHERE CODIGOESCOLA = %1").arg(escola))
                  .toInt(),
              1);
}
