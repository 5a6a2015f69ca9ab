// Enrolment and pre-enrolment candidates built from the rows of the student
// grid's view, and the lists of students the year closing reads.
#include "SuporteAlunos.h"

#include "ClsConjuntoDados.h"
#include "ClsOrdenacao.h"
#include "UntDataAccess.h"
#include "UntOrigemDados.h"

using namespace Alunos;

namespace {
// Extends the shared student fixture with two helpers: Grade opens a view in the logic's data
// source, and Codigos reduces a candidate list to its codes so that a test can compare the whole
// list in one expectation.
class CandidatosAlunos : public TesteAlunos {
protected:
    // The grid's data source over a view of the student grid, by name.
    TConjuntoDados* Grade(const QString& visao = QStringLiteral("VISALUNOS"))
    {
        // The data source goes into slot 0, the same slot read back below. Sorting by CODIGOALUNO
        // fixes the row order, which the expected lists depend on. Calling Grade again builds the
        // source anew, so rows changed since the last call are read.
        Logica().Dados().CriaOrigemDados(0, QStringLiteral("ALUNOS"), TOrdenacao::DeTexto(QStringLiteral("CODIGOALUNO")),
                                         TCondicao(), QStringLiteral("SELECT * FROM %1").arg(visao));
        return Logica().OrigemDados(0)->ClientDataSet();
    }
    // A null list gives an empty result here, so a refused list shows up as a failed comparison
    // and not as a crash.
    QList<qint64> Codigos(const TListaAlunosMatricula* lista) const
    {
        QList<qint64> codigos;
        for (int i = 0; lista && i < lista->Quantidade(); ++i)
            codigos.append(lista->Item(i)->CodigoAluno());
        return codigos;
    }
};
}  // namespace

TEST_F(CandidatosAlunos, TodosOsAlunosDaGradeSemFalecidosNemMatriculados)
{
    const auto ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("A")});
    const qint64 livre = Incluir(QStringLiteral("ALICE"));
    const qint64 matriculado = Incluir(QStringLiteral("BETO"));
    ASSERT_TRUE(Logica().AtualizarCodigoTurma(matriculado, ano.Turmas[0]));
    // CAIO never gets a regular class. His deceased movement sits in a complementary class alone,
    // and that must be enough to keep him out of both kinds of candidates.
    const qint64 falecido = Incluir(QStringLiteral("CAIO"));
    const int comp = CriarTurmaComplementar(ano.Escola, "CORAL", "", "", "", "");
    TAlunoTurmaComp v;
    v.SetCodigoAluno(falecido);
    v.SetCodigoTurma(comp);
    v.SetMovimento(EnMovimentacaoAluno::MovimentoFalecido);
    ASSERT_TRUE(Logica().PersistirAlunoTurmaComp(v));

    TConjuntoDados* dados = Grade();
    // Row 1 is the middle one of three. If building the list walked the grid and left it on the
    // first or the last row, the check of RegistroAtual would notice.
    dados->SetRegistroAtual(1);
    const auto regulares = Logica().MontarCandidatosMatricula(dados, 0, 1, nullptr);
    EXPECT_EQ(Codigos(regulares.get()), QList<qint64>{livre});
    EXPECT_EQ(dados->RegistroAtual(), 1) << "the grid keeps its row";
    const auto complementares = Logica().MontarCandidatosMatricula(dados, 0, 2, nullptr);
    EXPECT_EQ(Codigos(complementares.get()), (QList<qint64>{livre, matriculado}));
    EXPECT_EQ(complementares->Item(1)->Escola(), QStringLiteral("ESCOLA MUNICIPAL"));
    EXPECT_EQ(TLGAlunos::ContarEscolasDados(dados), 1);

    // With every shown student enrolled there is nobody left.
    ASSERT_TRUE(Logica().AtualizarCodigoTurma(livre, ano.Turmas[0]));
    // When nobody qualifies the result is a null pointer, not an empty list, and a null grid gives
    // the same. Callers must test the pointer before reading items.
    EXPECT_EQ(Logica().MontarCandidatosMatricula(Grade(), 0, 1, nullptr), nullptr);
    EXPECT_EQ(Logica().MontarCandidatosMatricula(nullptr, 0, 1, nullptr), nullptr);
}

TEST_F(CandidatosAlunos, AlunoSelecionadoPeloResultado)
{
    const qint64 codigo = Incluir(QStringLiteral("DORA"));
    TConjuntoDados* dados = Grade();
    auto aluno = Logica().RecuperarAluno(codigo);
    struct TCaso {
        EnResultado::Valores Resultado;
        bool Candidato;
    };
    for (const TCaso caso : {TCaso{EnResultado::Valores(0), true}, TCaso{EnResultado::Transferido, true},
                             TCaso{EnResultado::Aprovado, false}}) {
        // The result is set on the object and not saved, so the list can only have taken it from
        // the student passed in, not from the grid's row.
        aluno->SetResultadoFinal(caso.Resultado);
        const auto lista = Logica().MontarCandidatosMatricula(dados, 0, 1, aluno.get());
        ASSERT_EQ(lista != nullptr, caso.Candidato) << EnResultado::ToStr(caso.Resultado).toStdString();
        if (lista)
            EXPECT_EQ(lista->Item(0)->ResultadoFinal(), caso.Resultado);
    }
}

TEST_F(CandidatosAlunos, PreMatriculaEListasDoFechamentoDoAno)
{
    const auto ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("A"), QStringLiteral("RESERVA")});
    const qint64 semReserva = Incluir(QStringLiteral("EVA"));
    TAluno reservado;
    reservado.SetNome(QStringLiteral("FELIPE"));
    reservado.SetPreMatriculado(EnTipoBooleano::BooleanoSim);
    reservado.PreMatricula()->SetCodigoTurma(ano.Turmas[1]);
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, reservado));
    ASSERT_TRUE(Logica().AtualizarCodigoTurma(semReserva, ano.Turmas[0]));

    // The grid has two rows. FELIPE already holds a reservation and drops out, while EVA stays
    // although she is enrolled in class A.
    const auto candidatos = Logica().MontarCandidatosPreMatricula(Grade(), false);
    EXPECT_EQ(Codigos(candidatos.get()), QList<qint64>{semReserva});
    EXPECT_EQ(candidatos->Item(0)->Curso(), QStringLiteral("ENSINO FUNDAMENTAL"));
    EXPECT_EQ(candidatos->Item(0)->OrdemSerie(), 1);
    EXPECT_EQ(Logica().ListarEscolasVisao(3), QStringList{QStringLiteral("ESCOLA MUNICIPAL")})
        << "view 3 lists the reservations' schools";

    const auto aguardando = Logica().ListarAlunosPreMatriculadosNaoMatriculados();
    ASSERT_EQ(aguardando->Quantidade(), 1);
    EXPECT_EQ(aguardando->Item(0)->PreMatricula()->CodigoTurma(), ano.Turmas[1]);
    // FELIPE's reserved class does not make him a student of the course: the list holds EVA alone.
    const auto doCurso = Logica().ListarAlunosCurso(ano.Curso);
    ASSERT_EQ(doCurso->Quantidade(), 1);
    EXPECT_EQ(doCurso->Item(0)->Matriculado(), EnTipoBooleano::BooleanoSim);
}
