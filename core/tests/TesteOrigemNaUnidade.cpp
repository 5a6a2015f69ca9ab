// Data sources and a unit of work: a search reads through the open unit (a
// record a nested dialog just saved is found), a grid reads committed rows
// only, and a search that read in the unit runs again when the unit ends
// (its cursor died with the transaction, a rollback took rows back). And the
// name search condition: letter case and accents do not matter, the typed
// wildcards are letters.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"

#include <QModelIndex>

namespace {
const QString kAcoes = QStringLiteral("SELECT * FROM VISACOES");

void PersistirAcaoNaUnidade(const QString& texto)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, :A)"));
    c.SetParametro("A", texto);
    c.Executar();
}

void PersistirAcaoConfirmada(const QString& texto)
{
    TTransacaoLogica transacao(QStringLiteral("ACOES"));
    PersistirAcaoNaUnidade(texto);
    transacao.Confirmar();
}

QStringList Coluna(TConjuntoDados* dados, const QString& campo)
{
    dados->BuscarTodos();
    QStringList valores;
    for (int i = 0; i < dados->rowCount(); ++i)
        valores << dados->Valor(i, campo).toString();
    return valores;
}
}  // namespace

class OrigemNaUnidade : public TesteComBanco {};

TEST_F(OrigemNaUnidade, BuscaLeNaUnidadeAbertaEAGradeSoOConfirmado)
{
    PersistirAcaoConfirmada(QStringLiteral("confirmada"));
    TDataAccess da;
    // A search and a grid opened before the unit.
    ASSERT_NE(da.CriaOrigemDados(0, "ACOES", "CODIGOACAO", "", kAcoes), nullptr);
    da.OrigemDados(0)->SetLeNaUnidade(false);
    ASSERT_NE(da.CriaOrigemDados(1, "LOCALIZARACOES", "CODIGOACAO", "", kAcoes), nullptr);
    TConjuntoDados* grade = da.OrigemDados(0)->ClientDataSet();
    TConjuntoDados* busca = da.OrigemDados(1)->ClientDataSet();
    {
        TTransacaoLogica unidade(QStringLiteral("CURSOS"));
        {
            // A nested dialog's save: its own name inside the unit.
            TTransacaoLogica interna(QStringLiteral("CALENDARIOS"));
            PersistirAcaoNaUnidade(QStringLiteral("feita dentro"));
            interna.Confirmar();
        }
        da.OrigemDados(0)->Atualiza();
        da.OrigemDados(1)->Atualiza();
        EXPECT_EQ(Coluna(busca, "ACAO"), (QStringList{"CONFIRMADA", "FEITA DENTRO"}));
        EXPECT_EQ(Coluna(grade, "ACAO"), QStringList{"CONFIRMADA"});
        // A search made inside the unit reads in it from its first run.
        ASSERT_NE(da.CriaOrigemDados(2, "LOCALIZARACOES", "CODIGOACAO", "", kAcoes), nullptr);
        EXPECT_EQ(da.OrigemDados(2)->ClientDataSet()->rowCount(), 2);
        // An event refreshing the grid inside the unit still shows committed rows only.
        da.OrigemDados(0)->Notifica("ACOES");
        EXPECT_EQ(grade->rowCount(), 1);
    }  // cancelled: the whole unit is rolled back
    EXPECT_EQ(Coluna(busca, "ACAO"), QStringList{"CONFIRMADA"}) << "ran again once the unit was rolled back";
    EXPECT_EQ(Coluna(da.OrigemDados(2)->ClientDataSet(), "ACAO"), QStringList{"CONFIRMADA"});
}

TEST_F(OrigemNaUnidade, BuscaAbertaNaUnidadeContinuaInteiraDepoisDoCommit)
{
    for (int i = 0; i < 120; ++i)
        PersistirAcaoConfirmada(QStringLiteral("ação %1").arg(i));
    TDataAccess da;
    TConjuntoDados* busca = nullptr;
    QVariant chave;
    {
        TTransacaoLogica unidade(QStringLiteral("CURSOS"));
        PersistirAcaoNaUnidade(QStringLiteral("nova"));
        ASSERT_NE(da.CriaOrigemDados(1, "LOCALIZARACOES", "CODIGOACAO", "", kAcoes), nullptr);
        busca = da.OrigemDados(1)->ClientDataSet();
        EXPECT_TRUE(busca->LidoNaUnidade());
        EXPECT_EQ(busca->rowCount(), 50) << "the first packet only";
        busca->SetRegistroAtual(30);
        chave = busca->Campo("CODIGOACAO");
        unidade.Confirmar();
    }
    // Its cursor died with the unit's transaction: it ran again outside it,
    // back on its row, and every row still comes.
    EXPECT_FALSE(busca->LidoNaUnidade());
    EXPECT_EQ(busca->Campo("CODIGOACAO"), chave);
    busca->BuscarTodos();
    EXPECT_EQ(busca->rowCount(), 121);
}

// A search scrolled past its second packet before a unit began reads its
// next packets in the unit: the record a nested dialog saved there comes.
TEST_F(OrigemNaUnidade, BuscaRoladaAntesDaUnidadeLeNelaOsPacotesSeguintes)
{
    for (int i = 0; i < 120; ++i)
        PersistirAcaoConfirmada(QStringLiteral("ação %1").arg(i));
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(1, "LOCALIZARACOES", "CODIGOACAO", "", kAcoes), nullptr);
    TConjuntoDados* busca = da.OrigemDados(1)->ClientDataSet();
    busca->fetchMore(QModelIndex());
    ASSERT_EQ(busca->rowCount(), 100);
    TTransacaoLogica unidade(QStringLiteral("CURSOS"));
    PersistirAcaoNaUnidade(QStringLiteral("nova"));
    const QStringList acoes = Coluna(busca, "ACAO");
    EXPECT_EQ(acoes.size(), 121);
    EXPECT_EQ(acoes.value(119), QStringLiteral("AÇÃO 119"));
    EXPECT_EQ(acoes.value(120), QStringLiteral("NOVA"));
}

TEST_F(OrigemNaUnidade, ContemIgnoraCaixaEAcentosEOsCoringasDigitadosSaoLetras)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato("CREATE TABLE TESTENOMES (NOME VARCHAR(40), MARCA VARCHAR(20))", true);
    const QList<QPair<QString, QString>> linhas = {
        {"Arroz tipo 1 parboilizado", "Tio João"}, {"FEIJÃO PRETO", ""}, {"50% OFF", ""}, {"500 G", ""},
        {"A_B", ""}, {"AXB", ""}, {"C:\\DADOS", ""}};
    for (const auto& [nome, marca] : linhas) {
        TComandoSQL insere(banco);
        insere.SetSQL("INSERT INTO TESTENOMES VALUES (:N, :M)");
        insere.SetParametro("N", nome);
        insere.SetParametro("M", marca);
        insere.Executar();
    }
    banco->Confirmar();
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "NOMES", "NOME", "", "SELECT NOME FROM TESTENOMES"), nullptr);
    TOrigemDados* origem = da.OrigemDados(0);

    const QString arroz = QStringLiteral("Arroz tipo 1 parboilizado");
    const struct {
        QString Digitado;
        QStringList Achados;
    } casos[] = {
        {"arroz", {arroz}},
        {"ARROZ", {arroz}},
        {"árroz", {arroz}},
        {"TIPO 1", {arroz}},
        {"joao", {arroz}},  // in the second field
        {"feijao", {"FEIJÃO PRETO"}},
        {"Feijão", {"FEIJÃO PRETO"}},
        {"50%", {"50% OFF"}},
        {"a_b", {"A_B"}},
        {"\\", {"C:\\DADOS"}},
        {QString(70, QLatin1Char('x')), {}},  // longer than the fields: nothing, no error
        {"   ", {"50% OFF", "500 G", "AXB", "A_B", arroz, "C:\\DADOS", "FEIJÃO PRETO"}},
    };
    for (const auto& caso : casos) {
        origem->DefinirCondicao(TCondicao::Contem({"NOME", "MARCA"}, "BUSCA", caso.Digitado));
        ASSERT_NO_THROW(origem->Atualiza()) << caso.Digitado.toStdString();
        EXPECT_EQ(Coluna(origem->ClientDataSet(), "NOME"), caso.Achados) << caso.Digitado.toStdString();
    }
}

// A registration saved in a unit of its own while the opener's unit is put
// aside (a search's Incluir): a search that read in the opener's unit keeps
// its rows meanwhile; one read during the registration read through the
// registration's unit and, once the opener's unit is back, runs again in it,
// the new record there; the opener cancelled, the record stays.
TEST_F(OrigemNaUnidade, BuscaDaUnidadePostaDeLadoVoltaALerNelaComOQueOCadastroSalvou)
{
    PersistirAcaoConfirmada(QStringLiteral("confirmada"));
    TDataAccess da;
    TTransacaoLogica abridora(QStringLiteral("Finalização Ano Letivo"));
    PersistirAcaoNaUnidade(QStringLiteral("da abridora"));
    ASSERT_NE(da.CriaOrigemDados(0, "LOCALIZARACOES", "CODIGOACAO", "", kAcoes), nullptr);
    ASSERT_NE(da.CriaOrigemDados(1, "LOCALIZARACOES", "CODIGOACAO", "", kAcoes), nullptr);
    TConjuntoDados* antes = da.OrigemDados(0)->ClientDataSet();
    TConjuntoDados* durante = da.OrigemDados(1)->ClientDataSet();
    const QStringList daAbridora{"CONFIRMADA", "DA ABRIDORA"};
    ASSERT_EQ(Coluna(antes, "ACAO"), daAbridora);
    {
        TUnidadePropria propria;
        TTransacaoLogica cadastro(QStringLiteral("Calendarios"));
        PersistirAcaoNaUnidade(QStringLiteral("salva no cadastro"));
        da.OrigemDados(1)->Atualiza();
        EXPECT_EQ(Coluna(durante, "ACAO"), (QStringList{"CONFIRMADA", "SALVA NO CADASTRO"}))
            << "read through the registration's unit";
        cadastro.Confirmar();
        EXPECT_EQ(Coluna(antes, "ACAO"), daAbridora) << "the opener's search keeps its rows";
    }
    const QStringList todas{"CONFIRMADA", "DA ABRIDORA", "SALVA NO CADASTRO"};
    EXPECT_EQ(Coluna(durante, "ACAO"), todas) << "back in the opener's unit";
    da.OrigemDados(0)->Atualiza();
    EXPECT_EQ(Coluna(antes, "ACAO"), todas);
    abridora.Cancelar();
    EXPECT_EQ(Coluna(antes, "ACAO"), (QStringList{"CONFIRMADA", "SALVA NO CADASTRO"}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES")).toInt(), 2);
}
