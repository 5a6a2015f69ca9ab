// The charts as a secretary opens them from the main window: each of the
// side menu's six chart buttons shows its window maximized in the main area
// over the chart logic object; opening another chart closes the first window,
// and the logic object goes with the last chart window, closed by another
// module or by the user. A search runs from a chart window through the real
// search dialog.
#include "AjudaTestes.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"
#include "UntLGGraficos.h"
#include "UntLGLivros.h"
#include "UntUIGrafico.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

namespace {

TUIGrafico* GraficoAberto(const char* classe)
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMdiSubWindow* sub : JanelaPrincipal()->Area()->subWindowList())
        if (auto* grafico = qobject_cast<TUIGrafico*>(sub->widget()); grafico && grafico->inherits(classe))
            return grafico;
    return nullptr;
}

}  // namespace

TEST_F(Inicio, CadaGraficoAbreDaJanelaPrincipalSobreALogicaDosGraficos)
{
    ASSERT_NE(IniciarComAdministrador(NovoBanco()), nullptr);
    JanelaPrincipal()->show();
    const struct {
        const char* Botao;
        const char* Janela;
        const char* Cabecalho;
    } graficos[] = {
        {"BtnGraficoAlunos", "TUIGraficoAlunos", " Desempenho dos alunos"},
        {"BtnGraficoTurmas", "TUIGraficoTurmas", " Desempenho das turmas"},
        {"BtnGraficoAlunosTurmas", "TUIGraficoAlunosTurmas", " Desempenho do aluno em relação à turma"},
        {"BtnGraficoTurmasDisciplinas", "TUIGraficoTurmasDisciplinas", " Desempenho entre turmas"},
        {"BtnGraficoDistribuicaoAlunos", "TUIGraficoAlunosPorSerie", " Distribuição de alunos"},
        {"BtnGraficoRendimentoAlunos", "TUIGraficoRendimentoAlunos", " Rendimento de alunos"},
    };
    const char* anterior = nullptr;
    for (const auto& g : graficos) {
        SCOPED_TRACE(g.Botao);
        auto* botao = Controle<QToolButton>(JanelaPrincipal(), g.Botao);
        ASSERT_TRUE(botao->isEnabled());
        botao->click();
        TUIGrafico* janela = GraficoAberto(g.Janela);
        ASSERT_NE(janela, nullptr);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_TRUE(janela->parentWidget()->isMaximized());
        EXPECT_EQ(Controle<QLabel>(janela, "LblCabecalho")->text(), QString::fromUtf8(g.Cabecalho));
        EXPECT_NE(TLGGraficos::Instancia(), nullptr);
        if (anterior) {
            EXPECT_EQ(GraficoAberto(anterior), nullptr) << "the chart opened before is closed";
        }
        // Dispatching the open chart again shows the same window.
        botao->click();
        EXPECT_EQ(GraficoAberto(g.Janela), janela);
        anterior = g.Janela;
    }
    // Another module closes the chart and frees its logic object.
    JanelaPrincipal()->Acao(QStringLiteral("ActLivros"))->trigger();
    EXPECT_EQ(GraficoAberto(anterior), nullptr);
    EXPECT_EQ(TLGGraficos::Instancia(), nullptr);
    EXPECT_NE(TLGLivros::Instancia(), nullptr);
    // Closing a chart window as the user does frees the logic object too.
    Controle<QToolButton>(JanelaPrincipal(), "BtnGraficoTurmas")->click();
    ASSERT_NE(TLGGraficos::Instancia(), nullptr);
    GraficoAberto("TUIGraficoTurmas")->parentWidget()->close();
    EXPECT_EQ(GraficoAberto("TUIGraficoTurmas"), nullptr);
    EXPECT_EQ(TLGGraficos::Instancia(), nullptr);
}

TEST_F(Inicio, GraficoDaTurmaLocalizaATurmaPelaBusca)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    for (const char* sql :
         {"INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, PERCENTUALAPROVACAO, CASASDECIMAISNOTA) "
          "VALUES ('2026', 'CALENDÁRIO 2026', 200, 10, 60, 1)",
          "INSERT INTO TABESCOLA (NOME, SITUACAO) VALUES ('ESCOLA MUNICIPAL CENTRAL', 1)",
          "INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) SELECT 'ENSINO FUNDAMENTAL', MAX(CODIGOCALENDARIO) "
          "FROM TABCALENDARIOS",
          "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) SELECT MAX(CODIGOESCOLA), MAX(CODIGOCURSO) "
          "FROM TABESCOLA, TABCURSO",
          "INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AVALIACAO) SELECT MAX(CODIGOCURSO), 1, "
          "'5º ANO', 'II', 'MÉDIA' FROM TABCURSO",
          "INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) SELECT MAX(CODIGOESCOLA), "
          "(SELECT MAX(CODIGOSERIE) FROM TABSERIE), '5º ANO A', 'MATUTINO' FROM TABESCOLA"})
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
    JanelaPrincipal()->show();
    Controle<QToolButton>(JanelaPrincipal(), "BtnGraficoTurmas")->click();
    TUIGrafico* janela = GraficoAberto("TUIGraficoTurmas");
    ASSERT_NE(janela, nullptr);

    Responder<QDialog>([](QDialog* busca) {
        busca->show();
        QTest::keyClicks(Controle<QLineEdit>(busca, "EdtParametrosLocalizar"), QStringLiteral("5º ANO A"));
        Clicar(busca, "BtnOk");
        return busca->result();
    });
    Clicar(janela, "BtnLocalizarTurma");
    EXPECT_EQ(Controle<QLineEdit>(janela, "EdtTurma")->text(), U8("5º ANO A"));
    EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEscola")->text(), "ESCOLA MUNICIPAL CENTRAL");
    EXPECT_EQ(janela->LinhasTitulo().value(0), "DESEMPENHO DA TURMA - 2026");

    // Cancelling the search clears the class and the title.
    Responder<QDialog>([](QDialog*) { return int(QDialog::Rejected); });
    Clicar(janela, "BtnLocalizarTurma");
    EXPECT_EQ(Controle<QLineEdit>(janela, "EdtTurma")->text(), U8("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"));
    EXPECT_TRUE(janela->LinhasTitulo().isEmpty());
}
