// The minutes module as a secretary opens it from the main window: the side
// menu's "Atas de resultados finais" opens the minutes query window on the
// stored minutes; Alterar opens the editing form, a student's grade changed
// in the row form and saved reaches the minutes and the student's school
// record; closing the window frees the minutes logic.
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGAtas.h"
#include "UntUIPrincipal.h"
#include "UntUICadastroAlunosAta.h"
#include "UntUICadastroAtas.h"
#include "UntUIConsultaAtas.h"

#include <QAction>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTreeWidget>

// The new grade is followed from the row form to the stored minutes and on to the school record.
// The handlers are nested as the windows are: the one for the row form is registered inside the
// one for the minutes form.
TEST_F(Inicio, AtasDaJanelaPrincipalAbremAConsultaDeAtas)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    // Minutes of a course that keeps school records, with one student whose
    // Portuguese grade is 6.
    for (const char* sql :
         {"INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA, PESO) "
          "VALUES (901, '2026', 'CALENDÁRIO 2026', 2, 10)",
          "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, GERAHISTORICOS) "
          "VALUES (901, 901, 'FUNDAMENTAL', 'SIM')",
          "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (901, 901, 5, '5º ANO')",
          "INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (901, 'BEATRIZ SOUZA')",
          "INSERT INTO TABATA (CODIGOATA, CODIGOCALENDARIO, CODIGOCURSO, CODIGOSERIE, NOMEESCOLA, NOMECURSO, "
          "NOMESERIE, ORDEMSERIE, NOMETURMA, MODULO, SITUACAO, TOTALCARGAHORARIA, RESPONSAVELATA, CARGOATA, "
          "RESPONSAVELESCOLA, CARGOESCOLA) VALUES (901, 901, 901, 901, 'ESCOLA CENTRAL', 'FUNDAMENTAL', '5º ANO', 5, "
          "'5º A', 'I', 'FINALIZADA', '800', 'MARIA', 'SECRETÁRIA', 'JOSÉ', 'DIRETOR')",
          "INSERT INTO TABDISCIPLINAATA (CODIGODISCIPLINAATA, CODIGOATA, NOME, CARGAHORARIA) "
          "VALUES (901, 901, 'PORTUGUÊS', '800')",
          "INSERT INTO TABALUNOATA (CODIGOALUNOATA, CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL, "
          "DESCRICAORESULTADO) VALUES (901, 901, 901, 1, 'BEATRIZ SOUZA', 'APROVADO', 'APROVADO')",
          "INSERT INTO TABNOTAATA (CODIGOALUNOATA, CODIGODISCIPLINAATA, NOTA) VALUES (901, 901, '6.000')"})
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));

    // The minutes were inserted before this point, so the query window finds them when it opens.
    Controle<QAction>(JanelaPrincipal(), "ActAtas")->trigger();
    // The menu entry has to have created the logic; the last check of the test expects it gone
    // again.
    ASSERT_NE(TLGAtas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaAtas*>(TLGAtas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr) << "the entry opens the minutes query window";
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAtas");
    EXPECT_TRUE(grade->TemLinhas());
    // With a row in the grid, the actions that work on existing minutes have to be enabled.
    for (const char* acao : {"ActAlterar", "ActVisualizar", "ActImprimir", "ActImprimirAtaIndividual",
                             "ActImprimirAtasUnificadas", "ActExportar"})
        EXPECT_TRUE(Controle<QAction>(consulta, acao)->isEnabled()) << acao;

    // Row 0 is the seeded minutes, the only ones in the table.
    grade->setCurrentIndex(grade->model()->index(0, 1));
    NaJanela<TUICadastroAtas>([](TUICadastroAtas* form) {
        auto* alunos = Controle<QTreeWidget>(form, "LstAlunos");
        // An ASSERT inside a lambda leaves that lambda, not the test. If it fails, no button is
        // pressed here and the checks after trigger() still run.
        ASSERT_EQ(alunos->topLevelItemCount(), 1);
        // The question and the row form concern the selected student, so the item is made current
        // before "BtnAlterarAluno" is clicked.
        alunos->setCurrentItem(alunos->topLevelItem(0));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // "alterar na ata o aluno selecionado?"
        // Placed after the Yes answer, since the question comes before the row form.
        NaJanela<TUICadastroAlunosAta>([](TUICadastroAlunosAta* linha) {
            auto* notas = Controle<QTableWidget>(linha, "SgrdRendimento");
            // The stored '6.000' is shown as "6,00": a decimal comma and the two decimal places
            // set in the calendar's CASASDECIMAISNOTA.
            EXPECT_EQ(notas->item(0, 2)->text(), "6,00");
            // Typed with one decimal and a comma, the grade is expected in the database as
            // "9.500", with a point and three places.
            DigitarCelula(notas, 0, 2, QStringLiteral("9,5"));
            Clicar(linha, "BtnSalvar");
        });
        Clicar(form, "BtnAlterarAluno");
        // The row form is saved first and the minutes form after it; the database is read once
        // both have closed.
        Clicar(form, "BtnSalvar");
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT NOTA FROM TABNOTAATA")).toString(), "9.500");
    // No school record was seeded, so any row found here was written by the save, for a course
    // with GERAHISTORICOS 'SIM'. The joins climb from the discipline's grade to its series and
    // record, and the filter ties it to student 901 and minutes 901.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT D.NOTA FROM TABDISCIPLINAHISTORICO D JOIN "
                                                                "TABSERIEHISTORICO S ON S.CODIGOSERIEHISTORICO = "
                                                                "D.CODIGOSERIEHISTORICO JOIN TABHISTORICO H ON "
                                                                "H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE "
                                                                "H.CODIGOALUNO = 901 AND S.CODIGOATA = 901"))
                  .toString(),
              "9.500")
        << "the student's school record shows the new grade";

    consulta->close();
    // Objects given to deleteLater() wait for an event loop, and processEvents() does not remove
    // them. Sending the deferred deletions by hand makes them happen before the instance is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TLGAtas::Instancia(), nullptr) << "closing the window frees the minutes logic";
}
