// Step 7, first half: the final results. Ana's and Carla's come from their
// grades, so the result window refuses Carla; Ana's report card; Bruno, with
// the first semester's grades only, promoted through the batch window, that
// promotion cancelled, then transferred and that transfer cancelled too.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroGeraResultadoFinal.h"
#include "UntUICancelamentoMovimento.h"
#include "UntUIGerarResultadoFinalAlunos.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Ticks, in a batch window's list, only the students named.
void MarcarAlunos(QWidget* janela, const QStringList& nomes)
{
    auto* lista = Controle<QTreeWidget>(janela, "LstAlunos");
    int marcados = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const bool marcar = nomes.contains(lista->topLevelItem(i)->text(2));
        lista->topLevelItem(i)->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
        marcados += marcar;
    }
    EXPECT_EQ(marcados, nomes.size()) << "LstAlunos lists every student named";
}

}  // namespace

void AnoLetivo::ResultadosFinais()
{
    // The grades of every period decided the fifth year A's results.
    EXPECT_EQ(Banco("SELECT LIST(NOME || ':' || RESULTADOFINAL, '|') FROM (SELECT NOME, RESULTADOFINAL FROM TABALUNO "
                    "WHERE NOME IN ('ANA BEATRIZ SOUZA', 'CARLA DIAS MOURA') ORDER BY NOME)")
                  .toString(),
              "ANA BEATRIZ SOUZA:APROVADO|CARLA DIAS MOURA:REPROVADO");
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    EXPECT_EQ(MensagensNovas(), QStringList());
    // A result the grades gave is not generated again.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("CARLA DIAS MOURA")));
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
    Controle<QAction>(alunos, "ActGerarResultadoFinal")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList("Não é possível realizar a operação, pois o aluno selecionado já possui o "
                                            "resultado final gerado."));

    // Ana's report card names her.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("ANA BEATRIZ SOUZA")));
    const int documentos = m_abertos.size();
    Controle<QAction>(alunos, "ActImprimirBoletimAluno")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(m_abertos.size(), documentos + 1) << "the report card was opened";
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("ANA BEATRIZ SOUZA")));
    const QString boletim = UsarDocumento(alunos);
    // Its totals against what is stored: the class's lessons given, the
    // calendar, the student's workload and absences.
    ConferirSemParar([this] { ConferirTotaisBoletim(PaginaImpressa(), QStringLiteral("ANA BEATRIZ SOUZA")); });
    EXPECT_TRUE(boletim.contains(QStringLiteral("ANA BEATRIZ SOUZA")));
    // Each discipline's row: the grade and absences typed for each period,
    // the year's average and absences.
    ConferirSemParar([&boletim] {
        const QStringList disciplinas = {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA")};
        for (const QString& disciplina : disciplinas) {
            const QString linha = Trecho(boletim, disciplina, disciplinas + QStringList{QStringLiteral("Dias letivos")});
            const TResultadoDigitado ano =
                ResultadoDigitado(QStringLiteral("ANA BEATRIZ SOUZA"), QStringLiteral("5º ANO A"), disciplina);
            QStringList valores{ano.Media, QString::number(ano.Faltas)};
            for (const TNotaDigitada& nota : NotasDigitadas())
                if (nota.Ano == 2026 && nota.Aluno == QLatin1String("ANA BEATRIZ SOUZA") && nota.Disciplina == disciplina)
                    valores << nota.Nota << QString::number(nota.Faltas);
            for (const QString& valor : valores)
                EXPECT_TRUE(MostraNota(linha, valor))
                    << disciplina.toStdString() << " " << valor.toStdString() << " in the report card: "
                    << linha.toStdString();
        }
    });

    // Bruno, the one student still studying, promoted from the batch window.
    NaJanela<TUIGerarResultadoFinalAlunos>([](TUIGerarResultadoFinalAlunos* j) {
        EXPECT_EQ(Controle<QTreeWidget>(j, "LstAlunos")->topLevelItemCount(), 1) << "only Bruno is still studying";
        MarcarAlunos(j, {QStringLiteral("BRUNO COSTA LIMA")});
        Escolher(j, "CboResultadoFinal", QStringLiteral("PROMOVIDO"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinalAlunos")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Banco("SELECT RESULTADOFINAL FROM TABALUNO WHERE NOME = 'BRUNO COSTA LIMA'").toString(), "PROMOVIDO");

    // A movement cancelled from its window, after the question that says
    // what follows: the student is back studying in his class.
    const auto cancelar = [this, alunos](const QString& movimento, const QString& depois) {
        ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("BRUNO COSTA LIMA")));
        NaJanela<TUICancelamentoMovimento>([movimento](TUICancelamentoMovimento* j) {
            auto* movimentos = Controle<QTreeWidget>(j, "LstMovimentosRegulares");
            const auto linhas = movimentos->findItems(movimento, Qt::MatchExactly, 1);
            ASSERT_EQ(linhas.size(), 1) << movimento.toStdString() << " is listed";
            movimentos->setCurrentItem(linhas.first());
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // cancel it
            Clicar(j, "BtnOk");
        });
        Controle<QAction>(alunos, "ActCancelarMovimentoRegular")->trigger();
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
        EXPECT_EQ(MensagensNovas(), QStringList(QStringLiteral("Cancelando o movimento atual '%1' da turma regular, o "
                                                               "aluno %2 na turma '5º ANO B' no ano letivo atual. Tem "
                                                               "certeza que deseja continuar?")
                                                    .arg(movimento, depois)));
        EXPECT_EQ(Banco("SELECT A.RESULTADOFINAL || '|' || T.NOME FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = "
                        "A.CODIGOTURMA WHERE A.NOME = 'BRUNO COSTA LIMA'")
                      .toString(),
                  "CURSANDO|5º ANO B")
            << movimento.toStdString() << " cancelled";
    };
    cancelar(QStringLiteral("PROMOVIDO"), QStringLiteral("retornará para cursando novamente"));
    if (FalhouNoPasso())
        return;

    // Bruno transferred to a school outside the system, then the transfer
    // cancelled.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("BRUNO COSTA LIMA")));
    NaJanela<TUICadastroGeraResultadoFinal>([](TUICadastroGeraResultadoFinal* j) {
        Escolher(j, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        Digitar(j, "MskDataTransferencia", QStringLiteral("15092026"));
        // Out of the network: no class chosen, so no school ("Escola:" is
        // filled only from a class, never typed).
        EXPECT_FALSE(Controle<QLineEdit>(j, "EdtEscolaTransferencia")->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscolaTransferencia")->text(), QString());
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // no transfer file now
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinal")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList({"Deseja exportar a transferência do aluno agora?"}));
    ASSERT_EQ(Banco("SELECT RESULTADOFINAL FROM TABALUNO WHERE NOME = 'BRUNO COSTA LIMA'").toString(), "TRANSFERIDO");
    // His transfer keeps the partial results he leaves with.
    ConferirSemParar([this] {
        ConferirTransferenciaGuardada(QStringLiteral("BRUNO COSTA LIMA"), QStringLiteral("5º ANO B"), 2026);
    });
    cancelar(QStringLiteral("TRANSFERIDO"), QStringLiteral("será matriculado novamente"));
}
