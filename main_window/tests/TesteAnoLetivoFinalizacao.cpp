// Step 10: back on the school's database, the calendar of 2027 made through
// the calendar window, the last students' decisions taken (Bruno transferred
// with his transfer file, Carla's place in the fifth year again) and the
// fundamental course's year closed into the new calendar: Ana re-enrolled
// in the sixth year she was pre-enrolled in, Carla in the fifth year's other
// class, Bruno gone; every grade of the year still in its minutes and
// records.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroGeraResultadoFinal.h"
#include "UntUIFinalizacaoAnoLetivo.h"
#include "UntUILocalizarCalendarios.h"
#include "UntUILocalizarTurmas.h"
#include "UntUIPreMatriculaAlunos.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The calendar of 2027: one school period from February to December, its
// school days counted by the calendar and typed as its total.
void Calendario2027(TUICadastroCalendarios* j)
{
    Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2027"));
    Escolher(j, "CboPeriodoAno", QStringLiteral("INTEGRAL"));
    Digitar(j, "EdtTitulo", QStringLiteral("CALENDÁRIO 2027"));
    DigitarData(j, "MskMesAnoInicio", QStringLiteral("02/2027"));
    DigitarData(j, "MskMesAnoTermino", QStringLiteral("12/2027"));
    DigitarData(j, "MskInicio", QStringLiteral("01/02/2027"));
    DigitarData(j, "MskTermino", QStringLiteral("17/12/2027"));
    Digitar(j, "EdtPeso", QStringLiteral("10"));
    Digitar(j, "EdtAprovacao", QStringLiteral("60"));
    Digitar(j, "EdtFrequencia", QStringLiteral("75"));
    Escolher(j, "CboCasasDecimais", QStringLiteral("1"));
    Escolher(j, "CboInicioPeriodo", QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
    Escolher(j, "CboTerminoPeriodo", QStringLiteral("TÉRMINO DO PERÍODO LETIVO"));
    Escolher(j, "CboConselhoClasse", QStringLiteral("CONSELHO DE CLASSE"));
    Evento(j, 0, 1, QStringLiteral("DIA LETIVO"), "BtnIncluirEvento", QStringLiteral("01/02/2027"),
           QStringLiteral("17/12/2027"));
    Evento(j, 0, 1, QStringLiteral("INÍCIO DO PERÍODO LETIVO"), "BtnAlterarEvento");
    Evento(j, 10, 17, QStringLiteral("TÉRMINO DO PERÍODO LETIVO"), "BtnAlterarEvento");
    // The weekdays from 1 February to 17 December 2027.
    EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("230"));
    Digitar(j, "EdtDias", QStringLiteral("230"));
    Clicar(j, "BtnSalvar");
}

}  // namespace

void AnoLetivo::FinalizacaoAnoLetivo()
{
    QWidget* calendarios = AbrirConsulta("ActCalendarios", "TUIConsultaCalendarios");
    ASSERT_NE(calendarios, nullptr);
    NaJanela<TUICadastroCalendarios>(Calendario2027);
    Controle<QAction>(calendarios, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABCALENDARIOS WHERE ANOLETIVO = '2027' AND DIAS = 230"), 1);

    // No student of the course may be left with the year open: Bruno, back
    // in the fifth year B after the cancelled transfer, moves to another city
    // in October. His transfer file is written at once, and read back holds
    // the first semester he was given.
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("BRUNO COSTA LIMA")));
    const QString transferencia = QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("bruno costa lima"));
    NaJanela<TUICadastroGeraResultadoFinal>([transferencia](TUICadastroGeraResultadoFinal* j) {
        Escolher(j, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        Digitar(j, "MskDataTransferencia", QStringLiteral("15102026"));
        // Out of the network: no class chosen, so no school ("Escola:" is
        // filled only from a class, never typed).
        EXPECT_FALSE(Controle<QLineEdit>(j, "EdtEscolaTransferencia")->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscolaTransferencia")->text(), QString());
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the transfer file now
        EscolherArquivoNoDialogo(transferencia);
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinal")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList({"Deseja exportar a transferência do aluno agora?"}));
    ASSERT_EQ(Banco("SELECT RESULTADOFINAL FROM TABALUNO WHERE NOME = 'BRUNO COSTA LIMA'").toString(), "TRANSFERIDO");
    ConferirSemParar([&] {
        ConferirArquivoTransferencia(transferencia + QStringLiteral(".transferencia"), QStringLiteral("BRUNO COSTA LIMA"),
                                     QStringLiteral("5º ANO B"), 2026);
    });

    // Carla, retained, takes the fifth year again next year.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("CARLA DIAS MOURA")));
    NaJanela<TUIPreMatriculaAlunos>([](TUIPreMatriculaAlunos* j) {
        Digitar(j, "MskData", QStringLiteral("10122026"));
        Digitar(j, "MskHora", QStringLiteral("100000"));  // hours, minutes and seconds
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("5º ANO B"));
        Clicar(j, "BtnLocalizarTurma");
        Clicar(j, "BtnOk");
    });
    Controle<QAction>(alunos, "ActPreMatricularAluno")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Banco("SELECT PREMATRICULADO FROM TABALUNO WHERE NOME = 'CARLA DIAS MOURA'").toString(), "SIM");

    // Every grade the minutes and records of 2026 hold, before the closing.
    const QStringList guardadas = NotasGuardadas(QStringLiteral("2026"));
    ConferirSemParar([&] {
        // Two classmates' minutes and records, two disciplines each.
        EXPECT_EQ(guardadas.size(), 8) << guardadas.join('\n').toStdString();
    });

    // The closing of the course, from the courses' window, into 2027. The
    // enrolment date offered, the new calendar's first day, is kept: the new
    // year's stays begin when its classes do.
    QWidget* cursos = AbrirConsulta("ActCursos", "TUIConsultaCursos");
    ASSERT_NE(cursos, nullptr);
    ASSERT_TRUE(Selecionar(cursos, "NOME", QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS")));
    NaJanela<TUIFinalizacaoAnoLetivo>([](TUIFinalizacaoAnoLetivo* j) {
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtCalendarioAtual")->text(), QStringLiteral("CALENDÁRIO 2026"));
        EscolherNaBusca<TUILocalizarCalendarios>("DbgLocalizaCalendario", QStringLiteral("CALENDÁRIO 2027"));
        Clicar(j, "BtnLocalizarCalendario");
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtProximoCalendario")->text(), QStringLiteral("CALENDÁRIO 2027"));
        EXPECT_EQ(Controle<QLineEdit>(j, "MskDataRematricula")->text(), QStringLiteral("01/02/2027"));
        Clicar(j, "BtnAvancar");
        // Bruno, gone, has no place for next year: he leaves the classes.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(j, "BtnAvancar");
        auto* passos = Controle<QTreeWidget>(j, "TrePermissoes");
        EXPECT_EQ(passos->topLevelItemCount(), 8);
        // The wizard stays on its end until the secretary closes it.
        EXPECT_TRUE(j->isVisible());
        EXPECT_EQ(Controle<QLabel>(j, "LblStatusProcesso")->text(), QStringLiteral("Status do processo: Concluído."));
        EXPECT_EQ(Controle<QLabel>(j, "LblResultadoTarefa")->text(),
                  QStringLiteral("O período letivo foi finalizado com sucesso."));
        EXPECT_EQ(Controle<QPushButton>(j, "BtnCancelar")->text(), QStringLiteral("Fechar"));
        Clicar(j, "BtnCancelar");
    });
    Controle<QAction>(cursos, "ActFinalizarPeriodoLetivo")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList({"Os alunos que não possuem pré-matrícula/rematrícula serão desmatriculados no próximo ano "
                           "letivo. Deseja continuar a finalização?"}));

    // The course is on the new calendar; each student where the results and
    // the pre-enrolments put them, last year's result kept.
    EXPECT_EQ(Banco("SELECT K.ANOLETIVO FROM TABCURSO C JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = "
                    "C.CODIGOCALENDARIO WHERE C.NOME = 'ENSINO FUNDAMENTAL DE 9 ANOS'")
                  .toString()
                  .trimmed(),
              "2027");
    // The year's grades stay in its minutes and records: none lost, none
    // changed; the fifth year A's still those the grids were given.
    ConferirSemParar([&] {
        EXPECT_EQ(NotasGuardadas(QStringLiteral("2026")), guardadas);
        ConferirAtaEHistoricos(QStringLiteral("5º ANO A"), {QStringLiteral("ANA BEATRIZ SOUZA")}, QStringLiteral("2026"));
        // The fifth year B's minutes, made by the closing: Bruno's row says
        // he left, with the absences of his semester.
        EXPECT_EQ(Banco("SELECT L.RESULTADOFINAL || '|' || L.DATASAIDA || '|' || TRIM(L.TOTALFALTA) FROM TABALUNOATA L "
                        "JOIN TABATA A ON A.CODIGOATA = L.CODIGOATA JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                        "WHERE T.NOME = '5º ANO B' AND L.NOMEALUNO = 'BRUNO COSTA LIMA'")
                      .toString(),
                  QStringLiteral("TRANSFERIDO|2026-10-15|8"));
        // Each discipline's cell: no average of a year he did not end, the
        // absences of his semester.
        QStringList esperadas;
        for (const QString& disciplina : {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA")}) {
            const TResultadoDigitado digitado =
                ResultadoDigitado(QStringLiteral("BRUNO COSTA LIMA"), QStringLiteral("5º ANO B"), disciplina);
            esperadas << QStringLiteral("%1:%2:%3")
                             .arg(disciplina, digitado.Media.isEmpty() ? QStringLiteral("-") : digitado.Media)
                             .arg(digitado.Faltas);
        }
        EXPECT_EQ(Banco("SELECT LIST(X, '|') FROM (SELECT D.NOME || ':' || COALESCE(NULLIF(TRIM(N.NOTA), ''), '-') || "
                        "':' || COALESCE(TRIM(N.FALTA), '-') AS X FROM TABNOTAATA N JOIN TABALUNOATA L ON "
                        "L.CODIGOALUNOATA = N.CODIGOALUNOATA JOIN TABDISCIPLINAATA D ON D.CODIGODISCIPLINAATA = "
                        "N.CODIGODISCIPLINAATA JOIN TABATA A ON A.CODIGOATA = L.CODIGOATA JOIN TABTURMA T ON "
                        "T.CODIGOTURMA = A.CODIGOTURMA WHERE T.NOME = '5º ANO B' AND L.NOMEALUNO = 'BRUNO COSTA LIMA' "
                        "ORDER BY D.NOME)")
                      .toString(),
                  esperadas.join('|'));
    });
    EXPECT_EQ(Banco("SELECT LIST(LINHA, '|') FROM (SELECT A.NOME || ':' || COALESCE(A.ANOANTERIOR, '-') || ':' || "
                    "COALESCE(T.NOME, '-') || ':' || COALESCE(NULLIF(A.RESULTADOFINAL, ''), '-') || ':' || A.MATRICULADO AS LINHA "
                    "FROM TABALUNO A LEFT JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA ORDER BY A.NOME)")
                  .toString(),
              QStringLiteral("ANA BEATRIZ SOUZA:APROVADO:6º ANO A:CURSANDO:SIM|BRUNO COSTA LIMA:TRANSFERIDO:-:-:NÃO|"
                             "CARLA DIAS MOURA:REPROVADO:5º ANO B:CURSANDO:SIM"));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABALUNO WHERE PREMATRICULADO = 'SIM'"), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABALUNOSTURMAS V JOIN TABALUNO A ON A.CODIGOALUNO = V.CODIGOALUNO "
                     "JOIN TABTURMA T ON T.CODIGOTURMA = V.CODIGOTURMA WHERE A.NOME = 'ANA BEATRIZ SOUZA' AND "
                     "T.NOME = '6º ANO A' AND V.DATAMOVIMENTO = '2027-02-01'"),
              1);
    // The new year's classes and the student grid agree on who is where.
    ConferirSemParar([this] {
        ConferirMatriculados({QStringLiteral("5º ANO A"), QStringLiteral("5º ANO B"), QStringLiteral("6º ANO A")});
    });
    // Last year's grades are gone from the new year's classes.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABNOTA"), 0);
}
