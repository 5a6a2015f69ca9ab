// Step 7, first half: the final results of the class through the
// final-result windows (Ana and Carla in one batch window, each with the
// result her grades give), Ana's report card, Bruno transferred and that
// movement cancelled.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroGeraResultadoFinal.h"
#include "UntUICancelamentoMovimento.h"
#include "UntUIGerarResultadoFinalAlunos.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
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
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    // Ana passed: the course's wording of the promotion, from the batch window.
    NaJanela<TUIGerarResultadoFinalAlunos>([](TUIGerarResultadoFinalAlunos* j) {
        MarcarAlunos(j, {QStringLiteral("ANA BEATRIZ SOUZA")});
        Escolher(j, "CboResultadoFinal", QStringLiteral("APROVADO"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinalAlunos")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // Carla failed: her own window.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("CARLA DIAS MOURA")));
    NaJanela<TUICadastroGeraResultadoFinal>([](TUICadastroGeraResultadoFinal* j) {
        Escolher(j, "CboResultadoFinal", QStringLiteral("RETIDO"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinal")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Banco("SELECT LIST(NOME || ':' || RESULTADOFINAL, '|') FROM (SELECT NOME, RESULTADOFINAL FROM TABALUNO "
                    "WHERE NOME IN ('ANA BEATRIZ SOUZA', 'CARLA DIAS MOURA') ORDER BY NOME)")
                  .toString(),
              "ANA BEATRIZ SOUZA:PROMOVIDO|CARLA DIAS MOURA:RETIDO");

    // Ana's report card names her.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("ANA BEATRIZ SOUZA")));
    const int documentos = m_abertos.size();
    Controle<QAction>(alunos, "ActImprimirBoletimAluno")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(m_abertos.size(), documentos + 1) << "the report card was opened";
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("ANA BEATRIZ SOUZA")));

    // Bruno transferred to a school outside the system, then the transfer
    // cancelled: he is back in his class, still studying.
    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("BRUNO COSTA LIMA")));
    NaJanela<TUICadastroGeraResultadoFinal>([](TUICadastroGeraResultadoFinal* j) {
        Escolher(j, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        Digitar(j, "MskDataTransferencia", QStringLiteral("15092026"));
        Digitar(j, "EdtEscolaTransferencia", QStringLiteral("escola estadual de outra cidade"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // no transfer file now
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinal")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList({"Deseja exportar a transferência do aluno agora?"}));
    ASSERT_EQ(Banco("SELECT RESULTADOFINAL FROM TABALUNO WHERE NOME = 'BRUNO COSTA LIMA'").toString(), "TRANSFERIDO");

    ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("BRUNO COSTA LIMA")));
    NaJanela<TUICancelamentoMovimento>([](TUICancelamentoMovimento* j) {
        auto* movimentos = Controle<QTreeWidget>(j, "LstMovimentosRegulares");
        const auto transferido = movimentos->findItems(QStringLiteral("TRANSFERIDO"), Qt::MatchExactly, 1);
        ASSERT_EQ(transferido.size(), 1) << "the transfer is listed";
        movimentos->setCurrentItem(transferido.first());
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // cancel it
        Clicar(j, "BtnOk");
    });
    Controle<QAction>(alunos, "ActCancelarMovimentoRegular")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    MensagensNovas();
    EXPECT_EQ(Banco("SELECT A.RESULTADOFINAL || '|' || T.NOME FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = "
                    "A.CODIGOTURMA WHERE A.NOME = 'BRUNO COSTA LIMA'")
                  .toString(),
              "CURSANDO|5º ANO B");
}
