// Step 13, in 2027: the sixth year A, evaluated by concept. Ana's concepts of
// each period typed through the class grade window, those of the year
// through her own; promoted by them, the class finalized: its minutes and
// her record, stored and printed, hold each concept and her absences, and
// the minutes of 2026 of the class are still there.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroNotas.h"

#include <QAction>
#include <QStringList>
#include <QTableWidget>

void AnoLetivo::TurmaPorConceito()
{
    const QString ana = QStringLiteral("ANA BEATRIZ SOUZA");
    const QString turma = QStringLiteral("6º ANO A");
    const int atas2026 = Contar(QStringLiteral("SELECT COUNT(*) FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = "
                                               "A.CODIGOTURMA JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = "
                                               "A.CODIGOCALENDARIO WHERE T.NOME = '6º ANO A' AND K.ANOLETIVO = '2026'"));
    LancarPelaTurma(turma, 2027, 2, QStringLiteral("40"));
    if (FalhouNoPasso())
        return;

    // The concept of the year, in the average's column of her grid.
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    ASSERT_TRUE(Selecionar(alunos, "NOME", ana));
    NaJanela<TUICadastroNotas>([ana, turma](TUICadastroNotas* n) {
        auto* grade = Controle<QTableWidget>(n, "SgrdNotas");
        for (const TNotaDigitada& nota : NotasDigitadas()) {
            if (nota.Ano != 2027 || nota.Aluno != ana)
                continue;
            int linha = -1;
            for (int i = 0; i < grade->rowCount() && linha < 0; ++i)
                if (grade->item(i, 0)->text() == nota.Disciplina)
                    linha = i;
            ASSERT_GE(linha, 0) << "the grid has no row " << nota.Disciplina.toStdString();
            if (nota.Periodo == 0)
                DigitarNaGrade(grade, linha, n->ColunaMedia(), nota.Nota);
            else
                EXPECT_EQ(grade->item(linha, n->ColunaNota(nota.Periodo - 1))->text(), nota.Nota)
                    << "the class window's concept, in her own window";
        }
        Clicar(n, "BtnAtualizar");
        Clicar(n, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActLancarNotas")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Banco("SELECT RESULTADOFINAL FROM TABALUNO WHERE NOME = 'ANA BEATRIZ SOUZA'").toString(), "PROMOVIDO");

    QWidget* turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    ASSERT_TRUE(Selecionar(turmas, "NOME", turma));
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // finalize the class
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);   // it is finalized
    Controle<QAction>(turmas, "ActFinalizar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList({"Tem certeza que deseja finalizar o período letivo da turma selecionada '6º ANO A'?",
                           "A turma foi finalizada com sucesso."}));
    ASSERT_EQ(Banco("SELECT SITUACAO FROM TABTURMA WHERE NOME = '6º ANO A'").toString(), "FINALIZADA");
    // The minutes printed: her row shows each concept of the year.
    const QString ata = ImprimirAta(turma, QStringLiteral("2027"));
    ConferirSemParar([&] {
        const QString linha = Trecho(ata, ana, {QStringLiteral("E para constar")});
        for (const QString& disciplina : {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA")}) {
            const TResultadoDigitado esperado = ResultadoDigitado(ana, turma, disciplina, 2027);
            EXPECT_TRUE(MostraNota(linha, esperado.Media))
                << disciplina.toStdString() << " " << esperado.Media.toStdString() << " in the printed minutes: "
                << linha.toStdString();
        }
    });
    // Her school record printed from its window: the sixth year's row, after
    // the fifth's, shows each concept.
    const QString historico = ImprimirHistorico(ana);
    ConferirSemParar([&] {
        const QString sexto = Trecho(historico, QStringLiteral("6º ANO"), {QStringLiteral("Ano:")});
        for (const QString& disciplina : {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA")}) {
            const TResultadoDigitado esperado = ResultadoDigitado(ana, turma, disciplina, 2027);
            EXPECT_TRUE(MostraNota(sexto, esperado.Media))
                << disciplina.toStdString() << " " << esperado.Media.toStdString()
                << " in the printed record's sixth year: " << sexto.toStdString();
        }
    });
    ConferirSemParar([&] {
        ConferirAtaEHistoricos(turma, {ana}, QStringLiteral("2027"));
        // A class's minutes are its year's: those of 2026 stay.
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = "
                                        "A.CODIGOTURMA JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = "
                                        "A.CODIGOCALENDARIO WHERE T.NOME = '6º ANO A' AND K.ANOLETIVO = '2026'")),
                  atas2026);
    });
}
