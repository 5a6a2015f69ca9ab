// The final results of a calendar's students computed again with the
// calendar as edited, through the calendars' own door (IResultadosAlunos).
#include "ClsCalendario.h"
#include "IntProgresso.h"
#include "IntResultadosAlunos.h"
#include "SuporteNotas.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"
#include "UntLGCalendarios.h"
#include "UntModulosNotas.h"

namespace {

// Records what a recalculation reports: how often the window is started and the sum of the steps
// given. Nothing resets the counters, so an instance passed to two runs holds the total of both.
class TProgressoContado : public IProgresso {
public:
    void Iniciar(int, const QString&, const QString&) override { ++Inicios; }
    void Incrementar(int passo) override { Passos += passo; }
    void Finalizar() override {}
    int Inicios = 0;
    int Passos = 0;
};

// One class with two disciplines, whose students the tests create with a chosen result and number
// of absences. The recalculation is reached through ResultadosAlunos::Atual(), and the calendar it
// receives is an object loaded from the database and then edited in memory.
class RecalculoCalendario : public TesteNotas {
protected:
    void SetUp() override
    {
        TesteNotas::SetUp();
        CriarPrimeiroAno();
        m_turma = CriarTurma(m_serie, QStringLiteral("1º A"), {m_portugues, m_matematica});
        RegistrarModulosNotas();
    }
    void TearDown() override
    {
        // Cleared before the base tears down, so that a later test does not find the instance this
        // one was using.
        ResultadosAlunos::Definir(nullptr);
        TesteNotas::TearDown();
    }
    // Grade 8,0 in every NORMAL period of both disciplines with `faltas`
    // absences each: 2 × 4 × 40 = 320 lessons given.
    qint64 Aluno(const QString& nome, const QString& resultado, int faltas)
    {
        // Returns the new student's code. The fifth period, the recovery one, gets no row, and so
        // adds neither absences nor lessons to the totals.
        const qint64 codigo = CriarAluno(nome, m_turma, resultado);
        for (int d : {m_portugues, m_matematica})
            for (int p = 0; p < 4; ++p)
                InserirNota(codigo, m_periodos[p], d, QStringLiteral("8.000"), faltas);
        return codigo;
    }
    QString Final(qint64 aluno)
    {
        // The two COALESCE keep a null total from turning the whole concatenation null: a student
        // never calculated reads "CURSANDO|0|0".
        return Confirmado(QStringLiteral("SELECT RESULTADOFINAL || '|' || COALESCE(TOTALFALTA, 0) || '|' || COALESCE(TOTALCARGAHORARIA, 0) "
                                         "FROM TABALUNO WHERE CODIGOALUNO = %1")
                              .arg(aluno))
            .toString();
    }
    // The caller owns the calendar returned and may edit it freely: the setters used here change
    // the object, not its row.
    std::unique_ptr<TCalendario> Calendario(int codigo)
    {
        TUsoCalendarios calendarios;
        return calendarios->RecuperarCalendario(codigo);
    }
    int m_turma = 0;
};

// 80 absences of 320 lessons is 75 % attendance: with 80 % required the
// student (kept as REP. FREQ. by an older record) fails by attendance, his
// disciplines REP. FREQ.; the calendar edited to 75 % passes him, and the
// rows of his averages follow. A CURSANDO student is neither counted
// nor touched.
TEST_F(RecalculoCalendario, FrequenciaExigidaMudadaRecalculaQuemTinhaResultado)
{
    // Must precede the loading of the calendar below, which is how the first recalculation gets
    // its 80 %.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET PERCENTUALFREQUENCIA = 80 WHERE CODIGOCALENDARIO = %1")
                 .arg(m_calendario));
    // Ten absences in each of the 2 × 4 rows make the 80.
    const qint64 reprovado = Aluno(QStringLiteral("RAFAEL"), QStringLiteral("REP. FREQ."), 10);
    const qint64 cursando = Aluno(QStringLiteral("CAIO"), QStringLiteral("CURSANDO"), 10);
    const qint64 aprovado = Aluno(QStringLiteral("ALICE"), QStringLiteral("APROVADO"), 0);

    IResultadosAlunos& resultados = ResultadosAlunos::Atual();
    // RAFAEL and ALICE are the two: both already have a final result, while CAIO is still
    // CURSANDO.
    EXPECT_EQ(resultados.ContarAlunosResultadoCalendario(m_calendario), 2);
    EXPECT_EQ(resultados.ContarAlunosResultadoCalendario(0), 0);

    const QString disciplinas = QStringLiteral("SELECT LIST(RESULTADOFINAL) FROM TABMEDIA WHERE CODIGOALUNO = %1");
    std::unique_ptr<TCalendario> calendario = Calendario(m_calendario);
    TProgressoContado progresso;
    ASSERT_TRUE(resultados.AtualizarResultadosCalendario(*calendario, &progresso));
    // The student's own result becomes the general REPROVADO, while the attendance reason stays on
    // his disciplines.
    EXPECT_EQ(Final(reprovado), QStringLiteral("REPROVADO|80|320"));
    EXPECT_EQ(Confirmado(disciplinas.arg(reprovado)).toString(), QStringLiteral("REP. FREQ.,REP. FREQ."));
    EXPECT_EQ(progresso.Passos, 2);

    // Changed in the object alone, so the new outcome can come only from the calendar passed in.
    // Attendance of exactly 75 % against 75 % required passes: the limit is inclusive.
    calendario->SetPercentualFrequencia(75);
    // Fewer school days leave the expected 320 lessons as they were: the total comes from the
    // lessons of the periods.
    calendario->SetDias(180);
    ASSERT_TRUE(resultados.AtualizarResultadosCalendario(*calendario, &progresso));
    EXPECT_EQ(Final(reprovado), QStringLiteral("APROVADO|80|320"));
    EXPECT_EQ(Final(aprovado), QStringLiteral("APROVADO|0|320"));
    EXPECT_EQ(Final(cursando), QStringLiteral("CURSANDO|0|0")) << "not recalculated";
    EXPECT_EQ(Confirmado(disciplinas.arg(reprovado)).toString(), QStringLiteral("APROVADO,APROVADO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT PERCENTUALFREQUENCIA FROM TABCALENDARIOS WHERE CODIGOCALENDARIO = %1")
                             .arg(m_calendario))
                  .toInt(),
              80)
        << "the calendar itself is the window's to save";
    // The same progress object served both runs: 2 + 2, one step for each student recalculated.
    EXPECT_EQ(progresso.Passos, 4);
    EXPECT_EQ(progresso.Inicios, 0) << "the caller sizes and starts the window";
}

// A calendar no course uses recalculates nothing and leaves the progress
// untouched; a missing calendar or one of code 0 is refused with its text.
TEST_F(RecalculoCalendario, CalendarioSemAlunosOuSemCodigo)
{
    Aluno(QStringLiteral("RAFAEL"), QStringLiteral("APROVADO"), 0);
    // RETURNING gives back the code of the new calendar, which no series refers to. RAFAEL belongs
    // to the fixture's calendar and must not be counted for this one.
    const int outro = Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, "
                                              "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES "
                                              "('2026', 'OUTRO', 200, 10, 60, 75, 1) RETURNING CODIGOCALENDARIO"))
                          .toInt();
    IResultadosAlunos& resultados = ResultadosAlunos::Atual();
    EXPECT_EQ(resultados.ContarAlunosResultadoCalendario(outro), 0);
    TProgressoContado progresso;
    // Having no students is a success, not a failure.
    EXPECT_TRUE(resultados.AtualizarResultadosCalendario(*Calendario(outro), &progresso));
    EXPECT_EQ(progresso.Passos, 0);

    TCalendario novo;
    // Turns the refusal into its text. A call that does not throw gives an empty string, so a lost
    // check fails the comparisons below.
    const auto mensagem = [&](const TCalendario* calendario) {
        try {
            Logica().AtualizarResultadosCalendario(calendario, &progresso);
        } catch (const Excecao& erro) {
            return QString::fromUtf8(erro.what());
        }
        return QString();
    };
    EXPECT_EQ(mensagem(&novo), QStringLiteral("Objeto Calendário não pode ter o código igual a zero para atualizar o "
                                              "resultado final dos alunos."));
    EXPECT_EQ(mensagem(nullptr),
              QStringLiteral("Objeto Calendário não pode ser nulo para atualizar o resultado final dos alunos."));
    EXPECT_EQ(progresso.Passos, 0);
    // Neither the run without students nor the two refusals may leave a transaction open.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

}  // namespace
