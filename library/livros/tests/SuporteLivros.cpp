/*
 * Prepares and dismantles the database, registries and borrower double around each library test,
 * and offers helpers that read and write the tables with plain SQL. SetUp creates the tables and
 * registers the modules before it inserts borrowers, and TearDown releases the logic objects
 * before the base class takes the database away. The helpers bypass the library logic, so a test
 * can start from rows that no window produced.
 */
#include "SuporteLivros.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "SuporteServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGAlunos.h"
#include "UntLGLivros.h"
#include "UntLGServidores.h"
#include "UntModulosBiblioteca.h"

void TesteLivros::SetUp()
{
    TesteComBanco::SetUp();
    // The staff logic loads the borrowers who are staff.
    Servidores::CriarTabelasTurmas();
    RegistrarModulosBiblioteca();
    m_pasta = std::make_unique<TPastaTeste>();
    TLGConfiguracoes::Criar().SetPrazoDevolucaoLivro(7);
    auto locatarios = std::make_unique<TLocatariosTeste>();
    // The raw pointer is taken before the move, since the slot owns the double afterwards; tests
    // queue their answers through it.
    m_locatarios = locatarios.get();
    Locatarios::Substituir(std::move(locatarios));
    // The borrowers the tests lend to: two students and a staff member.
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (41, 'ANA SOUZA')"));
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (42, 'BRUNO LIMA')"));
    Executar(QStringLiteral("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME) VALUES (7, 'CARLOS MESTRE')"));
    Dialogos::LimparExibidos();
}

void TesteLivros::TearDown()
{
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    Dialogos::LimparRespostas();
    RegistroLogicas::Liberar(EnModulos::ModuloLivros);
    TLGLivros::Liberar();
    TLGServidores::Liberar();
    TLGAlunos::Liberar();
    RegistroLogicas::Limpar();
    RegistroModulos::Limpar();
    // Replacing the double destroys it, so the raw pointer is cleared right after.
    Locatarios::Substituir(nullptr);
    m_locatarios = nullptr;
    TLGControleAcesso::Destruir();
    TLGConfiguracoes::Liberar();
    m_pasta.reset();
    TesteComBanco::TearDown();
}

namespace Livros {

QString Emprestado(int livro)
{
    return Valor(QStringLiteral("SELECT EMPRESTADO FROM TABLIVROS WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), livro}})
        .toString();
}

int IncluirLivro(const QString& identificacao, const QString& titulo)
{
    return Executar(QStringLiteral("INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO, AUTORES) VALUES (:ID, :TITULO, "
                                   "'MACHADO DE ASSIS') RETURNING CODIGOLIVRO"),
                    {{QStringLiteral("ID"), identificacao}, {QStringLiteral("TITULO"), titulo}})
        .toInt();
}

// Writes the loan at 10:00 for BIBLIOTECARIA and then marks the book as lent. Both writes are
// needed: the history row holds the loan, while EMPRESTADO is the flag on the book.
int IncluirEmprestimo(int livro, qint64 aluno, const QDate& data, const QDate& prevista)
{
    const int codigo =
        Executar(QStringLiteral("INSERT INTO TABHISTORICOSLIVROS (CODIGOLIVRO, CODIGOALUNO, DATAEMPRESTIMO, "
                                "HORAEMPRESTIMO, USUARIOEMPRESTIMO, DATADEVOLUCAOPREVISTA) VALUES (:L, :A, "
                                ":D, '10:00', 'BIBLIOTECARIA', :P) RETURNING CODIGOHISTORICOLIVRO"),
                 {{QStringLiteral("L"), livro},
                  {QStringLiteral("A"), aluno},
                  {QStringLiteral("D"), data},
                  {QStringLiteral("P"), prevista}})
            .toInt();
    Executar(QStringLiteral("UPDATE TABLIVROS SET EMPRESTADO = 'SIM' WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), livro}});
    return codigo;
}

QStringList Log(const QString& contendo)
{
    // The lines come in key order, so a test can compare the whole list.
    return ListaValores(QStringLiteral("SELECT ACAO FROM TABACOES WHERE ACAO CONTAINING :T ORDER BY CODIGOACAO"),
                        {{QStringLiteral("T"), contendo}});
}

}
