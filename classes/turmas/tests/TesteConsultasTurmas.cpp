// Lookups of the class logic: grades of a class, multi-grade candidates and
// the differentiated-location rule with its message.
#include "SuporteTurmas.h"

#include "ClsAluno.h"
#include "ClsBancoDados.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsNota.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "UntDatabaseAccess.h"

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

class ConsultasTurmas : public TesteTurmas {
protected:
    void SetUp() override
    {
        TesteTurmas::SetUp();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_curso = CriarCurso(QStringLiteral("EJA"));
        m_serie = CriarSerie(m_curso, QStringLiteral("ANOS INICIAIS"), 1, 43);
    }
    int m_escola = 0;
    int m_curso = 0;
    int m_serie = 0;
};

}  // namespace

TEST_F(ConsultasTurmas, NotasDaTurmaSoDosAlunosDaListaEFaltaNulaEMenosUm)
{
    // The grades table comes with the grades module; made here where missing.
    CriarTabelaSeAusente(QStringLiteral("TABNOTA"),
                         QStringLiteral("CODIGOALUNO BIGINT NOT NULL, CODIGOPERIODOLETIVO INTEGER NOT NULL, "
                                        "CODIGODISCIPLINA INTEGER NOT NULL, CODIGOCONCEITO INTEGER, NOTA VARCHAR(20), "
                                        "FALTA INTEGER"));
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("A"));
    const int periodo = CriarPeriodo(m_serie, QStringLiteral("1º"), 1);
    const int disciplina = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), QStringLiteral("INDIVIDUAL"), 1);
    const qint64 ana = CriarAluno(turma, QStringLiteral("ANA"));
    const qint64 bruno = CriarAluno(turma, QStringLiteral("BRUNO"));
    const qint64 fora = CriarAluno(turma, QStringLiteral("FORA DA LISTA"));
    const QString inserir = QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                           "NOTA, FALTA) VALUES (:A, :P, :D, :N, :F)");
    Executar(inserir, {{QStringLiteral("A"), ana}, {QStringLiteral("P"), periodo}, {QStringLiteral("D"), disciplina},
                       {QStringLiteral("N"), QStringLiteral("7,5")}, {QStringLiteral("F"), QVariant()}});
    Executar(inserir, {{QStringLiteral("A"), fora}, {QStringLiteral("P"), periodo}, {QStringLiteral("D"), disciplina},
                       {QStringLiteral("N"), QStringLiteral("5")}, {QStringLiteral("F"), 2}});
    EXPECT_TRUE(Logica().PossuiNotasLancadas(turma));

    TListaAlunos alunos;
    for (const qint64 codigo : {ana, bruno}) {
        auto aluno = std::make_unique<TAluno>();
        aluno->SetCodigoAluno(codigo);
        alunos.Adiciona(std::move(aluno));
    }
    Logica().RecuperarNotasTurma(alunos, turma, periodo, disciplina);
    ASSERT_EQ(alunos.Item(0)->Notas()->Quantidade(), 1);
    const TNota* nota = alunos.Item(0)->Notas()->Item(0);
    EXPECT_FALSE(nota->SemNota());
    EXPECT_EQ(nota->Aproveitamento()->Nota(), QStringLiteral("7,5"));
    EXPECT_EQ(nota->Falta(), -1) << "null absences read as -1";
    EXPECT_EQ(alunos.Item(1)->Notas()->Quantidade(), 0) << "a student without a grade row keeps none";
}

TEST_F(ConsultasTurmas, CandidatasAMultiDaMesmaEtapaSemOutroGrupo)
{
    const int principal = CriarTurma(m_escola, m_serie, QStringLiteral("PRINCIPAL"));
    CriarTurma(m_escola, m_serie, QStringLiteral("LIVRE"));
    CriarTurma(m_escola, CriarSerie(m_curso, QStringLiteral("ANOS FINAIS"), 2, 44), QStringLiteral("FINAIS"));
    CriarTurma(m_escola, CriarSerie(m_curso, QStringLiteral("MÉDIO"), 3, 45), QStringLiteral("MÉDIO"));
    const int deOutro = CriarTurma(m_escola, m_serie, QStringLiteral("DE OUTRO GRUPO"));
    Executar(QStringLiteral("UPDATE TABTURMA SET TIPOMULTI = 'DEPENDENTE', CODIGOTURMAMULTI = :P WHERE CODIGOTURMA = "
                            ":T"),
             {{QStringLiteral("P"), CriarTurma(m_escola, m_serie, QStringLiteral("OUTRA PRINCIPAL"))},
              {QStringLiteral("T"), deOutro}});
    const auto candidatas = Logica().ListarTurmasMultiCandidatas(43, principal, m_escola, m_curso);
    ASSERT_NE(candidatas, nullptr);
    QStringList nomes;
    for (const TTurmaMultiDependente* turma : *candidatas)
        nomes << turma->NomeTurma();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("FINAIS"), QStringLiteral("LIVRE"),
                                  QStringLiteral("OUTRA PRINCIPAL")}))
        << "by series then name; stages 43 and 44 only; never the main class nor another group's dependent";
    EXPECT_EQ(Logica().ListarTurmasMultiCandidatas(43, principal, CriarEscola(QStringLiteral("VAZIA")), m_curso),
              nullptr);
}

TEST_F(ConsultasTurmas, LocalDiferenciadoConformeOsLocaisDaEscola)
{
    TEscola prisional;
    auto local = std::make_unique<TItemVinculoEscola>();
    local->SetCodigo(EnLocalFuncionamentoEscola::UnidadePrisional);
    local->SetMarcado(true);
    prisional.LocaisFuncionamento()->Adiciona(std::move(local));
    const QList<QPair<int, bool>> casos{{0, false}, {1, false}, {2, false}, {3, true}, {7, false}};
    for (const auto& [valor, permitido] : casos)
        EXPECT_EQ(TLGTurmas::PermiteLocalDiferenciado(valor, prisional), permitido) << valor;
    EXPECT_EQ(TLGTurmas::MensagemLocalDiferenciado(3),
              QStringLiteral(" O campo 'Local diferenciado' só pode ser informado com o valor selecionado, quando a "
                             "escola possuir o local de funcionamento: 'UNIDADE PRISIONAL'."));
    EXPECT_TRUE(TLGTurmas::MensagemLocalDiferenciado(9).isEmpty());
}
