// The lists of the students enrolled in a class: each kind's whole page
// against its golden file, and the rules the golden pages hold spelled out
// (the movement of a student who left, the two totals, the AEE order).
// VELKOR_GRAVAR_REFERENCIAS=1 writes the golden files anew.
#include "ClsAluno.h"
#include "ClsListaAlunos.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "ReferenciaDocumentos.h"
#include "UntImpressaoAlunosMatriculadosTurma.h"

#include <gtest/gtest.h>

namespace {

using namespace ImpressaoAlunosMatriculados;
using M = EnMovimentacaoAluno::Valores;

const QDateTime kAgora(QDate(2026, 3, 9), QTime(14, 5));

// A student of the regular class 10 whose link has the movement; the
// current class and the destination recorded for one who left.
std::unique_ptr<TAluno> Aluno(qint64 codigo, const QString& nome, TData nascimento, M movimento, qint64 turmaAtual,
                              int turmaDestino = 0, const QString& nomeDestino = QString())
{
    auto aluno = std::make_unique<TAluno>();
    aluno->SetCodigoAluno(codigo);
    aluno->SetNome(nome);
    aluno->SetDataNascimento(nascimento);
    aluno->SetCodigoTurma(turmaAtual);
    aluno->AlunoTurma()->SetMovimento(movimento);
    aluno->AlunoTurma()->SetDataMatricula(TData(2026, 2, 2));
    aluno->AlunoTurma()->MovimentacaoDestino()->SetCodigoTurmaRegular(turmaDestino);
    aluno->AlunoTurma()->MovimentacaoDestino()->SetNomeTurmaRegular(nomeDestino);
    return aluno;
}

}  // namespace

TEST(AlunosMatriculados, TurmaRegularMovimentoDeQuemSaiuETotais)
{
    TTurmaRegular turma;
    turma.SetCodigo(10);
    turma.SetNomeEscola(QStringLiteral("ESCOLA <CENTRAL>"));
    turma.SetNomeCurso(QStringLiteral("FUNDAMENTAL"));
    turma.SetNomeSerie(QStringLiteral("5º ANO"));
    turma.SetNome(QStringLiteral("5A"));
    TListaAlunos alunos;
    // Code above 32 bits: a student code is 64-bit all the way to the page.
    alunos.Adiciona(Aluno(5000000001LL, QStringLiteral("ANA & BIA"), TData(2015, 4, 3), M::MovimentoMatriculado, 10));
    alunos.Adiciona(Aluno(2, QStringLiteral("BRUNO"), TData(2015, 5, 1), M::MovimentoRemanejado, 11, 11,
                          QStringLiteral("B")));
    alunos.Adiciona(Aluno(3, QStringLiteral("CAIO"), TData(), M::MovimentoMatriculado, 10));
    alunos.Adiciona(Aluno(4, QStringLiteral("DORA"), TData(2015, 1, 9), M::MovimentoTransferido, 12));
    alunos.Adiciona(Aluno(5, QStringLiteral("EVA"), TData(2015, 1, 9), M::MovimentoDesistente, 13));
    QList<int> pedidas;
    const QString pagina = PaginaTurmaRegular(
        turma, alunos,
        [&pedidas](int codigo) {
            pedidas << codigo;
            return QStringLiteral("C");
        },
        kAgora);
    CompararComReferencia(QStringLiteral("alunos_turma_regular.htm"), pagina);

    const struct {
        const char* Trecho;
        bool Presente;
    } casos[] = {
        // A destination recorded wins; without one, the current class's name.
        {"REMANEJADO P/ B</font>", true},
        {"TRANSFERIDO P/ C</font>", true},
        // Left with a movement that names no other class: an empty cell.
        {"DESISTENTE", false},
        {"Total de alunos matriculados: 5</font>", true},
        {"Total de alunos na turma: 2</font>", true},
        {"5000000001", true},
        {"ANA &amp; BIA", true},
        {"ESCOLA &lt;CENTRAL&gt;", true},
        {"<CENTRAL>", false},
        {"09/03/2026 - 14:05", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pagina.contains(QString::fromUtf8(c.Trecho)), c.Presente) << c.Trecho;
    EXPECT_EQ(pedidas, QList<int>{12}) << "the class name is looked up only when no destination was recorded";
    // CAIO has no birth date.
    EXPECT_TRUE(pagina.contains(QStringLiteral("CAIO</font></td>\r\n<td style=\"border: 1px solid #999999\"><font "
                                               "face=\"Arial\" size=\"1\">&nbsp;</font></td>")));
}

TEST(AlunosMatriculados, TurmaAEEPeloNumeroDeOrdemEComplementarComUmTotal)
{
    TTurmaAEE aee;
    aee.SetCodigo(20);
    aee.SetNomeEscola(QStringLiteral("ESCOLA CENTRAL"));
    aee.SetNome(QStringLiteral("AEE TARDE"));
    // Numbered 3, 1, 2 in list order, then one whose number repeats.
    const struct {
        int Ordem;
        const char* Nome;
    } vinculos[] = {{3, "TERCEIRO"}, {1, "PRIMEIRO"}, {2, "SEGUNDO"}, {2, "REPETIDO"}};
    int codigo = 0;
    for (const auto& v : vinculos) {
        auto vinculo = std::make_unique<TAlunoTurmaAEE>();
        vinculo->SetCodigoAluno(++codigo);
        vinculo->SetNomeAluno(QString::fromUtf8(v.Nome));
        vinculo->SetOrdem(v.Ordem);
        vinculo->SetMovimento(M::MovimentoMatriculado);
        aee.Alunos()->Adiciona(std::move(vinculo));
    }
    const QString paginaAEE = PaginaTurmaAEE(aee, kAgora);
    CompararComReferencia(QStringLiteral("alunos_turma_aee.htm"), paginaAEE);
    QList<qsizetype> posicoes;
    for (const char* nome : {"PRIMEIRO", "SEGUNDO", "TERCEIRO", "REPETIDO"})
        posicoes << paginaAEE.indexOf(QString::fromUtf8(nome));
    EXPECT_TRUE(std::is_sorted(posicoes.begin(), posicoes.end()) && posicoes.first() > 0)
        << "rows by order number; a repeated number still listed, last";
    EXPECT_TRUE(paginaAEE.contains(QStringLiteral("Total de alunos matriculados: 4")));
    EXPECT_FALSE(paginaAEE.contains(QStringLiteral("Total de alunos na turma"))) << "the regular class's line only";

    TTurmaComplementar comp;
    comp.SetCodigo(30);
    comp.SetNomeEscola(QStringLiteral("ESCOLA CENTRAL"));
    comp.SetNome(QStringLiteral("XADREZ"));
    for (const char* nome : {"LIA", "RUI", "SAIU SEM SALVAR"}) {
        auto vinculo = std::make_unique<TAlunoTurmaComp>();
        vinculo->SetCodigoAluno(++codigo);
        vinculo->SetNomeAluno(QString::fromUtf8(nome));
        vinculo->SetMovimento(M::MovimentoMatriculado);
        vinculo->SetMarcadoExclusao(qstrcmp(nome, "SAIU SEM SALVAR") == 0);
        comp.Alunos()->Adiciona(std::move(vinculo));
    }
    const QString paginaComp = PaginaTurmaComplementar(comp, kAgora);
    CompararComReferencia(QStringLiteral("alunos_turma_complementar.htm"), paginaComp);
    EXPECT_TRUE(paginaComp.contains(QStringLiteral("<b>ALUNOS MATRICULADOS NA TURMA COMPLEMENTAR</b>")));
    EXPECT_TRUE(paginaComp.contains(QStringLiteral("Total de alunos matriculados: 2")));
    EXPECT_FALSE(paginaComp.contains(QStringLiteral("Total de alunos na turma")));
    EXPECT_FALSE(paginaComp.contains(QStringLiteral("SAIU SEM SALVAR")));
}
