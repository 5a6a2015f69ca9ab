// Another workstation holds a row the grade logic must write (its write
// transaction open, not committed): the save is refused, the user is told so
// in the data layer's words, nothing of the save stays, and the rows end as
// the other workstation leaves them.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "IntDialogos.h"
#include "SuporteNotas.h"
#include "UntDatabaseAccess.h"
#include "UntLGSeries.h"

#include <functional>

namespace {

// The test compares the whole box text with this string, so a change of wording in the data layer
// has to be made here as well.
const QString kRegistroEmUso = QStringLiteral(
    "Este registro está sendo alterado por outro usuário neste momento. Nada foi gravado: aguarde alguns "
    "instantes e tente novamente.");

// A student with grades, a sub-grade and calculated averages, so that every row a case wants to
// hold already exists. Its series, discipline and period members hide those of TesteNotas:
// CriarPrimeiroAno would fill the base's and leave these untouched, which is why SetUp creates the
// rows itself.
class ConflitosNotas : public TesteNotas {
protected:
    void SetUp() override
    {
        TesteNotas::SetUp();
        const int curso = CriarCurso();
        m_serie = CriarSerie(curso, QStringLiteral("1º ANO"), 1, &m_periodos);
        m_portugues = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), 1, 1);
        m_matematica = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), 2, 2);
        m_item = CriarItem(m_portugues, QStringLiteral("LEITURA"));
        m_turma = CriarTurma(m_serie, QStringLiteral("1º A"), {m_portugues, m_matematica});
        m_aluno = CriarAluno(QStringLiteral("ANA"), m_turma);
        // Eight grades of 7 with one absence each, in the four bimesters of both disciplines. The
        // average is (7+7+7+7)/4 = 7, above the passing 6, and the recovery period stays without a
        // grade.
        for (int disciplina : {m_portugues, m_matematica})
            for (int p = 0; p < 4; ++p)
                InserirNota(m_aluno, m_periodos[p], disciplina, QStringLiteral("7.000"), 1);
        Executar(QStringLiteral("INSERT INTO TABSUBNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGOSUBDISCIPLINA, NOTA) "
                                "VALUES (:A, :P, :I, 'B')"),
                 {{QStringLiteral("A"), m_aluno}, {QStringLiteral("P"), m_periodos[0]}, {QStringLiteral("I"), m_item}});
        TUsoLogica<TLGSeries> series;
        // Kept in a member because Calcular dereferences it on each call, long after this local
        // logic object is gone.
        m_dadosSerie = series->RecuperarSerie(m_serie);
        // The averages and final values the calculation will write again.
        auto aluno = Aluno(m_aluno);
        // An UPDATE that matches no row holds nothing, so without these averages the cases on
        // TABMEDIA would meet no conflict. A failure here also keeps the test body from running.
        ASSERT_TRUE(Calcular(*aluno));
    }

    // The class's periods are loaded into the logic object first, since PeriodoAno() is read from
    // it for the call that follows.
    bool Calcular(TAluno& aluno)
    {
        Logica().RecuperarPeriodoAnoTurma(m_turma);
        return Logica().CalcularResultadosAluno(aluno, m_turma, QStringLiteral("calcular os resultados do aluno"),
                                                QStringLiteral("a média do aluno"), Logica().PeriodoAno(), *m_dadosSerie);
    }

    // What the rows the grade logic writes hold, as `conexao` sees them.
    QString Estado(TBancoDados* conexao) const
    {
        // One text makes the whole state comparable at once; a grade 7.000 with one absence reads
        // "7.000/1". The inner ORDER BY fixes the order of the lists, so equal rows give equal
        // texts. COALESCE is needed because joining a NULL makes the result NULL, which LIST would
        // then skip, hiding that row.
        TComandoSQL c(conexao);
        c.SetSQL(QStringLiteral(
            "SELECT (SELECT LIST(CODIGODISCIPLINA || '=' || COALESCE(MEDIA, '-') || '/' || RESULTADOFINAL, ';') FROM "
            "(SELECT * FROM TABMEDIA WHERE CODIGOALUNO = :A ORDER BY CODIGODISCIPLINA)) || ' ' || (SELECT "
            "RESULTADOFINAL || '/' || SITUACAO || '/' || TOTALFALTA FROM TABALUNO WHERE CODIGOALUNO = :A) || ' ' || "
            "(SELECT LIST(NOTA || '/' || COALESCE(FALTA, '-'), ';') FROM (SELECT * FROM TABNOTA WHERE CODIGOALUNO = :A "
            "ORDER BY CODIGODISCIPLINA, CODIGOPERIODOLETIVO)) || ' ' || (SELECT LIST(NOTA) FROM TABSUBNOTA WHERE "
            "CODIGOALUNO = :A) FROM RDB$DATABASE"));
        c.SetParametro(QStringLiteral("A"), m_aluno);
        c.Executar();
        return c.Valor(0).toString();
    }

    int m_serie = 0, m_portugues = 0, m_matematica = 0, m_item = 0, m_turma = 0;
    qint64 m_aluno = 0;
    QList<int> m_periodos;
    std::unique_ptr<TSerie> m_dadosSerie;
};

}  // namespace

TEST_F(ConflitosNotas, GravacaoContraLinhaPresaPorOutraEstacaoAvisaENadaFica)
{
    // Each case pairs an UPDATE that holds a row with a save that must write that same row.
    struct Caso {
        const char* nome;
        // What the other workstation changes and keeps uncommitted.
        QString retem;
        std::function<bool()> gravar;
    };
    const QString aluno = QString::number(m_aluno);
    const QString portugues = QString::number(m_portugues);
    const Caso casos[] = {
        {"results, an average held",
         QStringLiteral("UPDATE TABMEDIA SET MEDIA = '9.000' WHERE CODIGOALUNO = %1 AND CODIGODISCIPLINA = %2")
             .arg(aluno, QString::number(m_matematica)),
         [&] {
             // The student is read again for each attempt, so the calculation starts from the
             // stored values. The held average is MATEMÁTICA's while the changed grades are
             // PORTUGUÊS's: if part of the work stayed, the latter's average would show 9 instead
             // of 7.
             auto lido = Aluno(m_aluno);
             return Calcular(*lido);
         }},
        {"results, the student held", QStringLiteral("UPDATE TABALUNO SET TOTALFALTA = 99 WHERE CODIGOALUNO = %1").arg(aluno),
         [&] {
             // Here the averages are free and only the student's row is held, so averages saved
             // without the student would show up in Estado.
             auto lido = Aluno(m_aluno);
             return Calcular(*lido);
         }},
        {"a grade", QStringLiteral("UPDATE TABNOTA SET NOTA = '9.000' WHERE CODIGOALUNO = %1 AND CODIGODISCIPLINA = %2 "
                                   "AND CODIGOPERIODOLETIVO = %3")
                        .arg(aluno, portugues, QString::number(m_periodos[0])),
         [&] { return Logica().PersistirNota(m_portugues, m_periodos[0], 0, QStringLiteral("5"), 0, m_aluno); }},
        {"a grade list", QStringLiteral("UPDATE TABNOTA SET FALTA = 9 WHERE CODIGOALUNO = %1 AND CODIGODISCIPLINA = %2 "
                                        "AND CODIGOPERIODOLETIVO = %3")
                             .arg(aluno, portugues, QString::number(m_periodos[1])),
         [&] {
             // Only the second grade of the list is held. The first could be written, so a 4 left
             // in the first bimester would reveal a list saved in part.
             TListaNotas notas;
             for (int p : {m_periodos[0], m_periodos[1]}) {
                 auto nota = std::make_unique<TNota>();
                 nota->SetCodigoDisciplina(m_portugues);
                 nota->SetCodigoPeriodoLetivo(p);
                 nota->Aproveitamento()->SetNota(QStringLiteral("4"));
                 nota->SetFalta(0);
                 // Both rows exist since SetUp, so they are marked as changes and not as
                 // inclusions.
                 nota->SetAcao(EnAcoes{EnAcao::Alteracao});
                 notas.Adiciona(std::move(nota));
             }
             return Logica().PersistirListaNotasPorAluno(m_aluno, notas);
         }},
        {"a sub-grade", QStringLiteral("UPDATE TABSUBNOTA SET NOTA = 'A' WHERE CODIGOALUNO = %1").arg(aluno),
         [&] { return Logica().PersistirSubNota(m_item, m_periodos[0], QStringLiteral("C"), 0, m_aluno); }},
        {"an average", QStringLiteral("UPDATE TABMEDIA SET MEDIA = '9.000' WHERE CODIGOALUNO = %1 AND "
                                      "CODIGODISCIPLINA = %2")
                           .arg(aluno, portugues),
         [&] {
             // The average 5 differs from the 9.000 the other connection sets, so whichever write
             // prevailed can be told from the state.
             return Logica().PersistirMedia(m_aluno, m_portugues, QStringLiteral("APROVADO"), 160, 0,
                                            QStringLiteral("5"), QString(), QStringLiteral("5"), 0, 0);
         }},
        {"a deleted grade", QStringLiteral("UPDATE TABNOTA SET FALTA = 9 WHERE CODIGOALUNO = %1 AND CODIGODISCIPLINA = %2 "
                                           "AND CODIGOPERIODOLETIVO = %3")
                                .arg(aluno, portugues, QString::number(m_periodos[2])),
         [&] { return Logica().ExcluirNota(m_portugues, m_periodos[2], m_aluno); }},
    };
    // Grades changed since the last calculation: a calculation that got
    // further than it should would leave other averages behind.
    Executar(QStringLiteral("UPDATE TABNOTA SET NOTA = '9.000' WHERE CODIGOALUNO = :A AND CODIGODISCIPLINA = :D"),
             {{QStringLiteral("A"), m_aluno}, {QStringLiteral("D"), m_portugues}});
    // The cases share one database and what the other connection commits stays: the average 9.000
    // from the first case is still there in the second. The expected state is therefore read anew
    // in each round.
    for (const Caso& caso : casos) {
        TBancoDados outra;
        outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        // Run without a commit, so the change stays pending and the row held during the save
        // below.
        outra.ExecutarImediato(caso.retem);
        // Read through the connection that made the change, since it sees its own uncommitted
        // update; this is the state expected once it commits.
        const QString comoAOutraDeixa = Estado(&outra);
        // Drops the boxes of earlier rounds, so that only those of this save are compared.
        Dialogos::LimparExibidos();

        // The checks do not stop the test on failure, so the commit below is still reached and the
        // remaining cases run.
        EXPECT_FALSE(caso.gravar()) << caso.nome;
        QStringList textos;
        for (const Dialogos::TExibido& exibido : Dialogos::Exibidos())
            textos << exibido.Texto;
        // Comparing the joined texts also checks the number of boxes: none gives an empty text,
        // and two give the message twice with a bar between.
        EXPECT_EQ(textos.join(QStringLiteral(" | ")).toStdString(), kRegistroEmUso.toStdString())
            << caso.nome << ": one box, in the data layer's words";
        // The refused save must have ended its logical transaction; one left open would carry over
        // into the next case.
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString()) << caso.nome;

        // The commit comes before the last reading because the program's connection cannot see the
        // other's change until then.
        outra.Confirmar();
        EXPECT_EQ(Estado(TDatabaseAccess::Instancia()->Database()).toStdString(), comoAOutraDeixa.toStdString())
            << caso.nome << ": as the other workstation left it";
    }
}
