// The library logic on books: saving, reading, duplicating, deleting, the
// identification in use, and the permissions the logic checks itself.
#include "SuporteLivros.h"

#include "ClsLivro.h"
#include "SuporteAcesso.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGLivros.h"

using namespace Livros;

class LogicaLivros : public TesteLivros {
protected:
    TLGLivros& Logica() { return *TLGLivros::Criar(); }
    std::unique_ptr<TLivro> Novo(const QString& identificacao)
    {
        auto livro = std::make_unique<TLivro>();
        livro->SetIdentificacao(identificacao);
        livro->SetTitulo(U8("O CORTIÇO"));
        livro->SetAutores(U8("ALUÍSIO AZEVEDO"));
        livro->SetDataAquisicao(TData(2020, 2, 3));
        livro->SetAno(QStringLiteral("1890"));
        livro->SetResenha(U8("RESENHA COM AÇÃO"));
        return livro;
    }
};

TEST_F(LogicaLivros, GravaLeEAlteraComLinhasDeLog)
{
    auto novo = Novo(QStringLiteral("L-1"));
    TLivro& livro = *novo;
    ASSERT_TRUE(Logica().PersistirLivro(EnAcao::Inclusao, livro)) << Logica().UltimoErro().toStdString();
    ASSERT_GT(livro.Codigo(), 0);
    const auto lido = Logica().RecuperarLivro(livro.Codigo());
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Titulo(), U8("O CORTIÇO"));
    EXPECT_EQ(lido->DataAquisicao(), TData(2020, 2, 3));
    EXPECT_EQ(lido->Resenha(), U8("RESENHA COM AÇÃO"));
    EXPECT_FALSE(lido->Emprestado());
    EXPECT_FALSE(lido->Inativo());
    EXPECT_FALSE(lido->DataInativo().Definida());

    lido->SetInativo(true);
    lido->SetDataInativo(TData(2023, 5, 6));
    lido->SetMotivoInativo(QStringLiteral("DANIFICADO"));
    ASSERT_TRUE(Logica().PersistirLivro(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Valor(QStringLiteral("SELECT INATIVO FROM TABLIVROS")).toString(), QStringLiteral("SIM"));
    EXPECT_EQ(Log(QStringLiteral("DE LIVROS E EMPR")).size(), 2) << Log(QStringLiteral("LIVROS")).join('|').toStdString();

    // The empty book an inclusion starts from.
    const auto vazio = Logica().RecuperarLivro(0);
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(vazio->Identificacao().isEmpty());

    // A book that is gone opens nothing.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().AbrirCadastroLivro(EnAcao::Alteracao, 999));
    EXPECT_EQ(Mensagens(), QStringList{U8("Não foi possível carregar o livro selecionado.")});
    EXPECT_EQ(Logica().DuplicarLivro(999), 0);

    // A copy: a new book without identification, loan or withdrawal; no log line.
    auto copia = lido->NovoExemplar();
    copia->SetIdentificacao(QStringLiteral("L-2"));
    ASSERT_TRUE(Logica().PersistirLivro(EnAcao::InclusaoCopia, *copia));
    EXPECT_EQ(Quantidade(QStringLiteral("TABLIVROS")), 2);
    EXPECT_EQ(Log(QStringLiteral("DE LIVROS E EMPR")).size(), 2);
}

TEST_F(LogicaLivros, IdentificacaoEmUsoSoPorOutroLivro)
{
    const int primeiro = IncluirLivro(QStringLiteral("L-1"));
    IncluirLivro(QStringLiteral("L-2"));
    struct Caso {
        int codigo;
        const char* identificacao;
        bool emUso;
    };
    for (const Caso& c : {Caso{0, "L-1", true}, Caso{primeiro, "L-1", false}, Caso{primeiro, "L-2", true},
                          Caso{0, "l-1", false}, Caso{0, "L-3", false}})
        EXPECT_EQ(Logica().IdentificacaoEmUso(c.codigo, QString::fromLatin1(c.identificacao)), c.emUso)
            << c.codigo << " " << c.identificacao;
    // The database refuses a duplicate even when the check was skipped.
    auto outro = Novo(QStringLiteral("L-1"));
    EXPECT_FALSE(Logica().PersistirLivro(EnAcao::Inclusao, *outro));
    EXPECT_EQ(outro->Codigo(), 0) << "the code stays as it was";
}

TEST_F(LogicaLivros, ExcluiSoLivroSemEmprestimos)
{
    const int livre = IncluirLivro(QStringLiteral("L-1"));
    const int comHistorico = IncluirLivro(QStringLiteral("L-2"));
    const int historico = IncluirEmprestimo(comHistorico, 41, QDate(2024, 3, 1), QDate(2024, 3, 8));
    Executar(QStringLiteral("UPDATE TABHISTORICOSLIVROS SET DATADEVOLUCAO = '2024-03-05' WHERE CODIGOHISTORICOLIVRO = :H"),
             {{QStringLiteral("H"), historico}});
    Executar(QStringLiteral("UPDATE TABLIVROS SET EMPRESTADO = 'NÃO'"));

    EXPECT_FALSE(Logica().ExcluirLivro(comHistorico));
    EXPECT_EQ(Mensagens(),
              QStringList{U8("Não foi possível excluir o Livro selecionado pois existem lançamentos vinculados ao mesmo.")});
    EXPECT_EQ(Quantidade(QStringLiteral("TABLIVROS")), 2);

    EXPECT_TRUE(Logica().ExcluirLivro(livre));
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABLIVROS")).toInt(), 1);
    EXPECT_EQ(Log(U8("EXCLUSÃO DO REGISTRO")).size(), 1);
}

// Saving a book's form never writes a lent flag that contradicts its loans:
// the form may have been opened before another workstation lent the book.
TEST_F(LogicaLivros, SalvarOLivroNaoDesfazOEmprestimo)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    auto lido = Logica().RecuperarLivro(livro);
    IncluirEmprestimo(livro, 41, QDate(2024, 3, 1), QDate(2024, 3, 8));
    lido->SetTitulo(QStringLiteral("NOVO TITULO"));
    ASSERT_FALSE(lido->Emprestado());
    ASSERT_TRUE(Logica().PersistirLivro(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Emprestado(livro), QStringLiteral("SIM"));
}

// The logic checks the library permissions itself, whatever a window enabled.
TEST_F(LogicaLivros, LogicaConfereAsPermissoes)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    Acesso::CriarConta(QStringLiteral("LEITOR"), QStringLiteral("SENHA"),
                       Acesso::CriarPerfil(QStringLiteral("SO CONSULTA"), {{U8("Livros e empréstimos"), "Visualizar"}}));
    ASSERT_NE(Acesso::Logar(QStringLiteral("LEITOR"), QStringLiteral("SENHA")), nullptr);

    EXPECT_THROW(Logica().AbrirCadastroLivro(EnAcao::Inclusao, 0), PermissaoNegadaException);
    EXPECT_THROW(Logica().AbrirCadastroLivro(EnAcao::Alteracao, livro), PermissaoNegadaException);
    EXPECT_THROW(Logica().DuplicarLivro(livro), PermissaoNegadaException);
    EXPECT_THROW(Logica().ExcluirLivro(livro), PermissaoNegadaException);
    int historico = 0;
    EXPECT_THROW(Logica().AbrirEmprestimo(1, livro, historico), PermissaoNegadaException);
    EXPECT_FALSE(Logica().PersistirHistoricoLivro(1, livro, historico, {}, {}, {}, QStringLiteral("08/03/2024"),
                                                  QStringLiteral("X"), QStringLiteral("10:00"),
                                                  QStringLiteral("01/03/2024"), 0, 41));
    EXPECT_FALSE(Logica().AlterarEmprestado(livro, true));
    auto novo = Novo(QStringLiteral("L-9"));
    EXPECT_FALSE(Logica().PersistirLivro(EnAcao::Inclusao, *novo));
    EXPECT_EQ(Quantidade(QStringLiteral("TABHISTORICOSLIVROS")), 0);
    EXPECT_EQ(Quantidade(QStringLiteral("TABLIVROS")), 1);
    EXPECT_EQ(Emprestado(livro), U8("NÃO"));

    // The tools group's "Emprestar" lets the loan through (and only the loan).
    TLGControleAcesso::Destruir();
    Acesso::CriarConta(QStringLiteral("BIBLIO"), QStringLiteral("SENHA"),
                       Acesso::CriarPerfil(QStringLiteral("BIBLIOTECA"), {{"Ferramentas", "Emprestar"}}));
    ASSERT_NE(Acesso::Logar(QStringLiteral("BIBLIO"), QStringLiteral("SENHA")), nullptr);
    EXPECT_TRUE(Logica().PersistirHistoricoLivro(1, livro, historico, {}, {}, {}, QStringLiteral("08/03/2024"),
                                                 QStringLiteral("X"), QStringLiteral("10:00"),
                                                 QStringLiteral("01/03/2024"), 0, 41));
    EXPECT_TRUE(Logica().AlterarEmprestado(livro, true));
    EXPECT_FALSE(Logica().AlterarEmprestado(livro, false)) << "returning needs Devolver";
    // Returning through the loan record needs it too: the loan stays open.
    int devolvido = historico;
    EXPECT_THROW(Logica().EmprestimoPossivel(EnAcaoEmprestimo::Devolucao, livro), PermissaoNegadaException);
    EXPECT_FALSE(Logica().PersistirHistoricoLivro(EnAcaoEmprestimo::Devolucao, livro, devolvido, QStringLiteral("BIBLIO"),
                                                  QStringLiteral("11:00"), QStringLiteral("05/03/2024"),
                                                  QStringLiteral("08/03/2024"), QStringLiteral("X"),
                                                  QStringLiteral("10:00"), QStringLiteral("01/03/2024"), 0, 41));
    EXPECT_EQ(Quantidade(QStringLiteral("TABHISTORICOSLIVROS WHERE DATADEVOLUCAO IS NULL")), 1);
    EXPECT_EQ(Emprestado(livro), QStringLiteral("SIM"));
}
