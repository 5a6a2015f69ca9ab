#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsGenericListener.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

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
    EXPECT_EQ(TDataAccess::MontarReabertura("SELECT * FROM T", TCondicao::E({"A = 1 OR B = 2"}, {"ANO = :ANO", {{"ANO", 2019}}}),
                                            " ORDER BY X"),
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

TEST_F(OrigemDados, OrigemSubstituidaDeixaDeOuvirEEventoAlheioNaoMudaNada)
{
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "", "", "SELECT * FROM VISACOES"), nullptr);
    TConjuntoDados* antiga = da.OrigemDados(0)->ClientDataSet();
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "", "", "SELECT * FROM VISACOES"), nullptr);
    TConjuntoDados* nova = da.OrigemDados(0)->ClientDataSet();
    EXPECT_EQ(TDatabaseAccess::Instancia()->PosicaoOuvinte(da.OrigemDados(0)), 0);
    EXPECT_EQ(TDatabaseAccess::Instancia()->QuantidadeOuvintes(), 1);

    TDatabaseAccess::Instancia()->NotificaOuvintes("TURMAS");
    EXPECT_EQ(nova->rowCount(), 0);
    GravarAcaoConfirmada("x");
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return nova->rowCount() == 1; }));
    EXPECT_EQ(antiga->rowCount(), 0) << "the superseded source no longer listens";

    // Slots outside 0..4 do nothing.
    EXPECT_EQ(da.CriaOrigemDados(5, "ACOES", "", "", "SELECT * FROM VISACOES"), nullptr);
    EXPECT_EQ(da.CriaOrigemDados(-1, "ACOES", "", "", "SELECT * FROM VISACOES"), nullptr);
    da.ExecutaSQL("SELECT 1 FROM RDB$DATABASE", 2);  // empty slot: nothing
    EXPECT_EQ(da.SQL(2), nullptr);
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
