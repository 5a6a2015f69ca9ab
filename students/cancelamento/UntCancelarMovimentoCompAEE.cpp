// The commands that delete rows of complementary and AEE classes: the death
// (every FALECIDO row of the student, the regular one included), and the
// newest row of an AEE class or of a complementary class.
#include "UntComandosCancelamento.h"

#include "ClsAluno.h"
#include "ClsAlunoTurmaAEE.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsMensagem.h"
#include "ClsTurmaComplementar.h"
#include "UntLGAlunos.h"
#include "UntLGTurmas.h"
#include "UntPassosCancelamento.h"
#include "UntPassosResultadoFinal.h"

#include <QSet>

using namespace PassosCancelamento;
using PassosResultado::PrimeiroFalecido;

namespace {
const QString kFalecido = EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoFalecido);

// Every FALECIDO link of the list deleted, in list order; the first failure stops.
template <class TLista, class FExcluir> bool ExcluirFalecidos(TLista* lista, FExcluir excluir)
{
    // A missing list counts as nothing to delete and gives true. The index walk needs `excluir` to
    // leave the in-memory list alone: were item i removed from it, the next row would move to i
    // and be skipped.
    for (int i = 0; lista && i < lista->Quantidade(); ++i)
        if (lista->Item(i)->Movimento() == EnMovimentacaoAluno::MovimentoFalecido && !excluir(*lista->Item(i)))
            return false;
    return true;
}
} // namespace

// The regular row goes first, then the complementary ones, then the AEE ones; a failure on the way
// returns false before any record is written. The record is built from the rows still held in
// memory, so m_aluno must not be reloaded between the deletions and the record.
bool TCancelarMovimentoFalecido::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    // Both tests count: a student whose death is recorded only in an AEE class can have a regular
    // link too, and that link stays because the final result is not FALECIDO.
    const bool regular = v.CodigoAlunoTurma() > 0 && m_aluno.ResultadoFinal() == EnResultado::Falecido;
    if (regular && (!ExcluirVinculo(*alunos, v, QStringLiteral("excluir o vínculo do aluno na turma regular")) ||
                    !ExcluirLinhaAta(m_aluno.CodigoAluno(), v.CodigoTurma())))
        return false;
    if (!ExcluirFalecidos(m_aluno.AlunosTurmasComp(), [&](const TAlunoTurmaComp& c) {
            if (alunos->ExcluirAlunoTurmaComp(c.CodigoAlunoTurma()))
                return true;
            TMensagem::Erro(TMensagem::TextoErroInesperado(
                QStringLiteral("excluir o vínculo do aluno na turma de atividade complementar"), QString()));
            return false;
        }))
        return false;
    if (!ExcluirFalecidos(m_aluno.AlunosTurmasAEE(), [&](const TAlunoTurmaAEE& a) {
            return alunos->ExcluirAlunoTurmaAEE(a.CodigoAlunoTurma(), a.CodigoTurma()) ||
                   AvisarFalha(QStringLiteral("excluir o vínculo do aluno na turma de AEE"));
        }))
        return false;

    // One record stands for all the deleted rows and names a single class: the regular one first,
    // then an AEE one, then a complementary one. With FALECIDO rows in AEE class 7 and
    // complementary class 12 and no regular death, both rows are deleted and the record carries
    // CodigoTurmaAEE 7, the other two class codes staying 0.
    TCancelado cancelado;
    if (v.CodigoEscola() > 0 && m_aluno.ResultadoFinal() == EnResultado::Falecido) {
        cancelado = CanceladoRegular(
            v, QStringLiteral("Cancelamento do movimento %1.").arg(alunos->DescricaoMovimento(v)));
    } else if (const TAlunoTurmaAEE* aee = PrimeiroFalecido(m_aluno.AlunosTurmasAEE())) {
        cancelado.CodigoEscola = aee->CodigoEscola();
        cancelado.CodigoTurmaAEE = aee->CodigoTurma();
        cancelado.Descricao = QStringLiteral("Cancelamento do movimento %1.").arg(kFalecido);
    } else if (const TAlunoTurmaComp* comp = PrimeiroFalecido(m_aluno.AlunosTurmasComp())) {
        cancelado.CodigoEscola = comp->CodigoEscola();
        cancelado.CodigoTurmaComplementar = comp->CodigoTurma();
        cancelado.Descricao = QStringLiteral("Cancelamento do movimento %1.").arg(kFalecido);
    }
    return GravarCancelado(*alunos, m_aluno.CodigoAluno(), cancelado,
                           QStringLiteral("registrar a movimentação do aluno"));
}

// The row is deleted before the record is written, so a failed deletion leaves no CANCELADO
// behind. m_vinculo is a reference read again after the deletion, so its object must live until
// Executar returns.
bool TCancelarMovimentoAEE::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    if (!alunos->ExcluirAlunoTurmaAEE(m_vinculo.CodigoAlunoTurma(), m_vinculo.CodigoTurma()))
        return AvisarFalha(QStringLiteral("excluir o vínculo do aluno na turma"));
    TCancelado cancelado;
    cancelado.CodigoEscola = m_vinculo.CodigoEscola();
    cancelado.CodigoTurmaAEE = m_vinculo.CodigoTurma();
    // The three values go in one arg call, so a "%1" inside a school or class name stays plain
    // text.
    cancelado.Descricao = QStringLiteral("Cancelamento do movimento %1 na escola %2, na turma de AEE %3.")
                              .arg(EnMovimentacaoAluno::ToStr(m_vinculo.Movimento()), m_vinculo.NomeEscola(),
                                   m_vinculo.NomeTurma());
    return GravarCancelado(*alunos, m_aluno.CodigoAluno(), cancelado);
}

bool TCancelarMovimentoComp::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    if (!alunos->ExcluirAlunoTurmaComp(m_vinculo.CodigoAlunoTurma()))
        return AvisarFalha(QStringLiteral("excluir o vínculo do aluno na turma"));
    // Classes are counted, not rows: two rows in class 12 give size 1, while rows in 12 and 15
    // give 2 and skip the renumbering. The row just deleted is still in the list, so its class
    // counts too.
    QSet<int> turmas;
    for (int i = 0; i < m_aluno.AlunosTurmasComp()->Quantidade(); ++i)
        turmas.insert(m_aluno.AlunosTurmasComp()->Item(i)->CodigoTurma());
    // The student's only class loses the student: the others keep their
    // numbers without a gap.
    if (turmas.size() == 1 && m_vinculo.Movimento() == EnMovimentacaoAluno::MovimentoMatriculado) {
        TUsoLogica<TLGTurmas> classes;
        // Read after the deletion on purpose: a class loaded earlier would still list the student,
        // and the gap would remain.
        const auto turma = classes->RecuperarTurmaComplementar(m_vinculo.CodigoTurma());
        if (turma && turma->Codigo() > 0) {
            turma->Alunos()->Renumerar();
            // A failure here only warns; the command goes on and still writes its record.
            if (!classes->PersistirListaAlunosCompPorTurma(*turma))
                AvisarFalha(QStringLiteral("reordenar os alunos da turma"));
        }
    }
    TCancelado cancelado;
    cancelado.CodigoEscola = m_vinculo.CodigoEscola();
    cancelado.CodigoTurmaComplementar = m_vinculo.CodigoTurma();
    cancelado.Descricao =
        QStringLiteral("Cancelamento do movimento %1 na escola %2, na turma de atividade complementar %3.")
            .arg(EnMovimentacaoAluno::ToStr(m_vinculo.Movimento()), m_vinculo.NomeEscola(), m_vinculo.NomeTurma());
    return GravarCancelado(*alunos, m_aluno.CodigoAluno(), cancelado);
}
