// The windows of the library, as its logic opens them: the loan and return
// dialog.
#include "ClsDialogos.h"
#include "ClsTransacaoLogica.h"
#include "UntLGLivros.h"
#include "UntUICadastroEmprestimos.h"

int TLGLivros::AbrirEmprestimo(int acao, int codigoLivro, int& codigoHistorico, QWidget* pai)
{
    if (!EmprestimoPossivel(acao, codigoLivro))
        return 0;
    int resultado = 0;
    {
        TTransacaoLogica transacao(kTransacaoEmprestimos);
        const std::unique_ptr<TLivro> livro = RecuperarLivro(codigoLivro);
        if (!livro)
            return 0;
        TUICadastroEmprestimos janela(*this, *livro, codigoHistorico, acao, pai);
        if (Dialogos::Executar(&janela) == QDialog::Accepted) {
            codigoHistorico = janela.CodigoHistorico();
            transacao.Confirmar();
            resultado = 1;
        }
    }
    AtualizarConsulta();
    return resultado;
}
