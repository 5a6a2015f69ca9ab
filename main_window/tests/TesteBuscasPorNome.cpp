// Name searches of the running program, one table over five modules: the
// products, schools, staff and students searches and the book grid's column
// search find a name whatever the letter case and the accents typed, as a
// Portuguese reader expects ("arroz", "ARROZ" and "árroz" find "Arroz tipo 1
// parboilizado"; "joao" finds "JOÃO").
#include "SuportePrincipal.h"

#include "ClsConjuntoDados.h"
#include "ClsRegistroModulos.h"
#include "ClsTexto.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "UntLGAlunos.h"
#include "UntLGEscolas.h"
#include "UntLGLivros.h"
#include "UntLGProdutos.h"
#include "UntLGServidores.h"
#include "UntOrigemDados.h"
#include "UntUIConsultaLivros.h"

#include <QCoreApplication>

#include <functional>

namespace {

// Reads the field `campo` of each row the search left in `origem`, in row order. The rows are
// fetched to the end before rowCount is taken, so the tests can compare the whole list and a name
// too many fails as surely as a missing one.
QStringList Nomes(TOrigemDados* origem, const QString& campo)
{
    TConjuntoDados* dados = origem->ClientDataSet();
    dados->BuscarTodos();
    QStringList nomes;
    for (int i = 0; i < dados->rowCount(); ++i)
        nomes << dados->Valor(i, campo).toString();
    return nomes;
}

}  // namespace

TEST_F(Inicio, BuscasPorNomeIgnoramCaixaEAcentos)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    // Each table gets one name with ARROZ and one with an accent. A search that filters nothing
    // returns both rows and fails the one-name comparisons below.
    for (const char* sql : {
             "INSERT INTO TABPRODUTOS (NOME, UNIDADEMEDIDA) VALUES ('Arroz tipo 1 parboilizado', 'KG')",
             "INSERT INTO TABPRODUTOS (NOME, UNIDADEMEDIDA) VALUES ('Feijão carioca', 'KG')",
             "INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA RURAL ARROZ DOCE')",
             "INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA JOÃO XXIII')",
             "INSERT INTO TABSERVIDORES (NOME) VALUES ('MARIA ARROZ DA SILVA')",
             "INSERT INTO TABSERVIDORES (NOME) VALUES ('JOÃO PEREIRA')",
             "INSERT INTO TABALUNO (NOME) VALUES ('PEDRO ARROZ')",
             "INSERT INTO TABALUNO (NOME) VALUES ('JOÃO SOUZA')",
             "INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO) VALUES ('L1', 'Arroz tipo 1 parboilizado: receitas')",
             "INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO) VALUES ('L2', 'Feijão e cultura')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));

    TLGProdutos* produtos = TLGProdutos::Criar();
    TLGEscolas* escolas = TLGEscolas::Criar();
    TLGServidores* servidores = TLGServidores::Criar();
    TLGAlunos* alunos = TLGAlunos::Criar();
    // The books module is opened through the module registry, unlike the four above; its instance
    // and query window are checked before the table's last entry uses them.
    RegistroModulos::Hospede(EnModulos::ModuloLivros)->Abrir();
    ASSERT_NE(TLGLivros::Instancia(), nullptr);
    TUIConsultaLivros* livros = TLGLivros::Instancia()->JanelaConsulta();
    ASSERT_NE(livros, nullptr);

    // One entry per search. The functions capture the local pointers by reference, so they must
    // run before the Liberar calls at the end.
    const struct {
        const char* Busca;
        std::function<QStringList(const QString&)> Buscar;
        QString ComArroz;
        QString Acentuado;
        QString SemAcento;
        const char* Tabela = nullptr; // where a name of the column's full length goes
        // Column length used to build the long name. `Tabela` is an INSERT target left without its
        // closing parenthesis, which the statement built below adds.
        int Tamanho = 0;
    } buscas[] = {
        {"produtos",
         [&](const QString& texto) {
             TOrigemDados* origem = produtos->PrepararLocalizacao();
             produtos->FiltrarLocalizacao(texto);
             return Nomes(origem, "NOME");
         },
         "Arroz tipo 1 parboilizado", "Feijão carioca", "feijao", "TABPRODUTOS (NOME, UNIDADEMEDIDA", 60},
        {"escolas",
         [&](const QString& texto) {
             TOrigemDados* origem = escolas->PrepararBuscaPorSituacao(EnSituacaoEscola::NenhumaSituacaoEscola);
             escolas->FiltrarBuscaPorNome(texto, escolas->CondicaoBusca());
             return Nomes(origem, "NOME");
         },
         "ESCOLA RURAL ARROZ DOCE", "ESCOLA JOÃO XXIII", "joao", "TABESCOLA (NOME", 100},
        {"servidores",
         [&](const QString& texto) {
             TOrigemDados* origem = servidores->PrepararLocalizacaoServidores(0, false);
             servidores->FiltrarLocalizacaoServidores(texto, origem->Condicao());
             return Nomes(origem, "NOME");
         },
         "MARIA ARROZ DA SILVA", "JOÃO PEREIRA", "joao", "TABSERVIDORES (NOME", 100},
        {"alunos",
         [&](const QString& texto) {
             TOrigemDados* origem = alunos->PrepararBusca(false);
             alunos->FiltrarNomeLocalizacao(texto, alunos->CondicaoBusca());
             return Nomes(origem, "NOMEPRINCIPAL");
         },
         "PEDRO ARROZ", "JOÃO SOUZA", "joao", "TABALUNO (NOME", 100},
        {"livros",
         [&](const QString& texto) {
             // The grid's column search moves to the first title that
             // begins with the text.
             if (!livros->Filtros()->LocalizaValor(QStringLiteral("Título"), texto, false))
                 return QStringList();
             return QStringList{livros->Grade()->Dados()->Campo(QStringLiteral("TITULO")).toString()};
         },
         "Arroz tipo 1 parboilizado: receitas", "Feijão e cultura", "feijao"},
    };
    for (const auto& b : buscas) {
        for (const QString& texto : {QStringLiteral("arroz"), QStringLiteral("ARROZ"), QStringLiteral("árroz")})
            EXPECT_EQ(b.Buscar(texto), QStringList{b.ComArroz}) << b.Busca << ": " << texto.toStdString();
        EXPECT_EQ(b.Buscar(b.SemAcento), QStringList{b.Acentuado}) << b.Busca;
        // The unaccented text in capitals as well: "feijao" is searched as "FEIJAO" and must still
        // give "Feijão carioca".
        EXPECT_EQ(b.Buscar(Texto::MaiusculaAZ(b.SemAcento)), QStringList{b.Acentuado}) << b.Busca;
        EXPECT_EQ(b.Buscar(b.Acentuado), QStringList{b.Acentuado}) << b.Busca;
    }
    // A name typed whole, as long as its column (or near it), is a search
    // like any other: its pattern is never refused for its length.
    for (const auto& b : buscas) {
        // The books entry names no table and is left out: its search moves the grid and filters no
        // list.
        if (!b.Tabela)
            continue;
        // "ÁGUA " takes 5 characters and the X's fill the rest: 55 of them for the 60 of products,
        // 95 for the 100 of the others. The accent keeps the long name subject to the same
        // folding.
        const QString longo = QStringLiteral("ÁGUA ") + QString(b.Tamanho - 5, QLatin1Char('X'));
        // For products this gives INSERT INTO TABPRODUTOS (NOME, UNIDADEMEDIDA) VALUES ('ÁGUA
        // XXX...', 'KG'). The length 60 is what marks the entry needing a unit, so changing that
        // length, or giving 60 to another table, makes columns and values disagree.
        BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO %1) VALUES ('%2'%3)")
                                                    .arg(QString::fromLatin1(b.Tabela), longo,
                                                         b.Tamanho == 60 ? QStringLiteral(", 'KG'") : QString()));
        EXPECT_EQ(b.Buscar(longo), QStringList{longo}) << b.Busca;
        // One character short of the full name, 59 for products, must find it too.
        EXPECT_EQ(b.Buscar(longo.left(b.Tamanho - 1)), QStringList{longo}) << b.Busca;
        // In an SQL LIKE pattern an underscore stands for any one character, so 30 of them taken
        // as wildcards could match the long name just inserted. The empty list shows they are
        // searched as plain text.
        EXPECT_EQ(b.Buscar(QString(30, QLatin1Char('_'))), QStringList()) << b.Busca;
    }

    livros->close();
    // Deferred deletions wait for an event loop, which this test doesn't run here; sending them by
    // hand destroys what close() left for later before the modules are released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TLGProdutos::Liberar();
    TLGAlunos::Liberar();
    TLGServidores::Liberar();
    TLGEscolas::Liberar();
}
