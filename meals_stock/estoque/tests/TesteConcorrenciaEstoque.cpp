// Two workstations making exits of one product at one school at the same
// time: two processes of this program on one Firebird server (the test
// starts it on loopback; the embedded engine admits one process per file).
// Each exit is made as its dialog makes it, the number proposed and the
// batches read when it opens; a save refused because of the other
// workstation's work says so and is made again, as the user would.
#include "SuporteEstoque.h"

#include "ClsAplicacao.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "TesteNoServidor.h"
#include "UntDatabaseAccess.h"
#include "UntModulosMerenda.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <array>

using namespace Merenda;
using namespace Estoque;

namespace {
// What a child process is told: the database, how many exits per run, and
// the school of each run ("banco|200|7,8,9,10,11|3").
const char* kFilho = "VELKOR_ESTOQUE_FILHO";
constexpr int kSaidasPorEstacao = 200;
constexpr double kConsumo = 1.5;
constexpr int kRodadas = 5;

// One workstation: the program's connection to the server and its stock logic.
class TEstacao {
public:
    explicit TEstacao(const QString& banco)
    {
        Aplicacao::RedefinirTermino();
        m_conectada = TDatabaseAccess::Create()->Conectar(banco, QStringLiteral("SYSDBA"), QStringLiteral("WIN1252"),
                                                          ServidorFirebird::SenhaSysdba());
        RegistrarLogicasMerenda();
        m_logica = TLGMovEstoque::Criar();
    }
    ~TEstacao()
    {
        for (auto modulo : {EnModulos::ModuloMovimentacaoEstoque, EnModulos::ModuloProdutos, EnModulos::ModuloEscolas})
            RegistroLogicas::Liberar(modulo);
        RegistroLogicas::Limpar();
        BancoTeste::Desconectar();
    }
    TEstacao(const TEstacao&) = delete;
    TEstacao& operator=(const TEstacao&) = delete;
    bool Conectada() const { return m_conectada; }
    TLGMovEstoque& Logica() { return *m_logica; }

private:
    bool m_conectada = false;
    TLGMovEstoque* m_logica = nullptr;
};

// An exit as the dialog makes it: its unit of work opened with it.
bool SalvarSaida(TLGMovEstoque& logica, int escola, int produto)
{
    TTransacaoLogica unidade(TLGMovEstoque::kTransacao);
    const auto saida = MontarSaida(logica, escola, {{produto, kConsumo}});
    if (!logica.PersistirMovimentacao(EnAcao::Inclusao, *saida))
        return false;
    unidade.Confirmar();
    return true;
}

bool RecusaPorOutraEstacao(const QString& mensagem)
{
    return mensagem.startsWith(U8("Este registro está sendo alterado por outro usuário")) ||
           mensagem.startsWith(U8("O saldo do lote foi alterado por outro usuário"));
}
}  // namespace

// Run by the parent as a workstation of its own: the exits of every run, one
// run after the other.
TEST(EstacaoFilhaEstoque, FazSaidasSeguidas)
{
    const QStringList dados = qEnvironmentVariable(kFilho).split(QLatin1Char('|'));
    if (dados.size() != 4)
        GTEST_SKIP() << "só roda como processo filho";
    TEstacao estacao(dados[0]);
    ASSERT_TRUE(estacao.Conectada());
    const int saidas = dados[1].toInt();
    const int produto = dados[3].toInt();
    int recusas = 0;
    for (const QString& escola : dados[2].split(QLatin1Char(','))) {
        for (int feitas = 0; feitas < saidas;) {
            if (SalvarSaida(estacao.Logica(), escola.toInt(), produto)) {
                ++feitas;
                continue;
            }
            const QString motivo = estacao.Logica().UltimoErro();
            ASSERT_TRUE(RecusaPorOutraEstacao(motivo)) << motivo.toStdString();
            ASSERT_LT(++recusas, 50 * saidas) << "the other workstation never lets go";
            QThread::usleep(QRandomGenerator::global()->bounded(200, 2000));
        }
    }
}

class EstoqueNoServidor : public TesteNoServidor {};

TEST_F(EstoqueNoServidor, DuasEstacoesFazemSaidasDoMesmoProdutoNaMesmaEscola)
{
    // Five runs, each at a school of its own: 2 x 200 exits of 1.5 from two
    // batches (300 and 400) take the first batch whole and cross into the
    // second. A school with stock nobody moves stands by.
    QStringList escolas;
    int produto = 0;
    int parada = 0;
    {
        TEstacao estacao(m_remoto);
        ASSERT_TRUE(estacao.Conectada());
        produto = IncluirProduto(QStringLiteral("ARROZ"));
        for (int rodada = 1; rodada <= kRodadas; ++rodada) {
            const int escola = IncluirEscola(QStringLiteral("ESCOLA %1").arg(rodada));
            Entrada(estacao.Logica(), escola, {{produto, 300, QDate(2025, 1, 1)}, {produto, 400, QDate(2025, 2, 1)}});
            escolas << QString::number(escola);
        }
        parada = IncluirEscola(QStringLiteral("ESCOLA PARADA"));
        Entrada(estacao.Logica(), parada, {{produto, 50, QDate(2025, 1, 1)}});
    }

    std::array<QProcess, 2> estacoes;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kFilho), QStringList{m_remoto, QString::number(kSaidasPorEstacao),
                                                              escolas.join(QLatin1Char(',')), QString::number(produto)}
                                                      .join(QLatin1Char('|')));
    for (QProcess& filho : estacoes) {
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::ForwardedChannels);
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=EstacaoFilhaEstoque.FazSaidasSeguidas")});
    }
    for (QProcess& filho : estacoes) {
        ASSERT_TRUE(filho.waitForFinished(300000));
        EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(filho.exitCode(), 0);
    }

    TEstacao estacao(m_remoto);
    ASSERT_TRUE(estacao.Conectada());
    for (const QString& escola : escolas) {
        SCOPED_TRACE(escola.toStdString());
        const TParametros daEscola = {{QStringLiteral("E"), escola.toInt()}};
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABMOVESTOQUE WHERE TIPO = 'S' AND CODIGOESCOLA = :E"),
                         daEscola),
                  2 * kSaidasPorEstacao);
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(DISTINCT NUMERODOCUMENTO) FROM TABMOVESTOQUE "
                                        "WHERE TIPO = 'S' AND CODIGOESCOLA = :E"),
                         daEscola),
                  2 * kSaidasPorEstacao)
            << "no two exits of the school share a number";
        EXPECT_DOUBLE_EQ(SaldoProduto(produto, escola.toInt()), 700 - 2 * kSaidasPorEstacao * kConsumo);
    }
    EXPECT_DOUBLE_EQ(SaldoProduto(produto, parada), 50);
    EXPECT_EQ(Divergencias(), QStringList()) << "every batch and balance at every school: entries - exits";
    EXPECT_EQ(Negativos(), 0);
}
