#pragma once
// TLGLivros: the logic of the library module (EnModulos 35, "Livros e
// empréstimos"). It owns every database operation of the library: the book
// grid over VISLIVROS and its status filters, reading, saving, duplicating and
// deleting books, the loan history (loans, returns and extensions), the lent
// flag of a book and the borrower lookups.
//
// One instance per process, kept in the registry of logic objects. Its
// windows: the book query window (closing it frees this object), the book
// registration window (one modal edit inside "LIVROS") and the loan window
// (inside "EmprestimosLivro" when started from the query window, inside the
// registration window's "LIVROS" otherwise, so Cancel there undoes it).
//
// The operations check the user's library permissions themselves: a window
// that forgot to disable an action still changes nothing. Every value typed
// by a user reaches the database as a parameter.
#include "ClsBaseLista.h"
#include "ClsComandoSQL.h"
#include "ClsLivro.h"
#include "ClsLogicaUnica.h"
#include "EnumAcao.h"
#include "IntLocatarios.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TComandoSQL;
class TDataAccess;
class TOrigemDados;
class TUIConsultaLivros;

// One loan of a book's history as the registration window lists it.
class TItemMovimentacao {
public:
    QString DataEmprestimo;
    QString HoraEmprestimo;  // "HH:MM" or empty
    QString NomeLocatario;
    QString UsuarioEmprestimo;
    QString DataDevolucaoPrevista;
    QString DataDevolucao;
    QString HoraDevolucao;  // "HH:MM" or empty
    QString UsuarioDevolucao;
};

class TListaMovimentacoes : public TListaBase<TItemMovimentacao> {
public:
    TListaMovimentacoes() : TListaBase(true) {}
};

// The loan window's actions (EnAcao-like codes of the loan history).
namespace EnAcaoEmprestimo {
enum Valores { Nenhuma = 0, Emprestimo = 1, Devolucao = 2, Prorrogacao = 3 };
// "Empréstimo", "Devolução", "Prorrogação"; empty for others.
QString ToStr(int acao);
}

class TLGLivros : public TLogicaUnica<TLGLivros> {
    friend class TLogicaUnica<TLGLivros>;

public:
    static const QString kTransacao;             // "LIVROS": the registration window, a deletion
    static const QString kTransacaoEmprestimos;  // "EmprestimosLivro": a loan or return from the grid
    static const QString kOrigem;                // "LIVROS": the grid's data source and event
    enum EnSlot { SlotConsulta = 0 };

    ~TLGLivros();

    TDataAccess& Dados() const { return *m_dados; }

    // ----- the query window
    void AbrirConsulta();
    TUIConsultaLivros* JanelaConsulta() const;
    void AtualizarConsulta();
    // "disponivel", "emprestado", "atrasado" or "inativo" over the user's
    // kept filters (an earlier status filter goes); anything else (the
    // "Todos os livros" button) only brings the kept filters back.
    void FiltrarSituacao(const QString& situacao);
    // The grid's filters and order through the window's filter manager
    // (nothing while the window is closed). Filtrar: the filter window on
    // that column, true on OK (the user's filters are then kept).
    // LimparFiltros: "todos" removes every user filter, a column title only
    // that column's.
    bool Filtrar(const QString& titulo);
    void LimparFiltros(const QString& titulo);
    bool PossuiFiltros() const;
    int Localizar(const QString& titulo, int x, int y);
    // Orders by the grid column of that field (never any other text).
    void OrdenarConsulta(const QString& campo, bool crescente);
    // The grid print under the title "Livros" with the active filters.
    void ImprimirGrid();

    // ----- books
    // The registration window inside "LIVROS" (1 inclusion of code 0, 2
    // alteration, 4 view); committed on OK, rolled back otherwise. A confirmed
    // inclusion is followed by another while the windows do not close after a
    // save. True when the (first) window closed with OK.
    bool AbrirCadastroLivro(EnAcao::Valores acao, int codigo, QWidget* pai = nullptr);
    // The registration window on a new copy of the book (action 8); its
    // modal result, 0 when the book cannot be read or is not allowed.
    int DuplicarLivro(int codigo, QWidget* pai = nullptr);
    // Code 0 gives the empty book an inclusion starts from; null on any error.
    std::unique_ptr<TLivro> RecuperarLivro(int codigo);
    // Saves the book ("PersistirLivro") and logs inclusions and alterations
    // (a copy, action 8, writes no line). False (UltimoErro) when not saved.
    bool PersistirLivro(EnAcao::Valores acao, TLivro& livro);
    // Deletes the book inside "LIVROS"; a book with loans gives the warning
    // "Não foi possível excluir o Livro selecionado ..." and stays.
    bool ExcluirLivro(int codigo);
    // Another book uses exactly this identification.
    bool IdentificacaoEmUso(int codigo, const QString& identificacao);
    QStringList ListarAutores();
    QStringList ListarEditoras();
    QStringList ListarLocalizacoes();
    QStringList ListarIdiomas();
    QStringList ListarCategorias();
    QStringList ListarAssuntos();
    QStringList ListarClassificacoes();

    // ----- loans
    // The key of the book's open loan; 0 when there is none.
    int CodigoEmprestimoAberto(int codigoLivro);
    // The lent flag as the database holds it now.
    bool LivroEmprestado(int codigoLivro);
    // The loan as "Nome=valor" lines (CodigoHistoricoLivro, CodigoLivro,
    // CodigoServidor, CodigoAluno, DataEmprestimo, HoraEmprestimo,
    // UsuarioEmprestimo, DataPrevistaDevolucao, DataDevolucao, HoraDevolucao,
    // UsuarioDevolucao); empty on error.
    QStringList RecuperarHistoricoLivro(int codigoHistorico);
    // Saves one loan row ("PersistirHistoricoLivro"): key 0 opens a loan (its
    // key is written back), another key closes or changes an open loan.
    // Dates are "dd/mm/yyyy" and times "HH:MM"; the empty masks, "null" and
    // blanks are null. Log line by action: 1 loan, 2 return, 3 extension, 0
    // none. False when not saved (UltimoErro; Conflito when the book's loan
    // state changed meanwhile, on another workstation too).
    bool PersistirHistoricoLivro(int acao, int codigoLivro, int& codigoHistorico, const QString& usuarioDevolucao,
                                 const QString& horaDevolucao, const QString& dataDevolucao,
                                 const QString& dataDevolucaoPrevista, const QString& usuarioEmprestimo,
                                 const QString& horaEmprestimo, const QString& dataEmprestimo, qint64 codigoServidor,
                                 qint64 codigoAluno);
    // The lent flag: "SIM" only from "NÃO" and back ("AlteraEmprestimoLivro").
    bool AlterarEmprestado(int codigoLivro, bool emprestado);
    // The person (1 student, 2 staff member) holds an open loan.
    bool LocatarioPossuiLivroEmprestado(qint64 codigo, int tipo);
    // The loan window (1 loan, 2 return, 3 extension) inside
    // "EmprestimosLivro"; the loan key follows the window's. 1 on OK, else 0.
    int AbrirEmprestimo(int acao, int codigoLivro, int& codigoHistorico, QWidget* pai = nullptr);
    // Raises PermissaoNegadaException when the logged user may not open a
    // book in that mode (a copy needs "Incluir" and "Duplicar").
    static void ExigirCadastro(EnAcao::Valores acao);
    // The operation is permitted (raised otherwise) and fits the book's
    // state in the database: a lent book is not lent again, a book not lent
    // is neither returned nor extended (warned of; false).
    bool EmprestimoPossivel(int acao, int codigoLivro);
    // The book's loans in loan order; null when none or on error.
    std::unique_ptr<TListaMovimentacoes> RecuperarHistoricosLivro(int codigoLivro);
    // The loan period in days (the database setting PrazoDevolucaoLivro).
    static int PrazoDevolucao();
    // The logged user's name (what the loan window writes as loan or return user).
    static QString UsuarioLogado();

    // ----- borrowers
    std::optional<TLocatario> LocalizarAluno(QWidget* pai = nullptr);
    std::optional<TLocatario> LocalizarServidor(QWidget* pai = nullptr);
    std::optional<TLocatario> RecuperarAluno(qint64 codigo);
    std::optional<TLocatario> RecuperarServidor(qint64 codigo);

    // ----- permissions: the logged user's (everything while nobody is
    // logged, as in the logic's own tests). Module 35 for the book actions,
    // the tools group for "Emprestar" and "Devolver".
    static bool TemPermissao(const QString& acao);
    static bool PodeEmprestar();
    static bool PodeDevolver();
    static bool FecharJanelas();

    const QString& UltimoErro() const { return m_ultimoErro; }
    bool Conflito() const { return m_conflito; }

private:
    // Closes and deletes the query window still open when this object is freed.
    void FecharJanelaAoLiberar();
    TLGLivros();
    std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros = {});
    QStringList ListarDistintos(const QString& campo);
    bool AbrirCadastroUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai);
    int ExecutarCadastro(TLivro& livro, EnAcao::Valores acao, QWidget* pai);
    void Recusar(const QString& mensagem);
    void RegistrarErro(const std::exception& erro);

    std::unique_ptr<TDataAccess> m_dados;
    QPointer<TUIConsultaLivros> m_janela;  // the query window while it exists (it owns itself)
    QString m_ultimoErro;
    bool m_conflito = false;
};
