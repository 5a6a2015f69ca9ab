#pragma once
// "Livros e empréstimos": the book registration window. It edits one book on
// three pages (general data, additional information, loan history) and, for
// a book being altered, lends, returns and extends it through the loan
// window. It lives inside the unit of work "LIVROS" of TLGLivros, so the
// loans made from it are undone when it is cancelled.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroLivros;
}
class QLineEdit;
class TLGLivros;
class TLivro;

class TUICadastroLivros : public QDialog {
    Q_OBJECT
public:
    TUICadastroLivros(TLGLivros& logica, TLivro& livro, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroLivros() override;

    int CodigoHistorico() const { return m_codigoHistorico; }
    int AcaoEmprestimo() const { return m_acaoEmprestimo; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormActivate();
    void MostrarLivro();
    void CarregarHistorico();
    void AtualizarBotaoEmprestimo();
    void AtualizarInativo();
    void ChkInativoClick();
    bool ChecarData(QLineEdit* campo);
    bool Validar();
    void BtnSalvarClick();
    void BtnEmprestarDevolverClick();
    void BtnProrrogarClick();
    void AbrirEmprestimo();

    std::unique_ptr<Ui::TUICadastroLivros> m_ui;
    TLGLivros& m_logica;
    TLivro& m_livro;
    EnAcao::Valores m_acao;
    int m_codigoHistorico = 0;
    int m_acaoEmprestimo = 0;
    bool m_checando = false;
};
