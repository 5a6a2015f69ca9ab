// The print of a record in the layout of its course's model: each model's
// limit refusals become its warning, others go on; a model without its
// layout says so; model 0 prints and says nothing; each print frees its
// layout.
#include "DialogosTeste.h"
#include "IntDialogos.h"
#include "UntExcecoesHistoricos.h"
#include "UntLGImpressaoHistoricos.h"

#include <gtest/gtest.h>

namespace {

// A layout that raises what it is told to, counting the living ones.
class TLayoutTeste : public ILayoutHistorico {
public:
    explicit TLayoutTeste(std::function<void()> imprimir) : m_imprimir(std::move(imprimir)) { ++s_vivos; }
    ~TLayoutTeste() override { --s_vivos; }
    void Imprimir() override { m_imprimir(); }
    static inline int s_vivos = 0;
    static inline int s_impressos = 0;

private:
    std::function<void()> m_imprimir;
};

void Registrar(EnModeloHistorico::Valores modelo, std::function<void()> imprimir)
{
    TLGImpressaoHistoricos::RegistrarLayout(modelo, [imprimir](const TLGHistoricos::TImpressao&) {
        return std::make_unique<TLayoutTeste>(imprimir);
    });
}

class ImpressaoHistoricos : public ::testing::Test {
protected:
    void SetUp() override { Dialogos::LimparExibidos(); }
    void TearDown() override
    {
        for (int m = 1; m <= 15; ++m)
            TLGImpressaoHistoricos::RegistrarLayout(EnModeloHistorico::Valores(m), {});
    }
    static void Imprimir(EnModeloHistorico::Valores modelo)
    {
        TLGHistoricos::TImpressao impressao;
        impressao.Modelo = modelo;
        TLGImpressaoHistoricos::ImprimirHistorico(impressao);
    }
};

}  // namespace

TEST_F(ImpressaoHistoricos, RecusasDeLimiteViramAvisoDoModeloEOutrasSeguem)
{
    const QString disciplinas = QStringLiteral("O documento possui mais disciplinas do que o limite que pode ser impresso.");
    const QString ordemZero = QStringLiteral("O documento possui uma série com a ordem anterior à 1ª. Não é possível "
                                             "imprimir no modelo atual do curso.");
    const QString transferencia = QStringLiteral("O documento possui mais disciplinas na transferência do que o limite "
                                                 "que pode ser impresso.");
    const QString ordem = QStringLiteral("O documento possui uma ou mais séries com a ordem inválida para o modelo.");
    const struct {
        EnModeloHistorico::Valores modelo;
        std::function<void()> recusa;
        QString aviso;  // empty: the refusal goes on to the caller
    } casos[] = {
        {EnModeloHistorico::ModeloFundamentalQuintelo, [] { throw QtdeDisciplinasSuperiorException(QStringLiteral("x")); },
         disciplinas},
        {EnModeloHistorico::ModeloFundamentalSerrabel8Anos, [] { throw SerieOrdemZeroException(QStringLiteral("x")); },
         ordemZero},
        {EnModeloHistorico::ModeloFundamentalSerrabel9Anos, [] { throw SerieOrdemZeroException(QStringLiteral("x")); },
         QString()},
        {EnModeloHistorico::ModeloFundamentalSerrabel9Anos, [] { throw SerieOrdemIncorretaException(QStringLiteral("x")); },
         ordem},
        {EnModeloHistorico::ModeloFundamentalFozendra,
         [] { throw QtdeDisciplinasTransfSuperiorException(QStringLiteral("x")); }, transferencia},
        {EnModeloHistorico::ModeloEjaMarinco1e2Ciclo,
         [] { throw QtdeDisciplinasTransfSuperiorException(QStringLiteral("x")); }, QString()},
        {EnModeloHistorico::ModeloFundamentalCafelda, [] { throw QtdeSeriesSuperiorException(QStringLiteral("x")); },
         QString()},
    };
    for (const auto& c : casos) {
        Registrar(c.modelo, c.recusa);
        Dialogos::LimparExibidos();
        if (c.aviso.isEmpty()) {
            EXPECT_THROW(Imprimir(c.modelo), std::exception) << int(c.modelo);
            EXPECT_TRUE(Mensagens().isEmpty()) << int(c.modelo);
        } else {
            EXPECT_NO_THROW(Imprimir(c.modelo)) << int(c.modelo);
            EXPECT_EQ(Mensagens(), QStringList{c.aviso}) << int(c.modelo);
        }
        EXPECT_EQ(TLayoutTeste::s_vivos, 0) << "the layout is freed";
    }
}

TEST_F(ImpressaoHistoricos, ModeloZeroNadaSemLayoutAvisaEDuasImpressoesDoisLayouts)
{
    Imprimir(EnModeloHistorico::SemModeloHistorico);
    EXPECT_TRUE(Mensagens().isEmpty());
    Imprimir(EnModeloHistorico::ModeloFundamentalPicoredo);
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("O modelo de histórico 'FUNDAMENTAL - PICOREDO' ainda não está "
                                                      "disponível nesta versão do sistema.")});
    int criados = 0;
    TLGImpressaoHistoricos::RegistrarLayout(EnModeloHistorico::ModeloFundamentalPicoredo,
                                            [&criados](const TLGHistoricos::TImpressao&) {
                                                ++criados;
                                                return std::make_unique<TLayoutTeste>([] { ++TLayoutTeste::s_impressos; });
                                            });
    Imprimir(EnModeloHistorico::ModeloFundamentalPicoredo);
    Imprimir(EnModeloHistorico::ModeloFundamentalPicoredo);
    EXPECT_EQ(criados, 2);
    EXPECT_EQ(TLayoutTeste::s_impressos, 2);
    EXPECT_EQ(TLayoutTeste::s_vivos, 0);
}
