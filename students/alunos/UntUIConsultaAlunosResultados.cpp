// The student query window's final-result actions: the checks of the
// selected student (or of the students shown), then the final-result windows
// the final-results module installs (IntResultadosFinaisAlunos.h).
#include "UntUIConsultaAlunos.h"

#include "ClsAluno.h"
#include "ClsAlunoTurmaAEE.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsConjuntoDados.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "IntResultadosFinaisAlunos.h"
#include "NxqGradeConsulta.h"
#include "UntAcoesConsultaAlunos.h"
#include "UntLGAlunos.h"

#include <QAction>

namespace {
// Opening shared by the result refusals; each caller appends its reason after the trailing space.
const QString kNaoPodeGerarResultado = QStringLiteral("Não é possível realizar a operação, pois ");

// A link is open while its movement is MATRICULADO or REMATRICULADO.
template <class TListaVinculos>
bool PossuiVinculoAberto(const TListaVinculos& lista)
{
    // One open link is enough, so the scan stops at the first. An empty list gives false, which
    // RecusaResultado reports as a result already generated.
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const auto movimento = lista.Item(i)->Movimento();
        if (movimento == EnMovimentacaoAluno::MovimentoMatriculado ||
            movimento == EnMovimentacaoAluno::MovimentoRematriculado)
            return true;
    }
    return false;
}

// Why the student's result cannot be generated in that kind of class; empty when it can.
QString RecusaResultado(const TAluno& aluno, TUIConsultaAlunos::EnTurmaResultado turma)
{
    // The enrolment refusal comes from the helper shared with the cancellation actions, so it
    // takes precedence over the reasons below.
    const QString semMatricula = TUIConsultaAlunos::RecusaSemMatricula(aluno, turma);
    if (!semMatricula.isEmpty())
        return semMatricula;
    switch (turma) {
    case TUIConsultaAlunos::EnTurmaResultado::Regular:
        // For the regular class the status and result of the student decide. A finalized student
        // is told so first, and among open ones only Cursando may go on.
        if (aluno.Situacao() != EnSituacaoAluno::AlunoEmAberto)
            return kNaoPodeGerarResultado + QStringLiteral("o aluno selecionado já foi finalizado no ano letivo em andamento.");
        if (aluno.ResultadoFinal() != EnResultado::Cursando)
            return kNaoPodeGerarResultado + QStringLiteral("o aluno selecionado já possui o resultado final gerado.");
        return {};
    case TUIConsultaAlunos::EnTurmaResultado::Complementar:
        // For complementary and AEE classes the links decide instead of the student's own result.
        // With two classes, one closed and one still MATRICULADO, generation is allowed.
        if (!PossuiVinculoAberto(*aluno.AlunosTurmasComp()))
            return kNaoPodeGerarResultado + QStringLiteral("o aluno selecionado já possui o resultado final gerado na(s) turma(s) de "
                                             "atividade complementar.");
        return {};
    case TUIConsultaAlunos::EnTurmaResultado::AEE:
        if (!PossuiVinculoAberto(*aluno.AlunosTurmasAEE()))
            return kNaoPodeGerarResultado +
                   QStringLiteral("o aluno selecionado já possui o resultado final gerado na(s) turma(s) de AEE.");
        return {};
    }
    // Each enumerator returns inside the switch, so this line serves only a value outside them.
    return {};
}

// The installed windows; until then the action says it is not available.
IResultadosFinaisAlunos* Resultados(const QAction* acao)
{
    // Looked up on each call, so windows installed after the actions were built are still found.
    // On null the user has already been told, and the caller only has to stop.
    IResultadosFinaisAlunos* resultados = ResultadosFinaisAlunos::Atual();
    if (!resultados)
        TUIConsultaAlunos::AvisarIndisponivel(*acao);
    return resultados;
}
}  // namespace

QAction* TUIConsultaAlunos::AcaoResultadoFinal(const TAcaoAluno& a)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    const QString nome = QLatin1String(a.Nome);
    if (nome == QLatin1String("ActGerarResultadoFinalAlunos")) {
        Ligar(acao, QStringLiteral("gerar o resultado final dos alunos"), true,
              [this, acao] { GerarResultadoFinalAlunos(acao); });
        return acao;
    }
    // Names other than these two fall back to the regular class, so a new result action needs its
    // own branch.
    const EnTurmaResultado turma = nome == QLatin1String("ActGerarResultadoFinalComp") ? EnTurmaResultado::Complementar
                                   : nome == QLatin1String("ActGerarResultadoFinalAEE") ? EnTurmaResultado::AEE
                                                                                        : EnTurmaResultado::Regular;
    // This action passes false where the one for several students passes true. Its handler deals
    // with a grid without rows itself.
    Ligar(acao, QStringLiteral("gerar o resultado final do aluno"), false,
          [this, acao, turma] { GerarResultadoFinalAluno(acao, turma); });
    return acao;
}

void TUIConsultaAlunos::GerarResultadoFinalAluno(const QAction* acao, EnTurmaResultado turma)
{
    // Without a row the grid is only brought up to date.
    if (!Grade()->TemLinhas()) {
        AtualizaConsulta();
        return;
    }
    // The refusal is worked out before the windows are looked up, so the user learns the reason
    // even when none is installed.
    const auto aluno = m_logica.RecuperarAluno(CodigoLinha());
    const QString recusa = RecusaResultado(*aluno, turma);
    if (!recusa.isEmpty()) {
        TMensagem::Aviso(recusa);
        return;
    }
    IResultadosFinaisAlunos* resultados = Resultados(acao);
    if (!resultados)
        return;
    // The answer of the window is ignored in each case, unlike in GerarResultadoFinalAlunos, where
    // a true answer is needed for the new query.
    switch (turma) {
    case EnTurmaResultado::Regular: resultados->AbrirGeracaoResultadoFinal(aluno->CodigoAluno(), this); break;
    case EnTurmaResultado::Complementar: resultados->AbrirGeracaoResultadoFinalComp(aluno->CodigoAluno(), this); break;
    case EnTurmaResultado::AEE: resultados->AbrirGeracaoResultadoFinalAEE(aluno->CodigoAluno(), this); break;
    }
    // Whatever the window answered: a generation may have been attempted.
    AtualizaConsulta();
}

void TUIConsultaAlunos::GerarResultadoFinalAlunos(const QAction* acao)
{
    TConjuntoDados& dados = *Grade()->Dados();
    // The window takes a single course code, so rows from two courses are refused. A count of 0 or
    // 1 goes on to the list.
    if (TLGAlunos::ContarCursosDados(&dados) > 1) {
        TMensagem::Aviso(kNaoPodeGerarResultado + QStringLiteral("os alunos exibidos não estão matriculados no mesmo curso."));
        return;
    }
    // The list is narrowed to the Cursando result, so the window receives this selection and not
    // the whole grid.
    const auto alunos = m_logica.ListarAlunosResultado(dados, EnResultado::ToStr(EnResultado::Cursando));
    if (!alunos || alunos->Quantidade() == 0) {
        TMensagem::Aviso(kNaoPodeGerarResultado + QStringLiteral("nenhum aluno está matriculado e com resultado final cursando."));
        return;
    }
    IResultadosFinaisAlunos* resultados = Resultados(acao);
    // Reading the course from the current row is enough, because the check above left at most one
    // course in the grid. The list stays owned here while the window uses it.
    if (resultados &&
        resultados->AbrirGeracaoResultadoFinalAlunos(*alunos, CampoAtual(QStringLiteral("CODIGOCURSO")).toInt(), this))
        AtualizaConsulta();
}
