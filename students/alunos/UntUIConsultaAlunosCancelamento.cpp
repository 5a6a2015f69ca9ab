// The student query window's actions that undo or close a student's year:
// the cancellation of the last movement in a regular, complementary or AEE
// class (the windows the cancellation module installs), the finalization of
// the school period and its cancellation, and the removal of every pending
// pre-enrolment.
#include "UntUIConsultaAlunos.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "IntCancelamentoMovimentoAlunos.h"
#include "NxqGradeConsulta.h"
#include "UntAcoesConsultaAlunos.h"
#include "UntLGAlunos.h"
#include "UntLGNotasAlunos.h"

#include <QAction>

namespace {
// Common opening of the refusals below that name a reason. It ends in "pois ", with the space, so
// callers append a reason that starts in lower case.
const QString kNaoPodeCancelar = QStringLiteral("Não é possível realizar a operação, pois ");

// An invalid or null QVariant gives an empty string here, so callers can compare a grid field with
// a plain text without testing it first.
QString TextoAparado(const QVariant& valor)
{
    return valor.toString().trimmed();
}

// Why the student's last movement in that kind of class cannot be
// cancelled; empty when it can.
QString RecusaCancelamento(const TAluno& aluno, TUIConsultaAlunos::EnTurmaResultado turma)
{
    // A complementary or AEE class returns on the next test whether or not there is a refusal, so
    // the yearly status and final result checked further down restrict only the regular class.
    const QString semMatricula = TUIConsultaAlunos::RecusaSemMatricula(aluno, turma);
    if (!semMatricula.isEmpty() || turma != TUIConsultaAlunos::EnTurmaResultado::Regular)
        return semMatricula;
    // The status is tested before the result, so a student who is both finalized and Aprovado is
    // told about the finalization.
    if (aluno.Situacao() != EnSituacaoAluno::AlunoEmAberto)
        return kNaoPodeCancelar + QStringLiteral("o aluno selecionado está finalizado na turma regular.");
    // Only Aprovado and Reprovado count as a defined result here. An open student with Cursando or
    // Transferido passes.
    if (aluno.ResultadoFinal() == EnResultado::Aprovado || aluno.ResultadoFinal() == EnResultado::Reprovado)
        return kNaoPodeCancelar + QStringLiteral("o aluno selecionado já está com seu resultado final definido.");
    return {};
}
}  // namespace

// Shared by RecusaCancelamento and RecusaResultado, so a change of rule or wording reaches both
// the cancellation and the result generation. Only the flag of the requested class is read: a
// student with just MatriculadoAEE set passes for AEE and is refused for Regular.
QString TUIConsultaAlunos::RecusaSemMatricula(const TAluno& aluno, EnTurmaResultado turma)
{
    // An unset flag counts as not enrolled.
    switch (turma) {
    case EnTurmaResultado::Regular:
        if (aluno.Matriculado() != EnTipoBooleano::BooleanoSim)
            return kNaoPodeCancelar + QStringLiteral("o aluno selecionado não está matriculado em turma regular.");
        break;
    case EnTurmaResultado::Complementar:
        if (aluno.MatriculadoComp() != EnTipoBooleano::BooleanoSim)
            return kNaoPodeCancelar +
                   QStringLiteral("o aluno selecionado não está matriculado em turma de atividade complementar.");
        break;
    case EnTurmaResultado::AEE:
        if (aluno.MatriculadoAEE() != EnTipoBooleano::BooleanoSim)
            return kNaoPodeCancelar + QStringLiteral("o aluno selecionado não está matriculado em turma de AEE.");
        break;
    }
    // Callers take an empty text as permission to go on, so a new refusal must always return some
    // text.
    return {};
}

// The kind of class is settled once, when the action is built, while the student is read and
// checked again at each trigger.
QAction* TUIConsultaAlunos::AcaoCancelarMovimento(const TAcaoAluno& a)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    const QLatin1String nome(a.Nome);
    // Any name other than these two falls back to Regular. An action for another kind of class
    // therefore needs its own branch here, or it would open the regular cancellation.
    const EnTurmaResultado turma = nome == QLatin1String("ActCancelarMovimentoComp") ? EnTurmaResultado::Complementar
                                   : nome == QLatin1String("ActCancelarMovimentoAEE") ? EnTurmaResultado::AEE
                                                                                      : EnTurmaResultado::Regular;
    // The handler runs after this method has returned, so it copies acao and turma instead of
    // referring to the local variables.
    Ligar(acao, QStringLiteral("cancelar o movimento do aluno"), true, [this, acao, turma] {
        const auto aluno = m_logica.RecuperarAluno(CodigoLinha());
        const QString recusa = RecusaCancelamento(*aluno, turma);
        if (!recusa.isEmpty()) {
            TMensagem::Aviso(recusa);
            return;
        }
        // Looked up at each trigger and only after the student passed the checks, so a refusal is
        // shown even while no cancellation window is installed.
        ICancelamentoMovimentoAlunos* cancelamento = CancelamentoMovimentoAlunos::Atual();
        if (!cancelamento) {
            AvisarIndisponivel(*acao);
            return;
        }
        // Stays false unless one of the windows reports a confirmed cancellation, and only then is
        // the query run again.
        bool confirmado = false;
        switch (turma) {
        case EnTurmaResultado::Regular:
            confirmado = cancelamento->AbrirCancelamentoMovimento(aluno->CodigoAluno(), this);
            break;
        case EnTurmaResultado::Complementar:
            confirmado = cancelamento->AbrirCancelamentoMovimentoComp(aluno->CodigoAluno(), this);
            break;
        case EnTurmaResultado::AEE:
            confirmado = cancelamento->AbrirCancelamentoMovimentoAEE(aluno->CodigoAluno(), this);
            break;
        }
        if (confirmado)
            AtualizaConsulta();
    });
    return acao;
}

QAction* TUIConsultaAlunos::AcaoSituacao(const TAcaoAluno& a, bool finalizar)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    // This phrase is reused by AlterarSituacao inside its question and its error text, so it must
    // read well after "Tem certeza que deseja".
    const QString operacao = finalizar ? QStringLiteral("finalizar o período letivo do aluno selecionado")
                                       : QStringLiteral("cancelar a finalização do período letivo do aluno selecionado");
    Ligar(acao, operacao, true, [this, finalizar, operacao] { AlterarSituacao(finalizar, operacao); });
    return acao;
}

// Handles both directions of the change. The checks read the columns of the current grid row
// instead of loading the student, and each refusal returns before the user is asked anything.
void TUIConsultaAlunos::AlterarSituacao(bool finalizar, const QString& operacao)
{
    if (TextoAparado(CampoAtual(QStringLiteral("MATRICULADO"))) != QStringLiteral("SIM")) {
        TMensagem::Aviso(kNaoPodeCancelar + QStringLiteral("o aluno selecionado não está matriculado."));
        return;
    }
    // A deceased result blocks both finalizing and undoing the finalization, which is why it is
    // tested before the two paths split.
    const QString resultado = TextoAparado(CampoAtual(QStringLiteral("RESULTADOFINAL")));
    if (resultado == EnResultado::ToStr(EnResultado::Falecido)) {
        TMensagem::Aviso(kNaoPodeCancelar + QStringLiteral("o aluno selecionado está com o resultado final falecido."));
        return;
    }
    const QString situacao = TextoAparado(CampoAtual(QStringLiteral("SITUACAO")));
    // Finalizing needs an open status and a result other than Cursando. Cancelling needs only the
    // finalized status, since the result does not matter there.
    if (finalizar) {
        if (situacao != EnSituacaoAluno::ToStr(EnSituacaoAluno::AlunoEmAberto)) {
            TMensagem::Aviso(kNaoPodeCancelar + QStringLiteral("a situação do aluno selecionado não permite."));
            return;
        }
        // The course may word CURSANDO its own way; either wording means no result yet.
        const QString cursando = EnResultado::ToStr(EnResultado::Cursando);
        // The notes logic is needed only for the course's wording of Cursando, so it is created on
        // the finalizing path alone.
        TLGNotasAlunos notas;
        if (resultado == cursando ||
            resultado == notas.DescricaoResultadoCurso(CampoAtual(QStringLiteral("CODIGOCURSO")).toInt(), cursando)) {
            TMensagem::Aviso(kNaoPodeCancelar + QStringLiteral("o aluno selecionado ainda não possui resultado final definido."));
            return;
        }
    } else if (situacao != EnSituacaoAluno::ToStr(EnSituacaoAluno::AlunoFinalizado)) {
        TMensagem::Aviso(kNaoPodeCancelar + QStringLiteral("o aluno selecionado não está finalizado."));
        return;
    }
    // The two-argument arg fills both places in one pass, so a "%1" inside the student's name is
    // not replaced.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(operacao, NomeLinha())))
        return;
    // The target status is the opposite of the one required above: open becomes finalized,
    // finalized becomes open. On failure the grid is left as it was and UltimoErro supplies the
    // detail.
    if (!m_logica.AlterarSituacaoAluno(CodigoLinha(), finalizar ? EnSituacaoAluno::AlunoFinalizado
                                                                : EnSituacaoAluno::AlunoEmAberto)) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(operacao, m_logica.UltimoErro()));
        return;
    }
    AtualizaConsulta();
    TMensagem::Informacao(finalizar ? QStringLiteral("O aluno foi finalizado com sucesso.")
                                    : QStringLiteral("A finalização do aluno foi cancelada com sucesso."));
}

QAction* TUIConsultaAlunos::AcaoExcluirPreMatriculas(const TAcaoAluno& a)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    // Every pending pre-enrolment goes, not only the rows shown.
    Ligar(acao, QStringLiteral("excluir as pré-matrículas/rematrículas"), true, [this] {
        // Tested before the question, so the user is not asked to confirm a removal that has
        // nothing to remove.
        if (!m_logica.ExistemPreMatriculas()) {
            TMensagem::Aviso(QStringLiteral("Não foi possível realizar a operação pois nenhum aluno possui "
                                            "pré-matrícula/rematrícula efetuada."));
            return;
        }
        if (!TMensagem::Confirmacao(QStringLiteral("Todas as pré-matrículas/rematrículas serão excluídas. Deseja "
                                                   "realmente continuar?"),
                                    Dialogos::BotaoNao))
            return;
        // This call takes no filter or student code, in line with the warning that everything
        // goes. The success message and the new query depend on its true result.
        if (!m_logica.ExcluirPreMatriculaAlunos()) {
            TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("excluir as pré-matrículas/rematrículas"),
                                                           m_logica.UltimoErro()));
            return;
        }
        AtualizaConsulta();
        TMensagem::Informacao(QStringLiteral("Todas as pré-matrículas/rematrículas foram excluídas com sucesso."));
    });
    return acao;
}
