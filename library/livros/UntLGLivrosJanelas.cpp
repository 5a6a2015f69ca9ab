// The windows of the library, as its logic opens them: the query window (its
// closing frees the logic object) and what the logic does on its grid and
// filters, the book dialog and the loan and return dialog.
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "NxqListaColunas.h"
#include "UntColunasLivros.h"
#include "UntLGLivros.h"
#include "UntRelogio.h"
#include "UntUICadastroEmprestimos.h"
#include "UntUICadastroLivros.h"
#include "UntUIConsultaLivros.h"

#include <QAction>
#include <QDate>
#include <QMdiSubWindow>

// Runs the loan, return or extension dialog for a book. Returns 1 when the user confirmed it and 0
// otherwise; codigoHistorico changes just in the first case, taking the key held by the dialog.
int TLGLivros::AbrirEmprestimo(int acao, int codigoLivro, int& codigoHistorico, QWidget* pai)
{
    // Checks the permission and the book's state before a transaction or a window exists; the
    // warning has then already been shown.
    if (!EmprestimoPossivel(acao, codigoLivro))
        return 0;
    int resultado = 0;
    {
        // The inner block ends the dialog, the book and the transaction, in that order, before the
        // grid is read again. The book is declared ahead of the dialog because the dialog keeps a
        // reference to it.
        TTransacaoLogica transacao(kTransacaoEmprestimos);
        const std::unique_ptr<TLivro> livro = RecuperarLivro(codigoLivro);
        if (!livro)
            return 0;
        TUICadastroEmprestimos janela(*this, *livro, codigoHistorico, acao, pai);
        // Confirmar is reached just for an accepted dialog; a cancelled one leaves the block with
        // the transaction unconfirmed.
        if (janela.Executar() == QDialog::Accepted) {
            codigoHistorico = janela.CodigoHistorico();
            transacao.Confirmar();
            resultado = 1;
        }
    }
    // Runs after a cancelled dialog too.
    AtualizarConsulta();
    return resultado;
}

bool TLGLivros::AbrirCadastroLivro(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    // Checked once, before the first dialog opens and not again at each repetition.
    ExigirCadastro(acao);
    // Each opening goes through AbrirCadastroUmaVez, which loads the book anew, so one round does
    // not start with the edited object of the round before.
    return TUICadastro::AbrirRepetindo(acao, FecharJanelas(), [&] { return AbrirCadastroUmaVez(acao, codigo, pai); });
}

// Shared by the normal book dialog and by DuplicarLivro: opens the dialog on a book the caller has
// already loaded and still owns, and returns a QDialog result code.
int TLGLivros::ExecutarCadastro(TLivro& livro, EnAcao::Valores acao, QWidget* pai)
{
    int resultado = QDialog::Rejected;
    {
        // Declared before the window, so the window is gone before the transaction ends. The
        // refresh below stays outside the block for the same reason as in AbrirEmprestimo.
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
    // An inclusion asks for code 0, whatever code the caller passed, and gets the object the
    // dialog will fill.
    std::unique_ptr<TLivro> livro = RecuperarLivro(acao == EnAcao::Inclusao ? 0 : codigo);
    // A stored book always has its identification: none means it is gone.
    if (!livro || (acao != EnAcao::Inclusao && livro->Identificacao().isEmpty())) {
        TMensagem::Erro(QStringLiteral("Não foi possível carregar o livro selecionado."));
        return false;
    }
    return ExecutarCadastro(*livro, acao, pai) == QDialog::Accepted;
}

// Opens the dialog on a new copy made from a stored book. Returns 0 without a message when the
// source cannot be used, the same value as QDialog::Rejected, so callers see it as a cancelled
// dialog.
int TLGLivros::DuplicarLivro(int codigo, QWidget* pai)
{
    ExigirCadastro(EnAcao::InclusaoCopia);
    // Declared outside the block so the copy outlives its source, which is freed before the dialog
    // opens.
    std::unique_ptr<TLivro> copia;
    {
        const std::unique_ptr<TLivro> livro = RecuperarLivro(codigo);
        if (!livro || codigo <= 0 || livro->Identificacao().isEmpty())
            return 0;
        copia = livro->NovoExemplar();
    }
    return ExecutarCadastro(*copia, EnAcao::InclusaoCopia, pai);
}

TUIConsultaLivros* TLGLivros::JanelaConsulta() const
{
    // Null while no query window is open; the grid and filter methods below test for that and then
    // do nothing.
    return m_janela;
}

void TLGLivros::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaLivros>(*this, &TLGLivros::m_janela, EnModulos::ModuloLivros);
}

// Puts a ready-made filter on the grid for one situation: available, lent, late or inactive. An
// unknown word still restores and applies the manager's filters but adds none of its own.
void TLGLivros::FiltrarSituacao(const QString& situacao)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    if (!filtros)
        return;
    filtros->RestauraFiltros();
    filtros->AplicaFiltros();
    // The filter needs the column's title as well as its field, and takes it from the query's
    // declaration. The result of ColunaPorCampo is used without a test, so each field named below
    // has to exist in that declaration.
    const TListaColunas colunas(DeclaracaoConsultaLivros().Colunas);
    const auto adicionar = [&](const QString& campo, const QString& tipo, int operador, const QString& valor) {
        auto filtro = std::make_unique<TFiltro>();
        filtro->SetAtivo(true);
        filtro->SetNomeColuna(colunas.ColunaPorCampo(campo)->Titulo);
        filtro->SetCampoBD(campo);
        filtro->SetTipoDados(tipo);
        filtro->SetOperador(operador);
        filtro->SetValor(valor);
        filtro->SetOperadorLogico(Filtros::E);
        filtros->AdicionaFiltro(std::move(filtro));
    };
    if (situacao == QLatin1String("disponivel")) {
        adicionar(QStringLiteral("EMPRESTADO"), Filtros::kTexto, Filtros::Igual, QStringLiteral("NÃO"));
    } else if (situacao == QLatin1String("emprestado")) {
        adicionar(QStringLiteral("EMPRESTADO"), Filtros::kTexto, Filtros::Igual, QStringLiteral("SIM"));
    } else if (situacao == QLatin1String("atrasado")) {
        // Due before today: a book due today is not late yet.
        adicionar(QStringLiteral("DATADEVOLUCAOPREVISTA"), Filtros::kData, Filtros::Diferente,
                  QStringLiteral("30/12/1899"));
        // With today at 10/05, a book due on 09/05 is listed and one due on 10/05 is not.
        adicionar(QStringLiteral("DATADEVOLUCAOPREVISTA"), Filtros::kData, Filtros::Menor,
                  Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    } else if (situacao == QLatin1String("inativo")) {
        adicionar(QStringLiteral("INATIVO"), Filtros::kTexto, Filtros::Igual, QStringLiteral("SIM"));
    }
}

bool TLGLivros::Filtrar(const QString& titulo)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    // A false answer from MostraFiltros ends here, before the filters are stored or the window
    // updated.
    if (!filtros || !filtros->MostraFiltros(titulo))
        return false;
    filtros->GuardaFiltros();
    m_janela->AtualizarFiltros();
    return true;
}

void TLGLivros::LimparFiltros(const QString& titulo)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    if (!filtros)
        return;
    if (titulo.compare(QLatin1String("todos"), Qt::CaseInsensitive) == 0)
        filtros->LimpaFiltros();
    else
        filtros->ExcluiFiltrosColuna(titulo);
    m_janela->AtualizarFiltros();
}

bool TLGLivros::PossuiFiltros() const
{
    const TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    return filtros && filtros->PossuiFiltros();
}

int TLGLivros::Localizar(const QString& titulo, int x, int y)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    return filtros ? filtros->Localizar(titulo, x, y) : 0;
}

void TLGLivros::OrdenarConsulta(const QString& campo, bool crescente)
{
    if (!m_janela)
        return;
    const TGradeConsulta* grade = m_janela->Grade();
    // The window sorts by column position, so the field name is looked up among the grid's present
    // columns. The comparison is exact, and a field that is not there leaves the order unchanged.
    for (int i = 0; i < grade->QuantidadeColunas(); ++i)
        if (grade->Coluna(i).Modelo.Campo == campo) {
            m_janela->Ordenar(i, crescente);
            return;
        }
}

void TLGLivros::ImprimirGrid()
{
    // Goes through the window's own print action, so printing from here and from the window follow
    // the same path.
    if (QAction* imprimir = m_janela ? m_janela->Acao("ActImprimir") : nullptr)
        imprimir->trigger();
}

void TLGLivros::FecharJanelaAoLiberar()
{
    // Let go first: closing now must not free this object a second time.
    QWidget* janela = m_janela;
    m_janela = nullptr;
    if (!janela)
        return;
    // Closing comes before deleting, so the window still handles its close event while it is
    // whole.
    janela->close();
    // Inside the MDI area the window sits in a frame that is its parent. Deleting the frame
    // deletes the window with it; deleting just the window would leave the empty frame behind.
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    delete (moldura ? static_cast<QWidget*>(moldura) : janela);
}
