// Each final-result generator on a real database: the link rows, minutes
// row, averages, school-record entries, enrolment data and movement records
// it writes, read back through the minutes and record logic; a failed step
// undoes what the generator wrote.
#include "SuporteResultadoFinal.h"

#include "ClsAlunoTurmaAEE.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsAta.h"
#include "ClsCurso.h"
#include "ClsHistorico.h"
#include "ClsSerie.h"
#include "ClsSerieHistorico.h"
#include "ClsTurmaRegular.h"
#include "UntGeradorHistoricos.h"
#include "UntGeradoresResultadoFinal.h"
#include "UntLGAtas.h"
#include "UntLGHistoricos.h"

#include <QDate>

#include <tuple>

namespace {
// Built as year, month, day, so (2026, 5, 4) reads back as "04/05/2026" in the minutes rows. Being
// fixed, it shows that the generators store the date they are given and not the current one.
const TData kData(2026, 5, 4);

// Fixture whose readers flatten what a generator wrote into short strings, so that one comparison
// covers several columns and a missing or extra row shows up in the same check.
class GeradoresDeResultado : public TesteResultadoFinal {
protected:
    // The student's main row in the minutes of the class: "RESULTADO|saída|origem|destino|série".
    QString LinhaAta(qint64 aluno, int turma)
    {
        TUsoLogica<TLGAtas> atas;
        // The class leads to the code of its minutes, and that code to the main minutes, from
        // which the student's rows are picked.
        const int codigo = atas->RecuperarCodigoAtaTurma(turma);
        const auto ata = atas->RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
        QStringList linhas;
        // A class without main minutes gives an empty string, the same answer as minutes without
        // the student. Tests that expect isEmpty() accept both.
        if (!ata)
            return QString();
        // Rows of other students are skipped, but the search does not stop at the first match. Two
        // rows of the same student come out joined by ';', so a duplicated row fails an equality
        // check instead of hiding behind the first.
        for (const TAlunoAta* linha : *ata->Alunos())
            if (linha->CodigoAluno() == aluno)
                linhas << QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(EnResultado::ToStr(linha->ResultadoFinal()), linha->DataSaida().Formatar(),
                                   linha->EscolaOrigem(), linha->EscolaDestino(), linha->SerieAvanco());
        return linhas.join(QLatin1Char(';'));
    }
    // The results of the entries of the student's record (kind) of the course, by order.
    QStringList Historico(qint64 aluno, int curso, EnTipoHistorico::Valores tipo = EnTipoHistorico::TipoDocHistorico)
    {
        TUsoLogica<TLGHistoricos> historicos;
        const auto historico = historicos->RecuperarHistoricoAlunoCurso(aluno, curso, tipo);
        QStringList series;
        // A student with no record of this kind for the course yields an empty list, which differs
        // from a record with entries and so fails the comparison without a null access.
        if (historico)
            for (const TSerieHistorico* serie : *historico->ListaSeriesHistorico())
                series << QStringLiteral("%1:%2").arg(serie->NomeSerie(), serie->ResultadoFinal());
        return series;
    }
    QString Matricula(qint64 aluno)
    {
        // Class code and result are read together because a generator may change either. A student
        // who leaves keeps his class, as in "1|EVADIDO", while one who moves on gets the new class
        // and starts over, as in "2|CURSANDO".
        return Valor(QStringLiteral("SELECT CODIGOTURMA || '|' || RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = :A"),
                     {{QStringLiteral("A"), aluno}})
            .toString();
    }
    QString Hoje() const { return TData::DeQDate(QDate::currentDate()).Formatar(); }
};
} // namespace

TEST_F(GeradoresDeResultado, PromovidoERetidoGravamVinculoMediasEMovimentacaoDatadosHojeSemAta)
{
    // Student 1 is promoted and student 2 retained, each from a fresh enrolment. The first tuple
    // is spelled out because it fixes the element type that the braced one after it converts to.
    for (const auto& [codigo, resultado, texto] :
         {std::tuple{qint64(1), EnResultado::Promovido, "PROMOVIDO"}, {qint64(2), EnResultado::Retido, "RETIDO"}}) {
        Matricular(codigo);
        auto aluno = Aluno(codigo);
        // This generator takes no date, which is why the link's date is compared with the current
        // day below and not with kData.
        ASSERT_TRUE(TGerarMovimentoRegularPromovidoRetido(*aluno, resultado).Executar())
            << Mensagens().join('|').toStdString();
        // The enrolment link is kept and the result becomes a second link of the same class, so
        // the list tells the student's path in order.
        EXPECT_EQ(Vinculos(codigo), QStringList({"MATRICULADO@1", QStringLiteral("%1@1").arg(texto)}));
        EXPECT_EQ(Valor(QStringLiteral(
                            "SELECT DATAMOVIMENTO FROM TABALUNOSTURMAS WHERE CODIGOALUNO = %1 AND MOVIMENTO = '%2'")
                            .arg(codigo)
                            .arg(texto))
                      .toDate(),
                  QDate::currentDate());
        EXPECT_EQ(Matricula(codigo), QStringLiteral("1|%1").arg(texto));
        // The closing result is stored in the averages as well as in the enrolment data, and the
        // two must agree.
        EXPECT_EQ(
            Valor(QStringLiteral("SELECT RESULTADOFINAL FROM TABMEDIA WHERE CODIGOALUNO = %1").arg(codigo)).toString(),
            QString::fromLatin1(texto));
        // The movement text starts with the result in sentence case: "PROMOVIDO" is cut into "P"
        // and "ROMOVIDO", and the lowered tail gives "Promovido".
        const QString cap = QString::fromLatin1(texto).left(1) + QString::fromLatin1(texto).mid(1).toLower();
        EXPECT_EQ(Movimentacoes(codigo),
                  QStringList(QStringLiteral(
                                  "%1@1|1|%2 na escola ESCOLA A, no curso FUNDAMENTAL, na série 1º ANO, na turma 1A.")
                                  .arg(texto, cap)));
        EXPECT_TRUE(LinhaAta(codigo, 1).isEmpty());
    }
    // Checked after both students, over the whole table: neither promotion nor retention may leave
    // a row in the minutes, whatever the class.
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), 0);
}

TEST_F(GeradoresDeResultado, EvasaoGravaLinhaDaAtaQueOutraGeracaoAtualizaSemDuplicar)
{
    Matricular(1);
    auto aluno = Aluno(1);
    ASSERT_TRUE(TGerarMovimentoRegularEvadidoDesistente(*aluno, kData, EnResultado::Evadido).Executar());
    EXPECT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "EVADIDO@1"}));
    // The fields are result, leaving date, origin, destination and next series. Someone who drops
    // out has an origin school, while the last two stay blank.
    EXPECT_EQ(LinhaAta(1, 1), QStringLiteral("EVADIDO|04/05/2026|ESCOLA A||"));
    EXPECT_EQ(Matricula(1), QStringLiteral("1|EVADIDO"));
    EXPECT_EQ(Movimentacoes(1), QStringList(QStringLiteral("EVADIDO@1|1|Evadido na escola ESCOLA A.")));

    // The same row of the minutes takes a later result.
    auto outro = Aluno(1);
    // A second generation for the same student, dated one day later, so that both the result and
    // the date must change in the row: 04/05/2026 becomes 05/05/2026.
    ASSERT_TRUE(
        TGerarMovimentoRegularEvadidoDesistente(*outro, kData.SomarDias(1), EnResultado::Desistente).Executar());
    EXPECT_EQ(LinhaAta(1, 1), QStringLiteral("DESISTENTE|05/05/2026|ESCOLA A||"));
    // One row and one set of minutes after two generations: the second run has to find what the
    // first one created and update it.
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), 1);
    EXPECT_EQ(Quantidade(QStringLiteral("TABATA")), 1);
}

TEST_F(GeradoresDeResultado, FalecimentoMarcaTurmaRegularEVinculosMatriculadosEUmaMovimentacao)
{
    Matricular(1);
    MatricularComp(1);
    // The AEE link starts as already left, while the regular and complementary ones are still
    // enrolled. The three together separate the links a death must mark from those it must leave
    // alone.
    MatricularAEE(1, QStringLiteral("TRANSFERIDO"));
    auto aluno = Aluno(1);
    ASSERT_TRUE(TGerarMovimentoFalecido(*aluno, kData).Executar()) << Mensagens().join('|').toStdString();
    EXPECT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "FALECIDO@1"}));
    EXPECT_EQ(Vinculos(1, QStringLiteral("TABALUNOSTURMASCOMP")), QStringList({"MATRICULADO@1", "FALECIDO@1"}));
    // An AEE link already left is not touched.
    EXPECT_EQ(Vinculos(1, QStringLiteral("TABALUNOSTURMASAEE")), QStringList({"TRANSFERIDO@1"}));
    // A death records the date but no origin school, unlike dropping out or a transfer.
    EXPECT_EQ(LinhaAta(1, 1), QStringLiteral("FALECIDO|04/05/2026|||"));
    EXPECT_EQ(Matricula(1), QStringLiteral("1|FALECIDO"));
    // Two links were marked, yet a single movement record is expected: the death is recorded once
    // for the student and not once per class.
    EXPECT_EQ(Movimentacoes(1), QStringList(QStringLiteral("FALECIDO@1|1|Aluno Falecido.")));
}

TEST_F(GeradoresDeResultado, FalecimentoSemVinculosGravaSoAMovimentacaoNaEscolaZero)
{
    // The zero leaves the student without a class, as the empty link table confirms further down.
    // The death must still be accepted and recorded.
    Matricular(1, 0);
    auto aluno = Aluno(1);
    ASSERT_TRUE(TGerarMovimentoFalecido(*aluno, kData).Executar()) << Mensagens().join('|').toStdString();
    // With no class to take them from, both numbers of the record are 0, where a student of class
    // 1 gets "FALECIDO@1|1".
    EXPECT_EQ(Movimentacoes(1), QStringList(QStringLiteral("FALECIDO@0|0|Aluno Falecido.")));
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOSTURMAS")), 0);
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), 0);
    EXPECT_EQ(Quantidade(QStringLiteral("TABMEDIA")), 0);
}

TEST_F(GeradoresDeResultado, AvancoMatriculaNaTurmaNovaComHistoricoDosDoisAnosEDuasMovimentacoes)
{
    Matricular(1);
    auto aluno = Aluno(1);
    // Keep this object alive until the generator has run: class, series and course are passed by
    // dereferencing its members.
    auto alvo = Alvo(2);
    ASSERT_TRUE(
        TGerarMovimentoRegularAvancado(*aluno, *alvo.Turma, *alvo.Serie, *alvo.Curso, kData, EnResultado::Avancado)
            .Executar())
        << Mensagens().join('|').toStdString();
    // The advance closes the old class with its own link before enrolling in the new one, hence
    // three links in this order.
    EXPECT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "AVANÇADO@1", "MATRICULADO@2"}));
    // The last field, blank for the other results, names the series the student advanced to.
    EXPECT_EQ(LinhaAta(1, 1), QStringLiteral("AVANÇADO|04/05/2026|||2º ANO"));
    EXPECT_EQ(Matricula(1), QStringLiteral("2|CURSANDO"));
    // Both years belong to the same course record: the one left carries the advance as its result,
    // and the new one is open as CURSANDO.
    EXPECT_EQ(Historico(1, 1), QStringList({QStringLiteral("1º ANO:AVANÇADO"), QStringLiteral("2º ANO:CURSANDO")}));
    // One record tells of the leaving and one of the enrolment. The number after the bar is the
    // class each refers to, 1 and then 2.
    EXPECT_EQ(
        Movimentacoes(1),
        QStringList({QStringLiteral("AVANÇADO@1|1|Avançado para o curso FUNDAMENTAL, na série 2º ANO, na turma 2A."),
                     QStringLiteral("MATRICULADO@1|2|Matrícula realizada na escola ESCOLA A, no curso FUNDAMENTAL, "
                                    "na série 2º ANO, na turma 2A.")}));
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("ALTERAÇÃO DA MATRÍCULA NO ALUNO N° 1"));
}

TEST_F(GeradoresDeResultado, TransferenciaParaForaDaRedeGravaAtaTransferenciaEUmaMovimentacao)
{
    Matricular(1);
    auto aluno = Aluno(1);
    // Empty class, series and course, with an empty school name and code 0, are how the caller
    // says that the student goes to no class of the network.
    TTurmaRegular nenhuma;
    TSerie semSerie;
    TCurso semCurso;
    ASSERT_TRUE(TGerarMovimentoRegularTransferido(*aluno, nenhuma, semSerie, semCurso, QString(), 0, kData).Executar())
        << Mensagens().join('|').toStdString();
    EXPECT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "TRANSFERIDO@1"}));
    // The origin is filled and the destination blank, since no target school was given. The
    // transfer inside the network further down fills both.
    EXPECT_EQ(LinhaAta(1, 1), QStringLiteral("TRANSFERIDO|04/05/2026|ESCOLA A||"));
    EXPECT_EQ(Matricula(1), QStringLiteral("1|TRANSFERIDO"));
    // The entry is read from the transfer kind of record, not the default one. Its series stays
    // CURSANDO because the year was not finished at this school.
    EXPECT_EQ(Historico(1, 1, EnTipoHistorico::TipoDocTransferencia), QStringList(QStringLiteral("1º ANO:CURSANDO")));
    EXPECT_EQ(Movimentacoes(1), QStringList(QStringLiteral("TRANSFERIDO@1|1|Transferido da escola ESCOLA A.")));
}

// A student leaving the network mid-year: the transfer keeps the partial
// results (each period's grade, the class's lessons and the absences) and
// the workload the class was given until then, as the results count it.
// Class 1A has two disciplines given 20 lessons in the first period and 10
// and none in the second: 50 lessons by discipline (module "II"); counted
// in school days (module "I", 4 lessons a day) a day is one day whatever it
// taught, 20 + 10 days, 120 lessons, and not 50 days.
TEST_F(GeradoresDeResultado, TransferenciaGuardaOsResultadosParciaisEAsAulasDaTurmaAteASaida)
{
    // Period 4 is the second in order for series 1. The history entries are expected under the
    // order, 1 and 2, and not under the period codes 1 and 4.
    Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, "
                            "AVALIACAO, PESO, MEDIA) VALUES (4, 1, 2, 'B2', 'NORMAL', 'MÉDIA', 10, 6)"));
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
                            "VALUES (11, 1, 'ARTE', 'SIM', 2)"));
    Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (1, 11)"));
    // Discipline 11 gets no row for period 4. That gap must survive into the transfer as an entry
    // with empty fields, not as a zero or a missing line.
    for (const auto& [periodo, disciplina, aulas] : {std::tuple{1, 10, 20}, {1, 11, 20}, {4, 10, 10}})
        Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                "AULASDADAS) VALUES (1, %1, %2, %3)")
                     .arg(periodo)
                     .arg(disciplina)
                     .arg(aulas));
    const struct {
        qint64 Aluno;
        const char* Modulo;
        int Carga;
    } casos[] = {{1, "II", 50}, {2, "I", 120}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Modulo);
        const TParametros doAluno{{QStringLiteral("A"), caso.Aluno}};
        // The module is switched before the student is loaded and the generator runs, so the same
        // lessons are counted by discipline for student 1 and by school day for student 2.
        Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = '%1' WHERE CODIGOSERIE = 1").arg(QLatin1String(caso.Modulo)));
        Matricular(caso.Aluno);
        // Grades go in with three decimals and are expected with one and a comma, "5.000" as
        // "5,0". The absences, 3 + 1 + 2, add up to the 6 stored as the student's total in the
        // next statement.
        for (const auto& [periodo, disciplina, nota, faltas] :
             {std::tuple{1, 10, "5.000", 3}, {1, 11, "8.000", 1}, {4, 10, "7.500", 2}})
            Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, "
                                    "FALTA) VALUES (:A, %1, %2, '%3', %4)")
                         .arg(periodo)
                         .arg(disciplina)
                         .arg(QLatin1String(nota))
                         .arg(faltas),
                     doAluno);
        Executar(QStringLiteral("UPDATE TABALUNO SET TOTALFALTA = 6 WHERE CODIGOALUNO = :A"), doAluno);
        auto aluno = Aluno(caso.Aluno);
        TTurmaRegular nenhuma;
        TSerie semSerie;
        TCurso semCurso;
        ASSERT_TRUE(TGerarMovimentoRegularTransferido(*aluno, nenhuma, semSerie, semCurso, QString(), 0, kData).Executar())
            << Mensagens().join('|').toStdString();
        // The tail is shared by the two queries below. It restricts them to the transfer record of
        // this student, so entries of another kind cannot satisfy the checks.
        const QString transferencia =
            QStringLiteral("FROM TABSERIEHISTORICO S JOIN TABHISTORICO H ON H.CODIGOHISTORICO = S.CODIGOHISTORICO "
                           "WHERE H.TIPO = 'TRANSFERENCIA' AND H.CODIGOALUNO = :A");
        EXPECT_EQ(Valor(QStringLiteral("SELECT S.TOTALCARGAHORARIA || '|' || S.TOTALFALTA ") + transferencia, doAluno)
                      .toString(),
                  QStringLiteral("%1|6").arg(caso.Carga));
        // The replacement puts the discipline table in front and joins the series entry to it
        // under the same alias S, so the rest of the tail still applies. COALESCE is needed
        // because a null in a concatenation makes the whole line null; with it the period without
        // data reads "ARTE 2: //". The lessons per discipline are the same under both modules:
        // only the total changes.
        EXPECT_EQ(ListaValores(QStringLiteral("SELECT D.NOME || ' ' || D.ORDEMPERIODOLETIVO || ': ' || "
                                              "COALESCE(D.NOTA, '') || '/' || COALESCE(D.CARGAHORARIA, '') || '/' || "
                                              "COALESCE(D.FALTA, '') ") +
                                   QString(transferencia).replace(QStringLiteral("FROM TABSERIEHISTORICO S"),
                                                         QStringLiteral("FROM TABDISCIPLINAHISTORICO D JOIN "
                                                                        "TABSERIEHISTORICO S ON S.CODIGOSERIEHISTORICO "
                                                                        "= D.CODIGOSERIEHISTORICO")) +
                                   QStringLiteral(" ORDER BY D.NOME, D.ORDEMPERIODOLETIVO"),
                               doAluno),
                  QStringList({"ARTE 1: 8,0/20/1", "ARTE 2: //", "MATEMÁTICA 1: 5,0/20/3", "MATEMÁTICA 2: 7,5/10/2"}));
        // The student keeps the same workload once his results are closed.
        EXPECT_EQ(Valor(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABALUNO WHERE CODIGOALUNO = :A"), doAluno).toInt(),
                  caso.Carga);
    }
}

TEST_F(GeradoresDeResultado, TransferenciaNaRedeApagaLinhaDaAtaNovaERecebeComoTransferido)
{
    Matricular(1);
    // The target class's minutes still hold a row of the student.
    TUsoLogica<TLGAtas> atas;
    TAlunoAta antiga;
    // A bare row for student 1 is planted in the minutes of class 3, the class he is about to
    // enter. The assertion makes sure it was stored, or its absence at the end would prove
    // nothing.
    antiga.SetCodigoAta(atas->CriarAtaPorTurma(3));
    antiga.SetCodigoAluno(1);
    ASSERT_TRUE(atas->PersistirAlunoAta(antiga));
    auto aluno = Aluno(1);
    auto alvo = Alvo(3);
    ASSERT_TRUE(TGerarMovimentoRegularTransferido(*aluno, *alvo.Turma, *alvo.Serie, *alvo.Curso,
                                                  QStringLiteral("ESCOLA B"), 2, kData)
                    .Executar())
        << Mensagens().join('|').toStdString();
    EXPECT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "TRANSFERIDO@1", "MATRICULADO@3"}));
    // The highest link code is the newest link, the enrolment in class 3. It must be flagged as
    // received by transfer.
    EXPECT_EQ(Valor(QStringLiteral(
                        "SELECT FIRST 1 RECEBIDOTRANSFERENCIA FROM TABALUNOSTURMAS ORDER BY CODIGOALUNOTURMA DESC"))
                  .toString(),
              QStringLiteral("SIM"));
    EXPECT_EQ(LinhaAta(1, 1), QStringLiteral("TRANSFERIDO|04/05/2026|ESCOLA A|ESCOLA B|"));
    // The planted row is gone: a student who has just arrived must not appear in the new class's
    // minutes with an earlier outcome.
    EXPECT_TRUE(LinhaAta(1, 3).isEmpty());
    EXPECT_EQ(Matricula(1), QStringLiteral("3|CURSANDO"));
    // The leaving is told with the target school and class, the arrival with school, course,
    // series and class. Only the number after the bar moves to class 3.
    EXPECT_EQ(
        Movimentacoes(1),
        QStringList({QStringLiteral("TRANSFERIDO@1|1|Transferido para escola ESCOLA B na turma 1B."),
                     QStringLiteral("MATRICULADO@1|3|Matrícula realizada na escola ESCOLA B, no curso FUNDAMENTAL, "
                                    "na série 1º ANO, na turma 1B.")}));
}

TEST_F(GeradoresDeResultado, TurmasComplementaresEAEEEvasaoETransferenciaPorVinculoEscolhido)
{
    struct Caso {
        const char* tabela;
        // The generators differ in type and arguments, so each case wraps its own in a function
        // that takes the student and reports whether it succeeded.
        std::function<bool(TAluno&)> gerar;
        const char* movimento;
    };
    const Caso casos[] = {
        {"TABALUNOSTURMASCOMP",
         [](TAluno& a) {
             // The last argument lists the links to close. Here it holds the student's first
             // complementary link, taken from the same object that the generator receives.
             return TGerarMovimentoCompEvadidoDesistente(a, kData, EnResultado::Desistente,
                                                         {a.AlunosTurmasComp()->Item(0)})
                 .Executar();
         },
         "DESISTENTE"},
        {"TABALUNOSTURMASCOMP",
         [](TAluno& a) { return TGerarMovimentoCompTransferido(a, kData, {a.AlunosTurmasComp()->Item(0)}).Executar(); },
         "TRANSFERIDO"},
        {"TABALUNOSTURMASAEE",
         [](TAluno& a) {
             return TGerarMovimentoAEEEvadidoDesistente(a, kData, EnResultado::Evadido, {a.AlunosTurmasAEE()->Item(0)})
                 .Executar();
         },
         "EVADIDO"},
        {"TABALUNOSTURMASAEE",
         [](TAluno& a) { return TGerarMovimentoAEETransferido(a, kData, {a.AlunosTurmasAEE()->Item(0)}).Executar(); },
         "TRANSFERIDO"},
    };
    qint64 codigo = 10;
    for (const Caso& caso : casos) {
        // Each case gets a student of its own, 11 to 14, so links and movements left by one case
        // cannot show up in the next.
        ++codigo;
        Matricular(codigo);
        // The table name decides the kind of extra class to enrol in. A case with a new table
        // needs a branch here, or it would be enrolled as AEE.
        if (QByteArray(caso.tabela).contains("COMP"))
            MatricularComp(codigo);
        else
            MatricularAEE(codigo);
        auto aluno = Aluno(codigo);
        ASSERT_TRUE(caso.gerar(*aluno)) << caso.tabela << " " << caso.movimento;
        EXPECT_EQ(Vinculos(codigo, QString::fromLatin1(caso.tabela)),
                  QStringList({"MATRICULADO@1", QStringLiteral("%1@1").arg(QString::fromLatin1(caso.movimento))}));
        // The regular class is not touched; one movement record naming the class.
        EXPECT_EQ(Vinculos(codigo), QStringList("MATRICULADO@1"));
        const QStringList movimentos = Movimentacoes(codigo);
        ASSERT_EQ(movimentos.size(), 1);
        // Just the start is compared, result and numbers, so these cases do not depend on the
        // wording of each message.
        EXPECT_TRUE(movimentos.first().startsWith(QStringLiteral("%1@1|1|").arg(QString::fromLatin1(caso.movimento))))
            << movimentos.first().toStdString();
    }
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), 0);
}

TEST_F(GeradoresDeResultado, PassoQueFalhaDesfazTudoOQueOGeradorGravou)
{
    Matricular(1);
    // Makes the recording of the movement fail for this student. By then the link, the minutes row
    // and the averages have been written, which gives the undo something to remove.
    RecusarMovimentacao(1);
    auto aluno = Aluno(1);
    // Clears messages shown earlier, so the exact comparison below sees just what the generator
    // reports.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(TGerarMovimentoRegularEvadidoDesistente(*aluno, kData, EnResultado::Evadido).Executar());
    EXPECT_EQ(Mensagens(), QStringList(U8("Não foi possível realizar a geração do resultado final do aluno, pois algum "
                                          "erro ocorreu ao tentar registrar a Movimentação.")));
    // Link, minutes row and averages went with the failed step.
    EXPECT_EQ(Vinculos(1), QStringList("MATRICULADO@1"));
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), 0);
    EXPECT_EQ(Quantidade(QStringLiteral("TABMEDIA")), 0);
    // The enrolment data is back to the state before the run too, so the student can be given a
    // result again.
    EXPECT_EQ(Matricula(1), QStringLiteral("1|CURSANDO"));
}
