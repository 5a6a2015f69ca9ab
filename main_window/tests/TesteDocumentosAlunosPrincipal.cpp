// The student documents as a secretary prints them from the main window: a
// document model of the students' module, the report card and the
// enrolment form from the student query window, and the list of a class's students from the class registration
// windows opened from the class query window; each page is written and
// opened in the browser.
#include "ClsDialogos.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGAlunos.h"
#include "UntLGPrincipal.h"
#include "UntLGTurmas.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"
#include "UntUIConsultaTurmas.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own.
class DocumentosAlunosPrincipal : public InicioComDocumentos {};

// Class 5A (regular) with ANA enrolled, AEE class "AEE TARDE" and
// complementary class "XADREZ" with BIA, and a declaration model.
void Semear(const QString& banco)
{
    SemearEscolaCurso(banco);
    // ANA's SEXO is what turns {TERMO ALUNO} into "aluna" in the model. BIA has no regular class,
    // so she can only be listed through the AEE or the complementary one. The three classes have
    // different codes, 1, 2 and 3, though they live in separate tables.
    for (const char* sql : {
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, '5º ANO', 1)",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (1, 1, 1, '5A', "
             "'MATUTINO')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, SEXO, CODIGOTURMA) VALUES (41, 'ANA', "
             "'2015-04-03', 'FEMININO', 1)",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMATRICULA) VALUES "
             "(41, 1, 1, 'MATRICULADO', '2026-02-02')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO) VALUES (42, 'BIA', '2014-01-05')",
             "INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (2, 1, 'AEE TARDE')",
             "INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, DATAMATRICULA) VALUES "
             "(42, 2, 1, 'MATRICULADO', '2026-03-01')",
             "INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (3, 1, 'XADREZ')",
             "INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, DATAMATRICULA) VALUES "
             "(42, 3, 1, 'MATRICULADO', '2026-03-01')",
             "INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES ('DECLARAÇÃO', 'ALUNOS', "
             "'<p>{TERMO ALUNO} {NOME ALUNO} da turma {NOME TURMA}</p>')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

// Returns the window inside the active MDI frame, or null when no frame is active, which the
// caller must check.
QWidget* ConsultaAtiva(TLGPrincipal* principal)
{
    QMdiSubWindow* moldura = principal->JanelaPrincipal()->Area()->activeSubWindow();
    return moldura ? moldura->widget() : nullptr;
}

}  // namespace

TEST_F(DocumentosAlunosPrincipal, ModeloBoletimEFichaDoAlunoSelecionadoImprimemDaConsultaDeAlunos)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    Semear(banco);

    Controle<QAction>(JanelaPrincipal(), "ActAlunos")->trigger();
    QWidget* consulta = ConsultaAtiva(principal);
    ASSERT_NE(consulta, nullptr);
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAlunos");
    // The rows may arrive after the window opens, so the search for ANA waits until the grid has
    // some.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->TemLinhas(); }));
    TConjuntoDados* dados = grade->Dados();
    // Makes ANA's row current; the three documents printed below are for the student of that row.
    grade->setCurrentIndex(grade->Modelo()->index(dados->Localizar(dados->IndiceCampo(QStringLiteral("NOME")),
                                                                   QStringLiteral("ANA"), 100),
                                                  1));
    // The model for all the grid's students needs a filter.
    Controle<QAction>(consulta, "ActImprimirModelo0")->trigger();
    EXPECT_EQ(Mensagens(),
              QStringList(QStringLiteral("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada.")));
    // The refusal must also leave no page opened. The messages are then cleared, so the next check
    // sees only what the following action says.
    EXPECT_TRUE(m_abertos.isEmpty());
    Dialogos::LimparExibidos();

    // The same model through the action for the selected student, which needs no filter.
    Controle<QAction>(consulta, "PmiImprimirModelo0")->trigger();
    EXPECT_EQ(Mensagens(), QStringList());
    ASSERT_EQ(m_abertos.size(), 1);
    // Each field of the model is replaced: {TERMO ALUNO} by "aluna", {NOME ALUNO} by "ANA" and
    // {NOME TURMA} by "5A".
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("<p>aluna ANA da turma 5A</p>"))) << PaginaImpressa().toStdString();

    Controle<QAction>(consulta, "ActImprimirBoletimAluno")->trigger();
    EXPECT_EQ(Mensagens(), QStringList());
    // The opened pages add up through this test, from 1 to 2 to 3, so each document must open
    // exactly one.
    ASSERT_EQ(m_abertos.size(), 2);
    const QString boletim = PaginaImpressa();
    EXPECT_TRUE(boletim.contains(QStringLiteral("BOLETIM ESCOLAR - FUNDAMENTAL</div>")));
    EXPECT_TRUE(boletim.contains(QStringLiteral("<span class=\"NomeAluno\">ANA</span>")));

    // The installation's Custom.config switches every section on.
    Controle<QAction>(consulta, "ActImprimirFichaMatriculaAluno")->trigger();
    EXPECT_EQ(Mensagens(), QStringList());
    ASSERT_EQ(m_abertos.size(), 3);
    const QString ficha = PaginaImpressa();
    EXPECT_TRUE(ficha.contains(QStringLiteral("1 - IDENTIFICAÇÃO DA ESCOLA</font>")));
    EXPECT_TRUE(ficha.contains(QStringLiteral("14 - OBSERVAÇÕES</font>")));
    EXPECT_TRUE(ficha.contains(QStringLiteral("ESCOLA CENTRAL</font>")));
}

TEST_F(DocumentosAlunosPrincipal, AlunosDaTurmaImprimemDasJanelasDeCadaTipoDeTurma)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    Semear(banco);
    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    ASSERT_NE(TLGTurmas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    TGradeConsulta* grade = consulta->Grade();
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->TemLinhas(); }));

    // The AEE class shares its title with the regular one and only the complementary class has
    // another, so between the first two rows it is the student's name that tells the pages apart.
    const struct {
        const char* Turma;
        const char* Aluno;
        const char* Titulo;
    } casos[] = {
        {"5A", "ANA", "ALUNOS MATRICULADOS NA TURMA</b>"},
        {"AEE TARDE", "BIA", "ALUNOS MATRICULADOS NA TURMA</b>"},
        {"XADREZ", "BIA", "ALUNOS MATRICULADOS NA TURMA COMPLEMENTAR</b>"},
    };
    for (const auto& c : casos) {
        // Emptied on each pass, so that exactly one page is expected for each class.
        m_abertos.clear();
        TConjuntoDados* dados = grade->Dados();
        // Fetches the remaining rows first, so the search by name covers every class and not just
        // those already loaded.
        dados->BuscarTodos();
        const int linha = dados->Localizar(dados->IndiceCampo(QStringLiteral("NOME")), QString::fromUtf8(c.Turma), 100);
        // A negative row means the class was not found. An ASSERT ends the whole test, so the
        // classes after it are not tried.
        ASSERT_GE(linha, 0) << c.Turma;
        grade->setCurrentIndex(grade->Modelo()->index(linha, 1));
        // Takes a plain QWidget because each kind of class opens its own window type; the buttons
        // are found by object names the three share. It is queued before ActVisualizar, which
        // opens the window.
        Dialogos::EnfileirarAcao([](QWidget* janela) {
            janela->show();
            Clicar(janela, "BtnImprimirAlunos");
            Clicar(janela, "BtnCancelar");
            // Hands back the result the window itself set when BtnCancelar was clicked.
            return qobject_cast<QDialog*>(janela)->result();
        });
        Controle<QAction>(consulta, "ActVisualizar")->trigger();
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << c.Turma;
        EXPECT_EQ(Mensagens(), QStringList()) << c.Turma;
        ASSERT_EQ(m_abertos.size(), 1) << c.Turma;
        const QString pagina = PaginaImpressa();
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(c.Titulo))) << c.Turma;
        // The tag ends on both sides make the name match a whole cell, so "ANA" inside a longer
        // name would not pass.
        EXPECT_TRUE(pagina.contains(QStringLiteral(">%1</font>").arg(QString::fromUtf8(c.Aluno)))) << c.Turma;
        EXPECT_TRUE(pagina.contains(QStringLiteral(">MATRICULADO</font>"))) << c.Turma;
    }
}
