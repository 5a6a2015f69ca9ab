// The relocation window, opened by the class logic as the class query
// window and the class dialog open it: a move into the course's
// correction-of-flow series writes the old class's minutes row and the
// school-record entry; the date and the complementary timetable are checked
// for every student before the first write; a failed pass is undone whole.
#include "ClsTransacaoLogica.h"
#include "SuporteMatricula.h"
#include "UntLGTurmas.h"
#include "UntServicosTurmas.h"
#include "UntUIRemanejaAlunos.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>

using namespace Matricula;

namespace {

// Fixture with one old class and two targets: "1º B" in the same series and "CF A" in the
// correction series of the same year. The two targets take different paths: a move to "CF A"
// writes minutes and school record, a move to "1º B" does not write minutes.
class RemanejaAlunos : public TesteMatricula {
protected:
    void SetUp() override
    {
        TesteMatricula::SetUp();
        // The class logic has to exist before Remanejar asks for TLGTurmas::Instancia().
        TLGTurmas::Criar();
        m_ano = CriarAno(TData(2025, 2, 3), true);
        m_origem = CriarTurma(m_ano, QStringLiteral("1º A"), m_ano.Serie);
        m_mesmaSerie = CriarTurma(m_ano, QStringLiteral("1º B"), m_ano.Serie);
        m_correcao = CriarTurma(m_ano, QStringLiteral("CF A"), m_ano.SerieCorrecao);
    }

    // Students enrolled in the old class on 10/03/2025, committed.
    QList<qint64> Matriculados(const QStringList& nomes)
    {
        QList<qint64> codigos;
        // The enrolments share one transaction, confirmed after the last student, so the window
        // finds the whole group already stored.
        TTransacaoLogica unidade(QStringLiteral("MatricularAlunos"));
        for (const QString& nome : nomes) {
            const qint64 codigo = CriarAluno(nome);
            auto aluno = Alunos().RecuperarAluno(codigo);
            // EXPECT is used because googletest's ASSERT macros return without a value and do not
            // compile in a function that returns a list.
            EXPECT_TRUE(Alunos().MatricularAlunoTurmaRegular(*aluno, m_origem, false, TData(2025, 3, 10)));
            // The codes keep the order of the names; the tests rely on it when they use alunos[0]
            // for ANA and alunos[1] for BIA.
            codigos << codigo;
        }
        unidade.Confirmar();
        return codigos;
    }

    bool Remanejar(std::function<void(TUIRemanejaAlunos*)> acao)
    {
        // The handler must be in place before RemanejarAlunos opens the window. The action runs
        // with the window shown, and the window's result travels back as the return value of the
        // logic call.
        Responder<TUIRemanejaAlunos>([acao](TUIRemanejaAlunos* janela) {
            janela->show();
            acao(janela);
            return janela->result();
        });
        return TLGTurmas::Instancia()->RemanejarAlunos(m_origem);
    }

    // Counts the rows marked as moved, one for each student relocated, so 0 after a refusal means
    // that no move was left in the table.
    int Remanejados() { return Contar(QStringLiteral("TABALUNOSTURMAS"), QStringLiteral("MOVIMENTO = 'REMANEJADO'")); }

    TAno m_ano;
    int m_origem = 0;
    int m_mesmaSerie = 0;
    int m_correcao = 0;
};

// The student services of the class logic, with the movement refused while
// `Recusar` is set.
class TAlunosRecusandoMovimento : public IAlunosTurmas {
public:
    // Shares ownership of the real services and forwards the calls to them, so the class logic
    // behaves as usual except for the movement.
    explicit TAlunosRecusandoMovimento(std::shared_ptr<IAlunosTurmas> real) : m_real(std::move(real)) {}
    // Starts as true so that the first attempt fails; the test keeps its own pointer and clears
    // the flag between two clicks.
    bool Recusar = true;
    bool GerarHistoricoAluno(qint64 a, int t, const TPeriodoAno& p) override { return m_real->GerarHistoricoAluno(a, t, p); }
    bool AlterarSituacaoAluno(qint64 a, EnSituacaoAluno::Valores s) override { return m_real->AlterarSituacaoAluno(a, s); }
    bool ConflitoHorarioTurmaRegular(qint64 a, const QTime& i, const QTime& f, TConflitoHorario& c) override
    {
        return m_real->ConflitoHorarioTurmaRegular(a, i, f, c);
    }
    QList<TConflitoHorario> ConflitosHorarioTurmasComp(qint64 a, const QTime& i, const QTime& f) override
    {
        return m_real->ConflitosHorarioTurmasComp(a, i, f);
    }
    void CompletarAlunoTurma(TAluno& aluno, int turma) override { m_real->CompletarAlunoTurma(aluno, turma); }
    bool PersistirMovimentacao(const TMovimentacaoAluno& m) override
    {
        // While the flag is set the real service is not called at all, and the caller gets the
        // plain false of a failed save, not an exception.
        return !Recusar && m_real->PersistirMovimentacao(m);
    }
    bool CadastrarAluno(EnAcao::Valores a, qint64 c) override { return m_real->CadastrarAluno(a, c); }
    bool LancarNotasAluno(TAluno* a, qint64 c) override { return m_real->LancarNotasAluno(a, c); }

private:
    std::shared_ptr<IAlunosTurmas> m_real;
};

}  // namespace

TEST_F(RemanejaAlunos, CorrecaoDeFluxoGravaAtaEHistoricoDaSerieAnterior)
{
    const QList<qint64> alunos = Matriculados({QStringLiteral("ANA"), QStringLiteral("BIA")});
    // Marks the last log code before the move, so that the enrolments made above do not count as
    // lines of this test.
    const int desde = UltimoCodigoLog();
    ASSERT_TRUE(Remanejar([](TUIRemanejaAlunos* j) {
        auto* destinos = Controle<QComboBox>(j, "CboTurmaRemanejada");
        QStringList nomes;
        for (int i = 0; i < destinos->count(); ++i)
            nomes << destinos->itemText(i);
        // The old class "1º A" is not offered as its own target, while the correction class of
        // another series is.
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("1º B"), QStringLiteral("CF A")}));
        DigitarData(j, "MskData", TData(2025, 5, 5));
        Escolher(j, "CboTurmaRemanejada", QStringLiteral("CF A"));
        Controle<QAction>(j, "PmiTodos")->trigger();
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{});
    }));
    // Both links to the old class must carry the movement, which shows that the old rows are kept
    // and marked, not removed.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE MOVIMENTO = 'REMANEJADO' "
                                        "AND CODIGOTURMA = %1")
                             .arg(m_origem))
                  .toInt(),
              2);
    // The student's own row has to follow the move and point to the new class.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOTURMA = %1").arg(m_correcao)).toInt(),
              2);
    // The leaving date in the minutes is the date typed in the window, 05/05/2025, not the day on
    // which the test runs.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOATA WHERE RESULTADOFINAL = 'REMANEJADO' AND "
                                        "DESCRICAORESULTADO = 'REMANEJADO' AND DATASAIDA = '2025-05-05'"))
                  .toInt(),
              2);
    // DISTINCT folds the entries of the two students into one name, so this checks which series
    // was recorded and not how many rows there are.
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT DISTINCT NOMESERIE FROM TABSERIEHISTORICO WHERE CORRECAOFLUXO = 'SIM'")),
              QStringList{U8("CORREÇÃO - 1º ANO")});
    // The filter leaves aside other log lines written during the pass. One grouped line has to
    // name both students in list order, then the old and the new class.
    EXPECT_EQ(LinhasLog(desde).filter(QStringLiteral("REMANEJAMENTO")),
              QStringList{U8("REMANEJAMENTO DOS ALUNOS N° %1, %2 DA TURMA N° %3 PARA A TURMA N° %4")
                              .arg(alunos[0])
                              .arg(alunos[1])
                              .arg(m_origem)
                              .arg(m_correcao)});
}

TEST_F(RemanejaAlunos, DataDaUltimaMovimentacaoEChoqueComplementarRecusamAntesDeGravar)
{
    const QList<qint64> alunos = Matriculados({QStringLiteral("ANA"), QStringLiteral("BIA")});
    // BIA takes a complementary class in the morning, as the target class.
    const int xadrez = CriarTurmaComplementar(m_ano, QStringLiteral("XADREZ"), QStringLiteral("08"), QStringLiteral("09"));
    // The link is saved directly through the student services, which puts BIA in the chess class
    // without going through a window.
    TAlunoTurmaComp v;
    v.SetCodigoAluno(alunos[1]);
    v.SetCodigoTurma(xadrez);
    v.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    ASSERT_TRUE(Alunos().PersistirAlunoTurmaComp(v));
    ASSERT_FALSE(Remanejar([&](TUIRemanejaAlunos* j) {
        Escolher(j, "CboTurmaRemanejada", QStringLiteral("1º B"));
        Controle<QAction>(j, "PmiTodos")->trigger();
        // The cases follow the order of the checks. 10/03/2025 equals the enrolment date, so it is
        // refused: the new date must be later, not the same. 05/05/2025 passes that check and lets
        // the timetable check find BIA's clash.
        const struct {
            TData Data;
            QString Mensagem;
        } casos[] = {
            {TData(2025, 3, 10), U8("A data informada deve ser maior do que a data da última movimentação: 10/03/2025 "
                                    "do aluno: 'ANA' na escola.")},
            {TData(2025, 5, 5), U8("O aluno: 'BIA' está matriculado em turma de atividade complementar no mesmo horário "
                                   "da turma selecionada. Infome outra turma em horário diferente ao que o aluno está "
                                   "matriculado nas demais.")},
        };
        for (const auto& caso : casos) {
            DigitarData(j, "MskData", caso.Data);
            // Cleared for each case, so that the message of the first refusal is not counted in
            // the second.
            Dialogos::LimparExibidos();
            Clicar(j, "BtnOk");
            EXPECT_EQ(Mensagens(), QStringList{caso.Mensagem});
            EXPECT_EQ(Remanejados(), 0) << "ANA passes the timetable and is not moved before BIA is checked";
        }
        // Both refusals leave the window open with its fields, so it has to be cancelled; this
        // gives the false result that the outer assertion expects.
        Clicar(j, "BtnCancelar");
    }));
}

TEST_F(RemanejaAlunos, NovaTentativaDepoisDeUmaFalhaNaoDuplicaVinculos)
{
    const QList<qint64> alunos = Matriculados({QStringLiteral("ANA"), QStringLiteral("BIA")});
    // The wrapper goes in after the students are enrolled, so the refusal concerns the relocation
    // alone. The shared pointer stays with the test, which changes the flag while the class logic
    // holds the same object.
    auto recusando = std::make_shared<TAlunosRecusandoMovimento>(ServicosTurmas::Alunos());
    TLGTurmas::SetAlunos(recusando);
    ASSERT_TRUE(Remanejar([&](TUIRemanejaAlunos* j) {
        DigitarData(j, "MskData", TData(2025, 5, 5));
        Escolher(j, "CboTurmaRemanejada", QStringLiteral("1º B"));
        Controle<QAction>(j, "PmiTodos")->trigger();
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        // Just the number of messages is checked: a failed pass must tell the user once, not once
        // per student.
        EXPECT_EQ(Mensagens().size(), 1);
        // Neither trace of the failed pass may remain: no link marked as moved, and both students
        // still in the old class.
        EXPECT_EQ(Remanejados(), 0);
        EXPECT_EQ(Contar(QStringLiteral("TABALUNO"), QStringLiteral("CODIGOTURMA = %1").arg(m_origem)), 2);
        // The second click reuses the same window, date, target and selection, so it also shows
        // that a failure leaves the window ready for another try.
        recusando->Recusar = false;
        Clicar(j, "BtnOk");
    }));
    // Two and not more: links left behind by the first attempt would raise this count or the one
    // for the new class.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE MOVIMENTO = 'REMANEJADO'")).toInt(),
              2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE CODIGOTURMA = %1").arg(m_mesmaSerie))
                  .toInt(),
              2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOATA")).toInt(), 0)
        << "a move within the series leaves the minutes alone";
}

// The result items add to the selection; the vacancy question has one
// (plural) form, also for a single student.
TEST_F(RemanejaAlunos, ResultadoSomaASelecaoEVagasPerguntaNoPlural)
{
    const QList<qint64> alunos = Matriculados({QStringLiteral("ANA"), QStringLiteral("BIA")});
    // BIA gets a result and ANA keeps the state enrolment gave her, so the two menu items pick
    // different rows.
    Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'APROVADO' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), alunos[1]}});
    // "1º C" is full; "1º D" has one place left, as many as are moved.
    const int cheia = CriarTurma(m_ano, QStringLiteral("1º C"), m_ano.Serie, 1);
    // With DUDA in it, a limit of 2 leaves 2 - 1 = 1 place; "1º C" has a limit of 1 and CAIO in
    // it, so 0 places.
    const int umaVaga = CriarTurma(m_ano, QStringLiteral("1º D"), m_ano.Serie, 2);
    for (const auto& [nome, turma] : {std::pair{"CAIO", cheia}, {"DUDA", umaVaga}}) {
        TAlunoTurma vinculo;
        vinculo.SetCodigoAluno(CriarAluno(QLatin1String(nome)));
        vinculo.SetCodigoTurma(turma);
        vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        ASSERT_TRUE(Alunos().PersistirAlunoTurma(vinculo));
    }
    ASSERT_TRUE(Remanejar([&](TUIRemanejaAlunos* j) {
        auto* lista = Controle<QTreeWidget>(j, "LstAlunos");
        // Row 0 is ANA and row 1 is BIA; only the approved one may be ticked.
        Controle<QAction>(j, "PmiAprovado")->trigger();
        EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(lista->topLevelItem(1)->checkState(0), Qt::Checked);
        Controle<QAction>(j, "PmiCursando")->trigger();
        EXPECT_EQ(lista->topLevelItem(1)->checkState(0), Qt::Checked) << "kept";
        // The selection has to be emptied first because the result items just add ticks. After
        // this, ANA alone is selected, which gives the '1' in the question below.
        Controle<QAction>(j, "PmiNenhum")->trigger();
        Controle<QAction>(j, "PmiCursando")->trigger();
        EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(lista->topLevelItem(1)->checkState(0), Qt::Unchecked);
        DigitarData(j, "MskData", TData(2025, 5, 5));
        Escolher(j, "CboTurmaRemanejada", QStringLiteral("1º C"));
        Dialogos::LimparExibidos();
        // The answer is queued before the click, since the question is asked and answered while
        // Clicar is still running.
        Dialogos::EnfileirarResposta(QMessageBox::No);
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("A quantidade de alunos selecionados: '1' é maior do que a quantidade de "
                                               "vagas disponíveis: '0' para a turma selecionada.\nDeseja continuar?")});
        // Answering No moves nobody and leaves the window open for the next target.
        EXPECT_EQ(Remanejados(), 0);

        // One student for one place is not more than the places available, so no question is
        // expected this time.
        Escolher(j, "CboTurmaRemanejada", QStringLiteral("1º D"));
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList());
    }));
    EXPECT_EQ(Remanejados(), 1);
    // The one move counted above must be ANA's, into the class that had the place.
    EXPECT_EQ(Contar(QStringLiteral("TABALUNO"), QStringLiteral("CODIGOALUNO = %1 AND CODIGOTURMA = %2")
                                                     .arg(alunos[0])
                                                     .arg(umaVaga)),
              1);
}
