// What the student logic answers the class logic through its interface:
// every clashing complementary class, the situation, a student completed
// with its link, and the school-record entry of a class being closed.
#include "SuporteAlunos.h"

#include "ClsPeriodoAno.h"
#include "UntLGTurmas.h"
#include "UntServicosAlunosTurmas.h"

using namespace Alunos;

namespace {
class ServicosTurmas : public TesteAlunos {};
}  // namespace

TEST_F(ServicosTurmas, ChoquesSituacaoVinculoEHistorico)
{
    const auto ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("A")});
    const qint64 aluno = Incluir(QStringLiteral("RUTE"));
    for (const char* nome : {"JUDÔ", "TEATRO"}) {
        TAlunoTurmaComp v;
        v.SetCodigoAluno(aluno);
        v.SetCodigoTurma(CriarTurmaComplementar(ano.Escola, QString::fromUtf8(nome), "14", "00", "16", "00"));
        v.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        ASSERT_TRUE(Logica().PersistirAlunoTurmaComp(v));
    }
    TAlunosParaTurmas servico;
    const auto conflitos = servico.ConflitosHorarioTurmasComp(aluno, QTime(15, 0), QTime(17, 0));
    ASSERT_EQ(conflitos.size(), 2) << "every clashing class, not only the first";
    EXPECT_EQ(conflitos[1].NomeTurma, QStringLiteral("TEATRO"));

    TAlunoTurma vinculo;
    vinculo.SetCodigoAluno(aluno);
    vinculo.SetCodigoTurma(ano.Turmas[0]);
    vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    vinculo.SetOrdemTurma(4);
    ASSERT_TRUE(Logica().PersistirAlunoTurma(vinculo));
    TConflitoHorario regular;
    EXPECT_FALSE(servico.ConflitoHorarioTurmaRegular(aluno, QTime(8, 0), QTime(9, 0), regular));
    TAluno completo;
    completo.SetCodigoAluno(aluno);
    servico.CompletarAlunoTurma(completo, ano.Turmas[0]);
    EXPECT_EQ(completo.AlunoTurma()->OrdemTurma(), 4);

    EXPECT_TRUE(servico.AlterarSituacaoAluno(aluno, EnSituacaoAluno::AlunoFinalizado));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT SITUACAO FROM TABALUNO")).toString(), QStringLiteral("FINALIZADO"));

    TPeriodoAno periodo;
    EXPECT_FALSE(servico.GerarHistoricoAluno(aluno, ano.Turmas[0], periodo)) << "no school-record service";
    auto historicos = std::make_shared<THistoricosFalsos>();
    TLGAlunos::SetHistoricos(historicos);
    EXPECT_TRUE(servico.GerarHistoricoAluno(aluno, ano.Turmas[0], periodo));
    // The closing of a class asks for the entry the database builds.
    EXPECT_EQ(historicos->Chamadas, QStringList({QStringLiteral("banco:%1:%2").arg(aluno).arg(ano.Turmas[0])}));
    historicos->Resposta = false;
    EXPECT_FALSE(servico.GerarHistoricoAluno(aluno, ano.Turmas[0], periodo)) << "the service's failure comes back";
}

TEST_F(ServicosTurmas, InstaladosNosDoisSentidos)
{
    InstalarServicosAlunosTurmas();
    // Without the class logic its finders say so instead of guessing.
    EXPECT_THROW(Logica().LocalizarTurmaAEE(), Excecao);
    TLGTurmas::SetAlunos({});
}
