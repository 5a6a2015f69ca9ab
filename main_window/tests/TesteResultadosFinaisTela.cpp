// The final-result and movement-cancellation windows from the running
// program, as a secretary reaches them: the side menu's "Alunos", the student
// query window, and the result and cancellation actions on the selected
// student (and on the students shown). Each window opens by its action's name
// and fits a 1366 × 768 screen.
#include "BancoTeste.h"
#include "ClsAjusteConteudo.h"
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {
// A school year with one student enrolled in a regular, a complementary and
// an AEE class, still CURSANDO.
void PrepararAnoLetivo(const QString& banco)
{
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, DIAS, PESO, PERCENTUALAPROVACAO, "
             "PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES (1, '2026', 'CALENDÁRIO 2026', 200, 10, 60, 75, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'FUNDAMENTAL')",
             "INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO) SELECT 1, "
             "CODIGORESULTADO, RESULTADO FROM TABRESULTADO",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 1, '1º ANO')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (1, 1, 1, '1A')",
             "INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (1, 1, 'CORAL')",
             "INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (1, 1, 'SALA AEE')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, SITUACAO, RESULTADOFINAL, "
             "MATRICULADO) VALUES (1, 'ANA LIMA', '2019-03-01', 1, 'EM ABERTO', 'CURSANDO', 'SIM')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
             "DATAMATRICULA) VALUES (1, 1, 1, 'MATRICULADO', '2026-02-02', '2026-02-02')",
             "INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, DATAMATRICULA) "
             "VALUES (1, 1, 1, 'MATRICULADO', '2026-02-03')",
             "INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, DATAMATRICULA) "
             "VALUES (1, 1, 1, 'MATRICULADO', '2026-02-03')"})
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

class ResultadosFinaisPrincipal : public Inicio {
protected:
    void SetUp() override
    {
        Inicio::SetUp();
        IconesBotoes::Instalar();
        AjusteConteudo::Instalar();
    }

    // The student query window opened from the side menu of the main window
    // on the smallest screen the program is used on, its first row selected;
    // null (the test failed) when it does not open.
    QWidget* AbrirConsultaAlunos(const QString& banco)
    {
        TLGPrincipal* principal = IniciarComAdministrador(banco);
        if (!principal)
            return nullptr;
        QWidget* consulta =
            AbrirConsultaNaTela(principal, "ActAlunos", "TUIConsultaAlunos", "DbgConsultaAlunos", &m_limite);
        if (consulta)
            m_grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAlunos");
        return consulta;
    }

    // Each action opens its window, which fits the main area; the window is
    // cancelled. `conferir` looks at the open window too.
    struct TCasoJanela {
        const char* acao;
        const char* janela;
    };
    void ConferirJanelas(QWidget* consulta, std::initializer_list<TCasoJanela> casos,
                         const std::function<void(const TCasoJanela&, QWidget*)>& conferir = {})
    {
        for (const auto& caso : casos) {
            QString aberta;
            QStringList problemas;
            Dialogos::LimparExibidos();
            Dialogos::EnfileirarAcao([&](QWidget* janela) {
                aberta = janela ? janela->objectName() : QStringLiteral("(mensagem)");
                if (janela) {
                    problemas = Tela::ProblemasDialogo(janela, m_limite);
                    if (conferir)
                        conferir(caso, janela);
                }
                return int(Dialogos::Rejeitado);
            });
            Controle<QAction>(consulta, caso.acao)->trigger();
            QApplication::processEvents();
            Dialogos::LimparRespostas();
            EXPECT_EQ(aberta, QString::fromLatin1(caso.janela))
                << caso.acao << ": " << Mensagens().join(" | ").toStdString();
            EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
        }
    }

    QRect m_limite;
    TGradeConsulta* m_grade = nullptr;
};
}  // namespace

TEST_F(ResultadosFinaisPrincipal, JanelasDeResultadoFinalAbertasPelasAcoesDaConsultaDeAlunos)
{
    const QString banco = NovoBanco();
    PrepararAnoLetivo(banco);
    QWidget* consulta = AbrirConsultaAlunos(banco);
    ASSERT_NE(consulta, nullptr);
    ConferirJanelas(consulta, {
                                  {"ActGerarResultadoFinal", "TUICadastroGeraResultadoFinal"},
                                  {"ActGerarResultadoFinalComp", "TUICadastroGeraResultadoFinalComp"},
                                  {"ActGerarResultadoFinalAEE", "TUICadastroGeraResultadoFinalAEE"},
                                  {"ActGerarResultadoFinalAlunos", "TUIGerarResultadoFinalAlunos"},
                              });
    // Cancelled windows leave the student as it was.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO")).toString(),
              QStringLiteral("CURSANDO"));
}

// The query window checks the selected student before any window opens: a
// student without a regular class is refused with the reason, nothing opens.
TEST_F(ResultadosFinaisPrincipal, AlunoSemTurmaRecusadoAntesDeAbrirAJanela)
{
    const QString banco = NovoBanco();
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (1, 'BRUNO')"));
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    Controle<QAction>(principal->JanelaPrincipal(), "ActAlunos")->trigger();
    QWidget* consulta = principal->JanelaPrincipal()->Area()->activeSubWindow()->widget();
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAlunos");
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->model() && grade->model()->rowCount() > 0; }));
    grade->selectRow(0);
    const struct {
        const char* acao;
        const char* recusa;
    } casos[] = {
        {"ActGerarResultadoFinal",
         "Não é possível realizar a operação, pois o aluno selecionado não está matriculado em turma regular."},
        {"ActGerarResultadoFinalComp", "Não é possível realizar a operação, pois o aluno selecionado não está "
                                       "matriculado em turma de atividade complementar."},
        {"ActGerarResultadoFinalAEE",
         "Não é possível realizar a operação, pois o aluno selecionado não está matriculado em turma de AEE."},
        {"ActGerarResultadoFinalAlunos",
         "Não é possível realizar a operação, pois nenhum aluno está matriculado e com resultado final cursando."},
    };
    for (const auto& caso : casos) {
        Dialogos::LimparExibidos();
        Controle<QAction>(consulta, caso.acao)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Mensagens(), QStringList(QString::fromUtf8(caso.recusa))) << caso.acao;
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }
}

// The three cancellation windows open from the student's row, each listing
// the student's one movement in its kind of class; a regular enrolment
// cancelled there is committed and the grid shows the student without a
// class again.
TEST_F(ResultadosFinaisPrincipal, JanelasDeCancelamentoAbertasPelaConsultaDeAlunos)
{
    const QString banco = NovoBanco();
    PrepararAnoLetivo(banco);
    QWidget* consulta = AbrirConsultaAlunos(banco);
    ASSERT_NE(consulta, nullptr);
    QStringList listas;
    ConferirJanelas(consulta,
                    {
                        {"ActCancelarMovimentoRegular", "TUICancelamentoMovimento"},
                        {"ActCancelarMovimentoComp", "TUICancelamentoMovimentoComp"},
                        {"ActCancelarMovimentoAEE", "TUICancelamentoMovimentoAEE"},
                    },
                    [&](const TCasoJanela&, QWidget* janela) {
                        for (const QTreeWidget* lista : janela->findChildren<QTreeWidget*>())
                            listas << QStringLiteral("%1:%2").arg(lista->objectName()).arg(lista->topLevelItemCount());
                    });
    EXPECT_EQ(listas, QStringList({"LstMovimentosRegulares:1", "LstMovimentosComp:1", "LstMovimentosAEE:1"}));

    Dialogos::EnfileirarAcao([](QWidget* janela) {
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Controle<QPushButton>(janela, "BtnOk")->click();
        return static_cast<QDialog*>(janela)->result();
    });
    Controle<QAction>(consulta, "ActCancelarMovimentoRegular")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS")).toInt(), 0)
        << Mensagens().join(" | ").toStdString();
    m_grade->selectRow(0);
    auto* janelaConsulta = qobject_cast<TUIConsulta*>(consulta);
    ASSERT_NE(janelaConsulta, nullptr);
    EXPECT_EQ(janelaConsulta->CampoAtual(QStringLiteral("MATRICULADO")).toString(), QStringLiteral("NÃO"));
    EXPECT_TRUE(janelaConsulta->CampoAtual(QStringLiteral("TURMA")).toString().isEmpty());
}
