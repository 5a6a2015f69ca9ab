// The regular class record, its places and students, the class dialogs'
// units of work and ownership of the class under edit, the deletion with
// its minutes, and the logic objects the class logic creates and frees.
#include "SuporteTurmas.h"

#include "ClsListaAlunos.h"
#include "ClsMovimentacaoAluno.h"
#include "ClsRegistroLogicas.h"
#include "IntDialogos.h"
#include "UntDatabaseAccess.h"

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

// Checks the class logic against a test database: free places, saving and reading back, dialogs,
// deletion, linked classes, the objects the logic creates, and the AEE classes. Each test starts
// with one school, course and series of its own, adds classes and students under them, and calls
// the logic through Logica(). Results are checked on the returned objects or by plain SQL, so a
// mistake shared by saving and reading still shows. The window and minutes objects are steered by
// the tests through settable functions and flags, and the student object notes the calls it
// receives.
class LogicaTurmas : public TesteTurmas {
protected:
    void SetUp() override
    {
        // This override hides the base set-up, so it has to be called by hand, and before any
        // record is made.
        TesteTurmas::SetUp();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        // The series hangs on the course. A class is given only the series code, and the course
        // name read back later comes through that link.
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"));
    }
    int m_escola = 0;
    int m_curso = 0;
    int m_serie = 0;
    // What the replaced class window answers when it closes. The window function reads it at call
    // time, so a test can flip it between two dialogs without setting a new function.
    bool m_confirmar = false;
};

// One row of the places table: the class's places, its enrolled students, those who were
// transferred, and the free places expected.
struct TCasoVagas {
    int Vagas;
    int Matriculados;
    int Transferidos;
    int Esperado;
};

}  // namespace

TEST_F(LogicaTurmas, VagasLivresContamSoOsMatriculadosESemLimiteDaMenos999)
{
    // With 30 places, 28 enrolled and 2 transferred, 30 - 28 leaves 2; counting the transferred
    // would leave 0. With 31 enrolled the result stops at 0 instead of going to -1. A class with 0
    // places has no limit, so its 5 students change nothing.
    const QList<TCasoVagas> casos{
        {30, 28, 2, 2},
        {30, 30, 0, 0},
        {30, 31, 0, 0},
        {0, 5, 0, TLGTurmas::kSemLimiteVagas},
    };
    // Names the classes T1 to T4, so that the four cases, which share a school and a series, do
    // not share a class name.
    int numero = 0;
    for (const TCasoVagas& caso : casos) {
        const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("T%1").arg(++numero), caso.Vagas);
        // CriarAluno without a movement makes a student who takes a place: 28 such calls bring the
        // first case from 30 down to 2.
        for (int i = 0; i < caso.Matriculados; ++i)
            CriarAluno(turma, QStringLiteral("ALUNO %1").arg(i));
        // The student stays EM ABERTO and only the movement is TRANSFERIDO, so it is the movement
        // that has to free the place.
        for (int i = 0; i < caso.Transferidos; ++i)
            CriarAluno(turma, QStringLiteral("SAIU %1").arg(i), QStringLiteral("EM ABERTO"),
                       QStringLiteral("TRANSFERIDO"));
        const auto lida = Logica().RecuperarTurma(turma, true);
        // The second argument picks who takes the places: 1 counts the enrolled students and 2,
        // used further down, the pre-enrolled.
        EXPECT_EQ(Logica().CalcularVagasDisponiveis(lida.get(), 1), caso.Esperado)
            << caso.Vagas << " places, " << caso.Matriculados << " enrolled";
    }
    // A null class is accepted. The number is written out instead of using the constant, so that a
    // change of its value is noticed here.
    EXPECT_EQ(Logica().CalcularVagasDisponiveis(nullptr, 1), -999) << "no class: no limit, not 0 nor -1";
}

// A place is taken by a student whose newest movement in the class is
// MATRICULADO: one who enrolled and then left it (transferred, dropped out,
// moved to another class) frees his place, and one who left and came back
// takes one place, not two.
TEST_F(LogicaTurmas, VagasLivresSoContamAUltimaMovimentacaoDeCadaAluno)
{
    // The last movement decides. The fifth case ends in MATRICULADO and expects 29; counting its
    // MATRICULADO rows instead would take two places and give 28.
    const struct {
        QStringList Movimentos;  // the student's rows in the class, oldest first
        int Esperado;            // free places of 30
    } casos[] = {
        {{QStringLiteral("MATRICULADO")}, 29},
        {{QStringLiteral("MATRICULADO"), QStringLiteral("TRANSFERIDO")}, 30},
        {{QStringLiteral("MATRICULADO"), QStringLiteral("DESISTENTE")}, 30},
        {{QStringLiteral("MATRICULADO"), QStringLiteral("REMANEJADO")}, 30},
        {{QStringLiteral("MATRICULADO"), QStringLiteral("TRANSFERIDO"), QStringLiteral("MATRICULADO")}, 29},
    };
    int numero = 0;
    for (const auto& caso : casos) {
        // The joined path, such as MATRICULADO>TRANSFERIDO, names the student and also tells in a
        // failure message which case broke.
        const QString movimentos = caso.Movimentos.join(QLatin1Char('>'));
        const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("M%1").arg(++numero), 30);
        // The first movement is written together with the student. The loop below adds the rest,
        // and for a single movement mid(1) is empty, so it adds nothing.
        const qint64 aluno = CriarAluno(turma, QStringLiteral("ALUNO ") + movimentos, QStringLiteral("EM ABERTO"),
                                        caso.Movimentos.first());
        // These rows carry the same date and the same ORDEMTURMA. In the three-movement case
        // neither column can tell the last two rows apart, so finding the newest has to rest on
        // something else.
        for (const QString& movimento : caso.Movimentos.mid(1))
            Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, "
                                    "DATAMOVIMENTO, DATAMATRICULA) VALUES (:A, :T, 1, :M, CURRENT_DATE, CURRENT_DATE)"),
                     {{QStringLiteral("A"), aluno}, {QStringLiteral("T"), turma}, {QStringLiteral("M"), movimento}});
        const auto lida = Logica().RecuperarTurma(turma, true);
        EXPECT_EQ(Logica().CalcularVagasDisponiveis(lida.get(), 1), caso.Esperado) << movimentos.toStdString();
    }
}

// In pre-enrolment mode the places are taken by the class's pre-enrolments
// only: neither its enrolled students nor another class's pre-enrolments.
TEST_F(LogicaTurmas, VagasLivresDaPreMatriculaContamSoAsPreMatriculasDaTurma)
{
    // Makes the given number of students and pre-enrols them in the class. The class code is part
    // of their name, and the second statement finds them by that name, so call this once per
    // class: a second call would pick up the first call's students again. A quantity of 0 creates
    // nobody and inserts no pre-enrolment.
    const auto preMatricular = [](int turma, int quantidade) {
        const QString nome = QStringLiteral("PRÉ-MATRICULADO NA %1").arg(turma);
        // The loop runs inside the database, so 31 students cost one statement. The number and the
        // name are put into the text itself, which works because the name holds no quote.
        Executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                "INSERT INTO TABALUNO (NOME) VALUES ('%2'); I = I + 1; END END")
                     .arg(quantidade)
                     .arg(nome));
        Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA, DATA) "
                                "SELECT CODIGOALUNO, :T, CURRENT_DATE FROM TABALUNO WHERE NOME = :N"),
                 {{QStringLiteral("T"), turma}, {QStringLiteral("N"), nome}});
    };
    // These 4 stay in the database through all the cases. If they counted, the first case would
    // give 21 free places instead of 25.
    preMatricular(CriarTurma(m_escola, m_serie, QStringLiteral("VIZINHA"), 30), 4);
    const struct {
        int Vagas;
        int PreMatriculas;
        int Esperado;
    } casos[] = {
        {30, 5, 25},
        {30, 30, 0},
        {30, 31, 0},
        {30, 0, 30},
        {0, 3, TLGTurmas::kSemLimiteVagas},
    };
    int numero = 0;
    for (const auto& caso : casos) {
        const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("P%1").arg(++numero), caso.Vagas);
        // Three enrolled students in each class, there to be ignored: in the case without
        // pre-enrolments, counting them would give 27 instead of 30.
        for (int i = 0; i < 3; ++i)
            CriarAluno(turma, QStringLiteral("MATRICULADO %1").arg(i));
        preMatricular(turma, caso.PreMatriculas);
        const auto lida = Logica().RecuperarTurma(turma, true);
        EXPECT_EQ(Logica().CalcularVagasDisponiveis(lida.get(), 2), caso.Esperado)
            << caso.Vagas << " places, " << caso.PreMatriculas << " pre-enrolled";
        // The same object is asked again in mode 1. With 30 places the answer is 27 in each case,
        // even when 31 pre-enrolments have brought mode 2 down to 0.
        EXPECT_EQ(Logica().CalcularVagasDisponiveis(lida.get(), 1),
                  caso.Vagas > 0 ? caso.Vagas - 3 : TLGTurmas::kSemLimiteVagas)
            << "the enrolment mode counts the 3 enrolled only";
    }
}

TEST_F(LogicaTurmas, NovaTurmaGanhaCodigoNulosDoProcedimentoELinhaDoLog)
{
    // Remembers where the log ends now, so that the check below sees just the lines the insertion
    // adds.
    const int antes = UltimoCodigoLog();
    TTurmaRegular turma;
    turma.SetCodigoEscola(m_escola);
    turma.SetCodigoSerie(m_serie);
    turma.SetNome(QStringLiteral("1º A"));
    turma.SetTurno(EnTurno::Vespertino);
    turma.SetHoraInicial(QStringLiteral("13"));
    turma.SetMinutoInicial(QStringLiteral("00"));
    turma.SetEstudaSegunda(true);
    // The place is never set in this test. The null check below depends on this starting value, so
    // it is confirmed before saving.
    ASSERT_EQ(turma.LocalDiferenciado(), EnLocalDiferenciadoTurma::LocalNaoInformado);
    // Saving a new class writes the generated code back into the object. The queries, the
    // alteration and the readings below all use that code.
    ASSERT_TRUE(Logica().PersistirTurma(EnAcao::Inclusao, turma));
    ASSERT_GT(turma.Codigo(), 0);
    // Reads one column of the saved row straight from the database file, because nulls are what is
    // being checked. It keeps its own copy of the code, so it can only be built after the
    // insertion has given one.
    const struct {
        QString Arquivo;
        int Codigo;
        QVariant arg(const QString& coluna) const
        {
            return BancoTeste::ValorConfirmado(
                Arquivo, QStringLiteral("SELECT %1 FROM TABTURMA WHERE CODIGOTURMA = %2").arg(coluna).arg(Codigo));
        }
    } sql{m_arquivo, turma.Codigo()};
    EXPECT_TRUE((sql.arg(QStringLiteral("LOCALDIFERENCIADO"))).isNull()) << "255 travels as null";
    EXPECT_TRUE((sql.arg(QStringLiteral("HORAFINAL"))).isNull()) << "an empty time is null";
    EXPECT_TRUE((sql.arg(QStringLiteral("VAGAS"))).isNull()) << "0 places is null";
    // The test sets no situation; a new class is stored as open all the same.
    EXPECT_EQ((sql.arg(QStringLiteral("SITUACAO"))).toString(), QStringLiteral("EM ABERTA"));
    // The whole list is compared, so one insertion has to leave exactly one log line, with the new
    // code in it.
    EXPECT_EQ(LinhasLog(antes),
              QStringList{QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE TURMAS").arg(turma.Codigo())});

    turma.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoDiferenciado);
    ASSERT_TRUE(Logica().PersistirTurma(EnAcao::Alteracao, turma));
    EXPECT_EQ((sql.arg(QStringLiteral("LOCALDIFERENCIADO"))).toInt(), 0)
        << "0 is a value, not null";
    const auto lida = Logica().RecuperarTurma(turma.Codigo());
    EXPECT_EQ(lida->Nome(), QStringLiteral("1º A"));
    EXPECT_EQ(lida->NomeCurso(), QStringLiteral("FUNDAMENTAL"));
    EXPECT_EQ(lida->Turno(), EnTurno::Vespertino);
    EXPECT_TRUE(lida->EstudaSegunda());
    EXPECT_EQ(lida->LocalDiferenciado(), EnLocalDiferenciadoTurma::LocalNaoDiferenciado);
    // The periods are created for the series, not for the class, which reaches them through its
    // series code. With five of them, a reading that repeated rows would return more than 5.
    for (int ordem = 1; ordem <= 5; ++ordem)
        CriarPeriodo(m_serie, QStringLiteral("%1º BIMESTRE").arg(ordem), ordem);
    EXPECT_EQ(Logica().RecuperarTurma(turma.Codigo())->PeriodosLetivos()->Quantidade(), 5)
        << "each period of the series once";
    // A class that is not found comes back as an object with code 0 and not as a null pointer, so
    // callers have to test the code.
    EXPECT_EQ(Logica().RecuperarTurma(0)->Codigo(), 0) << "code 0 reads an empty class";
    EXPECT_EQ(Logica().RecuperarTurma(999999)->Codigo(), 0) << "a missing class reads as empty";
}

TEST_F(LogicaTurmas, NomeEmUsoSoPorOutraTurmaDaEscolaESerie)
{
    // The last argument of NomeTurmaEmUso is the class to leave out of the search, so that a class
    // saved again under its own name is not refused. A new class passes 0 and leaves none out.
    const int a = CriarTurma(m_escola, m_serie, QStringLiteral("A"));
    CriarTurma(m_escola, m_serie, QStringLiteral("B"));
    const int outraEscola = CriarEscola(QStringLiteral("ESCOLA B"));
    EXPECT_FALSE(Logica().NomeTurmaEmUso(m_escola, m_serie, QStringLiteral("A"), a)) << "its own name";
    EXPECT_TRUE(Logica().NomeTurmaEmUso(m_escola, m_serie, QStringLiteral("B"), a));
    // B is taken in the first school only; the same name and series in another school are free.
    EXPECT_FALSE(Logica().NomeTurmaEmUso(outraEscola, m_serie, QStringLiteral("B"), 0));
    EXPECT_TRUE(Logica().NomeTurmaEmUso(m_escola, m_serie, QStringLiteral("A"), 0)) << "a new class";
}

TEST_F(LogicaTurmas, AlunosDaTurmaNuloSemAlunosEMatriculadosSempreUmaLista)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("VAZIA"));
    // A class without students gives a null pointer here, not an empty list, so callers must check
    // it before use.
    EXPECT_EQ(Logica().RecuperarAlunosTurma(turma, true), nullptr);
    const int outra = CriarTurma(m_escola, m_serie, QStringLiteral("CHEIA"));
    // BRUNO is created before ANA, so an order by creation would fail the check by name below.
    CriarAluno(outra, QStringLiteral("BRUNO"));
    CriarAluno(outra, QStringLiteral("ANA"));
    const auto alunos = Logica().RecuperarAlunosTurma(outra, true);
    ASSERT_NE(alunos, nullptr);
    ASSERT_EQ(alunos->Quantidade(), 2);
    EXPECT_EQ(alunos->Item(0)->Nome(), QStringLiteral("ANA")) << "by name";
    // The student object notes each call as text; two entries containing Completar stand for the
    // two students read.
    EXPECT_EQ(m_alunos->Chamadas.filter(QStringLiteral("Completar")).size(), 2)
        << "each student is completed by the student logic";
    EXPECT_EQ(Logica().ListarCodigosAlunosPorSituacao(outra, EnSituacaoAluno::AlunoEmAberto).size(), 2);
    EXPECT_TRUE(Logica().ListarCodigosAlunosPorSituacao(outra, EnSituacaoAluno::AlunoFinalizado).isEmpty());

    // A student whose current class is another one is not the class's to close.
    const int nova = CriarTurma(m_escola, m_serie, QStringLiteral("NOVA"));
    // Only the current class in ANA's own record changes. That alone has to take her off the list,
    // which drops from 2 to 1.
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :N WHERE NOME = 'ANA'"), {{QStringLiteral("N"), nova}});
    EXPECT_EQ(Logica().ListarCodigosAlunosPorSituacao(outra, EnSituacaoAluno::AlunoEmAberto).size(), 1);

    // An empty movement is enough: the point is that the class logic passes it on to the student
    // logic, which notes the call.
    TMovimentacaoAluno movimentacao;
    EXPECT_TRUE(Logica().PersistirMovimentacao(movimentacao));
    EXPECT_TRUE(m_alunos->Chamadas.contains(QStringLiteral("Movimentacao")));
}

TEST_F(LogicaTurmas, ReordenarSoNasTabelasConhecidas)
{
    // A table name cannot be bound as an SQL parameter and has to become part of the statement, so
    // a name that is not known is refused with false.
    EXPECT_FALSE(Logica().ReordenarAlunoNaTurma(1, 1, QStringLiteral("TABTURMA; DELETE FROM TABTURMA"), 3))
        << "a table name from outside never reaches the SQL";
}

// ----- the class dialogs -----

TEST_F(LogicaTurmas, CancelarDesfazTudoEConfirmarReabreParaAlteracao)
{
    // Stands in for the class window: it fills and saves the class as a user would, then answers
    // with m_confirmar.
    m_janelas->Regular = [this](TTurmaRegular& turma, EnAcao::Valores acao) {
        // Confirming an insertion opens the window again for alteration. Answering false there
        // ends the second dialog at once; without this test it would try to insert again.
        if (acao != EnAcao::Inclusao)
            return false;
        turma.SetCodigoEscola(m_escola);
        turma.SetCodigoSerie(m_serie);
        turma.SetNome(QStringLiteral("NOVA"));
        EXPECT_TRUE(Logica().PersistirTurma(EnAcao::Inclusao, turma));
        return m_confirmar;
    };
    m_confirmar = false;
    EXPECT_FALSE(Logica().CadastrarTurma(EnAcao::Inclusao, 0));
    // The save inside the window succeeded, so a count of 0 shows that the dialog's unit of work
    // was undone as a whole.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTURMA")).toInt(), 0)
        << "Cancel undoes what the dialog saved";

    m_confirmar = true;
    // Drops the openings of the cancelled dialog, so that position 0 is the new insertion and
    // position 1 the reopening.
    m_janelas->Aberturas.clear();
    EXPECT_TRUE(Logica().CadastrarTurma(EnAcao::Inclusao, 0));
    const int codigo = Confirmado(QStringLiteral("SELECT MAX(CODIGOTURMA) FROM TABTURMA")).toInt();
    ASSERT_GT(codigo, 0);
    // Guards the at(1) below, which needs at least two entries.
    ASSERT_GE(m_janelas->Aberturas.size(), 2);
    EXPECT_EQ(m_janelas->Aberturas.at(1), QStringLiteral("regular:2:%1").arg(codigo))
        << "the new class is reopened for alteration";
    EXPECT_EQ(Logica().TurmaCarregada(), nullptr) << "no class stays loaded after the dialogs";
}

TEST_F(LogicaTurmas, DialogoAninhadoNaoTrocaNemLiberaATurmaDoDialogoDeFora)
{
    const int fora = CriarTurma(m_escola, m_serie, QStringLiteral("FORA"));
    const int dentro = CriarTurma(m_escola, m_serie, QStringLiteral("DENTRO"));
    // Set by the inner dialog to prove that it opened. Afterwards it is only compared with null:
    // the class it points to was loaded for that dialog and must not be read once it has closed.
    TTurmaRegular* vistaDentro = nullptr;
    // One function serves both dialogs and tells them apart by code. The outer call opens the
    // inner one, which has another code, so the nesting stops at two levels. It refers to this
    // test's locals and must not be called after the test ends.
    m_janelas->Regular = [&](TTurmaRegular& turma, EnAcao::Valores) {
        // The window works on the loaded object itself and not on a copy, hence the comparison of
        // addresses.
        EXPECT_EQ(Logica().TurmaCarregada(), &turma);
        if (turma.Codigo() == fora) {
            Logica().CadastrarTurma(EnAcao::Visualizacao, dentro);
            // The outer class is the loaded one again, alive and untouched.
            EXPECT_EQ(Logica().TurmaCarregada(), &turma);
            EXPECT_EQ(turma.Nome(), QStringLiteral("FORA"));
        } else {
            vistaDentro = &turma;
        }
        return false;
    };
    Logica().CadastrarTurma(EnAcao::Alteracao, fora);
    EXPECT_NE(vistaDentro, nullptr);
    EXPECT_EQ(Logica().TurmaCarregada(), nullptr);
}

TEST_F(LogicaTurmas, JanelaQueFalhaNaoDeixaTransacaoPresa)
{
    // The two windows throw different types, so the clean-up may not depend on one of them, and
    // each exception has to reach the caller. The bool result is spelled out because a body that
    // only throws would otherwise be taken as returning void.
    m_janelas->Regular = [](TTurmaRegular&, EnAcao::Valores) -> bool {
        throw Excecao(QStringLiteral("falha da janela"));
    };
    m_janelas->AEE = [](TTurmaAEE&, EnAcao::Valores) -> bool { throw std::runtime_error("falha"); };
    EXPECT_THROW(Logica().CadastrarTurma(EnAcao::Inclusao, 0), Excecao);
    // Checked after each failure, so that a transaction left open by the regular dialog cannot be
    // taken for one left by the AEE dialog.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_THROW(Logica().CadastrarTurmaAEE(EnAcao::Inclusao, 0), std::runtime_error);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_EQ(Logica().TurmaCarregada(), nullptr);
    EXPECT_EQ(Logica().TurmaAEECarregada(), nullptr);
}

// ----- deleting a class with its minutes -----

TEST_F(LogicaTurmas, ExcluirTurmaEAtaVaziaNumaUnidade)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("COM ATA"));
    Executar(QStringLiteral("INSERT INTO TABATA (CODIGOTURMA, SITUACAO) VALUES (:T, 'EM ABERTA')"),
             {{QStringLiteral("T"), turma}});
    // Gives classes and minutes as one text, such as 1/1. RDB$DATABASE is Firebird's one-row
    // system table, so the query returns a single line.
    const QString contar = QStringLiteral("SELECT (SELECT COUNT(*) FROM TABTURMA) || '/' || "
                                          "(SELECT COUNT(*) FROM TABATA) FROM RDB$DATABASE");

    // Makes the minutes refuse to be deleted. The class has to survive too, whichever of the two
    // is deleted first.
    m_atas->FalharExclusao = true;
    EXPECT_FALSE(Logica().ExcluirTurmaComAta(turma));
    EXPECT_EQ(Confirmado(contar).toString(), QStringLiteral("1/1")) << "neither goes alone";

    // The same class is tried again, so the failed attempt must not have left anything behind that
    // blocks a second one.
    m_atas->FalharExclusao = false;
    EXPECT_TRUE(Logica().ExcluirTurmaComAta(turma));
    EXPECT_EQ(Confirmado(contar).toString(), QStringLiteral("0/0"));
}

TEST_F(LogicaTurmas, ExcluirRecusaAtaComAlunosEPrincipalComDependentes)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("ATA CHEIA"));
    const int ata = Executar(QStringLiteral("INSERT INTO TABATA (CODIGOTURMA, SITUACAO) VALUES (:T, 'FINALIZADA') "
                                            "RETURNING CODIGOATA"),
                             {{QStringLiteral("T"), turma}})
                        .toInt();
    // No student is created in this test; a row in the minutes is enough to make the deletion be
    // refused.
    Executar(QStringLiteral("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO) VALUES (:A, 1)"),
             {{QStringLiteral("A"), ata}});
    EXPECT_FALSE(Logica().ExcluirTurmaComAta(turma));
    // Calling last() on an empty list is not allowed, so the test stops here if no message was
    // shown.
    ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
    EXPECT_EQ(Dialogos::Exibidos().last().Texto,
              QStringLiteral("Não foi possível excluir a turma selecionada pois existem lançamentos vinculados à "
                             "mesma."));

    TTurmaRegular principal;
    principal.SetCodigoEscola(m_escola);
    principal.SetCodigoSerie(m_serie);
    principal.SetNome(QStringLiteral("PRINCIPAL"));
    principal.SetTipoMulti(EnTipoMulti::MultiPrincipal);
    ASSERT_TRUE(Logica().PersistirTurma(EnAcao::Inclusao, principal));
    const int dependente = CriarTurma(m_escola, m_serie, QStringLiteral("DEP"));
    ASSERT_TRUE(Logica().PersistirDependenciaTurmaMulti(dependente, principal));
    EXPECT_FALSE(Logica().ExcluirTurmaComAta(principal.Codigo()));
    EXPECT_EQ(Dialogos::Exibidos().last().Texto,
              QStringLiteral("Não é possível excluir a turma, pois ela possui turma(s) multi dependente(s) "
                             "vinculada(s)."));
    // ATA CHEIA, PRINCIPAL and DEP are all still there after the two refusals.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTURMA")).toInt(), 3);
}

TEST_F(LogicaTurmas, MultiDependentesLigaCopiandoHorarioEDesliga)
{
    TTurmaRegular principal;
    principal.SetCodigoEscola(m_escola);
    principal.SetCodigoSerie(m_serie);
    principal.SetNome(QStringLiteral("MULTI"));
    principal.SetTurmaMulti(true);
    principal.SetTipoMulti(EnTipoMulti::MultiPrincipal);
    // The time and the Wednesday are set on the main class only, so when they turn up on LIGAR
    // they can only have been copied from here.
    principal.SetHoraInicial(QStringLiteral("07"));
    principal.SetMinutoInicial(QStringLiteral("30"));
    principal.SetEstudaQuarta(true);
    ASSERT_TRUE(Logica().PersistirTurma(EnAcao::Inclusao, principal));
    const int ligar = CriarTurma(m_escola, m_serie, QStringLiteral("LIGAR"));
    const int desligar = CriarTurma(m_escola, m_serie, QStringLiteral("DESLIGAR"));
    // DESLIGAR is linked beforehand, so that the exclusion below has a link to undo.
    ASSERT_TRUE(Logica().PersistirDependenciaTurmaMulti(desligar, principal));

    // Queues a change in the main class's list, which takes ownership of the entry. Nothing is
    // written until the main class is saved; the action then tells whether the other class is
    // linked or unlinked.
    const auto adicionar = [&](int codigo, EnAcao::Valores acao) {
        auto entrada = std::make_unique<TTurmaMultiDependente>();
        entrada->SetCodigoTurma(codigo);
        entrada->SetAcao(EnAcoes{acao});
        principal.TurmasMultiDependentes()->Adiciona(std::move(entrada));
    };
    adicionar(ligar, EnAcao::Inclusao);
    adicionar(desligar, EnAcao::Exclusao);
    ASSERT_TRUE(Logica().PersistirTurma(EnAcao::Alteracao, principal));
    // Puts the link, the multi flag and kind, the time and the Wednesday in one text. COALESCE is
    // needed because joining a null in SQL makes the whole text null.
    const QString linha = QStringLiteral("SELECT COALESCE(CODIGOTURMAMULTI, 0) || '|' || TURMAMULTI || '|' || "
                                         "COALESCE(TIPOMULTI, '-') || '|' || COALESCE(HORAINICIAL, '') || "
                                         "COALESCE(MINUTOINICIAL, '') || '|' || ESTUDAQUARTA FROM TABTURMA "
                                         "WHERE CODIGOTURMA = %1");
    // The hour 07 and the minute 30 of the main class appear joined as 0730.
    EXPECT_EQ(Confirmado(linha.arg(ligar)).toString(),
              QStringLiteral("%1|SIM|DEPENDENTE|0730|SIM").arg(principal.Codigo()));
    // Only the link, the flag and the kind are compared; what unlinking does to the time and the
    // weekdays is left open.
    EXPECT_TRUE(Confirmado(linha.arg(desligar)).toString().startsWith(QStringLiteral("0|NÃO|-|")));
    const auto relida = Logica().RecuperarTurma(principal.Codigo());
    ASSERT_EQ(relida->TurmasMultiDependentes()->Quantidade(), 1);
    EXPECT_EQ(relida->TurmasMultiDependentes()->Item(0)->NomeTurma(), QStringLiteral("LIGAR"));
}

// ----- dependencies -----

TEST_F(LogicaTurmas, LiberaSoAsDependenciasQueCriou)
{
    // The instance is released while the registry still holds its entries, and only then is the
    // registry emptied. Logica() is not used again until a new instance is stored below.
    TLGTurmas::Liberar();
    RegistroLogicas::Limpar();
    QStringList chamadas;
    bool servidores = false;
    bool series = true;  // already there
    // An entry holds three functions: create the logic, tell whether it exists, and release it.
    // Creating and releasing flip the flag, so the answer follows the calls as with a real object.
    RegistroLogicas::Registrar(EnModulos::ModuloServidores,
                               {[&] {
                                    chamadas << QStringLiteral("Criar servidores");
                                    servidores = true;
                                },
                                [&] { return servidores; },
                                [&] {
                                    chamadas << QStringLiteral("Liberar servidores");
                                    servidores = false;
                                }});
    RegistroLogicas::Registrar(EnModulos::ModuloSeries, {[&] { chamadas << QStringLiteral("Criar series"); },
                                                         [&] { return series; },
                                                         [&] { chamadas << QStringLiteral("Liberar series"); }});
    m_logica = TLGTurmas::Criar();
    EXPECT_TRUE(Logica().CriouDependencia(EnModulos::ModuloServidores));
    EXPECT_FALSE(Logica().CriouDependencia(EnModulos::ModuloSeries));
    // The server logic exists by now. Working the flags out again would find it already there,
    // mark it as not created, and leave it unreleased at the end.
    TLGTurmas::Criar();  // a second creation keeps the instance and its flags
    EXPECT_TRUE(Logica().CriouDependencia(EnModulos::ModuloServidores));
    TLGTurmas::Liberar();
    // Two creations and one release leave one pair of calls, and the series logic, which existed
    // before, appears in neither.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("Criar servidores"), QStringLiteral("Liberar servidores")}));
    // The registered functions refer to this test's locals, so they have to leave the registry
    // before the test returns. The fixture is then given a fresh instance.
    RegistroLogicas::Limpar();
    m_logica = TLGTurmas::Criar();
}

TEST_F(LogicaTurmas, TurmaAEEVagasAlunosELimpezaDeFimDeAno)
{
    TTurmaAEE turma;
    turma.SetCodigoEscola(m_escola);
    turma.SetNome(QStringLiteral("AEE 1"));
    turma.SetVagas(10);
    // Saves the student at once, but the enrolment is only an entry in the class's list, marked
    // for insertion, until the class is saved.
    const auto matricular = [&](const QString& nome, const QString& movimento) {
        const qint64 aluno = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME) VALUES (:N) RETURNING CODIGOALUNO"),
                                      {{QStringLiteral("N"), nome}})
                                 .toLongLong();
        auto entrada = std::make_unique<TAlunoTurmaAEE>();
        entrada->SetCodigoAluno(aluno);
        // The number is taken before the entry joins the list, so the first student gets 1 and the
        // ninth 9.
        entrada->SetOrdem(turma.Alunos()->Quantidade() + 1);
        entrada->SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(movimento));
        entrada->SetDataMovimento(TData(2026, 3, 1));
        entrada->SetAcao(EnAcoes{EnAcao::Inclusao});
        turma.Alunos()->Adiciona(std::move(entrada));
    };
    for (int i = 0; i < 7; ++i)
        matricular(QStringLiteral("ALUNO %1").arg(i), QStringLiteral("MATRICULADO"));
    for (int i = 0; i < 2; ++i)
        matricular(QStringLiteral("SAIU %1").arg(i), QStringLiteral("TRANSFERIDO"));
    // Positions 0 to 6 are enrolled and 7 and 8 transferred, so this drops the second transferred
    // student: 7 + 1 rows are stored.
    turma.Alunos()->Item(8)->SetAcao(EnAcoes{});  // no pending action: not sent
    ASSERT_TRUE(Logica().PersistirTurmaAEE(EnAcao::Inclusao, turma));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMASAEE")).toInt(), 8);

    auto lida = Logica().RecuperarTurmaAEE(turma.Codigo());
    ASSERT_EQ(lida->Alunos()->Quantidade(), 8);
    EXPECT_EQ(lida->Alunos()->Item(0)->NomeAluno(), QStringLiteral("ALUNO 0")) << "by their number";
    // Unlike the regular version, this one returns success and leaves the number in the class: 10
    // - 7 = 3, where counting the transferred student would give 2.
    ASSERT_TRUE(Logica().CalcularVagasDisponiveisAEE(lida.get()));
    EXPECT_EQ(lida->VagasDisponiveis(), 3) << "only MATRICULADO takes a place";

    EXPECT_TRUE(Logica().ExistemTurmasAEE());
    const int antes = UltimoCodigoLog();
    ASSERT_TRUE(Logica().FinalizarTurmasAEE());
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMASAEE")).toInt(), 0);
    EXPECT_EQ(LinhasLog(antes),
              QStringList{QStringLiteral("FINALIZAÇÃO DAS TURMAS DE ATENDIMENTOS EDUCACIONAIS ESPECIALIZADOS")});
    EXPECT_FALSE(Logica().NomeTurmaAEEEmUso(m_escola, turma.Codigo(), QStringLiteral("AEE 1")));
    // The name is still in use after the closing, which removes the students' rows but keeps the
    // class. The code to leave out comes before the name here, unlike in the regular version.
    EXPECT_TRUE(Logica().NomeTurmaAEEEmUso(m_escola, 0, QStringLiteral("AEE 1")));
    EXPECT_FALSE(Logica().NomeTurmaAEEEmUso(CriarEscola(QStringLiteral("OUTRA")), 0, QStringLiteral("AEE 1")));
}
