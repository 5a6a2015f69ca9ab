#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsGenericListener.h"
#include "ClsOrdenacao.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntOrigemDados.h"

#include <QCoreApplication>
#include <QModelIndex>
#include <QStringList>

#include <thread>
#include <utility>

namespace {
void GravarAcaoConfirmada(const QString& texto)
{
    TDataAccess da;
    da.IniciaTransacao("ACOES");
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, :A)"));
    c.SetParametro("A", texto);
    c.Executar();
    da.ConfirmaTransacao("ACOES");
}

struct Ouvinte : IDatabaseListener {
    explicit Ouvinte(QString n) : nome(std::move(n)) {}
    void Notifica(const QString& e) override { recebidos.append(e); }
    QString GetNome() const override { return nome; }
    QString nome;
    QStringList recebidos;
};
}

class OrigemDados : public TesteComBanco {};

TEST_F(OrigemDados, TextoMontadoComCondicaoEOrdem)
{
    TOrigemDados o("ALUNOS", nullptr);
    o.SetConsulta("SELECT * FROM VISALUNOS");
    EXPECT_EQ(o.TextoSQL(), "SELECT * FROM VISALUNOS");
    o.DefinirCondicao("CODIGOESCOLA = 3");
    o.SetOrdenacao("NOME ASC");
    EXPECT_EQ(o.TextoSQL(), "SELECT * FROM VISALUNOS WHERE (CODIGOESCOLA = 3) ORDER BY NOME ASC");

    // Conditions combine whole, each in its parentheses.
    const TCondicao ambas = TCondicao::E({"A = 1 OR B = 2"}, {"ANO = :ANO", {{"ANO", 2019}}});
    EXPECT_EQ(TDataAccess::MontarReabertura("SELECT * FROM T", ambas, " ORDER BY X"),
              "SELECT * FROM T WHERE ((A = 1 OR B = 2) AND (ANO = :ANO)) ORDER BY X");
    EXPECT_EQ(TDataAccess::MontarReabertura("SELECT * FROM T", {}, " GROUP BY A"), "SELECT * FROM T GROUP BY A");
}

TEST_F(OrigemDados, AtualizaNoEventoEVoltaAoRegistroAtual)
{
    for (int i = 0; i < 120; ++i)
        GravarAcaoConfirmada(QStringLiteral("ação %1").arg(i));
    TDataAccess da;
    QAbstractItemModel* modelo = da.CriaOrigemDados(0, "ACOES", "CODIGOACAO ASC", "", "SELECT * FROM VISACOES");
    ASSERT_NE(modelo, nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    EXPECT_EQ(dados->rowCount(), 50) << "the first packet only";
    dados->BuscarAte(80);
    dados->SetRegistroAtual(70);
    const QVariant chave = dados->Campo("CODIGOACAO");

    GravarAcaoConfirmada("nova");
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return dados->Valor(0, "ACAO").isValid() && dados->rowCount() != 80; }));
    EXPECT_EQ(dados->Campo("CODIGOACAO"), chave);
    dados->BuscarTodos();
    EXPECT_EQ(dados->rowCount(), 121);
}

TEST_F(OrigemDados, RegistroExcluidoVoltaAoPrimeiroEParametrosSeguemNoRefresh)
{
    GravarAcaoConfirmada("d'Água um");
    GravarAcaoConfirmada("outra");
    GravarAcaoConfirmada("d'Água dois");
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "acoes", "CODIGOACAO", "ACAO STARTING WITH :P OR CODIGOACAO < 0",
                                 "SELECT * FROM VISACOES", {{"P", QStringLiteral("D'ÁGUA")}}),
              nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    ASSERT_EQ(dados->rowCount(), 2);
    dados->SetRegistroAtual(1);

    TComandoSQL apaga(TDatabaseAccess::Instancia()->Database());
    apaga.SetSQL("DELETE FROM TABACOES WHERE ACAO = :A");
    apaga.SetParametro("A", QStringLiteral("D'ÁGUA DOIS"));
    apaga.Executar();
    GravarAcaoConfirmada("d'Água três");
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return dados->Valor(1, "ACAO").toString().endsWith("TRÊS"); }));
    EXPECT_EQ(dados->rowCount(), 2);
    EXPECT_EQ(dados->RegistroAtual(), 0);
}

TEST_F(OrigemDados, OuvintesPorIdentidadeEPosicoesReutilizadas)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    Ouvinte a("ALUNOS"), b("ALUNOS"), c("TURMAS"), d("CURSOS");
    conexao->AdicionaOuvinte(&a);
    conexao->AdicionaOuvinte(&b);
    conexao->AdicionaOuvinte(&c);
    conexao->RemoveOuvinte(&b);
    conexao->NotificaOuvintes("ALUNOS");
    EXPECT_EQ(a.recebidos, QStringList{"ALUNOS"}) << "removing one ALUNOS listener keeps the other";
    EXPECT_TRUE(b.recebidos.isEmpty());
    const int posicaoB = 1;
    conexao->AdicionaOuvinte(&d);
    EXPECT_EQ(conexao->PosicaoOuvinte(&d), posicaoB) << "the emptied element is reused";
    conexao->RemoveOuvinte(&a);
    conexao->RemoveOuvinte(&c);
    conexao->RemoveOuvinte(&d);
}

TEST_F(OrigemDados, OrigemSubstituidaFechaOCursorNaHora)
{
    for (int i = 0; i < 60; ++i)
        GravarAcaoConfirmada(QStringLiteral("linha %1").arg(i));
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "CODIGOACAO", "", "SELECT * FROM VISACOES"), nullptr);
    TConjuntoDados* antiga = da.OrigemDados(0)->ClientDataSet();
    for (int i = 0; i < 500; ++i)
        ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "CODIGOACAO", "", "SELECT * FROM VISACOES"), nullptr);
    TConjuntoDados* nova = da.OrigemDados(0)->ClientDataSet();
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    EXPECT_EQ(banco->QuantidadeComandosPreparados(), 1);

    // What the server holds for this attachment, seen from another one.
    TComandoSQL id(banco);
    id.SetSQL("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    id.Executar();
    const QVariant anexo = id.Valor(0);
    id.Liberar();
    TBancoDados monitor;
    monitor.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    TComandoSQL abertos(&monitor);
    abertos.SetSQL("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = :A");
    abertos.SetParametro("A", anexo);
    abertos.Executar();
    EXPECT_EQ(abertos.Valor(0).toInt(), 1) << "one statement left open on the server";

    EXPECT_EQ(antiga->rowCount(), 50) << "a grid still showing the old source keeps its rows";
    EXPECT_FALSE(antiga->canFetchMore(QModelIndex()));
    EXPECT_EQ(TDatabaseAccess::Instancia()->QuantidadeOuvintes(), 1);
    GravarAcaoConfirmada("x");
    ASSERT_TRUE(BancoTeste::EsperarAte([&] {
        nova->BuscarTodos();
        return nova->rowCount() == 61;
    }));
    EXPECT_EQ(antiga->rowCount(), 50) << "the superseded source no longer listens";

    // Slots outside 0..4 do nothing.
    EXPECT_EQ(da.CriaOrigemDados(5, "ACOES", "", "", "SELECT * FROM VISACOES"), nullptr);
    EXPECT_EQ(da.CriaOrigemDados(-1, "ACOES", "", "", "SELECT * FROM VISACOES"), nullptr);
    da.ExecutaSQL("SELECT 1 FROM RDB$DATABASE", 2);  // empty slot: nothing
    EXPECT_EQ(da.SQL(2), nullptr);
}

TEST_F(OrigemDados, CadaGravacaoAtualizaEEventoAlheioNaoMudaNada)
{
    GravarAcaoConfirmada("primeira");
    GravarAcaoConfirmada("segunda");
    // Counted before the data sources exist: closing them at the end resets
    // the grid once more.
    int recargas = 0;
    TDataAccess da;
    QAbstractItemModel* modelo = da.CriaOrigemDados(0, "ACOES", "CODIGOACAO", "", "SELECT * FROM VISACOES");
    ASSERT_NE(modelo, nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    // Each save waits for its own refresh: the registration must be armed
    // again after every alert.
    for (int i = 1; i <= 20; ++i) {
        GravarAcaoConfirmada(QStringLiteral("gravação %1").arg(i));
        ASSERT_TRUE(BancoTeste::EsperarAte([&] { return dados->rowCount() == 2 + i; })) << "save " << i;
    }

    dados->SetRegistroAtual(5);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, [&] { ++recargas; });
    int turmas = 0;
    TGenericListener ouvinte("TURMAS", false, [](void* d) { ++*static_cast<int*>(d); }, &turmas);
    TBancoDados outra;
    outra.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    outra.ExecutarImediato("EXECUTE BLOCK AS BEGIN POST_EVENT 'TURMAS'; END");
    outra.Confirmar();
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return turmas == 1; }));
    EXPECT_EQ(recargas, 0) << "an event of another name re-runs nothing";
    EXPECT_EQ(dados->rowCount(), 22);
    EXPECT_EQ(dados->RegistroAtual(), 5);
}

TEST_F(OrigemDados, ReaberturaComCondicaoPropriaEDaOrigem)
{
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "UF", TOrdenacao::PorCampo("SIGLA"), TCondicao("CODIGOUF = :UF", {{"UF", 35}}),
                                 "SELECT * FROM TABUF"),
              nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    ASSERT_EQ(dados->rowCount(), 1);

    // A filter of its own with an OR of its own: still only what both allow.
    ASSERT_TRUE(da.ReabreOrigemDados(0, "SELECT * FROM TABUF", " ORDER BY SIGLA", {"SIGLA = 'SP' OR SIGLA = 'RJ'"}));
    EXPECT_EQ(dados->rowCount(), 1);
    // A derived table with its own WHERE is just a source.
    ASSERT_TRUE(da.ReabreOrigemDados(0, "SELECT * FROM (SELECT * FROM TABUF WHERE SIGLA <> 'RJ') U", ""));
    EXPECT_EQ(dados->rowCount(), 1);
    EXPECT_EQ(dados->Campo("SIGLA").toString(), "SP");
    // Grouping, with the source's condition applied before it.
    ASSERT_TRUE(da.ReabreOrigemDados(0, "SELECT CODIGOUF, COUNT(*) AS N FROM TABMUNICIPIO", " GROUP BY CODIGOUF"));
    ASSERT_EQ(dados->rowCount(), 1);
    EXPECT_EQ(dados->Campo("N").toInt(), 645);
    // The source keeps its own query for the next refresh.
    da.OrigemDados(0)->Atualiza();
    EXPECT_EQ(dados->Campo("NOME").toString(), QStringLiteral("São Paulo"));
    EXPECT_FALSE(da.ReabreOrigemDados(0, "SELECT * FROM TABUF WHERE", "")) << "an error answers false";
    EXPECT_EQ(da.CriaOrigemDados(1, "UF", "SIGLA; DELETE FROM TABUF", "", "SELECT * FROM TABUF"), nullptr);
}

TEST(Ordenacao, SoCamposEDirecoes)
{
    EXPECT_EQ(TOrdenacao::DeTexto("codigoacao desc, NOME").Texto(), "codigoacao DESC, NOME ASC");
    EXPECT_EQ(TOrdenacao::DeTexto("TABESCOLA.NOME, 2 DESC").ClausulaOrderBy(), " ORDER BY TABESCOLA.NOME ASC, 2 DESC");
    EXPECT_TRUE(TOrdenacao::DeTexto("  ").Vazia());
    for (const char* invalida : {"NOME; DELETE FROM TABACOES", "NOME ASC DESC", "(SELECT 1)", "NOME,", "1 OR 1=1"})
        EXPECT_THROW(TOrdenacao::DeTexto(invalida), Excecao) << invalida;
    EXPECT_THROW(TOrdenacao::PorCampo("NOME DESC"), Excecao);
    EXPECT_THROW(TCondicao::E({"A = :P", {{"P", 1}}}, {"B = :P", {{"P", 2}}}), Excecao)
        << "one name, two values";
}

TEST_F(OrigemDados, ListenerGenerico)
{
    int execucoes = 0;
    {
        TGenericListener ouvinte("MOVESTOQUE", false, [](void* d) { ++*static_cast<int*>(d); }, &execucoes);
        TDatabaseAccess::Instancia()->NotificaOuvintes("movestoque");
        ouvinte.Disparar();
        ouvinte.Disparar();
        EXPECT_EQ(execucoes, 3);
        TDatabaseAccess::Instancia()->NotificaOuvintes("PRODUTOS");
        EXPECT_EQ(execucoes, 3);
    }
    std::atomic<int> emThread{0};
    {
        TGenericListener nunca("ACOES", true, [](void* d) { ++*static_cast<std::atomic<int>*>(d); }, &emThread);
    }
    EXPECT_EQ(emThread.load(), 0) << "destroying an untriggered listener runs nothing";
    {
        TGenericListener ouvinte("ACOES", true, [](void* d) { ++*static_cast<std::atomic<int>*>(d); }, &emThread);
        ouvinte.Disparar();
        ASSERT_TRUE(BancoTeste::EsperarAte([&] { return emThread.load() == 1; }));
    }
    EXPECT_EQ(TDatabaseAccess::Instancia()->QuantidadeOuvintes(), 0);
}

// Commits made while the grid refreshes, from another workstation running
// flat out and from one timed to land as each refresh ends (after its query
// ran): every one of them reaches the grid without a later commit to carry it.
TEST_F(OrigemDados, RajadaDeGravacoesDuranteAtualizacoesNaoPerdeNenhuma)
{
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "", "", "SELECT COUNT(*) AS QUANTIDADE FROM TABACOES"), nullptr);
    TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
    const int inicial = dados->Valor(0, 0).toInt();

    constexpr int kNoFimDaAtualizacao = 25;
    constexpr int kDaOutraEstacao = 150;
    TBancoDados vizinha;
    vizinha.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    int noFim = 0;
    // Gone before the locals the slot uses: closing the grid at the end
    // resets it once more.
    QObject contexto;
    QObject::connect(dados, &QAbstractItemModel::modelReset, &contexto, [&] {
        if (noFim >= kNoFimDaAtualizacao)
            return;
        ++noFim;
        vizinha.ExecutarImediato("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'no fim da atualização')");
        vizinha.Confirmar();
    });
    std::thread outra([&] {
        TBancoDados banco;
        banco.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
        for (int i = 0; i < kDaOutraEstacao; ++i) {
            banco.ExecutarImediato("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, 'rajada')");
            banco.Confirmar();
        }
    });
    const int total = inicial + kDaOutraEstacao + kNoFimDaAtualizacao;
    const bool chegou = BancoTeste::EsperarAte([&] { return dados->Valor(0, 0).toInt() == total; });
    outra.join();
    EXPECT_TRUE(chegou) << "the grid shows " << dados->Valor(0, 0).toInt() << " of " << total;
    EXPECT_EQ(noFim, kNoFimDaAtualizacao);
}

// A refresh whose query runs but fails on its first rows keeps the rows the
// grid had, says why, and fetches nothing more until the next good refresh.
TEST_F(OrigemDados, AtualizacaoQueFalhaNasPrimeirasLinhasMantemAsLinhas)
{
    for (int i = 0; i < 4; ++i)
        GravarAcaoConfirmada(QStringLiteral("ação %1").arg(i));
    TDataAccess da;
    // The whole table's fourth row divides by zero; the first two do not.
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "CODIGOACAO",
                                 "CODIGOACAO <= (SELECT MIN(CODIGOACAO) + 1 FROM TABACOES)",
                                 "SELECT CODIGOACAO, 10 / (4 - (SELECT COUNT(*) FROM TABACOES X WHERE X.CODIGOACAO "
                                 "<= A.CODIGOACAO)) AS PARTE FROM TABACOES A"),
              nullptr);
    TOrigemDados* origem = da.OrigemDados(0);
    TConjuntoDados* dados = origem->ClientDataSet();
    ASSERT_EQ(dados->rowCount(), 2);
    const QVariant primeira = dados->Valor(0, 0);
    dados->SetRegistroAtual(1);

    // Without the condition the query opens and its first packet fails (an
    // event's refresh, that has nobody to report to).
    origem->DefinirCondicao(QString());
    origem->Notifica(QStringLiteral("ACOES"));
    EXPECT_FALSE(origem->UltimoErro().isEmpty());
    EXPECT_EQ(dados->rowCount(), 2) << "the rows shown before stay";
    EXPECT_EQ(dados->Valor(0, 0), primeira);
    EXPECT_EQ(dados->QuantidadeCampos(), 2);
    EXPECT_FALSE(dados->canFetchMore(QModelIndex()));
}

// A grid's data set asks the server for one packet at a time: the first run
// stops at the packet, the next packet runs the query again from the row
// after the last one held. Read to the end, every kind of query gives the
// rows a single read gives, in its order, none twice and none missing.
TEST_F(OrigemDados, PorPacotesLeAsMesmasLinhasQueUmaLeituraSo)
{
    // 137 actions (not a whole number of packets), seven texts repeated, so
    // an order by text has ties across the packets' edges.
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 137) DO BEGIN "
        "INSERT INTO TABACOES (ACAO) VALUES ('AÇÃO ' || MOD(:I * 5, 7)); I = I + 1; END END"));
    banco->Confirmar();
    const qint64 primeira = Valor(QStringLiteral("SELECT MIN(CODIGOACAO) FROM TABACOES")).toLongLong();
    struct Caso {
        const char* descricao;
        QString sql;
        TParametros parametros;
        int linhas;
    };
    const Caso casos[] = {
        {"the view's own order", QStringLiteral("SELECT * FROM VISACOES"), {}, 137},
        {"ties in the order", QStringLiteral("SELECT * FROM VISACOES ORDER BY ACAO"), {}, 137},
        {"a filter with a value, descending",
         QStringLiteral("SELECT * FROM VISACOES WHERE (ACAO STARTING WITH :P OR ACAO IN (:Q, :R)) "
                        "ORDER BY ACAO DESC, DATA"),
         {{"P", QStringLiteral("AÇÃO 1")}, {"Q", QStringLiteral("AÇÃO 3")}, {"R", QStringLiteral("AÇÃO 4")}}, 59},
        {"exactly one packet", QStringLiteral("SELECT * FROM VISACOES WHERE CODIGOACAO < :C ORDER BY CODIGOACAO"),
         {{"C", primeira + 50}}, 50},
        {"no rows", QStringLiteral("SELECT * FROM VISACOES WHERE CODIGOACAO < 0"), {}, 0},
        {"a query that limits itself", QStringLiteral("SELECT FIRST 60 * FROM VISACOES ORDER BY CODIGOACAO DESC"), {}, 60},
        {"grouped", QStringLiteral("SELECT ACAO, COUNT(*) AS N FROM TABACOES GROUP BY ACAO HAVING COUNT(*) > 1"), {}, 7},
    };
    const auto ler = [](const Caso& caso, bool porPacotes) {
        TConjuntoDados dados(TDatabaseAccess::Instancia()->Database());
        dados.SetBuscaPorPacotes(porPacotes);
        dados.SetComandoTexto(caso.sql);
        dados.SetParametros(caso.parametros);
        dados.Abrir();
        EXPECT_EQ(dados.rowCount(), std::min(caso.linhas, int(TConjuntoDados::kPacoteLinhas))) << caso.descricao;
        dados.BuscarTodos();
        EXPECT_FALSE(dados.canFetchMore(QModelIndex())) << caso.descricao;
        EXPECT_TRUE(dados.TodosBuscados()) << caso.descricao;
        QList<QVariantList> linhas;
        for (int l = 0; l < dados.rowCount(); ++l) {
            QVariantList linha;
            for (int c = 0; c < dados.QuantidadeCampos(); ++c)
                linha << dados.Valor(l, c);
            linhas << linha;
        }
        return linhas;
    };
    for (const Caso& caso : casos) {
        const QList<QVariantList> porPacotes = ler(caso, true);
        EXPECT_EQ(porPacotes.size(), caso.linhas) << caso.descricao;
        EXPECT_EQ(porPacotes, ler(caso, false)) << caso.descricao;
    }
}

// A data source's next packet continues after the last row held by its
// order: read packet by packet to the end, each order gives the rows one
// read of the whole query gives, each once, in the order's sequence, and
// never reads the query again from its start: ties across the packets'
// edges, nulls first ascending and last descending, two fields, a
// condition, order fields that WHERE cannot name as the rows do (a select
// list's alias of a column or of an expression, qualified columns the list
// renames, a window function's alias that a column of the table shares,
// both ways, a qualified column the list names bare, first or not), a
// first column that repeats across the packets (the rows are then told by
// their values) and rows equal in every column (each copy held).
TEST_F(OrigemDados, PacotesPelaOrdemLeemAsMesmasLinhasQueUmaLeituraSo)
{
    // 137 actions; the user empty in every fourth, five users otherwise.
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 137) DO BEGIN "
        "INSERT INTO TABACOES (CODIGOUSUARIO, ACAO) VALUES (IIF(MOD(:I, 4) = 0, NULL, MOD(:I, 5)), "
        "'AÇÃO ' || MOD(:I * 5, 7)); I = I + 1; END END"));
    banco->Confirmar();
    const QString acoes = QStringLiteral("SELECT CODIGOACAO, CODIGOUSUARIO, ACAO FROM TABACOES");
    const struct {
        const char* Caso;
        QString Consulta;
        QString Condicao;
        QString Ordem;
        QStringList Campos;  // the fields of the order, as the rows name them
    } casos[] = {
        {"ties and nulls, ascending", acoes, {}, "CODIGOUSUARIO", {"CODIGOUSUARIO"}},
        {"ties and nulls, descending", acoes, {}, "CODIGOUSUARIO DESC", {"CODIGOUSUARIO"}},
        {"two fields", acoes, {}, "CODIGOUSUARIO DESC, ACAO", {"CODIGOUSUARIO", "ACAO"}},
        {"a condition, descending text", acoes, "ACAO <> 'AÇÃO 3'", "ACAO DESC", {"ACAO"}},
        {"an alias", QStringLiteral("SELECT CODIGOACAO, ACAO AS TEXTO FROM TABACOES"), {}, "TEXTO", {"TEXTO"}},
        {"a first column that repeats",
         QStringLiteral("SELECT MOD(CODIGOACAO, 50) AS GRUPO, CODIGOACAO, ACAO FROM TABACOES"), {}, "CODIGOACAO",
         {"CODIGOACAO"}},
        {"an expression's alias",
         QStringLiteral("SELECT CODIGOACAO, CASE WHEN CODIGOUSUARIO IS NULL THEN 'NINGUÉM' ELSE ACAO END AS TEXTO, "
                        "ACAO FROM TABACOES"),
         {}, "TEXTO", {"TEXTO"}},
        {"qualified columns the list renames",
         QStringLiteral("SELECT A.CODIGOACAO, A.ACAO AS TEXTO, A.CODIGOUSUARIO AS USUARIO FROM TABACOES A"),
         "A.CODIGOACAO > 0", "A.ACAO DESC, A.CODIGOUSUARIO", {"TEXTO", "USUARIO"}},
        {"a count's alias that a column shares, descending",
         QStringLiteral("SELECT DISTINCT MOD(CODIGOACAO, 120) AS GRUPO, COUNT(*) OVER (PARTITION BY MOD(CODIGOACAO, "
                        "120)) AS ACAO FROM TABACOES"),
         {}, "ACAO DESC", {"ACAO"}},
        {"a count's alias that a column shares, ascending",
         QStringLiteral("SELECT DISTINCT MOD(CODIGOACAO, 120) AS GRUPO, COUNT(*) OVER (PARTITION BY MOD(CODIGOACAO, "
                        "120)) AS ACAO FROM TABACOES"),
         "ACAO <> 'AÇÃO 3'", "ACAO", {"ACAO"}},
        {"rows equal in every column", QStringLiteral("SELECT CODIGOUSUARIO FROM TABACOES"), {}, "CODIGOUSUARIO",
         {"CODIGOUSUARIO"}},
        {"a qualified column the list names bare",
         QStringLiteral("SELECT DISTINCT CODIGOACAO, CODIGOUSUARIO, ACAO FROM TABACOES"), {}, "TABACOES.CODIGOACAO",
         {"CODIGOACAO"}},
        {"a qualified column the list names bare, not its first",
         QStringLiteral("SELECT DISTINCT CODIGOACAO, CODIGOUSUARIO, ACAO FROM TABACOES"), {}, "TABACOES.ACAO DESC",
         {"ACAO"}},
    };
    // Each row's values, sorted, and the order's values row by row.
    using TLinhas = std::pair<QStringList, QStringList>;
    const auto acrescentar = [](TLinhas& linhas, const QVariantList& valores, const QVariantList& ordem) {
        QStringList texto, chave;
        for (const QVariant& valor : valores)
            texto << valor.toString();
        for (const QVariant& valor : ordem)
            chave << valor.toString();
        linhas.first << texto.join('|');
        linhas.second << chave.join('|');
    };
    for (const auto& caso : casos) {
        TOrigemDados origem(QStringLiteral("ACOES"), banco);
        origem.SetConsulta(caso.Consulta);
        origem.DefinirCondicao(caso.Condicao);
        origem.SetOrdenacao(caso.Ordem);
        origem.SetLeNaUnidade(false);
        origem.Atualiza();
        TConjuntoDados& dados = *origem.ClientDataSet();
        while (dados.canFetchMore(QModelIndex())) {
            QCoreApplication::processEvents();
            dados.fetchMore(QModelIndex());
        }
        TLinhas lidas, esperadas;
        for (int l = 0; l < dados.rowCount(); ++l) {
            QVariantList valores, ordem;
            for (int c = 0; c < dados.QuantidadeCampos(); ++c)
                valores << dados.Valor(l, c);
            for (const QString& campo : caso.Campos)
                ordem << dados.Valor(l, campo);
            acrescentar(lidas, valores, ordem);
        }
        TComandoSQL inteira(banco);
        inteira.SetSQL(origem.TextoSQL());
        for (inteira.Executar(); !inteira.Eof(); inteira.Proximo()) {
            QVariantList ordem;
            for (const QString& campo : caso.Campos)
                ordem << inteira.Campo(campo);
            acrescentar(esperadas, QVariantList(inteira.Linha().begin(), inteira.Linha().end()), ordem);
        }
        ASSERT_GT(esperadas.first.size(), TConjuntoDados::kPacoteLinhas) << caso.Caso;
        lidas.first.sort();
        esperadas.first.sort();
        EXPECT_EQ(lidas.first, esperadas.first) << caso.Caso << ": the rows";
        EXPECT_EQ(lidas.second, esperadas.second) << caso.Caso << ": the order";
        EXPECT_EQ(dados.LeiturasDoInicio(), 0) << caso.Caso;
    }
}

// Whatever the sorted column holds (one value in every row, twenty values,
// every value its own; a key among the order's fields or not; either way),
// each packet reads about one packet of rows, however far the grid has
// scrolled, and the rows are those one read of the whole query gives. Rows
// without texts come from a cursor left open: the twenty packets after the
// first run one statement (descending, the nulls after the values in a
// second), not one a packet. Rows with a text, scrolled by hand (the event
// loop ends the unit of reading between two packets), run a bounded
// statement a packet, the rest of a place many rows share read by the key.
TEST_F(OrigemDados, CadaPacoteLeUmPacoteQualquerQueSejaAColuna)
{
    constexpr int kAcoes = 1000;
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO TABACOES (CODIGOUSUARIO, ACAO, DATA) VALUES (MOD(:I * 7, 20), 'AÇÃO ' || LPAD(:I, 4, '0'), "
        "DATE '2026-03-02'); I = I + 1; END END").arg(kAcoes));
    banco->Confirmar();
    for (const bool comTexto : {false, true}) {
        for (const char* ordem : {"DATA", "DATA DESC", "CODIGOUSUARIO", "CODIGOUSUARIO DESC", "DATA, CODIGOUSUARIO DESC",
                                  "ACAO DESC", "DATA, CODIGOACAO DESC"}) {
            SCOPED_TRACE(std::string(ordem) + (comTexto ? ", with a text" : ""));
            TOrigemDados origem(QStringLiteral("ACOES"), banco);
            origem.SetConsulta(comTexto ? QStringLiteral("SELECT CODIGOACAO, CODIGOUSUARIO, ACAO, DATA, "
                                                         "CAST(ACAO AS BLOB SUB_TYPE TEXT) AS TEXTO FROM TABACOES")
                                        : QStringLiteral("SELECT CODIGOACAO, CODIGOUSUARIO, ACAO, DATA FROM TABACOES"));
            origem.SetOrdenacao(QString::fromLatin1(ordem));
            origem.SetLeNaUnidade(false);
            origem.Atualiza();
            TConjuntoDados& dados = *origem.ClientDataSet();
            QStringList custos;
            const qint64 execucoes = banco->QuantidadeExecucoes();
            while (dados.canFetchMore(QModelIndex())) {
                if (comTexto)
                    QCoreApplication::processEvents();
                const qint64 antes = dados.LinhasLidas();
                dados.fetchMore(QModelIndex());
                if (dados.LinhasLidas() - antes > 2 * TConjuntoDados::kPacoteLinhas)
                    custos << QStringLiteral("row %1: %2 rows read").arg(dados.rowCount()).arg(dados.LinhasLidas() - antes);
            }
            EXPECT_TRUE(custos.isEmpty()) << custos.join(QStringLiteral("; ")).toStdString();
            if (!comTexto)
                EXPECT_LE(banco->QuantidadeExecucoes() - execucoes, 2);
            EXPECT_EQ(dados.LeiturasDoInicio(), 0);
            QStringList lidas, esperadas;
            for (int l = 0; l < dados.rowCount(); ++l)
                lidas << dados.Valor(l, "CODIGOACAO").toString();
            ASSERT_EQ(lidas.size(), kAcoes);
            // Ties come in any order: the rows as a set, and the order's values row by row.
            QStringList ordemLida, ordemEsperada;
            const TOrdenacao campos = TOrdenacao::DeTexto(QString::fromLatin1(ordem));
            TComandoSQL inteira(banco);
            inteira.SetSQL(origem.TextoSQL());
            for (inteira.Executar(); !inteira.Eof(); inteira.Proximo()) {
                QStringList valores;
                for (const TOrdenacao::TItem& item : campos.Itens)
                    valores << inteira.Campo(item.Campo).toString();
                ordemEsperada << valores.join('|');
                esperadas << inteira.Campo("CODIGOACAO").toString();
            }
            for (int l = 0; l < dados.rowCount(); ++l) {
                QStringList valores;
                for (const TOrdenacao::TItem& item : campos.Itens)
                    valores << dados.Valor(l, item.Campo).toString();
                ordemLida << valores.join('|');
            }
            EXPECT_EQ(ordemLida, ordemEsperada);
            lidas.sort();
            esperadas.sort();
            EXPECT_EQ(lidas, esperadas);
        }
    }
}
