// Closing a class and its students, the minutes it generates, and the
// cancellation that reopens students, class and minutes.
#include "SuporteTurmas.h"

#include "ClsBancoDados.h"
#include "UntDatabaseAccess.h"

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

class Finalizacao : public TesteTurmas {
protected:
    void SetUp() override
    {
        TesteTurmas::SetUp();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"));
        m_turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"));
        for (const char* nome : {"ANA", "BRUNO", "CARLA"})
            m_codigos << CriarAluno(m_turma, QString::fromLatin1(nome));
    }
    // The situations of the students, the class and its minutes, as
    // another workstation sees them.
    QString Estado()
    {
        return Confirmado(QStringLiteral("SELECT (SELECT LIST(SITUACAO, ',') FROM (SELECT SITUACAO FROM TABALUNO "
                                         "ORDER BY CODIGOALUNO)) || '|' || (SELECT SITUACAO FROM TABTURMA WHERE "
                                         "CODIGOTURMA = %1) || '|' || COALESCE((SELECT LIST(SITUACAO) FROM TABATA "
                                         "WHERE CODIGOTURMA = %1), '-') FROM RDB$DATABASE")
                              .arg(m_turma))
            .toString();
    }
    int m_escola = 0;
    int m_curso = 0;
    int m_serie = 0;
    int m_turma = 0;
    QList<qint64> m_codigos;
};

}  // namespace

TEST_F(Finalizacao, SegundoAlunoQueFalhaDeixaTudoComoEstava)
{
    const QString antes = Estado();
    EXPECT_EQ(antes, QStringLiteral("EM ABERTO,EM ABERTO,EM ABERTO|EM ABERTA|-"));
    m_alunos->HistoricoFalha.insert(m_codigos.at(1));
    EXPECT_FALSE(Logica().FinalizarPeriodoLetivoTurma(m_turma, true));
    EXPECT_EQ(Estado(), antes) << "neither the first student, nor the class, nor minutes are kept";
    EXPECT_EQ(m_alunos->Chamadas.filter(QStringLiteral("Historico")),
              (QStringList{QStringLiteral("Historico:%1").arg(m_codigos.at(0)),
                           QStringLiteral("Historico:%1").arg(m_codigos.at(1))}))
        << "the closing stops at the student that failed";
    EXPECT_FALSE(Logica().FinalizarAlunosTurma(m_turma, true)) << "the students' step alone reports it too";
    EXPECT_EQ(Estado(), antes);
}

TEST_F(Finalizacao, FecharEDepoisCancelarReabreAlunosTurmaEAta)
{
    ASSERT_TRUE(Logica().FinalizarPeriodoLetivoTurma(m_turma, false));
    EXPECT_EQ(Estado(), QStringLiteral("FINALIZADO,FINALIZADO,FINALIZADO|FINALIZADA|FINALIZADA"));
    EXPECT_TRUE(m_alunos->Chamadas.filter(QStringLiteral("Historico")).isEmpty())
        << "a course that does not generate records asks for none";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT A.CODIGOCALENDARIO - C.CODIGOCALENDARIO FROM TABATA A, "
                                        "TABCURSO C WHERE C.CODIGOCURSO = %1")
                             .arg(m_curso))
                  .toInt(),
              0)
        << "the minutes belong to the calendar of the class's course";

    ASSERT_TRUE(Logica().CancelarFinalizacaoAlunosPorTurma(m_turma));
    ASSERT_TRUE(Logica().CancelarFinalizacaoTurma(m_turma));
    EXPECT_EQ(Estado(), QStringLiteral("EM ABERTO,EM ABERTO,EM ABERTO|EM ABERTA|EM ABERTA"));
}

TEST_F(Finalizacao, TurmaSemAlunoFinalizadoFicaAbertaSemAtaEAtaQueFalhaNaoMudaATurma)
{
    ASSERT_TRUE(Logica().FinalizarTurma(m_turma));
    EXPECT_EQ(Estado(), QStringLiteral("EM ABERTO,EM ABERTO,EM ABERTO|EM ABERTA|-"));

    Executar(QStringLiteral("UPDATE TABALUNO SET SITUACAO = 'FINALIZADO'"));
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato(QStringLiteral("CREATE EXCEPTION EXCATATESTE 'ata recusada'"), true);
    banco->ExecutarImediato(QStringLiteral("CREATE TRIGGER TRGATATESTE FOR TABATA BEFORE INSERT AS BEGIN "
                                           "EXCEPTION EXCATATESTE; END"),
                            true);
    EXPECT_FALSE(Logica().FinalizarTurma(m_turma));
    EXPECT_EQ(Estado(), QStringLiteral("FINALIZADO,FINALIZADO,FINALIZADO|EM ABERTA|-"));
}

TEST_F(Finalizacao, AlunoQueNaoReabreDesfazOCancelamento)
{
    ASSERT_TRUE(Logica().FinalizarPeriodoLetivoTurma(m_turma, false));
    m_alunos->SituacaoFalha.insert(m_codigos.at(2));
    EXPECT_FALSE(Logica().CancelarFinalizacaoAlunosPorTurma(m_turma));
    EXPECT_EQ(Estado(), QStringLiteral("FINALIZADO,FINALIZADO,FINALIZADO|FINALIZADA|FINALIZADA"));
}

TEST_F(Finalizacao, HistoricosResultadosEAlunosDaAta)
{
    Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'APROVADO' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), m_codigos.at(0)}});
    EXPECT_TRUE(Logica().ExisteAlunoComResultado(m_turma, QStringLiteral("APROVADO")));
    EXPECT_FALSE(Logica().ExisteAlunoComResultado(m_turma, QStringLiteral("CURSANDO")));
    EXPECT_FALSE(Logica().TodosAlunosPossuemHistorico(m_turma));
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOCURSO, CODIGOALUNO, TIPO) VALUES (:C, :A, "
                            "'HISTORICO')"),
             {{QStringLiteral("C"), m_curso}, {QStringLiteral("A"), m_codigos.at(0)}});
    EXPECT_TRUE(Logica().TodosAlunosPossuemHistorico(m_turma));

    EXPECT_FALSE(Logica().PossuiAlunosAta(m_turma));
    const int ata = Executar(QStringLiteral("INSERT INTO TABATA (CODIGOTURMA, SITUACAO) VALUES (:T, 'EM ABERTA') "
                                            "RETURNING CODIGOATA"),
                             {{QStringLiteral("T"), m_turma}})
                        .toInt();
    EXPECT_FALSE(Logica().PossuiAlunosAta(m_turma));
    Executar(QStringLiteral("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO) VALUES (:A, :L)"),
             {{QStringLiteral("A"), ata}, {QStringLiteral("L"), m_codigos.at(0)}});
    EXPECT_TRUE(Logica().PossuiAlunosAta(m_turma));
}
