// The enrolment window over real classes and students: the grouped log
// lines, the checks of every student before the first write, the savepoint
// of each OK press, the limit of complementary and AEE enrolments and the
// dates of the school year.
#include "ClsConjuntoDados.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuporteMatricula.h"
#include "UntLGAlunos.h"
#include "UntLGTurmas.h"
#include "UntUIConsultaTurmas.h"
#include "UntListaCandidatos.h"
#include "UntUIMatriculaAlunos.h"

#include <QAction>
#include <QTreeWidget>

using namespace Matricula;

namespace {

class MatriculaAlunos : public TesteMatricula {};

// A school record that fails for the student of a given position in a pass.
class THistoricosFalhando : public IHistoricosAlunos {
public:
    // Counts from 1, and 0 lets every call succeed, because the counter is already at least 1 when
    // the two are compared.
    int FalharNa = 0;
    int Chamadas = 0;
    bool GerarSerieHistorico(const TAluno&, int, int, qint64, int, EnResultado::Valores, const QString&) override
    {
        // The failing call is counted too. With FalharNa at 3, calls 1 and 2 succeed, the third
        // fails and later ones succeed again. Nothing here resets the counter, so a test that
        // starts another pass has to do so.
        return ++Chamadas != FalharNa;
    }
    bool GeraHistoricoAlunoBanco(qint64, int) override { return true; }
};

// Keeps only enrolment lines, in log order, so that other entries written after `desde` do not
// disturb an exact comparison. The prefix stops before the kind of class and thus fits regular and
// AEE lines alike.
QStringList LinhasMatricula(int desde)
{
    QStringList linhas;
    for (const QString& linha : LinhasLog(desde))
        if (linha.startsWith(U8("MATRÍCULA EM TURMA")))
            linhas << linha;
    return linhas;
}

QStringList Textos(const QList<qint64>& codigos)
{
    QStringList textos;
    for (qint64 c : codigos)
        textos << QString::number(c);
    return textos;
}

// Opens the window of the kind through the student logic and runs `acao` in it.
bool Matricular(const QList<qint64>& alunos, int tipo, std::function<void(TUIMatriculaAlunos*)> acao)
{
    // The answer has to be queued before AbrirMatricula, which opens the window and returns only
    // once it is done. The window's own result is handed back, so a successful OK makes the call
    // return true and a cancel makes it return false.
    Responder<TUIMatriculaAlunos>([acao](TUIMatriculaAlunos* janela) {
        // Shown explicitly because the tests ask whether the window and its fields are visible,
        // and a child of a hidden window never is.
        janela->show();
        acao(janela);
        return janela->result();
    });
    // The tests pair each kind with a field of the finder: 1 with Regular, 2 with Complementar and
    // 3 with AEE. A field left at 0 acts as a cancelled choice, so the test must set the one that
    // matches.
    return TLGAlunos::Instancia()->AbrirMatricula(Candidatos(alunos), tipo);
}

}  // namespace

// Twenty-one is the smallest number that needs a second log line when each line takes up to twenty
// codes. The one left over also brings out the singular wording.
TEST_F(MatriculaAlunos, VinteEUmAlunosDaoUmaLinhaDeVinteCodigosEUmaNoSingular)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    // As many places as students: the class takes them all without asking.
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie, 21);
    const QList<qint64> alunos = CriarAlunos(QStringLiteral("ALUNO "), 21);
    // Taken after the class and the students are created, so only what the enrolment logs is
    // compared.
    const int desde = UltimoCodigoLog();
    ASSERT_TRUE(Matricular(alunos, 1, [](TUIMatriculaAlunos* j) {
        EXPECT_TRUE(j->VariosAlunos());
        EXPECT_TRUE(ListaCandidatos::Marcadas(Controle<QTreeWidget>(j, "LstAlunos")).isEmpty())
            << "several students open with nothing checked";
        DigitarData(j, "MskData", TData(2025, 3, 10));
        Clicar(j, "BtnLocalizarTurma");
        Controle<QAction>(j, "PmiTodos")->trigger();
        // Drops whatever was shown while the window was being filled in, so the messages read
        // below come from the OK press alone.
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(QMessageBox::No);  // the enrolment form
        Clicar(j, "BtnOk");
        EXPECT_FALSE(Mensagens().join('|').contains(QStringLiteral("vagas"))) << Mensagens().join(" | ").toStdString();
    }));
    const QStringList codigos = Textos(alunos);
    // The first line holds codes 1 to 20 in the order of the list, and the second only the 21st.
    // Comparing the whole list also proves that there is no third line.
    EXPECT_EQ(LinhasMatricula(desde),
              (QStringList{U8("MATRÍCULA EM TURMA REGULAR REALIZADA PARA OS ALUNOS Nº ") +
                               codigos.mid(0, 20).join(QStringLiteral(", ")),
                           U8("MATRÍCULA EM TURMA REGULAR REALIZADA PARA O ALUNO Nº ") + codigos.last()}));
    // The link rows and the flag on the student are written separately, so both are counted;
    // either alone could be right while the other is not.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE MOVIMENTO = 'MATRICULADO'")).toInt(),
              21);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE MATRICULADO = 'SIM'")).toInt(), 21);
}

// Three OK presses in one window: the first stops at a check, the second fails while writing, and
// the third succeeds. After each failure the tables must look as if nothing had happened, since
// leftovers would show up as doubled rows in the final counts.
TEST_F(MatriculaAlunos, FalhaNaTerceiraLinhaNadaGravaESegundoOkGravaCadaAlunoUmaVez)
{
    const TAno ano = CriarAno(TData(2025, 2, 3), true);
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie);
    QList<qint64> alunos = CriarAlunos(QStringLiteral("ALUNO "), 5);
    // The third student is born after the enrolment date.
    Executar(QStringLiteral("UPDATE TABALUNO SET DATANASCIMENTO = '2025-06-01' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), alunos[2]}});
    // Replaces the school record service with one whose failures the test controls. The course was
    // created with school records on, so that the enrolment calls it.
    auto historicos = std::make_shared<THistoricosFalhando>();
    TLGAlunos::SetHistoricos(historicos);
    const int desde = UltimoCodigoLog();
    // Gives class links, movements and students marked as enrolled, the three places an enrolment
    // writes to. It looks through the test's own connection, so rows not yet committed would be
    // seen as well.
    const auto gravados = [] {
        return QList<int>{Contar(QStringLiteral("TABALUNOSTURMAS")), Contar(QStringLiteral("TABALUNOMOVIMENTACAO")),
                          Contar(QStringLiteral("TABALUNO"), QStringLiteral("MATRICULADO = 'SIM'"))};
    };
    ASSERT_TRUE(Matricular(alunos, 1, [&](TUIMatriculaAlunos* j) {
        DigitarData(j, "MskData", TData(2025, 3, 10));
        Clicar(j, "BtnLocalizarTurma");
        Controle<QAction>(j, "PmiTodos")->trigger();

        // A check of row 3 stops the pass before any student is written.
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("A data informada deve ser maior do que a data de nascimento do "
                                               "aluno: 'ALUNO 3'.")});
        EXPECT_EQ(gravados(), (QList<int>{0, 0, 0}));
        // Two good students come before the bad one, so zero calls shows that the checks of all
        // rows run first, not row by row with the writes.
        EXPECT_EQ(historicos->Chamadas, 0);

        // Row 3 fixed, its school record fails: rows 1 and 2 are undone.
        Executar(QStringLiteral("UPDATE TABALUNO SET DATANASCIMENTO = '2015-06-01' WHERE CODIGOALUNO = :A"),
                 {{QStringLiteral("A"), alunos[2]}});
        // The counter is still 0 after the refused pass, so the third call belongs to the third
        // student. The candidate list was built with the old birth date, so getting past the check
        // also shows that it reads the stored student.
        historicos->FalharNa = 3;
        Clicar(j, "BtnOk");
        // Exactly three calls: the pass stops at the failure and does not try students 4 and 5.
        EXPECT_EQ(historicos->Chamadas, 3);
        EXPECT_EQ(gravados(), (QList<int>{0, 0, 0})) << "the savepoint of the pass was rolled back";
        EXPECT_TRUE(j->isVisible());

        // The next OK saves the five students, each once.
        historicos->FalharNa = 0;
        // Without this reset the count would go on from 3 and end at 8 instead of 5.
        historicos->Chamadas = 0;
        // Queued only for the third press, because the two failed ones end before the enrolment
        // form is offered and an unused answer would fail TearDown.
        Dialogos::EnfileirarResposta(QMessageBox::No);
        Clicar(j, "BtnOk");
        EXPECT_EQ(historicos->Chamadas, 5);
    }));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS")).toInt(), 5);
    // The same 5 as the plain count above means that no student was linked twice by the repeated
    // presses.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(DISTINCT CODIGOALUNO) FROM TABALUNOSTURMAS")).toInt(), 5);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOMOVIMENTACAO")).toInt(), 5);
    // Five codes fit in one line, so a second line would mean that the pass that was undone had
    // left its log entry behind.
    EXPECT_EQ(LinhasMatricula(desde).size(), 1);
}

// A student of several mode keeps the protocol it has; a typed one belongs
// to the single student.
TEST_F(MatriculaAlunos, ProtocoloDigitadoSoVaiParaOAlunoUnico)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie);
    const QList<qint64> alunos = CriarAlunos(QStringLiteral("ALUNO "), 3);
    // Adding the student's own code gives each one a different protocol, so a value copied from
    // one student to another would be noticed.
    Executar(QStringLiteral("UPDATE TABALUNO SET PROTOCOLOPREMATWEB = 100 + CODIGOALUNO"));
    ASSERT_TRUE(Matricular(alunos.mid(0, 2), 1, [](TUIMatriculaAlunos* j) {
        EXPECT_FALSE(Controle<QWidget>(j, "EdtProtocoloPreMatWeb")->isVisible());
        DigitarData(j, "MskData", TData(2025, 3, 10));
        Clicar(j, "BtnLocalizarTurma");
        Controle<QAction>(j, "PmiTodos")->trigger();
        Dialogos::EnfileirarResposta(QMessageBox::No);
        Clicar(j, "BtnOk");
    }));
    // The third student goes alone, which opens the window in its single mode. The row comes
    // already checked there, so PmiTodos is not triggered as it is for several students.
    ASSERT_TRUE(Matricular({alunos[2]}, 1, [](TUIMatriculaAlunos* j) {
        EXPECT_FALSE(j->VariosAlunos());
        EXPECT_EQ(ListaCandidatos::Marcadas(Controle<QTreeWidget>(j, "LstAlunos")).size(), 1);
        DigitarData(j, "MskData", TData(2025, 3, 10));
        Digitar(j, "EdtProtocoloPreMatWeb", QStringLiteral("777"));
        Clicar(j, "BtnLocalizarTurma");
        Dialogos::EnfileirarResposta(QMessageBox::No);
        Clicar(j, "BtnOk");
    }));
    // The first two must still hold 100 plus their own code, and the third must hold the typed 777
    // in place of its earlier value.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT PROTOCOLOPREMATWEB FROM TABALUNO WHERE CODIGOALUNO = %1")
                                 .arg(alunos[i]))
                      .toLongLong(),
                  i < 2 ? 100 + alunos[i] : 777);
}

// The limit adds complementary and AEE links together. One student reaches it with 2 + 2 and the
// other stays under it with 2 + 1, and both are offered a further complementary class.
TEST_F(MatriculaAlunos, QuatroVinculosComplementaresEAEEDaoIcone1EBloqueiam)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    const int complementar = CriarTurmaComplementar(ano, QStringLiteral("XADREZ"), QStringLiteral("14"),
                                                    QStringLiteral("15"));
    // The earlier links go to this class, so any row found later for the chosen one can only come
    // from the window.
    const int outra = CriarTurmaComplementar(ano, QStringLiteral("DANÇA"), QStringLiteral("16"), QStringLiteral("17"));
    const int aee = CriarTurmaAEE(ano, QStringLiteral("AEE 1"));
    m_finder->Complementar = complementar;
    const qint64 quatro = CriarAluno(QStringLiteral("QUATRO"));
    const qint64 tres = CriarAluno(QStringLiteral("TRES"));
    for (auto [aluno, comp, naAee] : {std::tuple{quatro, 2, 2}, std::tuple{tres, 2, 1}}) {
        for (int i = 0; i < comp; ++i) {
            TAlunoTurmaComp v;
            v.SetCodigoAluno(aluno);
            v.SetCodigoTurma(outra);
            // The second link is a withdrawal, not a current enrolment. The student with 2 + 2 is
            // still expected to be blocked, so the limit counts links whatever their movement.
            v.SetMovimento(i == 0 ? EnMovimentacaoAluno::MovimentoMatriculado : EnMovimentacaoAluno::MovimentoDesistente);
            ASSERT_TRUE(Alunos().PersistirAlunoTurmaComp(v));
        }
        for (int i = 0; i < naAee; ++i) {
            TAlunoTurmaAEE v;
            v.SetCodigoAluno(aluno);
            v.SetCodigoTurma(aee);
            v.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
            ASSERT_TRUE(Alunos().PersistirAlunoTurmaAEE(v));
        }
    }
    const int antes = Contar(QStringLiteral("TABALUNOSTURMASCOMP"));
    ASSERT_TRUE(Matricular({quatro, tres}, 2, [&](TUIMatriculaAlunos* j) {
        auto* lista = Controle<QTreeWidget>(j, "LstAlunos");
        DigitarData(j, "MskData", TData(2025, 3, 10));
        Clicar(j, "BtnLocalizarTurma");
        // Read only after the class has been chosen. Row 0 is QUATRO and row 1 is TRES, in the
        // order in which the codes were passed.
        EXPECT_EQ(ListaCandidatos::Icone(lista->topLevelItem(0)), 1) << "four links";
        EXPECT_EQ(ListaCandidatos::Icone(lista->topLevelItem(1)), -1) << "three links";
        Controle<QAction>(j, "PmiTodos")->trigger();
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("Existem alunos selecionados que já possuem o limite de matrículas em "
                                               "turmas complementares e AEE. Não é possível realizar as matrículas "
                                               "com esses alunos selecionados.")});
        // One blocked student stops the whole pass: TRES is under the limit and checked too, yet
        // gets no row.
        EXPECT_EQ(Contar(QStringLiteral("TABALUNOSTURMASCOMP")), antes);
        // Leaves only TRES checked, so the same window can go on without being opened again.
        lista->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        // A complementary class without a place limit has no free place to
        // count: the user is asked, and Yes enrols.
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(j, "BtnOk");
        EXPECT_TRUE(Mensagens().join('|').contains(U8("vagas")) && Mensagens().join('|').contains(U8("Deseja continuar?")))
            << Mensagens().join(" | ").toStdString();
    }));
    // Exactly one row: TRES from the second press, and nothing from the refused one.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMASCOMP WHERE CODIGOTURMA = %1")
                             .arg(complementar))
                  .toInt(),
              1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DESCRICAO FROM TABALUNOMOVIMENTACAO WHERE CODIGOTURMACOMPLEMENTAR = %1")
                             .arg(complementar))
                  .toString(),
              U8("Matrícula realizada na escola ESCOLA MUNICIPAL, na turma de atividade complementar XADREZ."));
}

TEST_F(MatriculaAlunos, DataIgualAoInicioDoAnoPassaIgualAoTerminoFalha)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie);
    // The two ends of the year are treated differently: the start day itself is accepted, while
    // the end day is already too late. The pair of dates sits exactly on these limits, where a
    // wrong comparison would show.
    const struct {
        TData Data;
        bool Grava;
    } casos[] = {{TData(2025, 2, 3), true}, {TData(2025, 12, 15), false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Data.Formatar().toStdString());
        const qint64 aluno = CriarAluno(QStringLiteral("ALUNO ") + caso.Data.Formatar());
        const bool confirmado = Matricular({aluno}, 1, [&](TUIMatriculaAlunos* j) {
            DigitarData(j, "MskData", caso.Data);
            Clicar(j, "BtnLocalizarTurma");
            Dialogos::LimparExibidos();
            // The question about the enrolment form comes only after a successful save, so queuing
            // an answer for the refused date would leave it unused and fail TearDown.
            if (caso.Grava)
                Dialogos::EnfileirarResposta(QMessageBox::No);
            Clicar(j, "BtnOk");
            if (!caso.Grava) {
                EXPECT_EQ(Mensagens(), QStringList{U8("A data informada deve ser menor do que a data de término do "
                                                       "ano letivo: 15/12/2025.")});
                // A refused OK leaves the window open, so it has to be closed here. The cancel is
                // also what makes Matricular return false for this case.
                Clicar(j, "BtnCancelar");
            }
        });
        EXPECT_EQ(confirmado, caso.Grava);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE CODIGOALUNO = %1").arg(aluno))
                      .toInt(),
                  caso.Grava ? 1 : 0);
    }
}

// The class grid counts the enrolled students of each class and the student
// grid shows who is enrolled: both follow the enrolment through the database
// events once the window's unit is committed.
TEST_F(MatriculaAlunos, GradesDeTurmasEDeAlunosAcompanhamAMatriculaPeloEvento)
{
    ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
    const TAno ano = CriarAno(TData(2025, 2, 3));
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie);
    const QList<qint64> alunos = CriarAlunos(QStringLiteral("ALUNO "), 3);
    TLGTurmas* turmas = TLGTurmas::Criar();
    turmas->ExibirConsulta();
    auto* consulta = static_cast<TUIConsultaTurmas*>(turmas->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    // Gives -1 while the grid has no data or does not show exactly one class, so a grid still
    // loading is not taken for a class with 0 enrolments. All rows are fetched before they are
    // counted, since a grid may hold only part of them at first.
    const auto matriculas = [consulta] {
        TConjuntoDados* dados = consulta->Grade()->Dados();
        if (!dados)
            return -1;
        dados->BuscarTodos();
        return dados->rowCount() == 1 ? dados->Valor(0, QStringLiteral("MATRICULAS")).toInt() : -1;
    };
    // Waiting for 0 first proves that the grid was loaded before the enrolment. Otherwise a first
    // load that came late would already show 3, and the test would pass without any event.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return matriculas() == 0; }));
    // The student query window, open beside it, shows the students enrolled.
    TLGAlunos* logicaAlunos = TLGAlunos::Criar();
    logicaAlunos->AbrirConsulta();
    auto* consultaAlunos = qobject_cast<TUIConsulta*>(logicaAlunos->JanelaConsulta());
    ASSERT_NE(consultaAlunos, nullptr);
    const auto matriculados = [consultaAlunos] {
        TConjuntoDados* dados = consultaAlunos->Grade()->Dados();
        if (!dados)
            return -1;
        dados->BuscarTodos();
        int sim = 0;
        // Each comparison adds 1 or 0, so the sum is the number of rows that show SIM.
        for (int i = 0; i < dados->rowCount(); ++i)
            sim += dados->Valor(i, QStringLiteral("MATRICULADO")).toString() == QStringLiteral("SIM");
        return sim;
    };
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return matriculados() == 0; })) << matriculados();
    ASSERT_TRUE(Matricular(alunos, 1, [](TUIMatriculaAlunos* j) {
        DigitarData(j, "MskData", TData(2025, 3, 10));
        Clicar(j, "BtnLocalizarTurma");
        Controle<QAction>(j, "PmiTodos")->trigger();
        Dialogos::EnfileirarResposta(QMessageBox::No);
        Clicar(j, "BtnOk");
    }));
    // The events arrive some time after the commit, so the counts are polled until they reach 3
    // rather than read once. Matricular has returned by now, which means the window is closed and
    // its work is finished.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return matriculas() == 3; })) << matriculas();
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return matriculados() == 3; })) << matriculados();
}

// An AEE class has no school year of its own: a date outside every year's
// span is not held to one, and a class without a place limit asks nothing.
TEST_F(MatriculaAlunos, TurmaAEESemAnoLetivoNaoVerificaInicioETermino)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    m_finder->AEE = CriarTurmaAEE(ano, QStringLiteral("AEE TARDE"));
    const QList<qint64> alunos = CriarAlunos(QStringLiteral("ALUNO "), 2);
    const int desde = UltimoCodigoLog();
    ASSERT_TRUE(Matricular(alunos, 3, [](TUIMatriculaAlunos* j) {
        // This date lies before 3 February 2025, the start of the only year in the database, so a
        // regular class would refuse it.
        DigitarData(j, "MskData", TData(2024, 12, 20));
        Clicar(j, "BtnLocalizarTurma");
        Controle<QAction>(j, "PmiTodos")->trigger();
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        // No answer is queued and no message may appear, so this covers the dates, the places and
        // the enrolment form at once.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    }));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMASAEE WHERE MOVIMENTO = 'MATRICULADO'")).toInt(),
              2);
    // There is one movement for each of the two students, so one row is picked; the text does not
    // name the student and reads the same for both. The doubled "AEE AEE" is right: the sentence
    // ends in AEE and the class name starts with it.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT FIRST 1 DESCRICAO FROM TABALUNOMOVIMENTACAO WHERE CODIGOTURMAAEE IS NOT "
                                        "NULL"))
                  .toString(),
              U8("Matrícula realizada na escola ESCOLA MUNICIPAL, na turma de AEE AEE TARDE."));
    EXPECT_EQ(LinhasMatricula(desde),
              QStringList{U8("MATRÍCULA EM TURMA DE AEE REALIZADA PARA OS ALUNOS Nº %1, %2").arg(alunos[0]).arg(alunos[1])});
}

// A transferred student comes back to the school only after its last
// movement there: the date of that movement itself is refused.
TEST_F(MatriculaAlunos, TransferidoNaoVoltaNaDataDaUltimaMovimentacaoNaEscola)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    // The student leaves from one class and tries to return to another of the same school, so the
    // date is compared with movements of the school and not just those of the target class.
    const int origem = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie);
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º B"), ano.Serie);
    const qint64 codigo = CriarAluno(QStringLiteral("TEO"));
    TAlunoTurma saida;
    saida.SetCodigoAluno(codigo);
    saida.SetCodigoTurma(origem);
    saida.SetMovimento(EnMovimentacaoAluno::MovimentoTransferido);
    saida.SetDataMovimento(TData(2025, 4, 1));
    ASSERT_TRUE(Alunos().PersistirAlunoTurma(saida));
    // Saving the movement is not relied on to mark the student, so the result is set directly.
    // This has to happen before Matricular, because the candidate copies the result when the list
    // is built.
    Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'TRANSFERIDO' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), codigo}});
    ASSERT_FALSE(Matricular({codigo}, 1, [](TUIMatriculaAlunos* j) {
        // The same day as the transfer, which is the limit itself: 1 April is refused because the
        // date must be later, not equal.
        DigitarData(j, "MskData", TData(2025, 4, 1));
        Clicar(j, "BtnLocalizarTurma");
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("A data informada deve ser maior do que a data da última movimentação do "
                                               "aluno na escola: 01/04/2025.")});
        Clicar(j, "BtnCancelar");
    }));
    // The class was searched for once, by the button; neither the refused OK nor the cancel asks
    // the finder again.
    EXPECT_EQ(m_finder->Chamadas.size(), 1);
    // Counts only enrolled links, because the TRANSFERIDO row that the test saved itself is still
    // in the table.
    EXPECT_EQ(Contar(QStringLiteral("TABALUNOSTURMAS"), QStringLiteral("MOVIMENTO = 'MATRICULADO'")), 0);
}
