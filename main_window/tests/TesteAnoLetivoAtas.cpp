// Step 7, second half: the school records the enrolments started, a second
// one refused, Ana's completed and printed; the class finalized, which generates its minutes; one
// row of the minutes edited and the minutes printed in the course's model.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroAlunosAta.h"
#include "UntUICadastroAtas.h"
#include "UntUICadastroCursos.h"
#include "UntUICadastroHistoricos.h"
#include "UntUILocalizarAlunos.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEscolas.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <utility>

namespace {
// The order matters: first() is the discipline whose grade is altered in the minutes, and last()
// marks where the row of grades begins in the printed school record.
const QStringList kDisciplinas = {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA")};
// The fifth year A's students by their number in the class, and its
// minutes' rows by their number there: "number:name".
const QString kOrdemNaTurma = QStringLiteral(
    "SELECT LIST(ORDEMTURMA || ':' || NOME, '|') FROM (SELECT DISTINCT M.ORDEMTURMA, A.NOME FROM TABALUNOSTURMAS M "
    "JOIN TABALUNO A ON A.CODIGOALUNO = M.CODIGOALUNO JOIN TABTURMA T ON T.CODIGOTURMA = M.CODIGOTURMA WHERE "
    "T.NOME = '5º ANO A' ORDER BY 1)");
// Gives the same "number:name" shape as the query above, such as "1:CARLA DIAS MOURA", so the two
// results can be compared directly. Rows that point to a principal row are left out. Neither query
// filters on MOVIMENTO, so a student who was relocated is not dropped for that reason.
const QString kOrdemNaAta = QStringLiteral(
    "SELECT LIST(X, '|') FROM (SELECT L.ORDEM || ':' || L.NOMEALUNO AS X FROM TABALUNOATA L JOIN TABATA A ON "
    "A.CODIGOATA = L.CODIGOATA JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA WHERE T.NOME = '5º ANO A' AND "
    "L.CODIGOALUNOATAPRINCIPAL IS NULL ORDER BY L.ORDEM)");
}  // namespace

// Works on what the enrolments left behind: one school record per student and a class with its own
// numbering. Finalizing the class produces the minutes, one grade is then altered through them,
// and that change is followed into the database, the school record and both printed documents. The
// grades typed earlier come back through ResultadoDigitado, so the altered one has to be replaced
// by hand wherever it is expected.
void AnoLetivo::AtaEHistorico()
{
    // Each enrolment started the student's record of the course: a second
    // one is refused, and Ana's is completed with an observation.
    ASSERT_EQ(Banco("SELECT LIST(NOMEALUNO, '|') FROM (SELECT NOMEALUNO FROM TABHISTORICO WHERE TIPO = 'HISTORICO' "
                    "ORDER BY NOMEALUNO)")
                  .toString(),
              "ANA BEATRIZ SOUZA|BRUNO COSTA LIMA|CARLA DIAS MOURA");
    QWidget* historicos = AbrirConsulta("ActHistoricos", "TUIConsultaHistoricos");
    ASSERT_NE(historicos, nullptr);
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The school, the course and the student each come from a search window. Every choice is
    // prepared just before its own button, because the search opens during the click.
    NaJanela<TUICadastroHistoricos>([](TUICadastroHistoricos* h) {
        EscolherNaBusca<TUILocalizarEscolas>("DbgLocalizaEscola", QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO"));
        Clicar(h, "BtnLocalizarEscola");
        EscolherNaBusca<TUILocalizarCursos>("DbgLocalizaCurso", QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS"));
        Clicar(h, "BtnLocalizarCurso");
        EscolherNaBusca<TUILocalizarAlunos>("DbgLocalizaAluno", QStringLiteral("ANA BEATRIZ SOUZA"));
        Clicar(h, "BtnLocalizarAluno");
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
        Clicar(h, "BtnSalvar");
        EXPECT_EQ(MensagensNovas(), QStringList("O aluno já possui histórico para o curso selecionado. Cancele a "
                                                "inclusão e altere o histórico já existente."));
        // The refused save leaves the dialog open, so the handler has to close it for the
        // triggered action to finish.
        Clicar(h, "BtnFechar");
    });
    Controle<QAction>(historicos, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_TRUE(Selecionar(historicos, "NOMEALUNO", QStringLiteral("ANA BEATRIZ SOUZA")));
    NaJanela<TUICadastroHistoricos>([](TUICadastroHistoricos* h) {
        Controle<QTabWidget>(h, "PgcHistoricos")->setCurrentWidget(Controle<QWidget>(h, "TabInformacoesAdicionais"));
        Controle<QPlainTextEdit>(h, "MemObservacao")->setPlainText(QStringLiteral("Aluna assídua."));
        Clicar(h, "BtnSalvar");
    });
    Controle<QAction>(historicos, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Banco("SELECT OBSERVACAO FROM TABHISTORICO WHERE NOMEALUNO = 'ANA BEATRIZ SOUZA'").toString(),
              QStringLiteral("Aluna assídua."));
    // Still three: the refused inclusion added no record, and the observation was written to Ana's
    // existing one.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABHISTORICO WHERE TIPO = 'HISTORICO'"), 3);

    // The class finalized: its minutes are generated.
    QWidget* turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    ASSERT_TRUE(Selecionar(turmas, "NOME", QStringLiteral("5º ANO A")));
    // Finalizing brings up two boxes in a row, and the answers are taken in the order they were
    // queued: yes to the question, then OK to the notice. The messages below must come in that
    // same order.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // finalize the class
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);   // it is finalized
    Controle<QAction>(turmas, "ActFinalizar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList({"Tem certeza que deseja finalizar o período letivo da turma selecionada '5º ANO A'?",
                           "A turma foi finalizada com sucesso."}));
    ASSERT_EQ(Banco("SELECT SITUACAO FROM TABTURMA WHERE NOME = '5º ANO A'").toString(), "FINALIZADA");
    // Exactly one set of minutes for the class, since the following steps find it by the class's
    // name alone.
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA WHERE T.NOME = "
                     "'5º ANO A'"),
              1);
    // The minutes number the students as the class does, in the order they
    // came (not the order of their names).
    const QStringList naTurma = Banco(kOrdemNaTurma).toString().split('|');
    ConferirSemParar([&] {
        QStringList nomes;
        // Each entry looks like "1:CARLA DIAS MOURA"; section from field 1 on keeps what follows
        // the first colon.
        for (const QString& numerado : naTurma)
            nomes << numerado.section(':', 1);
        QStringList porNome = nomes;
        porNome.sort();
        // Guards the comparison below against passing for the wrong reason. The class runs Carla,
        // Ana, Bruno, while by name it would be Ana, Bruno, Carla; if the two were equal, minutes
        // sorted by name would go unnoticed.
        EXPECT_NE(nomes, porNome) << "the class's order is its names' order: it shows no ordering by name";
        EXPECT_EQ(Banco(kOrdemNaAta).toString().split('|'), naTurma);
    });
    // The minutes and the school records keep the year the grids were given.
    const QString ana = QStringLiteral("ANA BEATRIZ SOUZA");
    const QString carla = QStringLiteral("CARLA DIAS MOURA");
    // Bruno is not among the students checked here, as he was relocated to the other class.
    ConferirSemParar([&] { ConferirAtaEHistoricos(QStringLiteral("5º ANO A"), {ana, carla}, QStringLiteral("2026")); });

    // One row edited: Carla's Portuguese grade raised in the minutes.
    QWidget* atas = AbrirConsulta("ActAtas", "TUIConsultaAtas");
    ASSERT_NE(atas, nullptr);
    ASSERT_TRUE(Selecionar(atas, "NOMETURMA", QStringLiteral("5º ANO A")));
    NaJanela<TUICadastroAtas>([](TUICadastroAtas* ata) {
        auto* alunos = Controle<QTreeWidget>(ata, "LstAlunos");
        QTreeWidgetItem* carla = nullptr;
        // The outer loop stops once the row is found. The name is compared with every column, so
        // the column's position does not matter.
        for (int i = 0; i < alunos->topLevelItemCount() && !carla; ++i)
            for (int c = 0; c < alunos->columnCount(); ++c)
                if (alunos->topLevelItem(i)->text(c) == QLatin1String("CARLA DIAS MOURA"))
                    carla = alunos->topLevelItem(i);
        // Without the row there is nothing to select, and the steps below would act on some other
        // student or on none.
        ASSERT_NE(carla, nullptr) << "the minutes list Carla";
        alunos->setCurrentItem(carla);
        // Clicking to alter the student first asks for confirmation and then opens the row's
        // window, so both the answer and the inner handler are in place before the click further
        // down.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // alter the selected student in the minutes
        NaJanela<TUICadastroAlunosAta>([](TUICadastroAlunosAta* linha) {
            // Row 0, column 2 is the Portuguese grade, as the query by discipline name below
            // confirms. The grade is typed with a decimal comma and comes back from the database
            // as 5.500.
            DigitarCelula(Controle<QTableWidget>(linha, "SgrdRendimento"), 0, 2, QStringLiteral("5,5"));
            Clicar(linha, "BtnSalvar");
        });
        Clicar(ata, "BtnAlterarAluno");
        // Who signs the minutes, asked before they are saved and printed.
        AssinarAta(ata);
        Clicar(ata, "BtnSalvar");
    });
    Controle<QAction>(atas, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList("Ao alterar o aluno na ata, seus dados também serão alterados na série "
                                            "correspondente do histórico. Tem certeza que deseja alterar na ata o "
                                            "aluno selecionado?"));
    EXPECT_EQ(Banco("SELECT N.NOTA FROM TABNOTAATA N JOIN TABALUNOATA L ON L.CODIGOALUNOATA = N.CODIGOALUNOATA JOIN "
                    "TABDISCIPLINAATA D ON D.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA WHERE L.NOMEALUNO = "
                    "'CARLA DIAS MOURA' AND D.NOME = 'LÍNGUA PORTUGUESA'")
                  .toString(),
              "5.500");
    // What was not altered stays: her absences and her mathematics, in the
    // minutes and in the record.
    ConferirSemParar([&] {
        // Starts from the result typed earlier and replaces just the grade, so the absences
        // expected below are still the original ones.
        TResultadoDigitado portugues = ResultadoDigitado(carla, QStringLiteral("5º ANO A"), kDisciplinas.first());
        portugues.Media = QStringLiteral("5,5");
        QMap<QString, TResultadoDigitado> esperado{
            {kDisciplinas.first(), portugues},
            {kDisciplinas.last(), ResultadoDigitado(carla, QStringLiteral("5º ANO A"), kDisciplinas.last())}};
        QStringList linhas;
        // Keeps Carla's lines from the minutes and from the records alike; the prefix in the
        // patterns below tells the two apart.
        for (const QString& linha : NotasGuardadas(QStringLiteral("2026")))
            if (linha.contains(carla))
                linhas << linha;
        for (auto d = esperado.cbegin(); d != esperado.cend(); ++d) {
            const QString faltas = QString::number(d.value().Faltas);
            // In a line from the minutes the absences are the last field, with one field between
            // them and the discipline. Anchoring at the end makes the number match whole: with 4
            // absences, a line ending in |4 matches and one ending in |14 does not.
            EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^ata\\|.*\\|%1\\|[^|]*\\|%2$")
                                                           .arg(d.key(), faltas)))
                          .size(),
                      1)
                << d.key().toStdString() << " absences " << faltas.toStdString() << " in the minutes: "
                << linhas.join(" / ").toStdString();
            // In a line from the record another field follows the absences, so the pattern closes
            // with a separator instead of the end of the line.
            EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^histórico\\|.*\\|%1\\|[^|]*\\|%2\\|")
                                                           .arg(d.key(), faltas)))
                          .size(),
                      1)
                << d.key().toStdString() << " absences " << faltas.toStdString() << " in the record: "
                << linhas.join(" / ").toStdString();
        }
    });
    ConferirSemParar([this] {
        // Altering the minutes must also reach the 2026 series of Carla's record, as the
        // confirmation message announced. The grade goes through MesmaNota rather than a
        // comparison of texts, since what was typed has a decimal comma.
        EXPECT_TRUE(MesmaNota(Banco("SELECT DH.NOTA FROM TABHISTORICO H JOIN TABSERIEHISTORICO S ON S.CODIGOHISTORICO = "
                                "H.CODIGOHISTORICO JOIN TABDISCIPLINAHISTORICO DH ON DH.CODIGOSERIEHISTORICO = "
                                "S.CODIGOSERIEHISTORICO WHERE H.TIPO = 'HISTORICO' AND H.NOMEALUNO = 'CARLA DIAS MOURA' "
                                "AND DH.NOME = 'LÍNGUA PORTUGUESA' AND S.ANOLETIVO = '2026'")
                              .toString(),
                              QStringLiteral("5,5")))
            << "the record follows the minutes";
    });

    // Printed in the layout of the course's minutes model, once the course
    // names its document models.
    const int documentos = m_abertos.size();
    ASSERT_TRUE(Selecionar(atas, "NOMETURMA", QStringLiteral("5º ANO A")));
    // The course has no minutes model yet, so this first attempt to print must end in a message,
    // and its answer is queued beforehand.
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
    Controle<QAction>(atas, "ActImprimirAtaIndividual")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList("O modelo de ata não foi informado para o curso da ata. Informe o modelo "
                                            "de ata no cadastro do curso."));
    QWidget* cursos = AbrirConsulta("ActCursos", "TUIConsultaCursos");
    ASSERT_NE(cursos, nullptr);
    ASSERT_TRUE(Selecionar(cursos, "NOME", QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS")));
    NaJanela<TUICadastroCursos>([](TUICadastroCursos* c) {
        Controle<QTabWidget>(c, "PgcCursos")->setCurrentWidget(Controle<QWidget>(c, "TabModeloDocumento"));
        // Both models are set in one visit to the course, because the minutes and then Ana's
        // school record are printed further down.
        Escolher(c, "CboModeloAta", QStringLiteral("ENSINO FUNDAMENTAL"));
        Escolher(c, "CboModeloHistorico", QStringLiteral("ENSINO FUNDAMENTAL"));  // the records' too
        Clicar(c, "BtnSalvar");
    });
    Controle<QAction>(cursos, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // Stops here if either model was not saved, since the printing below depends on them.
    ASSERT_EQ(Banco("SELECT MODELOATA || '|' || MODELOHISTORICO FROM TABCURSO WHERE NOME = 'ENSINO FUNDAMENTAL DE 9 "
                    "ANOS'")
                  .toString(),
              "ENSINO FUNDAMENTAL|ENSINO FUNDAMENTAL");
    // The listing is opened again after the visit to the courses, and the minutes are selected
    // anew before printing.
    atas = AbrirConsulta("ActAtas", "TUIConsultaAtas");
    ASSERT_NE(atas, nullptr);
    ASSERT_TRUE(Selecionar(atas, "NOMETURMA", QStringLiteral("5º ANO A")));
    Controle<QAction>(atas, "ActImprimirAtaIndividual")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The count was taken before the refused attempt, so exactly one more also shows that the
    // refusal opened no document.
    ASSERT_EQ(m_abertos.size(), documentos + 1) << "the minutes were opened";
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("5º ANO A")));
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("CARLA DIAS MOURA")));
    // Kept now because the school record is printed before this page is needed again, at the end
    // of the method.
    const QString ataImpressa = PaginaImpressa();
    // Each student's row shows the grades and absences of each discipline:
    // Carla's Portuguese as the minutes were altered.
    const QString ata = UsarDocumento(atas);
    // Each row numbered as the class numbers the student, the rows in that
    // order.
    ConferirSemParar([&] {
        // Starts below any valid position, so a first row found at the very start of the text
        // still counts as being in order.
        int anterior = -1;
        for (const QString& numerado : naTurma) {
            const QString numero = numerado.section(':', 0, 0);
            const QString nome = numerado.section(':', 1);
            // A row is read as its number, a second number and the name. In "1 20 CARLA DIAS
            // MOURA" the captured part is 1, which is compared with her number in the class. The
            // name is escaped so that it is matched literally.
            const QRegularExpressionMatch linha =
                QRegularExpression(QStringLiteral("(\\d+) \\d+ %1").arg(QRegularExpression::escape(nome))).match(ata);
            EXPECT_TRUE(linha.hasMatch() && linha.captured(1).toInt() == numero.toInt())
                << nome.toStdString() << " is number " << numero.toStdString() << " of the class; the printed minutes: "
                << ata.toStdString();
            // Each name must appear further along than the one before it. A row that was not found
            // has position -1 and therefore fails here too.
            EXPECT_GT(linha.capturedStart(), anterior) << nome.toStdString() << " printed out of the class's order";
            anterior = linha.capturedStart();
        }
    });
    ConferirSemParar([&] {
        const QStringList nomes = {ana, QStringLiteral("BRUNO COSTA LIMA"), carla};
        for (const QString& aluno : {ana, carla}) {
            // The grades are looked for in the text Trecho gives for this student and not in the
            // whole document, where the same figure might belong to somebody else.
            const QString linha = Trecho(ata, aluno, nomes);
            int faltas = 0;
            for (const QString& disciplina : kDisciplinas) {
                TResultadoDigitado esperado = ResultadoDigitado(aluno, QStringLiteral("5º ANO A"), disciplina);
                // ResultadoDigitado still returns the grade typed before the minutes were altered,
                // so the new one is put in its place for Carla's Portuguese.
                if (aluno == carla && disciplina == kDisciplinas.first())
                    esperado.Media = QStringLiteral("5,5");
                EXPECT_TRUE(MostraNota(linha, esperado.Media))
                    << aluno.toStdString() << " " << disciplina.toStdString() << " " << esperado.Media.toStdString()
                    << " in the printed minutes: " << linha.toStdString();
                faltas += esperado.Faltas;
            }
            // The printed row is checked for the total of absences, not for each discipline's:
            // with 2 in one and 3 in the other, it would have to show 5.
            EXPECT_TRUE(MostraNota(linha, QString::number(faltas)))
                << aluno.toStdString() << " absences " << faltas << " in the printed minutes: " << linha.toStdString();
        }
    });

    // Ana's school record printed from its window.
    const QString historico = ImprimirHistorico(QStringLiteral("ANA BEATRIZ SOUZA"));
    // Two more than at the start: the minutes and now the school record.
    ASSERT_EQ(m_abertos.size(), documentos + 2) << "the school record was opened";
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("ANA BEATRIZ SOUZA")));
    // The fifth year's row, under the disciplines' names: each one's grade
    // and the year's absences.
    ConferirSemParar([&] {
        // The disciplines' names head the columns, so the text from the last of them up to "Ano:"
        // contains the row of grades.
        const QString serie = Trecho(historico, kDisciplinas.last(), {QStringLiteral("Ano:")});
        int faltas = 0;
        for (const QString& disciplina : kDisciplinas) {
            // Ana's results are used just as they were typed, because the alteration in the
            // minutes concerned Carla alone.
            const TResultadoDigitado esperado = ResultadoDigitado(ana, QStringLiteral("5º ANO A"), disciplina);
            EXPECT_TRUE(MostraNota(serie, esperado.Media))
                << disciplina.toStdString() << " " << esperado.Media.toStdString() << " in the printed record's row: "
                << serie.toStdString();
            faltas += esperado.Faltas;
        }
        EXPECT_TRUE(MostraNota(serie, QString::number(faltas)))
            << "absences " << faltas << " in the printed record's row: " << serie.toStdString();
    });

    // The minutes number each student as the class's list does.
    ConferirSemParar([&] {
        // Uses the page kept when the minutes were printed, as the document printed last is now
        // Ana's school record.
        ConferirNumeracao(ataImpressa, QStringLiteral("5º ANO A"), QStringLiteral("ata de resultados finais"));
    });
}
