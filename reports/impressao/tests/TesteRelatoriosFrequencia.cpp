// The two attendance reports of a class, read back from the export file
// they write from a real database.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "DialogosTeste.h"
#include "SuporteRelatorios.h"
#include "UntCaminhos.h"
#include "UntLGImpressaoRelatorios.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QStringList kEscopo{QStringLiteral("Escola=ESCOLA A"), QStringLiteral("Curso=FUNDAMENTAL"),
                          QStringLiteral("Serie=1º ANO"), QStringLiteral("Turma=1º A")};

// A class with MATEMÁTICA (3959 lessons in the 1st period, 1 in the 2nd),
// PORTUGUÊS (40 in the 1st) and ARTE (no lessons): 3999 in the period and
// 4000 in the year; a minimum of 75%.
class FrequenciaTurma : public TesteRelatorios {
protected:
    void SetUp() override
    {
        TesteRelatorios::SetUp();
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"), 1, &m_periodos);
        m_mat = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), 1);
        m_por = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), 2);
        m_arte = CriarDisciplina(m_serie, QStringLiteral("ARTE"), 3);
        m_turma = CriarTurma(CriarEscola(QStringLiteral("ESCOLA A")), m_serie, QStringLiteral("1º A"),
                             {m_mat, m_por, m_arte});
        AulasDadas(m_turma, m_periodos[0], m_mat, 3959);
        AulasDadas(m_turma, m_periodos[0], m_por, 40);
        AulasDadas(m_turma, m_periodos[1], m_mat, 1);
    }
    void Imprimir(int periodo)
    {
        QStringList parametros = kEscopo;
        parametros << QStringLiteral("Frequencia=75") << QStringLiteral("Periodo=1º BIMESTRE");
        TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(m_serie, m_turma, periodo, parametros);
    }
    int m_curso = 0, m_serie = 0, m_mat = 0, m_por = 0, m_arte = 0, m_turma = 0;
    QList<int> m_periodos;
};

}  // namespace

TEST_F(FrequenciaTurma, LimiteEmPretoAbaixoEmVermelhoTracosERemanejadoFora)
{
    // ANA: MATEMÁTICA 74,99%, PORTUGUÊS 75% (the minimum), ARTE without
    // lessons; 1002 of 3999 in the period, 1000 of 4000 in the year.
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turma, 1, QStringLiteral("CURSANDO"), 1000);
    InserirNota(ana, m_periodos[0], m_mat, QVariant(), 990);
    InserirNota(ana, m_periodos[0], m_por, QVariant(), 10);
    InserirNota(ana, m_periodos[0], m_arte, QVariant(), 2);
    // BRUNO has no grade row in the period: "-" everywhere.
    CriarAluno(QStringLiteral("BRUNO"), m_turma, 2, QStringLiteral("CURSANDO"), 5);
    // CAIO was relocated out of the class: not listed.
    const qint64 caio = CriarAluno(QStringLiteral("CAIO"), m_turma, 3);
    Vincular(caio, m_turma, 3, QStringLiteral("REMANEJADO"));
    // DANI prints by the chosen name; her MATEMÁTICA row has no absences.
    const qint64 dani = CriarAluno(QStringLiteral("DANIELA"), m_turma, 4, QStringLiteral("CURSANDO"), 0);
    ::Executar(QStringLiteral("UPDATE TABALUNO SET NOMEAFETIVO = 'DANI' WHERE CODIGOALUNO = :A"),
                         {{QStringLiteral("A"), dani}});
    InserirNota(dani, m_periodos[0], m_mat, QStringLiteral("7.000"));

    Imprimir(m_periodos[0]);
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).mid(2),
              QStringList({"ANA", "990", "74,99%", "10", "75%", "2", "-", "74,94%", "75%"}));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">74,99%</font>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">75%</font>"))) << "the minimum is black";
    EXPECT_EQ(Celulas(pagina, QStringLiteral("BRUNO")).mid(2),
              QStringList({"BRUNO", "0", "-", "0", "-", "0", "-", "-", "-"}));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("DANI")).mid(2),
              QStringList({"DANI", "0", "-", "0", "-", "0", "-", "100%", "100%"}));
    EXPECT_FALSE(pagina.contains(QStringLiteral(">CAIO<")));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).value(1), QString::number(ana).rightJustified(6, '0'));
    EXPECT_TRUE(pagina.contains(QStringLiteral(">3999 AULAS<")) && pagina.contains(QStringLiteral(">4000 AULAS<")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(">0 AULAS<"))) << "ARTE's lessons";
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO RELATÓRIO DE FREQUÊNCIA DE ALUNOS DA TURMA N° %1").arg(m_turma));
    CompararComReferencia(QStringLiteral("FrequenciaAlunos.htm"));

    // A period without lessons: "-" for the period and the year, though the
    // year has lessons.
    InserirNota(ana, m_periodos[2], m_mat, QVariant(), 1);
    Imprimir(m_periodos[2]);
    EXPECT_EQ(Celulas(Pagina(), QStringLiteral("ANA")).mid(9), QStringList({"-", "-"}));
}

// A student who left the class during its year keeps his row, named with
// how he left, and the absences of his time in the class. A stay a closed
// school year ended is that year's: the report of the new year neither
// lists nor numbers it, as the class's list does not, though the student has
// absences in this very period in his new class of the same series.
TEST_F(FrequenciaTurma, QuemSaiuDaTurmaDizComoEOAnoEncerradoFicaComOAnoEncerrado)
{
    const qint64 fabio = CriarAluno(QStringLiteral("FABIO"), m_turma, 1, QStringLiteral("CURSANDO"), 7);
    Vincular(fabio, m_turma, 1, QStringLiteral("DESMATRICULADO"));
    ::Executar(QStringLiteral("UPDATE TABALUNOSTURMAS SET DATAMOVIMENTO = '2025-12-20' WHERE CODIGOALUNO = :A"),
               {{QStringLiteral("A"), fabio}});
    const int nova = CriarTurma(CriarEscola(QStringLiteral("ESCOLA B")), m_serie, QStringLiteral("1º B"), {m_mat});
    Vincular(fabio, nova, 1, QStringLiteral("MATRICULADO"));
    ::Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A"),
               {{QStringLiteral("T"), nova}, {QStringLiteral("A"), fabio}});
    InserirNota(fabio, m_periodos[0], m_mat, QVariant(), 7);
    const qint64 eva = CriarAluno(QStringLiteral("EVA"), m_turma, 2, QStringLiteral("TRANSFERIDO"), 4);
    Vincular(eva, m_turma, 2, QStringLiteral("TRANSFERIDO"));
    InserirNota(eva, m_periodos[0], m_mat, QVariant(), 4);

    Imprimir(m_periodos[0]);
    const QString pagina = Pagina();
    EXPECT_EQ(Celulas(pagina, QStringLiteral("EVA - ")),
              QStringList({"1", QString::number(eva).rightJustified(6, '0'), "EVA - (TRANSFERIDO)", "4", "99,9%", "0",
                           "-", "0", "-", "99,9%", "99,9%"}));
    EXPECT_FALSE(pagina.contains(QStringLiteral("FABIO")));
}

// A percentage is its value rounded to two decimals, not cut: the third
// decimal decides the second, and a rounding up to the minimum reads as the
// minimum (black), not below it.
TEST_F(FrequenciaTurma, PercentualArredondadoNaSegundaCasa)
{
    AulasDadas(m_turma, m_periodos[2], m_mat, 7999);
    AulasDadas(m_turma, m_periodos[2], m_arte, 3);
    // MATEMÁTICA 5999 of 7999 (74,996...%), ARTE 2 of 3 (66,666...%); the
    // period 6001 of 8002 (74,993...%); the year 9001 of 12002 (74,995...%).
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turma, 1, QStringLiteral("CURSANDO"), 3001);
    InserirNota(ana, m_periodos[2], m_mat, QVariant(), 2000);
    InserirNota(ana, m_periodos[2], m_arte, QVariant(), 1);

    Imprimir(m_periodos[2]);
    const QString pagina = Pagina();
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).mid(2),
              QStringList({"ANA", "2000", "75%", "0", "-", "1", "66,67%", "74,99%", "75%"}));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">75%</font>"))) << "rounded up to the minimum";
    EXPECT_TRUE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">66,67%</font>")));
}

TEST_F(FrequenciaTurma, SemDisciplinasOuSemAlunosSoAMensagem)
{
    const QString log = UltimaLinhaLog();
    Imprimir(m_periodos[0]);
    EXPECT_EQ(Mensagens(),
              QStringList(U8("Não existem alunos matriculados na turma. Não é possível imprimir o relatório.")));
    Dialogos::LimparExibidos();
    const int vazia = CriarTurma(CriarEscola(QStringLiteral("B")), m_serie, QStringLiteral("1º B"), {});
    TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(m_serie, vazia, m_periodos[0], kEscopo);
    EXPECT_EQ(Mensagens(),
              QStringList(U8("Não existem disciplinas cadastradas na turma. Não é possível imprimir o relatório.")));
    EXPECT_EQ(m_abertos.size(), 0);
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
    EXPECT_EQ(UltimaLinhaLog(), log);
}

namespace {

// 100 lessons of MATEMÁTICA in each of the first two periods (200 in the
// year), a minimum of 75%.
class FrequenciaLocalidades : public TesteRelatorios {
protected:
    void SetUp() override
    {
        TesteRelatorios::SetUp();
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"), 1, &m_periodos);
        m_mat = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), 1);
        m_turma = CriarTurma(CriarEscola(QStringLiteral("ESCOLA A")), m_serie, QStringLiteral("1º A"), {m_mat});
        AulasDadas(m_turma, m_periodos[0], m_mat, 100);
        AulasDadas(m_turma, m_periodos[1], m_mat, 100);
    }
    // A student of the neighbourhood with his absences of the year and of
    // the first two periods (no grade row for a null).
    void Aluno(const QString& bairro, int total, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant())
    {
        const qint64 aluno = CriarAluno(QStringLiteral("X"), m_turma, 1, QStringLiteral("CURSANDO"), total, bairro);
        if (!p1.isNull())
            InserirNota(aluno, m_periodos[0], m_mat, QVariant(), p1);
        if (!p2.isNull())
            InserirNota(aluno, m_periodos[1], m_mat, QVariant(), p2);
    }
    void Imprimir() { TLGImpressaoRelatorios::ImprimirFrequenciaLocalidades(m_curso, m_turma, kEscopo); }
    int m_curso = 0, m_serie = 0, m_mat = 0, m_turma = 0;
    QList<int> m_periodos;
};

}  // namespace

TEST_F(FrequenciaLocalidades, GruposMediasFaltososEClassificacaoComEmpates)
{
    Aluno(QStringLiteral("CENTRO"), 20, 10, 10);  // 90% in the year and in each period
    Aluno(QStringLiteral("CENTRO"), 60, 50, 10);  // 70%: 50% and 90%
    Aluno(QStringLiteral("VILA"), 0, 0);          // absences recorded, none missed: 100%
    Aluno(QStringLiteral("ZONA"), 0);             // nothing recorded: not measured
    Aluno(QString(), 0);                          // no neighbourhood, not measured
    Aluno(QStringLiteral("  "), 0);
    Aluno(QStringLiteral("ALTO"), 20, 10, 10);    // 90%, as BAIXO
    Aluno(QStringLiteral("BAIXO"), 20, 10, 10);
    Aluno(QStringLiteral("NORTE"), 200, 100, 100);  // 0%

    Imprimir();
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    // The lowest yearly average first; of equal ones the later group; then
    // the groups without data in their order; the unknown neighbourhood
    // without data is left out.
    QStringList ordem;
    for (const char* nome : {"CENTRO", "BAIXO", "ALTO", "VILA", "NORTE", "ZONA"})
        ordem << QString::number(pagina.indexOf(QStringLiteral(">%1<").arg(QLatin1String(nome))) > 0);
    EXPECT_EQ(ordem, QStringList({"1", "1", "1", "1", "1", "1"}));
    const auto posicao = [&](const char* nome) { return pagina.indexOf(QStringLiteral(">%1<").arg(QLatin1String(nome))); };
    EXPECT_LT(posicao("CENTRO"), posicao("BAIXO"));
    EXPECT_LT(posicao("BAIXO"), posicao("ALTO"));
    EXPECT_LT(posicao("ALTO"), posicao("VILA"));
    EXPECT_LT(posicao("VILA"), posicao("NORTE"));
    EXPECT_LT(posicao("NORTE"), posicao("ZONA"));
    EXPECT_FALSE(pagina.contains(U8("BAIRRO NÃO INFORMADO NO CADASTRO")));
    // Per period (4 normal ones) and the year: students, average, students
    // below the minimum, their average.
    EXPECT_EQ(Celulas(pagina, QStringLiteral("CENTRO")),
              QStringList({"CENTRO", "2", "70%", "1", "50%", "2", "90%", "0", "-", "0", "-", "0", "-", "0", "-", "0",
                           "-", "2", "80%", "1", "70%"}));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("NORTE")).mid(17), QStringList({"0", "-", "1", "0%"}))
        << "all at 0%: no average of the students, but they are below the minimum";
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ZONA")).mid(17), QStringList({"0", "-", "0", "-"}));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("VILA")).mid(17), QStringList({"1", "100%", "0", "-"}));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">70%</font>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(">1° P<")) && pagina.contains(QStringLiteral(">4° P<")));
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO RELATÓRIO DE FREQUÊNCIA POR LOCALIDADE"));
    CompararComReferencia(QStringLiteral("FrequenciaLocalidades.htm"));
}

TEST_F(FrequenciaLocalidades, BairroNaoInformadoMedidoApareceComoGrupo)
{
    Aluno(QString(), 50, 25, 25);
    Aluno(QStringLiteral("CENTRO"), 20, 10, 10);
    Imprimir();
    const QString pagina = Pagina();
    EXPECT_EQ(Celulas(pagina, U8("BAIRRO NÃO INFORMADO NO CADASTRO")).mid(17), QStringList({"1", "75%", "0", "-"}));
    EXPECT_LT(pagina.indexOf(U8(">BAIRRO NÃO")), pagina.indexOf(QStringLiteral(">CENTRO<")));
}

TEST_F(FrequenciaLocalidades, SemPeriodosOuSemAulasSoAMensagem)
{
    Aluno(QStringLiteral("CENTRO"), 20, 10, 10);
    const QString log = UltimaLinhaLog();
    const int semAulas = CriarTurma(CriarEscola(QStringLiteral("B")), m_serie, QStringLiteral("1º B"), {m_mat});
    CriarAluno(QStringLiteral("Y"), semAulas, 1, QStringLiteral("CURSANDO"), 3, QStringLiteral("VILA"));
    TLGImpressaoRelatorios::ImprimirFrequenciaLocalidades(m_curso, semAulas, kEscopo);
    EXPECT_EQ(Mensagens(), QStringList(U8("Não existem registros de frequência para alunos do curso selecionado. Não é "
                                          "possível imprimir o relatório.")));
    Dialogos::LimparExibidos();
    const int outro = CriarCurso(QStringLiteral("EJA"));
    TLGImpressaoRelatorios::ImprimirFrequenciaLocalidades(outro, m_turma, kEscopo);
    EXPECT_EQ(Mensagens(), QStringList(U8("Não existem períodos letivos cadastrados para o curso 'FUNDAMENTAL'. Não é "
                                          "possível imprimir o relatório.")));
    EXPECT_EQ(m_abertos.size(), 0);
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
    EXPECT_EQ(UltimaLinhaLog(), log);
}
