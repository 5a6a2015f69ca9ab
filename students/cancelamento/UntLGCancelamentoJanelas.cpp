// The cancellation windows, each in its own unit of work.
#include "ClsAluno.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntLGAlunos.h"
#include "UntLGCancelamentoMovimento.h"
#include "UntUICancelamentoMovimento.h"

#include <QApplication>

namespace {
// True means the window was accepted and the unit of work committed; a closed window and an error
// both give false, so the caller cannot tell them apart.
template <class TJanela> bool Abrir(const QString& unidade, qint64 codigoAluno, QWidget* pai)
{
    try {
        // Declared first, so it is destroyed last: the student and the window are gone before an
        // uncommitted unit ends.
        TTransacaoLogica transacao(unidade);
        TUsoLogica<TLGAlunos> alunos;
        const auto aluno = alunos->RecuperarAluno(codigoAluno);
        TJanela janela(*aluno, pai ? pai : QApplication::activeWindow());
        if (Dialogos::Executar(&janela) != QDialog::Accepted)
            return false;
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // Unwinding has already destroyed the transaction here, so the message does not hold it
        // open while the user reads.
        TMensagem::ErroInesperado(erro, QStringLiteral("cancelar o movimento do aluno"));
        return false;
    }
}
} // namespace

void InstalarCancelamentoMovimento()
{
    // Static because Definir receives its address, which must stay valid after this function
    // returns.
    static TLGCancelamentoMovimento cancelamento;
    CancelamentoMovimentoAlunos::Definir(&cancelamento);
}

bool TLGCancelamentoMovimento::AbrirCancelamentoMovimento(qint64 codigoAluno, QWidget* pai)
{
    return Abrir<TUICancelamentoMovimento>(QStringLiteral("CancelarMovimentoAlunoRegular"), codigoAluno, pai);
}

bool TLGCancelamentoMovimento::AbrirCancelamentoMovimentoAEE(qint64 codigoAluno, QWidget* pai)
{
    return Abrir<TUICancelamentoMovimentoAEE>(QStringLiteral("CancelarMovimentoAlunoAEE"), codigoAluno, pai);
}

bool TLGCancelamentoMovimento::AbrirCancelamentoMovimentoComp(qint64 codigoAluno, QWidget* pai)
{
    return Abrir<TUICancelamentoMovimentoComp>(QStringLiteral("CancelarMovimentoAlunoComp"), codigoAluno, pai);
}
