// The windows of the library, as its logic opens them: the book dialog and
// the loan and return dialog.
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntLGLivros.h"
#include "UntUICadastroEmprestimos.h"
#include "UntUICadastroLivros.h"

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

bool TLGLivros::AbrirCadastroLivro(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    ExigirCadastro(acao);
    return TUICadastro::AbrirRepetindo(acao, FecharJanelas(), [&] { return AbrirCadastroUmaVez(acao, codigo, pai); });
}

int TLGLivros::ExecutarCadastro(TLivro& livro, EnAcao::Valores acao, QWidget* pai)
{
    int resultado = QDialog::Rejected;
    {
        TTransacaoLogica transacao(kTransacao);
        TUICadastroLivros janela(*this, acao, pai);
        resultado = janela.Editar(livro) ? QDialog::Accepted : QDialog::Rejected;
        if (resultado == QDialog::Accepted)
            transacao.Confirmar();
    }
    AtualizarConsulta();
    return resultado;
}

bool TLGLivros::AbrirCadastroUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    std::unique_ptr<TLivro> livro = RecuperarLivro(acao == EnAcao::Inclusao ? 0 : codigo);
    // A stored book always has its identification: none means it is gone.
    if (!livro || (acao != EnAcao::Inclusao && livro->Identificacao().isEmpty())) {
        TMensagem::Erro(QStringLiteral("Não foi possível carregar o livro selecionado."));
        return false;
    }
    return ExecutarCadastro(*livro, acao, pai) == QDialog::Accepted;
}

int TLGLivros::DuplicarLivro(int codigo, QWidget* pai)
{
    ExigirCadastro(EnAcao::InclusaoCopia);
    std::unique_ptr<TLivro> copia;
    {
        const std::unique_ptr<TLivro> livro = RecuperarLivro(codigo);
        if (!livro || codigo <= 0 || livro->Identificacao().isEmpty())
            return 0;
        copia = livro->NovoExemplar();
    }
    return ExecutarCadastro(*copia, EnAcao::InclusaoCopia, pai);
}
