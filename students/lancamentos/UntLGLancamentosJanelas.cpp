/*
 * Opens the grade windows modally and turns how each one closed into a bool. Checks that can
 * refuse an opening come first, so a refusal never begins a unit of work. The student windows
 * share ExecutarNaUnidade, the diary import repeats its steps by hand, and AbrirNotasTurma
 * confirms nothing itself.
 */
#include "UntLGLancamentosJanelas.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "IntServicosTurmas.h"
#include "UntDiarioArquivoNotasTurma.h"
#include "UntLGAlunos.h"
#include "UntLGTurmas.h"
#include "UntUICadastroConceitos.h"
#include "UntUICadastroNotas.h"
#include "UntUICadastroNotasTurma.h"

#include <QApplication>

namespace {

// Runs a window in its own unit of work: OK commits, anything else (an
// exception included) rolls back.
template <typename Janela, typename... Argumentos>
bool ExecutarNaUnidade(const QString& nome, Argumentos&&... argumentos)
{
    // The order of these three matters: they are destroyed in reverse, so the window goes before
    // the unit it was given, and the transaction ends last, undone unless Confirmar was reached.
    TTransacaoLogica transacao(nome);
    TUnidadeRetomada unidade(nome);
    // The caller's arguments come first, then the unit and the parent: LancarConceitosAluno builds
    // TUICadastroConceitos(codigoDisciplina, aluno, unidade, active window), so a window opened
    // this way needs a constructor in that order.
    Janela janela(std::forward<Argumentos>(argumentos)..., unidade, QApplication::activeWindow());
    const bool confirmado = janela.Executar() == QDialog::Accepted;
    if (confirmado)
        transacao.Confirmar();
    return confirmado;
}

}  // namespace

bool LancamentosJanelas::AbrirNotasTurma(TContextoJanela& contexto)
{
    if (!contexto.Turma)
        return false;
    // The class logic holds "NotasTurma" around this window.
    TUsoLogica<TLGTurmas> turmas;
    TUnidadeRetomada unidade(QStringLiteral("NotasTurma"));
    // An import from a class diary walks the diary's disciplines for its period.
    std::unique_ptr<TDiarioArquivoNotasTurma> diario;
    // All three must be there; otherwise the window gets a null reader and a null period. The
    // reader is declared before the window because the window receives it as a raw pointer.
    if (contexto.Diario && contexto.Diario->Diario && contexto.Diario->Periodo)
        diario = std::make_unique<TDiarioArquivoNotasTurma>(*contexto.Diario, *turmas);
    TUICadastroNotasTurma janela(*turmas, *contexto.Turma, contexto.CodigoCurso, unidade, diario.get(),
                                 diario ? contexto.Diario->Periodo : nullptr, QApplication::activeWindow());
    const bool confirmado = janela.Executar() == QDialog::Accepted;
    // Written after a cancel too, so a true left by an earlier opening does not open the window
    // again.
    contexto.Reabrir = confirmado && janela.Continuar();
    return confirmado;
}

bool LancamentosJanelas::ImportarNotasDiario(TTurmaRegular& turma, int codigoCurso, IDiarioNotasTurma* diario,
                                             TPeriodoLetivo& periodo)
{
    if (!diario) {
        TMensagem::Informacao(QStringLiteral("A importação das notas do diário de classe ainda não está disponível "
                                             "nesta versão do sistema."));
        return false;
    }
    TUsoLogica<TLGTurmas> turmas;
    TTransacaoLogica transacao(QStringLiteral("NotasTurma"));
    TUnidadeRetomada unidade(QStringLiteral("NotasTurma"));
    TUICadastroNotasTurma janela(*turmas, turma, codigoCurso, unidade, diario, &periodo, QApplication::activeWindow());
    const bool confirmado = janela.Executar() == QDialog::Accepted;
    if (confirmado)
        transacao.Confirmar();
    return confirmado;
}

bool LancamentosJanelas::LancarNotasAluno(TAluno& aluno)
{
    TLGNotasAlunos notas;
    // Disciplines are checked before periods, so a series that lacks both shows the first message
    // alone.
    if (!notas.SerieTemDisciplinas(aluno.CodigoAluno())) {
        TMensagem::Informacao(QStringLiteral("É necessário cadastrar as disciplinas da série antes de efetuar os "
                                             "lançamentos do aluno."));
        return false;
    }
    if (!notas.SerieTemPeriodosLetivos(aluno.CodigoAluno())) {
        TMensagem::Informacao(QStringLiteral("É necessário cadastrar os períodos letivos da série antes de efetuar "
                                             "os lançamentos do aluno!"));
        return false;
    }
    return ExecutarNaUnidade<TUICadastroNotas>(QStringLiteral("NotasAluno"), aluno);
}

bool LancamentosJanelas::LancarNotasAlunoPorCodigo(qint64 codigoAluno)
{
    TUsoLogica<TLGAlunos> alunos;
    const std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(codigoAluno);
    // A student not found gives false with no message. The object is owned here and lives until
    // the modal window has closed, which LancarNotasAluno needs as it takes a reference.
    return aluno && LancarNotasAluno(*aluno);
}

bool LancamentosJanelas::LancarConceitosAluno(int codigoDisciplina, TAluno& aluno)
{
    return ExecutarNaUnidade<TUICadastroConceitos>(QStringLiteral("ConceitosAluno"), codigoDisciplina, aluno);
}
