// Enrolment and grade entry from the student query window, as the side
// menu's "Alunos" opens it: each enrolment entry refuses the students its
// checks refuse with its warning and opens no window, and otherwise opens
// the enrolment or pre-enrolment window with the student as candidate; the
// grade entry opens the enrolled student's grade window. No logical name is
// held once each window closes.
#include "SuportePrincipal.h"

#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroNotas.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIPreMatriculaAlunos.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

namespace {

void Preparar(const QString& banco)
{
    for (const char* sql : {
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA CENTRAL')",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA, INICIO, TERMINO) VALUES (1, "
             "'2026', 'CALENDÁRIO', 'BIMESTRAL', 200, 10, 60, 75, 1, '2026-02-02', '2026-12-18')",
             "INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1, 'FUNDAMENTAL', 1)",
             "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (1, 1)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM, MODULO, AULASDIA, AVALIACAO, "
             "FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (1, 1, '1º ANO', 1, 'II', 4, 'MÉDIA', '(B1)/1#', "
             "'MAIOR_ENTRE_MEDIA_RECUPERACOES')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, MEDIA) VALUES "
             "(1, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (1, 1, "
             "'PORTUGUÊS', 'PRINCIPAL', 1)",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOSERIE, CODIGOESCOLA, NOME, TURNO) VALUES (1, 1, 1, '1º A', "
             "'MATUTINO')",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (1, 1)",
             // Ana is enrolled in the class; Bia is enrolled nowhere.
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
             "MATRICULADO, ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (1, "
             "'ANA MATRICULADA', '2019-08-07', 1, 'CURSANDO', 'EM ABERTO', 'SIM', 'NÃO', 'NÃO', 0)",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) VALUES (1, 1, 1, "
             "'MATRICULADO')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, MATRICULADO, PREMATRICULADO, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (2, 'BIA SEM TURMA', "
             "'2019-03-09', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 0)",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

class MatriculaPelaConsulta : public Inicio {
protected:
    void Abrir()
    {
        const QString banco = NovoBanco();
        Preparar(banco);
        ASSERT_NE(IniciarComAdministrador(banco), nullptr);
        Controle<QAction>(JanelaPrincipal(), "ActAlunos")->trigger();
        QMdiSubWindow* moldura = JanelaPrincipal()->Area()->activeSubWindow();
        ASSERT_NE(moldura, nullptr);
        m_consulta = moldura->widget();
        ASSERT_EQ(m_consulta->objectName(), QStringLiteral("TUIConsultaAlunos"));
        m_grade = Controle<TGradeConsulta>(m_consulta, "DbgConsultaAlunos");
        ASSERT_TRUE(BancoTeste::EsperarAte([&] { return m_grade->Modelo()->rowCount() == 2; }));
    }
    // Selects the student's row (the grid is ordered by its settings).
    void Selecionar(const QString& nome)
    {
        for (int linha = 0; linha < m_grade->Modelo()->rowCount(); ++linha)
            for (int coluna = 0; coluna < m_grade->Modelo()->columnCount(); ++coluna)
                if (m_grade->Modelo()->index(linha, coluna).data().toString() == nome) {
                    m_grade->setCurrentIndex(m_grade->Modelo()->index(linha, coluna));
                    return;
                }
        ADD_FAILURE() << "no row for " << nome.toStdString();
    }
    bool NenhumaTransacao() const
    {
        return TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty() &&
               TDatabaseAccess::Instancia()->QuantidadeAninhadas() == 0;
    }

    QWidget* m_consulta = nullptr;
    TGradeConsulta* m_grade = nullptr;
};

// The candidates a batch window lists, by name.
QStringList Candidatos(QWidget* janela)
{
    QStringList nomes;
    auto* lista = Controle<QTreeWidget>(janela, "LstAlunos");
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        for (int c = 0; c < lista->columnCount(); ++c)
            if (lista->topLevelItem(i)->text(c).contains(QStringLiteral(" ")))
                nomes << lista->topLevelItem(i)->text(c);
    return nomes;
}

}  // namespace

TEST_F(MatriculaPelaConsulta, CadaEntradaRecusaComSeuAvisoSemAbrirJanela)
{
    Abrir();
    struct Caso {
        const char* Aluno;
        const char* Acao;
        const char* Aviso;
    };
    const Caso casos[] = {
        {"ANA MATRICULADA", "ActMatricularAluno",
         "Não é possível realizar a operação, pois o aluno selecionado já está matriculado."},
        {"BIA SEM TURMA", "ActMatricularAlunoEmTurmaAEE",
         "Não é possível realizar a operação, pois o aluno selecionado não possui deficiência."},
        {"BIA SEM TURMA", "ActLancarNotas",
         "Não é possível realizar a operação, pois o aluno selecionado não está matriculado."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Acao);
        Selecionar(QString::fromUtf8(caso.Aluno));
        Dialogos::LimparExibidos();
        Controle<QAction>(m_consulta, caso.Acao)->trigger();
        EXPECT_EQ(Mensagens(), QStringList(QString::fromUtf8(caso.Aviso)));
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }
    EXPECT_TRUE(NenhumaTransacao());
}

TEST_F(MatriculaPelaConsulta, MatriculaEPreMatriculaAbremComOAlunoSelecionado)
{
    Abrir();
    Selecionar(QStringLiteral("BIA SEM TURMA"));
    QStringList matricula;
    NaJanela<TUIMatriculaAlunos>([&](TUIMatriculaAlunos* j) {
        matricula = Candidatos(j);
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("MATRICULARALUNOS"));
        Clicar(j, "BtnCancelar");
    });
    Controle<QAction>(m_consulta, "ActMatricularAluno")->trigger();
    EXPECT_EQ(matricula, QStringList(QStringLiteral("BIA SEM TURMA"))) << Mensagens().join(" | ").toStdString();

    Selecionar(QStringLiteral("ANA MATRICULADA"));
    QStringList preMatricula;
    NaJanela<TUIPreMatriculaAlunos>([&](TUIPreMatriculaAlunos* j) {
        preMatricula = Candidatos(j);
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("PREMATRICULARALUNOS"));
        Clicar(j, "BtnCancelar");
    });
    Controle<QAction>(m_consulta, "ActPreMatricularAluno")->trigger();
    EXPECT_EQ(preMatricula, QStringList(QStringLiteral("ANA MATRICULADA"))) << Mensagens().join(" | ").toStdString();

    bool notas = false;
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* j) {
        notas = true;
        Clicar(j, "BtnCancelar");
    });
    Controle<QAction>(m_consulta, "ActLancarNotas")->trigger();
    EXPECT_TRUE(notas) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_TRUE(NenhumaTransacao()) << TDatabaseAccess::Instancia()->TransacaoAtual().toStdString();
}
