// The student query window's enrolment actions and its grade entry: the
// checks of the selected student (or of the students shown), then the
// candidate list and the enrolment or pre-enrolment window the enrolment
// module installs, or the student's grade window.
#include "UntUIConsultaAlunos.h"

#include "ClsAluno.h"
#include "ClsAlunoMatricula.h"
#include "ClsMensagem.h"
#include "IntServicosAlunos.h"
#include "NxqGradeConsulta.h"
#include "UntAcoesConsultaAlunos.h"
#include "UntChavesPessoa.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"

#include <QAction>

namespace {
// Opening shared by the enrolment and grade refusals; the reason is appended after the trailing
// space.
const QString kNaoPodeMatricular = QStringLiteral("Não é possível realizar a operação, pois ");
const QString kOutraEscola =
    QStringLiteral("Não é possível realizar a operação, pois os alunos exibidos não estão matriculados na mesma escola.");

// The class kind of each enrolment action (1 regular, 2 complementary, 3 AEE)
// and whether it takes only the selected student.
struct TMatriculaAcao {
    const char* Nome;
    int TipoTurma;
    bool UmAluno;
};
// AcaoMatricula looks up the action name in this table. The numbers reach Matricular as tipoTurma
// and decide which checks apply, so they must keep agreeing with its comparisons against 1 and 3.
constexpr TMatriculaAcao kMatriculas[] = {
    {"ActMatricularAluno", 1, true},
    {"ActMatricularAlunos", 1, false},
    {"ActMatricularAlunoEmTurmaComplementar", 2, true},
    {"ActMatricularAlunosEmTurmaComplementar", 2, false},
    {"ActMatricularAlunoEmTurmaAEE", 3, true},
    {"ActMatricularAlunosEmTurmaAEE", 3, false},
};

QString TextoDoCampo(const QVariant& valor)
{
    return valor.toString().trimmed();
}
}  // namespace

// Pre-enrolment is recognised by its two names first, and the other names are looked up in
// kMatriculas. A name found in neither place returns an action without a handler, so a new
// enrolment action needs a row in the table.
QAction* TUIConsultaAlunos::AcaoMatricula(const TAcaoAluno& a)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    const QLatin1String nome(a.Nome);
    if (nome == QLatin1String("ActPreMatricularAluno") || nome == QLatin1String("ActPreMatricularAlunos")) {
        const bool umAluno = nome == QLatin1String("ActPreMatricularAluno");
        Ligar(acao, QStringLiteral("pré-matricular os alunos"), true, [this, umAluno] {
            // The state of ActMatricular is read at trigger time, so disabling that one action
            // also stops the pre-enrolment and enrolment actions, even if they are triggered
            // themselves.
            if (Acao("ActMatricular")->isEnabled())
                PreMatricular(umAluno);
        });
        return acao;
    }
    for (const TMatriculaAcao& m : kMatriculas)
        if (nome == QLatin1String(m.Nome)) {
            // Capturing m copies the table row into the handler, which keeps its class kind and
            // scope after the loop ends.
            Ligar(acao, QStringLiteral("matricular os alunos"), true, [this, m] {
                if (Acao("ActMatricular")->isEnabled())
                    Matricular(m.TipoTurma, m.UmAluno);
            });
            break;
        }
    return acao;
}

// The deceased check of the single-student actions; true when it refused.
bool TUIConsultaAlunos::RecusarFalecido(const TAluno& aluno)
{
    // AlunoFalecido can answer true while the student's own final result says otherwise, for
    // instance through a movement in another class. The result then only chooses which of the two
    // texts explains the refusal.
    if (!m_logica.AlunoFalecido(aluno.CodigoAluno()))
        return false;
    TMensagem::Aviso(aluno.ResultadoFinal() == EnResultado::Falecido
                         ? kNaoPodeMatricular + QStringLiteral("o aluno selecionado está com o resultado final falecido.")
                         : QStringLiteral("Não é possível realizar a operação pois, o aluno selecionado está com "
                                          "movimento falecido em alguma outra turma que esteja matriculado."));
    return true;
}

// With umAluno the selected student is checked one by one; otherwise the rows of the grid become
// the candidates. Both paths end in the same candidate list and enrolment window.
void TUIConsultaAlunos::Matricular(int tipoTurma, bool umAluno)
{
    // Stays null when the whole grid is enrolled, and MontarCandidatosMatricula receives that null
    // as the sign that no single student was chosen.
    std::unique_ptr<TAluno> aluno;
    if (umAluno) {
        aluno = m_logica.RecuperarAluno(CodigoLinha());
        // A student who could not be read ends the action without a message, while RecusarFalecido
        // has already shown its own.
        if (!aluno || RecusarFalecido(*aluno))
            return;
        QString recusa;
        // The first matching reason wins. For class kind 1, Cursando is refused as already
        // enrolled, while Transferido passes this test and is then refused only if the status is
        // finalized. Kind 3 needs the AEE flag to be exactly BooleanoNao and a registered
        // disability. Kind 2 has no refusal in this chain.
        if (tipoTurma == 1 && aluno->ResultadoFinal() != EnResultado::SemResultado &&
            aluno->ResultadoFinal() != EnResultado::Transferido)
            recusa = kNaoPodeMatricular + QStringLiteral("o aluno selecionado já está matriculado.");
        else if (tipoTurma == 1 && aluno->Situacao() == EnSituacaoAluno::AlunoFinalizado)
            recusa = kNaoPodeMatricular + QStringLiteral("o aluno selecionado já está finalizado na turma regular.");
        else if (tipoTurma == 3 && aluno->MatriculadoAEE() != EnTipoBooleano::BooleanoNao)
            recusa = kNaoPodeMatricular + QStringLiteral("o aluno selecionado já está matriculado em turma de AEE.");
        else if (tipoTurma == 3 && !aluno->PossuiDeficiencia())
            recusa = kNaoPodeMatricular + QStringLiteral("o aluno selecionado não possui deficiência.");
        if (!recusa.isEmpty()) {
            TMensagem::Aviso(recusa);
            return;
        }
    } else if (tipoTurma != 1 && TLGAlunos::ContarEscolasDados(Grade()->Dados()) >= 2) {
        // Complementary and AEE enrolment of several students needs them all in one school: a
        // count of 2 or more is refused, 0 or 1 goes on. Regular enrolment skips this test.
        TMensagem::Aviso(kOutraEscola);
        return;
    }
    std::unique_ptr<TListaAlunosMatricula> candidatos =
        m_logica.MontarCandidatosMatricula(Grade()->Dados(), VisaoAtual(), tipoTurma, aluno.get());
    // A null list and an empty one are treated alike. Only the regular and AEE actions for several
    // students explain it; the others just end.
    if (!candidatos || candidatos->Vazia()) {
        if (!umAluno && tipoTurma == 1)
            TMensagem::Aviso(kNaoPodeMatricular + QStringLiteral("todos os alunos exibidos já estão matriculados."));
        else if (!umAluno && tipoTurma == 3)
            TMensagem::Aviso(kNaoPodeMatricular +
                             QStringLiteral("não existem mais alunos para serem matriculados em turmas de AEE."));
        return;
    }
    // The list is handed over by move, so candidatos must not be used after this call.
    if (m_logica.AbrirMatricula(std::move(candidatos), tipoTurma))
        AtualizaConsulta();
}

// The single-student checks read the grid row, not the stored student. The CPF is the exception
// and comes from the candidate built further down.
void TUIConsultaAlunos::PreMatricular(bool umAluno)
{
    const bool web = TLGConfiguracoes::Instancia()->MatriculaWeb();
    if (umAluno) {
        if (TextoDoCampo(CampoAtual(QStringLiteral("RESULTADOFINAL"))) == EnResultado::ToStr(EnResultado::Falecido)) {
            TMensagem::Aviso(kNaoPodeMatricular + QStringLiteral("o aluno selecionado está com o resultado final falecido."));
            return;
        }
        // With web enrolment on, a row with no class is refused; with it off, the same row goes on
        // to the next check.
        if (web && TextoDoCampo(CampoAtual(QStringLiteral("TURMA"))).isEmpty()) {
            TMensagem::Aviso(QStringLiteral("A pré-matrícula/rematrícula de alunos não matriculados só é permitida "
                                            "quando a configuração de matrícula para web não está ativa."));
            return;
        }
        // "SIM" is refused with a message, and an empty value or "NÃO" goes on. Any other text
        // ends the action silently at the test below.
        const QString preMatriculado = TextoDoCampo(CampoAtual(QStringLiteral("PREMATRICULADO")));
        if (preMatriculado == QStringLiteral("SIM")) {
            TMensagem::Aviso(QStringLiteral("O aluno selecionado já está pré-matriculado/rematriculado."));
            return;
        }
        if (!preMatriculado.isEmpty() && preMatriculado != QStringLiteral("NÃO"))
            return;
    }
    std::unique_ptr<TListaAlunosMatricula> candidatos = m_logica.MontarCandidatosPreMatricula(Grade()->Dados(), umAluno);
    if (!candidatos || candidatos->Vazia()) {
        if (!umAluno)
            TMensagem::Aviso(kNaoPodeMatricular +
                             QStringLiteral("todos os alunos exibidos já estão pré-matriculados/rematriculados."));
        return;
    }
    // This must follow the empty-list test, because it reads the first candidate. It applies only
    // to a single student with web enrolment on.
    if (umAluno && web && !ChavesPessoa::CPFPreenchido(candidatos->Primeiro()->CPF())) {
        TMensagem::Aviso(QStringLiteral("O aluno selecionado não possui CPF informado. É obrigatório o preechimento "
                                        "do documento para realização de sua pré-matrícula/rematrícula."));
        return;
    }
    if (m_logica.AbrirPreMatricula(std::move(candidatos)))
        AtualizaConsulta();
}

QAction* TUIConsultaAlunos::AcaoLancarNotas(const TAcaoAluno& a)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    Ligar(acao, QStringLiteral("lançar as notas do aluno"), true, [this, acao] {
        // The enrolment check comes from the grid, so an unenrolled student is refused before the
        // window is looked up or the student is loaded.
        if (TextoDoCampo(CampoAtual(QStringLiteral("MATRICULADO"))) != QStringLiteral("SIM")) {
            TMensagem::Aviso(kNaoPodeMatricular + QStringLiteral("o aluno selecionado não está matriculado."));
            return;
        }
        ILancamentoNotasAluno* lancamento = LancamentoNotasAluno::Atual();
        if (!lancamento) {
            TUIConsultaAlunos::AvisarIndisponivel(*acao);
            return;
        }
        // The grade window checks the series' disciplines and periods itself.
        const std::unique_ptr<TAluno> aluno = m_logica.RecuperarAluno(CodigoLinha());
        // The student object belongs to this handler and is only lent to the window. The query
        // runs again only when the window answers true.
        if (aluno && lancamento->LancarNotasAluno(*aluno))
            AtualizaConsulta();
    });
    return acao;
}
