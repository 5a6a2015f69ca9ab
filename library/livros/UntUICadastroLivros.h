#pragma once
// "Livros e empréstimos": the book registration window. It edits one book on
// three pages (general data, additional information, loan history) and, for
// a book being altered, lends, returns and extends it through the loan
// window. It lives inside the unit of work "LIVROS" of TLGLivros, so the
// loans made from it are undone when it is cancelled.
#include "ClsLivro.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroLivros;
}
class QLineEdit;
class TLGLivros;

class TUICadastroLivros : public TUICadastroEntidade<TLivro> {
    Q_OBJECT
public:
    TUICadastroLivros(TLGLivros& logica, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroLivros() override;

    // What the loan button does now (EnAcaoEmprestimo).
    int AcaoEmprestimo() const { return m_acaoEmprestimo; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    void MostrarFalha() override;

private:
    void MostrarLivro();
    void CarregarHistorico();
    void AtualizarBotaoEmprestimo();
    void AtualizarInativo();
    bool ChecarData(QLineEdit* campo);
    void AbrirEmprestimo(int acao);

    std::unique_ptr<Ui::TUICadastroLivros> m_ui;
    TLGLivros& m_logica;
    int m_codigoHistorico = 0;
    int m_acaoEmprestimo = 0;
    bool m_checando = false;
};
