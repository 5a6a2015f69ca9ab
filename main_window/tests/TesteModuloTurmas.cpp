// The classes module as a secretary uses it from the main window: the side
// menu's "Turmas" opens the class query window; a class included there shows
// in the grid, a change made there is what another workstation reads, and
// a class's enrolled student opens from the class for viewing.
#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGPrincipal.h"
#include "UntDatabaseAccess.h"
#include "UntLGTurmas.h"
#include "UntUICadastroAlunos.h"
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"
#include "UntUICadastroAtividadesTurmasComplementares.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"
#include "UntUIConsultaTurmas.h"
#include "UntUILocalizarSeries.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

// Takes the database by name and the query as text, so what a check reads does not depend on the
// dataset behind the grid. The caller turns the QVariant into the type it compares, with toInt or
// toString.
QVariant Confirmado(const QString& banco, const QString& sql)
{
    return BancoTeste::ValorConfirmado(banco, sql);
}

// The names in the class grid, all rows fetched.
QStringList Nomes(TUIConsultaTurmas* janela)
{
    // With no dataset the list comes back empty, so a waiting condition can call this again and
    // again while the grid has nothing yet.
    TConjuntoDados* dados = janela->Grade()->Dados();
    QStringList nomes;
    if (!dados)
        return nomes;
    // Must come before the loop, which rowCount bounds: a row not fetched would be left out, and a
    // comparison with the whole list could pass while the grid held more.
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        nomes << dados->Valor(i, QStringLiteral("NOME")).toString();
    return nomes;
}

}  // namespace

TEST_F(Inicio, TurmasDaJanelaPrincipalIncluiEAlteraPelaConsulta)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    SemearEscolaCurso(banco);
    // The rows name school 1 and course 1, which this list does not insert, so it runs after
    // SemearEscolaCurso. The series goes in before the subject that refers to it by code 1.
    for (const char* sql : {
             "INSERT INTO TABESCOLALOCAL (CODIGOESCOLA, CODIGOLOCAL) VALUES (1, 1)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, '1º ANO', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (1, 'PORTUGUÊS', 'PRINCIPAL', 1)",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));

    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    ASSERT_NE(TLGTurmas::Instancia(), nullptr);
    // The cast gives null both when there is no window and when the window is of another class, so
    // the single assertion after it covers the two cases.
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr) << "Turmas opens the class query window";

    // Incluir: the series from the finder, the rest typed; the class opens
    // again for alteration, configured first, and is saved.
    Responder<TUICadastroTurmas>([](TUICadastroTurmas* d) {
        d->show();
        // Registered before the click on BtnLocalizarSerie, because that click opens the finder
        // and the answer has to be ready by then.
        Responder<TUILocalizarSeries>([](TUILocalizarSeries* busca) {
            busca->show();
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaSeries");
            // The series is taken by position, the first row, and its name is not looked at.
            // Seeding another series that sorts ahead of this one would change which one the class
            // gets.
            grade->setCurrentIndex(grade->model()->index(0, 1));
            Clicar(busca, "BtnOk");
            // Read after the click, so the caller gets what the dialog itself decided and not a
            // fixed acceptance.
            return busca->result();
        });
        Clicar(d, "BtnLocalizarSerie");
        Controle<QLineEdit>(d, "EdtTurma")->setText("1º A");
        Escolher(d, "CboTurno", "MATUTINO");
        Escolher(d, "CboTipoMediacao", "PRESENCIAL");
        // Four combos make up the class hours, here 07:00 to 11:30. The values are the combos'
        // texts, so the hour is "07" and not "7".
        for (const auto& [combo, valor] : {std::pair{"CboHoraInicial", "07"}, std::pair{"CboMinutoInicial", "00"},
                                           std::pair{"CboHoraFinal", "11"}, std::pair{"CboMinutoFinal", "30"}})
            Escolher(d, combo, valor);
        Controle<QCheckBox>(d, "ChkSegunda")->setChecked(true);
        Escolher(d, "CboLocalDiferenciado", "A TURMA NÃO ESTÁ EM LOCAL DE FUNCIONAMENTO DIFERENCIADO");
        // The next two replies are registered only after this click, so the windows they answer
        // are expected once this handler goes on, not during the click.
        Clicar(d, "BtnSalvar");
        // What opens once it is saved: the configuration, then the class again.
        Responder<TUICadastroConfiguracaoDisciplinasNovo>([](TUICadastroConfiguracaoDisciplinasNovo* janela) {
            janela->show();
            Clicar(janela, "BtnSalvar");
            return janela->result();
        });
        // A second reply for the same dialog class, registered while the first is still running,
        // so it serves the next opening. The check of Acao tells the two apart: this one must be
        // an alteration.
        Responder<TUICadastroTurmas>([](TUICadastroTurmas* alteracao) {
            EXPECT_EQ(alteracao->Acao(), EnAcao::Alteracao);
            alteracao->show();
            Clicar(alteracao, "BtnSalvar");
            return alteracao->result();
        });
        return d->result();
    });
    Controle<QAction>(consulta, "ActIncluir")->trigger();
    // One trigger used four replies: the class, the series finder, the configuration and the class
    // again. A reply still waiting here means its dialog did not open.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Nomes(consulta).contains("1º A"); }))
        << Nomes(consulta).join(", ").toStdString();
    // The class was saved twice, on inclusion and again in the alteration that followed. A count
    // of 1 shows that the second save did not insert another row.
    EXPECT_EQ(Confirmado(banco, "SELECT COUNT(*) FROM TABTURMA WHERE NOME = '1º A'").toInt(), 1);

    // Alterar: the grid's row in the dialog; the change is committed and shown.
    TConjuntoDados* dados = consulta->Grade()->Dados();
    // The row is looked up by name in the dataset, then made current so that ActAlterar has a
    // class to open. This relies on the wait above, which ensures the name is already in the grid.
    consulta->Grade()->setCurrentIndex(
        consulta->Grade()->Modelo()->index(dados->Localizar(4, QStringLiteral("1º A"), 100), 1));
    Responder<TUICadastroTurmas>([](TUICadastroTurmas* d) {
        d->show();
        // Reading the old name before typing over it shows that the dialog loaded the class
        // selected in the grid.
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtTurma")->text(), "1º A");
        Controle<QLineEdit>(d, "EdtTurma")->setText("1º A MANHÃ");
        Clicar(d, "BtnSalvar");
        return d->result();
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    // There is no wait here, so the change has to be committed by the time trigger returns. The
    // query needs no WHERE because the test creates a single class.
    EXPECT_EQ(Confirmado(banco, "SELECT NOME FROM TABTURMA").toString(), "1º A MANHÃ");
    // Compares the whole list, where the check after the inclusion only used contains: a grid
    // showing both the old and the new name would fail here.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Nomes(consulta) == QStringList{"1º A MANHÃ"}; }))
        << Nomes(consulta).join(", ").toStdString();
}

TEST_F(Inicio, TurmasDeAEEComplementaresEAtividadesAbremDaConsulta)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    // The class and the subject are inserted without codes, so the last statement reads them back
    // from the tables. It pairs every class with every subject: one of each gives one row, but a
    // second subject would give two.
    for (const char* sql : {
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA CENTRAL')",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO) VALUES (1, '2026', "
             "'CALENDÁRIO', 'BIMESTRAL')",
             "INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1, 'ATIVIDADES', 1)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, 'ÚNICA', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (1, 'OFICINA', 'PRINCIPAL', 1)",
             "INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (1, 1, 'XADREZ', 'MATUTINO')",
             "INSERT INTO TABTURMASCOMPDISCIPLINASPROF (CODIGOTURMA, CODIGODISCIPLINA) "
             "SELECT T.CODIGOTURMA, D.CODIGODISCIPLINA FROM TABTURMASCOMPLEMENTARES T, TABDISCIPLINA D",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));

    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    ASSERT_NE(TLGTurmas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);

    // Each handler appends to this list as its dialog opens, so the final comparison checks which
    // dialogs appeared, their titles and their order. The handlers hold it by reference and run
    // while this function is still active.
    QStringList vistas;
    Responder<TUICadastroTurmasAEE>([&](TUICadastroTurmasAEE* d) {
        d->show();
        vistas << d->objectName() + ":" + Controle<QLabel>(d, "LblNomeModulo")->text();
        return int(QDialog::Rejected);
    });
    Controle<QAction>(consulta, "ActTurmaAEE")->trigger();
    Responder<TUICadastroTurmasComplementares>([&](TUICadastroTurmasComplementares* d) {
        d->show();
        vistas << d->objectName() + ":" + Controle<QLabel>(d, "LblNomeModulo")->text();
        return int(QDialog::Rejected);
    });
    Controle<QAction>(consulta, "ActTurmaComplementar")->trigger();

    // The class of the grid, altered: its activities page opens the activity dialog.
    TConjuntoDados* dados = consulta->Grade()->Dados();
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return Nomes(consulta).contains("XADREZ"); }));
    consulta->Grade()->setCurrentIndex(
        consulta->Grade()->Modelo()->index(dados->Localizar(4, QStringLiteral("XADREZ"), 100), 1));
    // The same ActAlterar that opens TUICadastroTurmas for an ordinary class must open this dialog
    // here, because the current row comes from TABTURMASCOMPLEMENTARES.
    Responder<TUICadastroTurmasComplementares>([&](TUICadastroTurmasComplementares* d) {
        d->show();
        EXPECT_EQ(d->Acao(), EnAcao::Alteracao);
        Responder<TUICadastroAtividadesTurmasComplementares>([&](TUICadastroAtividadesTurmasComplementares* a) {
            a->show();
            vistas << a->objectName();
            return int(QDialog::Rejected);
        });
        Clicar(d, "BtnIncluirAtividadeComplementar");
        return int(QDialog::Rejected);
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_EQ(vistas, (QStringList{"TUICadastroTurmasAEE:Turmas de AEE",
                                   "TUICadastroTurmasComplementares:Turmas de atividades complementares",
                                   "TUICadastroAtividadesTurmasComplementares"}));
}

// Side menu "Turmas" → the class query window → the class opened for
// alteration → its students page → the student selected → "Visualizar":
// the student's registration dialog, only for viewing, with the student's
// data; closing both leaves nothing held.
TEST_F(Inicio, AlunoDaTurmaAbrePeloMenuLateralSoParaVer)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    SemearEscolaCurso(banco);
    // Two students share class 1, and the test picks the second, code 8. Opening the first one by
    // mistake would show another name and another birth date.
    for (const char* sql : {
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, '1º ANO', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (1, 1, "
             "'PORTUGUÊS', 'PRINCIPAL', 1)",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOSERIE, CODIGOESCOLA, NOME, TURNO) VALUES (1, 1, 1, '1º A', "
             "'MATUTINO')",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (1, 1)",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, MATRICULADO) VALUES (7, "
             "'ANA DA TURMA', '2019-08-07', 1, 'SIM')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, MATRICULADO) VALUES (8, "
             "'BIA DA TURMA', '2019-03-09', 1, 'SIM')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMATRICULA) VALUES "
             "(7, 1, 1, 'MATRICULADO', '2026-02-02')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMATRICULA) VALUES "
             "(8, 1, 2, 'MATRICULADO', '2026-02-02')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));

    TUIPrincipal* principal = JanelaPrincipal();
    principal->show();
    Clicar(principal, "BtnTurmas");
    QMdiSubWindow* moldura = principal->Area()->activeSubWindow();
    ASSERT_NE(moldura, nullptr) << "the side menu's Turmas opens a window";
    QWidget* consulta = moldura->widget();
    ASSERT_EQ(consulta->objectName(), QStringLiteral("TUIConsultaTurmas"));
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaTurmas");
    // Only one class is seeded, so waiting for exactly one row makes row 0 certain to be that
    // class.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 1; }));
    grade->selectRow(0);

    QStringList vistos;
    Responder<TUICadastroTurmas>([&](TUICadastroTurmas* d) {
        d->show();
        QApplication::processEvents();
        Controle<QTabWidget>(d, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(d, "TabAlunos"));
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        const auto linhas = lista->findItems(QStringLiteral("BIA DA TURMA"), Qt::MatchExactly, 2);
        EXPECT_EQ(linhas.size(), 1);
        // An EXPECT does not stop the handler, so it leaves here before first() is called on an
        // empty list. The int cast gives both returns of the lambda the same type, as result() is
        // an int.
        if (linhas.isEmpty())
            return int(QDialog::Rejected);
        lista->setCurrentItem(linhas.first());
        NaJanela<TUICadastroAlunos>([&](TUICadastroAlunos* aluno) {
            // The values are only collected here and compared after the trigger. If the student's
            // window never opens, the list stays empty and that comparison fails.
            vistos << EnAcao::ToStr(aluno->Acao()) << Controle<QLineEdit>(aluno, "EdtNome")->text()
                   << Controle<QLineEdit>(aluno, "MskDataNascimento")->text();
            EXPECT_FALSE(Controle<QLineEdit>(aluno, "EdtNome")->isEnabled()) << "only for viewing";
            EXPECT_FALSE(Controle<QPushButton>(aluno, "BtnSalvar")->isVisible());
            Clicar(aluno, "BtnCancelar");
        });
        Clicar(d, "BtnVisualizarAlunos");
        Clicar(d, "BtnCancelar");
        return d->result();
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    // The date seeded as 2019-03-09 is expected day first, as 09/03/2019.
    EXPECT_EQ(vistos, (QStringList{EnAcao::ToStr(EnAcao::Visualizacao), QStringLiteral("BIA DA TURMA"),
                                   QStringLiteral("09/03/2019")}))
        << Textos().join(" | ").toStdString();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    // Checked once both dialogs have closed: the class was opened for alteration and then
    // cancelled, and no transaction may stay open after that.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}
