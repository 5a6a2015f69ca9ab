// A student's results computed from the database through the engine and
// saved; the grids the engine reads; the grades carried to a new class.
#include "ClsCalculo.h"
#include "ClsCalendario.h"
#include "ClsTextoNota.h"
#include "IntDialogos.h"
#include "SuporteNotas.h"
#include "UntLGSeries.h"
#include "UntResultadoAdapter.h"
#include "UntSistemaCalculoResultados.h"

#include <optional>
#include <random>

namespace {

// One class with three disciplines. Since ARTE gets no grades unless a test inserts them, most
// students here have a discipline with nothing to average beside others with grades. The tests
// save rows, load the student, run the calculation and then compare what TABMEDIA and TABALUNO
// hold.
class ResultadosAluno : public TesteNotas {
protected:
    void SetUp() override
    {
        TesteNotas::SetUp();
        CriarPrimeiroAno();
        m_arte = CriarDisciplina(m_serie, QStringLiteral("ARTE"), 3, 3);
        m_turma = CriarTurma(m_serie, QStringLiteral("1º A"), {m_portugues, m_matematica, m_arte});
    }
    // The series logic lives only for this call; the series returned belongs to the caller and
    // outlives it.
    std::unique_ptr<TSerie> Serie(int codigo)
    {
        TUsoLogica<TLGSeries> series;
        return series->RecuperarSerie(codigo);
    }
    // The four NORMAL grades of a discipline (stored form), absences 1 each.
    void Notas(qint64 aluno, int disciplina, const QStringList& notas)
    {
        // An empty text inserts a row with a null grade and 1 absence, which is not the same as
        // having no row: the absence still counts in the totals.
        for (int p = 0; p < notas.size(); ++p)
            InserirNota(aluno, m_periodos[p], disciplina, notas[p].isEmpty() ? QVariant() : QVariant(notas[p]), 1);
    }
    bool Calcular(TAluno& aluno, const TSerie& serie)
    {
        // Has to run before the calculation, which receives the year's period through
        // PeriodoAno().
        Logica().RecuperarPeriodoAnoTurma(m_turma);
        // The second text names what is being saved and ends up in the error message:
        // FalhaAoGravarMostraOErroEPara looks for "salvar a média do aluno".
        return Logica().CalcularResultadosAluno(aluno, m_turma, QStringLiteral("calcular os resultados do aluno"),
                                                QStringLiteral("a média do aluno"), Logica().PeriodoAno(), serie);
    }
    // Joins the columns asked for into one text. A null in any of them makes the whole
    // concatenation null, so callers that expect nulls pass their own COALESCE; without a row the
    // text is empty too.
    QString Media(qint64 aluno, int disciplina, const char* colunas = "MEDIA || '|' || RESULTADOFINAL")
    {
        return Confirmado(QStringLiteral("SELECT %1 FROM TABMEDIA WHERE CODIGOALUNO = %2 AND CODIGODISCIPLINA = %3")
                              .arg(QString::fromLatin1(colunas))
                              .arg(aluno)
                              .arg(disciplina))
            .toString();
    }
    int Linhas(const QString& tabela, qint64 aluno)
    {
        return Confirmado(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGOALUNO = %2").arg(tabela).arg(aluno)).toInt();
    }

    int m_arte = 0, m_turma = 0;
};

// A CURSANDO student: a discipline with every NORMAL grade gets its average;
// one still missing a grade (its partial average "-1") loses the row it had.
TEST_F(ResultadosAluno, CursandoComDisciplinaIncompletaPerdeAMediaDela)
{
    const qint64 codigo = CriarAluno(QStringLiteral("ANA"), m_turma);
    Notas(codigo, m_portugues, {QStringLiteral("7.000"), QStringLiteral("8.000"), QStringLiteral("6.000"),
                                QStringLiteral("9.000")});
    // Two kinds of incomplete discipline: mathematics has its four rows, one without a grade, and
    // ARTE has no row at all.
    Notas(codigo, m_matematica, {QStringLiteral("7.000"), QString(), QStringLiteral("6.000"), QStringLiteral("5.000")});
    // Both incomplete disciplines start with an average row to lose, while Portuguese starts
    // without one. The same run therefore has to delete and to insert.
    for (int disciplina : {m_matematica, m_arte})
        ASSERT_TRUE(Logica().PersistirMedia(codigo, disciplina, QStringLiteral("CURSANDO"), 0, 0, QStringLiteral("5"),
                                            QString(), QStringLiteral("5"), 0, 0));
    auto aluno = Aluno(codigo);
    ASSERT_TRUE(Calcular(*aluno, *Serie(m_serie)));
    // (7 + 8 + 6 + 9) / 4 = 7.5, stored with three decimals; 4 periods with 1 absence each and 40
    // lessons each give 4 and 160.
    EXPECT_EQ(Media(codigo, m_portugues, "MEDIAPARCIAL || '|' || MEDIA || '|' || RESULTADOFINAL || '|' || FALTA || "
                                         "'|' || CARGAHORARIA"),
              QStringLiteral("7.500|7.500|APROVADO|4|160"));
    EXPECT_EQ(Linhas(QStringLiteral("TABMEDIA"), codigo), 1) << "the rows of the incomplete disciplines are gone";
    // The 8 absences are 4 of Portuguese and 4 of mathematics: a discipline whose average row is
    // removed still adds its absences to the student's total.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL || '|' || SITUACAO || '|' || TOTALFALTA FROM TABALUNO "
                                        "WHERE CODIGOALUNO = %1")
                             .arg(codigo))
                  .toString(),
              QStringLiteral("CURSANDO|EM ABERTO|8"));
    // The object in memory has to agree with the row just saved.
    EXPECT_EQ(aluno->ResultadoFinal(), EnResultado::Cursando);
}

// PROMOVIDO (like RETIDO and TRANSFERIDO) is a decision already taken: the
// averages are saved with it, whatever the engine says of the grades.
TEST_F(ResultadosAluno, PromovidoFicaPromovidoComAsMediasGravadas)
{
    const qint64 codigo = CriarAluno(QStringLiteral("BRUNO"), m_turma, QStringLiteral("PROMOVIDO"));
    // (2 + 3 + 1 + 2) / 4 = 2.000, which is saved as computed; only the result is replaced by the
    // decision.
    Notas(codigo, m_portugues, {QStringLiteral("2.000"), QStringLiteral("3.000"), QStringLiteral("1.000"),
                                QStringLiteral("2.000")});  // a failing average
    auto aluno = Aluno(codigo);
    ASSERT_TRUE(Calcular(*aluno, *Serie(m_serie)));
    // Mathematics and ARTE have no grades here, yet they get rows. For a CURSANDO student the same
    // disciplines would have none.
    EXPECT_EQ(Linhas(QStringLiteral("TABMEDIA"), codigo), 3) << "no partial average either: saved all the same";
    EXPECT_EQ(Media(codigo, m_portugues), QStringLiteral("2.000|PROMOVIDO"));
    EXPECT_EQ(Media(codigo, m_arte, "COALESCE(MEDIA, 'NULL') || '|' || RESULTADOFINAL"), QStringLiteral("NULL|PROMOVIDO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = %1").arg(codigo))
                  .toString(),
              QStringLiteral("PROMOVIDO"));
    EXPECT_EQ(aluno->ResultadoFinal(), EnResultado::Promovido);
}

// For these results the calculation returns true without doing anything, so a caller cannot take
// true to mean that averages were saved. The four grades of 7 would be enough for an average of
// Portuguese if it did run.
TEST_F(ResultadosAluno, SemResultadoOuEvadidoNadaMuda)
{
    for (const QString& resultado : {QStringLiteral("EVADIDO"), QStringLiteral("FALECIDO"), QString()}) {
        const qint64 codigo = CriarAluno(QStringLiteral("CARLA"), m_turma, resultado);
        Notas(codigo, m_portugues, {QStringLiteral("7.000"), QStringLiteral("7.000"), QStringLiteral("7.000"),
                                    QStringLiteral("7.000")});
        auto aluno = Aluno(codigo);
        // Taken after the student is loaded, so that his own reading does not count; the call
        // Calcular makes for the year's period falls inside the measured stretch.
        const qint64 antes = Logica().QuantidadeComandos();
        EXPECT_TRUE(Calcular(*aluno, *Serie(m_serie))) << resultado.toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("TABMEDIA"), codigo), 0) << resultado.toStdString();
        EXPECT_LE(Logica().QuantidadeComandos() - antes, 0) << "nothing is read or written";
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(RESULTADOFINAL, '') FROM TABALUNO WHERE CODIGOALUNO = %1")
                                 .arg(codigo))
                      .toString(),
                  resultado);
    }
}

// A trigger refuses every insert into TABMEDIA. The calculation must then return false, show a
// single message and stop before the student's own row.
TEST_F(ResultadosAluno, FalhaAoGravarMostraOErroEPara)
{
    const qint64 codigo = CriarAluno(QStringLiteral("DANI"), m_turma);
    Notas(codigo, m_portugues, {QStringLiteral("7.000"), QStringLiteral("7.000"), QStringLiteral("7.000"),
                                QStringLiteral("7.000")});
    // The exception is created first because the trigger refers to it by name.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEMEDIA 'recusada pelo teste'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEMEDIA FOR TABMEDIA ACTIVE BEFORE INSERT POSITION 5 AS BEGIN "
                            "EXCEPTION EXCTESTEMEDIA; END"));
    auto aluno = Aluno(codigo);
    // Emptied here so that the single message counted below belongs to this calculation.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Calcular(*aluno, *Serie(m_serie)));
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_TRUE(Dialogos::Exibidos()[0].Texto.contains(QStringLiteral("salvar a média do aluno")))
        << Dialogos::Exibidos()[0].Texto.toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = %1").arg(codigo))
                  .toString(),
              QStringLiteral("CURSANDO"))
        << "the final values are not saved after a failed step";
}

// Fixes the exact text of the cells the engine reads: the column order, the display form with a
// decimal comma and "-1" where there is no value. A column moved or reformatted in either grid
// fails here.
TEST_F(ResultadosAluno, GradesDoMotorLidasDoBanco)
{
    const qint64 codigo = CriarAluno(QStringLiteral("EVA"), m_turma);
    // Absences of every period, the recovery one too (5 periods × 2).
    for (int p : m_periodos)
        InserirNota(codigo, p, m_portugues, QStringLiteral("7.250"), 2);
    // Inserted without absences, so that ARTE has a row whose absence cell must still read "-1".
    InserirNota(codigo, m_periodos[0], m_arte, QStringLiteral("-2.000"));
    // The saved average has its own totals, 9 absences and 150 lessons, though mathematics has no
    // grade rows. They can reach the grid only from TABMEDIA.
    ASSERT_TRUE(Logica().PersistirMedia(codigo, m_matematica, QStringLiteral("REPROVADO"), 150, 9, QStringLiteral("4,5"),
                                        QStringLiteral("5"), QStringLiteral("4"), 0, 0));
    const auto disciplinas = Logica().MontarGradeDisciplinas(codigo, m_turma);
    ASSERT_NE(disciplinas, nullptr);
    ASSERT_EQ(disciplinas->Linhas(), 3);
    // A whole row becomes one text, so each comparison also checks the number and order of the
    // columns.
    const auto linha = [&](int l) {
        QStringList celulas;
        for (int c = 0; c < disciplinas->Colunas(); ++c)
            celulas << disciplinas->Celula(l, c);
        return celulas.join(QLatin1Char('|'));
    };
    // Without a saved average the result falls back to CURSANDO and the totals are summed from the
    // grades: 5 × 2 = 10 absences and 5 × 40 = 200 lessons.
    EXPECT_EQ(linha(0), QStringLiteral("%1|PORTUGUÊS|TRUE|MÉDIA|-1|-1|CURSANDO|10|200|1|0|0|-1").arg(m_portugues));
    // With a saved average its values are used: partial 4,0, final 4,5 and, in the last cell, 5,0
    // for the one after recovery. All are brought to one decimal, as in "5" to "5,0".
    EXPECT_EQ(linha(1), QStringLiteral("%1|MATEMÁTICA|TRUE|MÉDIA|4,0|4,5|REPROVADO|9|150|2|0|0|5,0").arg(m_matematica));

    const auto periodos = Logica().MontarGradeNotasPeriodos(codigo, m_turma, m_serie);
    ASSERT_NE(periodos, nullptr);
    ASSERT_EQ(periodos->Linhas(), 15);  // 3 disciplines × 5 periods, disciplines outer
    const auto celulas = [&](int l) {
        QStringList c;
        for (int i = 0; i < periodos->Colunas(); ++i)
            c << periodos->Celula(l, i);
        return c.join(QLatin1Char('|'));
    };
    // The stored 7.250 appears as 7,3, rounded to one decimal with the half going up.
    EXPECT_EQ(celulas(0), QStringLiteral("%1|%2|NORMAL|MÉDIA|1|10|6|7,3|2|40|0|-1").arg(m_portugues).arg(m_periodos[0]));
    // A row's index is discipline × 5 + period: 4 is the recovery period of Portuguese, 10 and 11
    // are the first two periods of ARTE.
    EXPECT_EQ(celulas(4),
              QStringLiteral("%1|%2|RECUPERAÇÃO|MÉDIA|5|10|6|7,3|2|40|0|-1").arg(m_portugues).arg(m_periodos[4]));
    // The negative grade passes through as "-2,0" and stays distinct from "-1", the mark of a
    // missing one.
    EXPECT_EQ(celulas(10), QStringLiteral("%1|%2|NORMAL|MÉDIA|1|10|6|-2,0|-1|40|0|-1").arg(m_arte).arg(m_periodos[0]));
    // A period without a grade row still has its line, with grade and absences at "-1" and the 40
    // lessons of the period.
    EXPECT_EQ(celulas(11), QStringLiteral("%1|%2|NORMAL|MÉDIA|2|10|6|-1|-1|40|0|-1").arg(m_arte).arg(m_periodos[1]));

    // A class without disciplines gives a null pointer, not an empty grid, so callers must test it
    // before reading cells.
    const int vazia = CriarTurma(m_serie, QStringLiteral("1º B"), {});
    EXPECT_EQ(Logica().MontarGradeDisciplinas(codigo, vazia), nullptr);
    EXPECT_EQ(Logica().MontarGradeNotasPeriodos(codigo, vazia, m_serie), nullptr);
}

// A class change to a series of the same evaluation type: a discipline of
// the same area takes the grades period by period (same order and type) and
// its items by name; the old rows go. Without a discipline of the area, or
// with two sharing it, the grades are deleted.
TEST_F(ResultadosAluno, MudancaDeTurmaLevaAsNotasPeriodoAPeriodo)
{
    // Filled in the order of the periods, so periodos2[i] is the counterpart of m_periodos[i].
    QList<int> periodos2;
    const int serie2 = CriarSerie(m_curso, QStringLiteral("2º ANO"), 2, &periodos2);
    const int portugues2 = CriarDisciplina(serie2, QStringLiteral("LÍNGUA PORTUGUESA"), 1, 1);
    // The last argument is the area. ÁLGEBRA and GEOMETRIA share 2, which leaves mathematics with
    // two candidates, and no discipline here has 3, the area of ARTE.
    const int matematica2a = CriarDisciplina(serie2, QStringLiteral("ÁLGEBRA"), 2, 2);
    const int matematica2b = CriarDisciplina(serie2, QStringLiteral("GEOMETRIA"), 3, 2);
    const int destino = CriarTurma(serie2, QStringLiteral("2º A"), {portugues2, matematica2a, matematica2b});
    // LEITURA exists on both sides and ESCRITA only in the old discipline, so one item grade has
    // somewhere to go and the other does not.
    const int leitura = CriarItem(m_portugues, QStringLiteral("LEITURA"));
    const int escrita = CriarItem(m_portugues, QStringLiteral("ESCRITA"));
    const int leitura2 = CriarItem(portugues2, QStringLiteral("LEITURA"));

    const qint64 codigo = CriarAluno(QStringLiteral("FABIO"), m_turma);
    // Grades 5 to 9 and absences 0 to 4 are different in each period, so a grade landing in the
    // wrong one would be noticed. The recovery period is included.
    for (int p = 0; p < 5; ++p)
        InserirNota(codigo, m_periodos[p], m_portugues, QStringLiteral("%1.000").arg(5 + p), p);
    InserirNota(codigo, m_periodos[0], m_matematica, QStringLiteral("6.000"));
    InserirNota(codigo, m_periodos[0], m_arte, QStringLiteral("8.000"));
    ASSERT_TRUE(Logica().PersistirSubNota(leitura, m_periodos[1], QStringLiteral("B"), 0, codigo));
    ASSERT_TRUE(Logica().PersistirSubNota(escrita, m_periodos[1], QStringLiteral("R"), 0, codigo));
    // An old average, to show that averages are not carried along with the grades.
    ASSERT_TRUE(Logica().PersistirMedia(codigo, m_portugues, QStringLiteral("CURSANDO"), 0, 0, QStringLiteral("7"),
                                        QString(), QStringLiteral("7"), 0, 0));

    auto aluno = Aluno(codigo);
    // Grades and item grades are read into the student while their rows still belong to the old
    // disciplines; after the move those rows are gone.
    Logica().RecuperarNotas(*aluno);
    Logica().RecuperarSubNotas(*aluno);
    const auto serieAtual = Serie(m_serie);
    const auto serieDestino = Serie(serie2);
    Dialogos::LimparExibidos();
    // The destination series is passed by pointer and the current one by reference; both objects
    // stay alive in the test until the call returns.
    ASSERT_TRUE(Logica().AjustarNotasNovaTurma(*aluno, m_turma, QStringLiteral(": FABIO"), serieDestino.get(),
                                               *serieAtual, destino));
    // Dropping the grades that have no place in the new class is part of a normal move and shows
    // no message.
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty());

    // For p = 2 the row of the third new period must hold "7.000|2", just what was in the third
    // old one.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOTA || '|' || FALTA FROM TABNOTA WHERE CODIGOALUNO = %1 AND "
                                            "CODIGODISCIPLINA = %2 AND CODIGOPERIODOLETIVO = %3")
                                 .arg(codigo)
                                 .arg(portugues2)
                                 .arg(periodos2[p]))
                      .toString(),
                  QStringLiteral("%1.000|%2").arg(5 + p).arg(p))
            << "period of order " << p + 1;
    // Counts what is left outside the new Portuguese: its old rows, which were moved, and the
    // single grades of mathematics and ARTE, which were not.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABNOTA WHERE CODIGOALUNO = %1 AND CODIGODISCIPLINA "
                                        "<> %2")
                             .arg(codigo)
                             .arg(portugues2))
                  .toInt(),
              0)
        << "the old rows, and the grades of the areas the class cannot take, are gone";
    // LIST joins the rows that exist, so this also proves that there is just one: the B of
    // LEITURA, now under the new item and the new second period. The R of ESCRITA is gone.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGOSUBDISCIPLINA || ':' || CODIGOPERIODOLETIVO || ':' || NOTA) "
                                        "FROM TABSUBNOTA WHERE CODIGOALUNO = %1")
                             .arg(codigo))
                  .toString(),
              QStringLiteral("%1:%2:B").arg(leitura2).arg(periodos2[1]))
        << "an item moves only to an item of the same name";
    // The average has to be computed again for the new class; the old one is neither moved nor
    // kept.
    EXPECT_EQ(Linhas(QStringLiteral("TABMEDIA"), codigo), 0);
}

// The new series has a PORTUGUÊS of the same area, which would take the grades if the evaluation
// type were the same. Only the change from averages to concepts explains their deletion.
TEST_F(ResultadosAluno, MudancaParaOutroTipoDeAvaliacaoApagaAsNotas)
{
    const int conceitos = CriarSerie(m_curso, QStringLiteral("2º ANO"), 2, nullptr, QStringLiteral("CONCEITO"));
    const int portugues2 = CriarDisciplina(conceitos, QStringLiteral("PORTUGUÊS"), 1, 1);
    const int destino = CriarTurma(conceitos, QStringLiteral("2º C"), {portugues2});
    const qint64 codigo = CriarAluno(QStringLiteral("GABI"), m_turma);
    InserirNota(codigo, m_periodos[0], m_portugues, QStringLiteral("7.000"));
    auto aluno = Aluno(codigo);
    Logica().RecuperarNotas(*aluno);
    ASSERT_TRUE(Logica().AjustarNotasNovaTurma(*aluno, m_turma, QStringLiteral(": GABI"), Serie(conceitos).get(),
                                               *Serie(m_serie), destino));
    EXPECT_EQ(Linhas(QStringLiteral("TABNOTA"), codigo), 0);

    // Within the same series nothing moves and nothing is deleted.
    const qint64 outro = CriarAluno(QStringLiteral("HUGO"), m_turma);
    // This student's grades are not read into the object, unlike GABI's: the count below looks at
    // the row in the database, which has to survive.
    InserirNota(outro, m_periodos[0], m_portugues, QStringLiteral("7.000"));
    // A sister class with the same disciplines, so the grade is still valid there under the same
    // discipline and period.
    const int irma = CriarTurma(m_serie, QStringLiteral("1º B"), {m_portugues, m_matematica, m_arte});
    auto segundo = Aluno(outro);
    ASSERT_TRUE(Logica().AjustarNotasNovaTurma(*segundo, m_turma, QStringLiteral(": HUGO"), Serie(m_serie).get(),
                                               *Serie(m_serie), irma));
    EXPECT_EQ(Linhas(QStringLiteral("TABNOTA"), outro), 1);
}

// The results of a seeded class of 30 students computed here, from the
// database, equal the engine's on the same inputs given to it directly.
TEST_F(ResultadosAluno, TurmaDe30AlunosIgualAoMotor)
{
    // The last argument sets this discipline apart from the other three; the engine's direct input
    // repeats it below as disciplinas[d] != sem, and the two must agree.
    const int sem = CriarDisciplina(m_serie, QStringLiteral("EDUCAÇÃO FÍSICA"), 4, 4, false);
    const int turma = CriarTurma(m_serie, QStringLiteral("1º C"), {m_portugues, m_matematica, m_arte, sem});
    const QList<int> disciplinas{m_portugues, m_matematica, m_arte, sem};
    // The fixed seed makes every run draw the same class. The sequence of mt19937 is set by the
    // C++ standard, and the plain remainder avoids the library's distributions, whose results may
    // differ between implementations. Adding or moving a draw changes all the later ones.
    std::mt19937 gerador(20261214);
    const auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };

    // One drawn grade, kept in the form the engine takes. The same draw goes to the database in
    // stored form, so both calculations start from equal inputs.
    struct TNotaSemente {
        QString exibida;  // what the engine takes ("-1" missing)
        int falta;        // -1 missing
    };
    // seed[aluno][disciplina][periodo]
    std::vector<std::vector<std::vector<TNotaSemente>>> sementes;
    std::vector<qint64> alunos;
    for (int a = 0; a < 30; ++a) {
        const qint64 codigo = CriarAluno(QStringLiteral("ALUNO %1").arg(a + 1), turma);
        alunos.push_back(codigo);
        sementes.emplace_back();
        // Students 3, 10, 17 and 24 miss a lot: at least 20 of the 40 lessons in each period with
        // an ordinary grade, so their attendance there is 50 % at best.
        const bool faltoso = a % 7 == 3;
        for (int d : disciplinas) {
            sementes.back().emplace_back();
            for (int p = 0; p < 5; ++p) {
                // Starts as missing in both fields; a draw that inserts no row leaves it so, just
                // as the database has nothing for that period.
                TNotaSemente s{QStringLiteral("-1"), -1};
                const bool recuperacao = p == 4;
                const int sorte = sorteio(20);
                // With draws from 0 to 19, a NORMAL period has a grade in 19 cases of 20, and the
                // recovery one in 8 of 20. The occasional gap is what leaves some students
                // CURSANDO.
                if ((!recuperacao && sorte != 0) || (recuperacao && sorte < 8)) {
                    // Reached in NORMAL periods alone, since a recovery grade needs a draw below
                    // 8. The absences stay at -1 here and go to the database as null.
                    if (sorte == 19 && d == sem) {
                        s.exibida = QStringLiteral("-2,0");
                        InserirNota(codigo, m_periodos[p], d, QStringLiteral("-2.000"), {});
                    } else {
                        // In tenths, to avoid binary fractions: 73 becomes "7,3" and 100 becomes
                        // "10,0".
                        const int decimos = 30 + sorteio(71);  // 3,0 to 10,0
                        s.exibida = QStringLiteral("%1,%2").arg(decimos / 10).arg(decimos % 10);
                        s.falta = faltoso ? 20 + sorteio(10) : sorteio(4);
                        InserirNota(codigo, m_periodos[p], d, QStringLiteral("%1.%200").arg(decimos / 10).arg(decimos % 10),
                                    s.falta);
                    }
                } else if (sorte == 1) {
                    s.falta = sorteio(3);
                    InserirNota(codigo, m_periodos[p], d, {}, s.falta);
                }
                // Added even when nothing was inserted, so that sementes[a][d][p] can be indexed
                // by period without gaps.
                sementes.back().back().push_back(s);
            }
        }
    }

    const auto serie = Serie(m_serie);
    Logica().RecuperarPeriodoAnoTurma(turma);
    int aprovados = 0, cursando = 0, outros = 0;
    // The first half one student at a time, the second as a batch over the
    // class (its students read with the class, each saved in one statement).
    std::optional<TLGNotasAlunos::TTurmaFixa> lote;
    qint64 comandosLote = 0;
    for (size_t a = 0; a < alunos.size(); ++a) {
        // For 30 students the batch opens at index 15 and serves students 15 to 29. The count
        // starts after it is opened, so the cost of opening it is left out.
        if (a == alunos.size() / 2) {
            lote.emplace(Logica(), turma);
            comandosLote = Logica().QuantidadeComandos();
        }
        auto aluno = Aluno(alunos[a]);
        // The same call serves both halves: the open batch must change the number of statements,
        // not the results.
        ASSERT_TRUE(Logica().CalcularResultadosAluno(*aluno, turma, QStringLiteral("calcular"), QStringLiteral("a média"),
                                                     Logica().PeriodoAno(), *serie));

        // The engine, given the same series rules and grades directly.
        TSerieCalculo calculo(200, TiposEnumerados::ModuloII, EnTipoAvaliacao::AvalMedia, 4,
                              QStringLiteral("(B1+B2+B3+B4)/4#"),
                              EnCriterioMediaFinal::ToStr(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes), QString(),
                              EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes, false, 1,
                              TCalendario::CalcularMinimoAprovacao(10, 60));
        // Keeps a pointer to calculo, which is declared first and therefore destroyed after it.
        TAlunoCalculo esperado(false, false, EnResultado::Cursando, EnSituacaoAluno::AlunoEmAberto, &calculo);
        // Makes a separate object at each call, because every place that receives one takes
        // ownership of it.
        const auto valor = [](const QString& texto) {
            return std::make_unique<TAproveitamento>(texto, EnTipoAvaliacao::AvalMedia);
        };
        for (int d = 0; d < disciplinas.size(); ++d) {
            // Starts as CURSANDO with no averages and zero totals, the state of a student for whom
            // nothing has been saved yet.
            auto disciplina = std::make_unique<TDisciplinaCalculo>(
                disciplinas[d], EnResultado::Cursando, disciplinas[d] != sem, 0, 0, valor(QStringLiteral("-1")),
                valor(QStringLiteral("-1")), valor(QStringLiteral("-1")));
            // Indexes 0 to 3 are NORMAL and 4 is the recovery period; the order begins at 1, as in
            // the grid read from the database.
            for (int p = 0; p < 5; ++p)
                disciplina->Periodos().Adiciona(std::make_unique<TPeriodoLetivoCalculo>(
                    p < 4 ? EnTipoPeriodoLetivo::Normal : EnTipoPeriodoLetivo::Recuperacao, p + 1, 10.0,
                    sementes[a][d][p].falta, 40, valor(sementes[a][d][p].exibida)));
            calculo.Disciplinas().Adiciona(std::move(disciplina));
        }
        // Works in place: the results are read afterwards from the disciplines of calculo and from
        // esperado.
        TSistemaCalculoResultados().Calcula(esperado, TPeriodoAno(75));

        for (const TDisciplinaCalculo* d : calculo.Disciplinas()) {
            // Each average may be null, and one null would empty the whole text. With the COALESCE
            // an empty text can only mean that the discipline has no row.
            const QString gravada = Media(alunos[a], d->CodigoDisciplina(),
                                          "COALESCE(MEDIAPARCIAL, '') || '|' || COALESCE(MEDIAAPOSREC, '') || '|' || "
                                          "COALESCE(MEDIA, '') || '|' || RESULTADOFINAL || '|' || FALTA || '|' || "
                                          "CARGAHORARIA");
            const QString parcial = d->MediaParcial()->Nota();
            // Brings the engine's text to the form of the query: "-1" becomes the empty text that
            // COALESCE gives for null, and a grade goes from display to stored form.
            const auto banco = [](const QString& t) { return t == QStringLiteral("-1") ? QString() : TextoNota::ParaBanco(t); };
            // Without a partial average a CURSANDO student must have no row at all, rather than a
            // row of nulls.
            if (parcial == QStringLiteral("-1")) {
                EXPECT_TRUE(gravada.isEmpty()) << "student " << a << " discipline " << d->CodigoDisciplina();
            } else {
                EXPECT_EQ(gravada, QStringList({banco(parcial), banco(d->MediaAposRec()->Nota()), banco(d->Media()->Nota()),
                                                EnResultado::ToStr(d->Resultado()), QString::number(d->TotalFaltas()),
                                                QString::number(d->TotalAulasDadas())})
                                       .join(QLatin1Char('|')))
                    << "student " << a << " discipline " << d->CodigoDisciplina();
            }
        }
        // The student's totals are compared as well, since they also count disciplines that got no
        // average row.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL || '|' || TOTALFALTA || '|' || TOTALCARGAHORARIA "
                                            "FROM TABALUNO WHERE CODIGOALUNO = %1")
                                 .arg(alunos[a]))
                      .toString(),
                  QStringLiteral("%1|%2|%3")
                      .arg(EnResultado::ToStr(esperado.ResultadoFinal()))
                      .arg(esperado.TotalFaltas())
                      .arg(esperado.TotalCargaHoraria()))
            << "student " << a;
        // Tallies the outcomes for the checks after the loop.
        switch (esperado.ResultadoFinal()) {
        case EnResultado::Aprovado:
            ++aprovados;
            break;
        case EnResultado::Cursando:
            ++cursando;
            break;
        default:
            ++outros;
        }
    }
    // The limit is 15 + 6 = 21 for the second half. The checks in the loop make five queries per
    // student, 75 in all, so this counter must not include what goes through Confirmado.
    const qint64 emLote = Logica().QuantidadeComandos() - comandosLote;
    EXPECT_LE(emLote, qint64(alunos.size() - alunos.size() / 2) + 6)
        << "a statement per student and a handful for the class";
    // The seed reaches the interesting outcomes, not only one of them.
    EXPECT_GT(aprovados, 0);
    EXPECT_GT(cursando, 0);
    EXPECT_GT(outros, 0);
}

// A series evaluated by concepts: the grid carries the chosen concepts with
// their codes; a final concept the engine takes over from the partial one is
// saved with that concept's code.
TEST_F(ResultadosAluno, SerieDeConceitosGuardaOsCodigos)
{
    QList<int> periodos;
    const int serie = CriarSerie(m_curso, QStringLiteral("PRÉ-ESCOLA"), 2, &periodos, QStringLiteral("CONCEITO"));
    const int linguagem = CriarDisciplina(serie, QStringLiteral("LINGUAGEM"), 1, 1);
    const int turma = CriarTurma(serie, QStringLiteral("PRÉ A"), {linguagem});
    // The concept's code is what the grades and averages store; its text B is what the grid shows
    // beside it.
    const int bom = CriarConceito(m_curso, QStringLiteral("B"));
    const qint64 codigo = CriarAluno(QStringLiteral("JOANA"), turma);
    // The grade itself is null and the concept goes in the last argument, with 0 absences.
    for (int p = 0; p < 4; ++p)
        InserirNota(codigo, periodos[p], linguagem, {}, 0, bom);
    // Of the last two arguments the first is the final concept, given as 0, and the second the
    // partial one. The row thus starts with a partial B and no final concept.
    ASSERT_TRUE(Logica().PersistirMedia(codigo, linguagem, QStringLiteral("CURSANDO"), 0, 0, QString(), QString(),
                                        QString(), 0, bom));

    const auto grade = Logica().MontarGradeDisciplinas(codigo, turma);
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->Celula(0, GradeDisciplinas::MediaParcial), QStringLiteral("B"));
    EXPECT_EQ(grade->Celula(0, GradeDisciplinas::CodigoConceitoParcial), QString::number(bom));
    // The final average is still missing, although the partial one has its concept.
    EXPECT_EQ(grade->Celula(0, GradeDisciplinas::Media), QStringLiteral("-1"));
    const auto notas = Logica().MontarGradeNotasPeriodos(codigo, turma, serie);
    ASSERT_NE(notas, nullptr);
    // In a series of concepts the numeric cell stays at "-1"; the concept has its own two columns,
    // code and text.
    EXPECT_EQ(notas->Celula(0, GradePeriodos::Nota), QStringLiteral("-1"));
    EXPECT_EQ(notas->Celula(0, GradePeriodos::CodigoConceito), QString::number(bom));
    EXPECT_EQ(notas->Celula(0, GradePeriodos::Conceito), QStringLiteral("B"));

    auto aluno = Aluno(codigo);
    Logica().RecuperarPeriodoAnoTurma(turma);
    ASSERT_TRUE(Logica().CalcularResultadosAluno(*aluno, turma, QStringLiteral("calcular"), QStringLiteral("a média"),
                                                 Logica().PeriodoAno(), *Serie(serie)));
    // The same %1 is used twice: the final concept, missing before the calculation, must now have
    // the code of the partial one. The result is PROMOVIDO rather than APROVADO.
    EXPECT_EQ(Media(codigo, linguagem, "CODIGOCONCEITOPARCIAL || '|' || CODIGOCONCEITO || '|' || RESULTADOFINAL"),
              QStringLiteral("%1|%1|PROMOVIDO").arg(bom));
    EXPECT_TRUE(Logica().PossuiMediaDisciplina(codigo, linguagem));
}

// The result comes from the caller instead of the grades: Portuguese averages 7.5, which would be
// APROVADO for a CURSANDO student, and is saved as TRANSFERIDO.
TEST_F(ResultadosAluno, RecalcularGravaOResultadoDado)
{
    const qint64 codigo = CriarAluno(QStringLiteral("IARA"), m_turma);
    Notas(codigo, m_portugues, {QStringLiteral("7.000"), QStringLiteral("8.000"), QStringLiteral("6.000"),
                                QStringLiteral("9.000")});
    auto aluno = Aluno(codigo);
    // Taken after the student is loaded, so the limit of 14 statements covers the recalculation
    // alone.
    const qint64 antes = Logica().QuantidadeComandos();
    ASSERT_TRUE(Logica().RecalcularResultadosAluno(*aluno, m_turma, EnResultado::Transferido, *Serie(m_serie)));
    EXPECT_LT(Logica().QuantidadeComandos() - antes, 15) << "a handful of statements for one student";
    EXPECT_EQ(Linhas(QStringLiteral("TABMEDIA"), codigo), 3) << "averages at -1 are saved too, with nulls";
    EXPECT_EQ(Media(codigo, m_portugues), QStringLiteral("7.500|TRANSFERIDO"));
    // ARTE has no grades, so its row carries the result given and a null average; the COALESCE
    // makes that null visible in the text.
    EXPECT_EQ(Media(codigo, m_arte, "COALESCE(MEDIA, 'NULL') || '|' || RESULTADOFINAL"), QStringLiteral("NULL|TRANSFERIDO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = %1").arg(codigo))
                  .toString(),
              QStringLiteral("TRANSFERIDO"));
}

}  // namespace
