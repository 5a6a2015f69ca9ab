// Step 5: three students through the registration dialog, after the
// refusals a secretary meets; all three enrolled in the fifth year's class;
// one relocated to the other class of the series; one pre-enrolled in the
// sixth year for the next year.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroAlunos.h"
#include "UntUICadastroTurmas.h"
#include "UntUILocalizarTurmas.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIPreMatriculaAlunos.h"
#include "UntUIRemanejaAlunos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTest>

#include <tuple>

namespace {

// Selects one page of a tab widget, both looked up by object name within the same window.
// setCurrentWidget needs a widget that is already a page of that tab widget, so the two names must
// belong together. Nested tab sets are opened from the outside in, as with PgcAlunos to
// TabDocumentos and then PgcDocumentos to TabCPFPassaporte.
void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

// Ticks every student a batch window lists.
int MarcarTodos(QWidget* janela)
{
    auto* lista = Controle<QTreeWidget>(janela, "LstAlunos");
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    // The count lets the caller check who was listed as well as tick them: the callers compare it
    // with 1 or 2, so an empty list, which ticks nothing and returns 0, fails there.
    return lista->topLevelItemCount();
}

// Ticks only the student of that name.
void MarcarSo(QWidget* janela, const QString& nome)
{
    auto* lista = Controle<QTreeWidget>(janela, "LstAlunos");
    bool achou = false;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        bool dele = false;
        // The name is looked for in every column, so the helper does not depend on where a window
        // puts it. The whole cell must be equal, capitals included; a part of a name does not
        // match.
        for (int c = 0; c < lista->columnCount(); ++c)
            dele = dele || lista->topLevelItem(i)->text(c) == nome;
        // Both states are written, so a row the window had already ticked is cleared unless it is
        // the wanted one. Two rows with the same name would both end up ticked.
        lista->topLevelItem(i)->setCheckState(0, dele ? Qt::Checked : Qt::Unchecked);
        achou = achou || dele;
    }
    // A missing name is reported without stopping: the caller goes on and confirms its window with
    // nothing ticked.
    EXPECT_TRUE(achou) << "LstAlunos has no " << nome.toStdString();
}

}  // namespace

// Drives the student windows with one recurring pattern: a handler for the next window is
// registered through NaJanela, an action is triggered to open it, and afterwards the queue of
// message box answers must be empty and the messages must be exactly those expected. The students,
// enrolments and class order built here feed one another, so the steps cannot be reordered; an
// ASSERT ends the method where going on would make no sense.
void AnoLetivo::Alunos()
{
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    EXPECT_EQ(MensagensNovas(), QStringList());

    // Ana: a CPF typed wrong is refused as the field is left; the right one stays.
    NaJanela<TUICadastroAlunos>([](TUICadastroAlunos* j) {
        Digitar(j, "EdtNome", QStringLiteral("ana beatriz souza"));
        // Dates are typed as bare digits, day, month, year: 10032016 is 10 March 2016.
        Digitar(j, "MskDataNascimento", QStringLiteral("10032016"));
        Sair(j, "MskDataNascimento");
        Pagina(j, "PgcAlunos", "TabDocumentos");
        Pagina(j, "PgcDocumentos", "TabCPFPassaporte");
        // The last two digits of a CPF are check digits. For 123456789 the first weighted sum is
        // 210, remainder 1 by 11, giving 0; the second is 255, remainder 2, giving 9. The number
        // would have to end in 09, so 00 is refused. For 529982247 the sums 295 and 347 leave 9
        // and 6, giving 2 and 5, which is the ending typed below.
        Digitar(j, "MskCPF", QStringLiteral("12345678900"));
        // The answer is queued before the field is left, because the refusal appears during that
        // step and needs its button pressed.
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
        Sair(j, "MskCPF");
        // Reading the messages here also consumes them, which is why the check after the dialog
        // expects an empty list.
        EXPECT_EQ(MensagensNovas(),
                  QStringList("O CPF informado é inválido ou foi digitado incorretamente."));
        Digitar(j, "MskCPF", QStringLiteral("52998224725"));
        Sair(j, "MskCPF");
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActIncluir")->trigger();
    // An answer still queued means an expected message box did not appear. It would then be taken
    // by some later box, so the method stops here and prints the texts it has.
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());

    // Bruno: saved with no name, the dialog says so and waits for it.
    NaJanela<TUICadastroAlunos>([](TUICadastroAlunos* j) {
        Digitar(j, "MskDataNascimento", QStringLiteral("22072016"));
        Sair(j, "MskDataNascimento");
        Controle<QRadioButton>(j, "RbtAlunoNaoPossuiDocumento")->click();
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(MensagensNovas(), QStringList("O preenchimento do campo 'Nome' é obrigatório."));
        // The refused save must leave the same dialog open, since the handler goes on to fill in
        // the name and save again without retyping the birth date or the document choice.
        EXPECT_TRUE(j->isVisible());
        Digitar(j, "EdtNome", QStringLiteral("bruno costa lima"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());

    // Carla: a birth date after today is refused and cleared.
    NaJanela<TUICadastroAlunos>([](TUICadastroAlunos* j) {
        Digitar(j, "EdtNome", QStringLiteral("carla dias moura"));
        // Counted from today so that the date is in the future whenever the test runs; a fixed
        // date would one day pass. Run on 10 January 2026, it types 09022026.
        Digitar(j, "MskDataNascimento",
                QDate::currentDate().addDays(30).toString(QStringLiteral("ddMMyyyy")));
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
        Sair(j, "MskDataNascimento");
        EXPECT_EQ(MensagensNovas(), QStringList("A data informada deve ser menor do que a data atual."));
        Digitar(j, "MskDataNascimento", QStringLiteral("05112015"));
        Sair(j, "MskDataNascimento");
        Controle<QRadioButton>(j, "RbtAlunoNaoPossuiDocumento")->click();
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The names were typed in small letters and are looked up in capitals, so this also checks the
    // conversion on saving. A count of 3 leaves no room for an extra row from the refused
    // attempts.
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABALUNO WHERE NOME IN ('ANA BEATRIZ SOUZA', 'BRUNO COSTA LIMA', "
                     "'CARLA DIAS MOURA')"),
              3);
    // Everything but digits is removed before comparing, so the check holds whether the column
    // keeps the number bare or punctuated as 529.982.247-25.
    EXPECT_EQ(Banco("SELECT CPF FROM TABALUNO WHERE NOME = 'ANA BEATRIZ SOUZA'").toString().remove(QRegularExpression("\\D")),
              "52998224725");
    EXPECT_EQ(Banco("SELECT DATANASCIMENTO FROM TABALUNO WHERE NOME = 'CARLA DIAS MOURA'").toDate(),
              QDate(2015, 11, 5));

    // Carla's enrolment comes first, on its own: the class numbers its
    // students in the order they came (Carla, then Ana and Bruno), which is
    // not the order of their names.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("CARLA DIAS MOURA")));
    NaJanela<TUIMatriculaAlunos>([](TUIMatriculaAlunos* j) {
        EXPECT_EQ(MarcarTodos(j), 1) << "the selected student alone";
        Digitar(j, "MskData", QStringLiteral("02022026"));
        // The choice in the search window is prepared before the button is clicked, for the same
        // reason as with NaJanela: the search opens during the click.
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("5º ANO A"));
        Clicar(j, "BtnLocalizarTurma");
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // her enrolment form, not now
        Clicar(j, "BtnOk");
    });
    Controle<QAction>(alunos, "ActMatricularAluno")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList("Deseja imprimir a ficha de matrícula?"));

    // The two students still shown unenrolled, enrolled at once in the same
    // class; the enrolment form printed.
    const int documentos = m_abertos.size();
    NaJanela<TUIMatriculaAlunos>([](TUIMatriculaAlunos* j) {
        // Two, not three: Carla was enrolled just above and must no longer be offered here.
        EXPECT_EQ(MarcarTodos(j), 2);
        Digitar(j, "MskData", QStringLiteral("02022026"));
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("5º ANO A"));
        Clicar(j, "BtnLocalizarTurma");
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // print the enrolment form
        Clicar(j, "BtnOk");
    });
    Controle<QAction>(alunos, "ActMatricularAlunos")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList("Deseja imprimir a ficha de matrícula?"));
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABALUNOSTURMAS M JOIN TABTURMA T ON T.CODIGOTURMA = M.CODIGOTURMA "
                     "WHERE T.NOME = '5º ANO A' AND M.MOVIMENTO = 'MATRICULADO'"),
              3);
    // Compared with the count taken before the batch, so a document opened by an earlier step
    // cannot satisfy it.
    EXPECT_GT(m_abertos.size(), documentos) << "the enrolment form was opened";
    // The batch covers two students and either one's form is accepted, so the check does not
    // depend on which was printed last.
    EXPECT_TRUE(PaginaImpressa().contains("ANA BEATRIZ SOUZA") || PaginaImpressa().contains("BRUNO COSTA LIMA"));
    const QString ficha = UsarDocumento(alunos);
    EXPECT_TRUE(ficha.contains("ANA BEATRIZ SOUZA") || ficha.contains("BRUNO COSTA LIMA")) << ficha.toStdString();


    // Ana, of low vision, also attends the resource room in the afternoon,
    // and Carla the chess club: each enrolled from the student grid.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("ANA BEATRIZ SOUZA")));
    NaJanela<TUICadastroAlunos>([](TUICadastroAlunos* j) {
        Pagina(j, "PgcDadosAlunos", "TabCensoEscolar");
        Pagina(j, "PgcCensoEscolar", "TabNecessidades");
        Controle<QRadioButton>(j, "RbtDeficienciaSim")->click();
        Marcar(j, "LstNecessidade", QStringLiteral("BAIXA VISÃO"));
        Pagina(j, "PgcCensoEscolar", "TabTiposAEE");
        Marcar(j, "LstTipoAEE", QStringLiteral("ENSINO DE USO DE RECURSOS ÓPTICOS E NÃO ÓPTICOS"));
        Pagina(j, "PgcCensoEscolar", "TabRecursos");
        Marcar(j, "LstRecurso", QStringLiteral("PROVA AMPLIADA (FONTE 18)"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // Each row gives the student, the action, the date, the class and the two tables to join. The
    // last text carries the aliases L and T that the query below uses, and is placed right before
    // its ON clause.
    for (const auto& [aluno, acao, data, turma, tabela] :
         {std::tuple{"ANA BEATRIZ SOUZA", "ActMatricularAlunoEmTurmaAEE", "09032026", "SALA DE RECURSOS",
                     "TABALUNOSTURMASAEE L JOIN TABTURMASAEE T"},
          std::tuple{"CARLA DIAS MOURA", "ActMatricularAlunoEmTurmaComplementar", "10032026", "XADREZ",
                     "TABALUNOSTURMASCOMP L JOIN TABTURMASCOMPLEMENTARES T"}}) {
        ASSERT_TRUE(Selecionar(alunos, "NOME", QString::fromUtf8(aluno)));
        // The values are captured under new names because a structured binding cannot be captured
        // directly by a lambda before C++20.
        NaJanela<TUIMatriculaAlunos>([acao = acao, data = data, turma = turma](TUIMatriculaAlunos* j) {
            EXPECT_EQ(MarcarTodos(j), 1) << "the selected student alone";
            Digitar(j, "MskData", QString::fromLatin1(data));
            // The two kinds of class are searched in different windows, and the template argument
            // must name the one that this action's button opens.
            if (QLatin1String(acao) == QLatin1String("ActMatricularAlunoEmTurmaAEE"))
                EscolherNaBusca<TUILocalizarTurmasAEE>("DbgLocalizaTurma", QString::fromUtf8(turma));
            else
                EscolherNaBusca<TUILocalizarTurmasComplementares>("DbgLocalizaTurma", QString::fromUtf8(turma));
            Clicar(j, "BtnLocalizarTurma");
            Clicar(j, "BtnOk");
        });
        Controle<QAction>(alunos, acao)->trigger();
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << aluno << ": " << Textos().join(" | ").toStdString();
        // No question about printing is expected here, unlike in the regular enrolments above, so
        // no answer was queued.
        EXPECT_EQ(MensagensNovas(), QStringList()) << aluno;
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM %1 ON T.CODIGOTURMA = L.CODIGOTURMA JOIN TABALUNO A ON "
                                        "A.CODIGOALUNO = L.CODIGOALUNO WHERE A.NOME = '%2' AND T.NOME = '%3' AND "
                                        "L.MOVIMENTO = 'MATRICULADO'")
                             .arg(QString::fromLatin1(tabela), QString::fromUtf8(aluno), QString::fromUtf8(turma))),
                  1)
            << aluno << " in " << turma;
    }

    // The fifth year A numbered as its students came, from its window:
    // sorted by name, then Carla moved to the top, and the order applied.
    QWidget* turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    ASSERT_TRUE(Selecionar(turmas, "NOME", QStringLiteral("5º ANO A")));
    NaJanela<TUICadastroTurmas>([](TUICadastroTurmas* d) {
        Pagina(d, "PgcDadosGerais", "TabAlunos");
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        Clicar(d, "BtnOrdenar");
        // Column 2 of this list holds the student's name.
        const auto linhas = lista->findItems(QStringLiteral("CARLA DIAS MOURA"), Qt::MatchExactly, 2);
        ASSERT_EQ(linhas.size(), 1) << "LstAlunos has no CARLA DIAS MOURA";
        lista->setCurrentItem(linhas.first());
        // After sorting by name the list is Ana, Bruno, Carla, so Carla starts at index 2. The
        // first click takes her to 1 and the second to 0, where the loop ends.
        while (lista->indexOfTopLevelItem(linhas.first()) > 0) {
            const int antes = lista->indexOfTopLevelItem(linhas.first());
            Clicar(d, "BtnMoverAcima");
            // This also keeps the loop from running forever: if a click does not lower her index,
            // the assertion leaves the handler.
            ASSERT_LT(lista->indexOfTopLevelItem(linhas.first()), antes) << "\"Mover acima\" did not move her";
        }
        Clicar(d, "BtnAplicarOrdemAlunos");
        Clicar(d, "BtnSalvar");
    });
    Controle<QAction>(turmas, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The inner query sorts by the number in the class before LIST joins the rows, so the text
    // shows both the numbers and their sequence. Ana and Bruno keep their order by name behind
    // Carla.
    EXPECT_EQ(Banco("SELECT LIST(X, '|') FROM (SELECT M.ORDEMTURMA || ':' || A.NOME AS X FROM TABALUNOSTURMAS M JOIN "
                    "TABALUNO A ON A.CODIGOALUNO = M.CODIGOALUNO JOIN TABTURMA T ON T.CODIGOTURMA = M.CODIGOTURMA "
                    "WHERE T.NOME = '5º ANO A' ORDER BY M.ORDEMTURMA)")
                  .toString(),
              "1:CARLA DIAS MOURA|2:ANA BEATRIZ SOUZA|3:BRUNO COSTA LIMA");

    // Bruno relocated to the other class of the series.
    ASSERT_TRUE(Selecionar(turmas, "NOME", QStringLiteral("5º ANO A")));
    NaJanela<TUIRemanejaAlunos>([](TUIRemanejaAlunos* j) {
        Digitar(j, "MskData", QStringLiteral("02032026"));
        Escolher(j, "CboTurmaRemanejada", QStringLiteral("5º ANO B"));
        // Ana and Carla are explicitly left unticked, because later steps look for both in the
        // fifth year A.
        MarcarSo(j, QStringLiteral("BRUNO COSTA LIMA"));
        Clicar(j, "BtnOk");
    });
    Controle<QAction>(turmas, "ActRemanejarAlunos")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // Read through the class stored on the student's own row, not through the enrolment rows, so
    // it shows where he is now.
    EXPECT_EQ(Banco("SELECT T.NOME FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA WHERE A.NOME = "
                    "'BRUNO COSTA LIMA'")
                  .toString(),
              "5º ANO B");

    // Ana pre-enrolled in the sixth year.
    alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("ANA BEATRIZ SOUZA")));
    NaJanela<TUIPreMatriculaAlunos>([](TUIPreMatriculaAlunos* j) {
        Digitar(j, "MskData", QStringLiteral("01122026"));
        Digitar(j, "MskHora", QStringLiteral("093000"));  // hours, minutes and seconds
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("6º ANO A"));
        Clicar(j, "BtnLocalizarTurma");
        Clicar(j, "BtnOk");
    });
    Controle<QAction>(alunos, "ActPreMatricularAluno")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Banco("SELECT PREMATRICULADO FROM TABALUNO WHERE NOME = 'ANA BEATRIZ SOUZA'").toString(), "SIM");

    // From the fifth year's class window: Ana seen through "Visualizar",
    // Carla through a double-click on her row, each in view mode.
    turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    ASSERT_TRUE(Selecionar(turmas, "NOME", QStringLiteral("5º ANO A")));
    // Gathers one entry for each student window that opens. It is compared after the class window
    // closes, so a window that did not open shows up as a missing entry.
    QStringList vistos;
    NaJanela<TUICadastroTurmas>([&vistos](TUICadastroTurmas* d) {
        Pagina(d, "PgcDadosGerais", "TabAlunos");
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        // One handler serves both ways of opening the student: it notes the mode and the name,
        // checks that the name cannot be edited, and cancels so that the class window can go on.
        const auto ver = [&vistos](TUICadastroAlunos* aluno) {
            vistos << EnAcao::ToStr(aluno->Acao()) + ' ' + Controle<QLineEdit>(aluno, "EdtNome")->text();
            EXPECT_FALSE(Controle<QLineEdit>(aluno, "EdtNome")->isEnabled()) << "only for viewing";
            Clicar(aluno, "BtnCancelar");
        };
        for (const char* nome : {"ANA BEATRIZ SOUZA", "CARLA DIAS MOURA"}) {
            const auto linhas = lista->findItems(QString::fromUtf8(nome), Qt::MatchExactly, 2);
            ASSERT_EQ(linhas.size(), 1) << "LstAlunos has no " << nome;
            lista->setCurrentItem(linhas.first());
            // Registered anew on each pass, right before the click that opens the student's
            // window.
            NaJanela<TUICadastroAlunos>(ver);
            if (linhas.first()->text(2) == QLatin1String("ANA BEATRIZ SOUZA")) {
                Clicar(d, "BtnVisualizarAlunos");
            } else {
                // visualItemRect gives coordinates of the viewport, so the mouse events go to the
                // viewport and not to the tree itself.
                const QPoint ponto = lista->visualItemRect(linhas.first()).center();
                // The view accepts a double-click on an item only if the preceding press fell on
                // the same item, so a single click at the same point comes first.
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
                QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
                // Lets events left pending by the double-click run before the loop ends and the
                // class window is cancelled.
                QApplication::processEvents();
            }
        }
        Clicar(d, "BtnCancelar");
    });
    Controle<QAction>(turmas, "ActVisualizar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    const QString visualizacao = EnAcao::ToStr(EnAcao::Visualizacao);
    EXPECT_EQ(vistos, (QStringList{visualizacao + QStringLiteral(" ANA BEATRIZ SOUZA"),
                                   visualizacao + QStringLiteral(" CARLA DIAS MOURA")}));
}
