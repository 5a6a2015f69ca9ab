// The meal calculation: the formula (8-digit counts included), the window's
// ticks across programmes and input changes, the product dialog, the page
// and its refusals, closing with products listed, and module 39 opened by
// the dispatcher.
#include "SuporteRefeicoes.h"

#include "ClsImpressaoCalculoMerenda.h"
#include "PaginaTeste.h"
#include "ClsRegistroModulos.h"
#include "UntCalculoMerenda.h"
#include "UntLGProdutos.h"
#include "UntUICalculoMerenda.h"
#include "UntUIProdutosCalculoMerenda.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTreeWidget>

#include <cmath>

using namespace Merenda;
using namespace Refeicoes;

namespace {
void Link(int produto, const QString& programa, double percapita, int dias, int refeicoes)
{
    Executar(QStringLiteral("INSERT INTO TABPRODUTOSPROGRAMAS (CODIGOPRODUTO, NOMEPROGRAMA, PERCAPITA, NUMERODIAS, "
                            "NUMEROREFEICOES) VALUES (:P, :N, :C, :D, :R)"),
             {{QStringLiteral("P"), produto},
              {QStringLiteral("N"), programa},
              {QStringLiteral("C"), percapita},
              {QStringLiteral("D"), dias},
              {QStringLiteral("R"), refeicoes}});
}

QTreeWidget* Lista(QWidget* janela)
{
    return Controle<QTreeWidget>(janela, "LstProdutos");
}

// "ARROZ:X:90.300,000" per row: product, tick and total.
QStringList Linhas(QWidget* janela)
{
    QStringList linhas;
    QTreeWidget* lista = Lista(janela);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* linha = lista->topLevelItem(i);
        linhas << QStringLiteral("%1:%2:%3")
                      .arg(linha->text(1), linha->checkState(0) == Qt::Checked ? QStringLiteral("X") : QString(),
                           linha->text(4));
    }
    return linhas;
}

void Marcar(QWidget* janela, int linha)
{
    Lista(janela)->topLevelItem(linha)->setCheckState(0, Qt::Checked);
}

void EscolherPrograma(QWidget* janela, const QString& programa)
{
    auto* combo = Controle<QComboBox>(janela, "CboPrograma");
    combo->setCurrentIndex(combo->findText(programa));
    emit combo->activated(combo->currentIndex());
}

void Trocar(QWidget* janela, const char* campo, const QString& texto)
{
    auto* edit = Controle<QLineEdit>(janela, campo);
    edit->clear();
    Digitar(edit, texto);
}
}  // namespace

class CalculoMerendaTeste : public TesteRefeicoes {
protected:
    void SetUp() override
    {
        TesteRefeicoes::SetUp();
        m_produtos = TLGProdutos::Criar();
        const int arroz = IncluirProduto(QStringLiteral("ARROZ"), {}, {}, QStringLiteral("G"));
        const int feijao = IncluirProduto(QStringLiteral("FEIJÃO <CARIOCA>"), {}, {}, QStringLiteral("G"));
        const int sal = IncluirProduto(QStringLiteral("SAL"), {}, {}, QStringLiteral("G"));
        Link(arroz, QStringLiteral("PNAE"), 150.5, 5, 1);
        Link(feijao, QStringLiteral("PNAE"), 999.999, 0, 1);
        Link(feijao, QStringLiteral("CRECHE"), 999.999, 5, 1);
        Link(sal, QStringLiteral("CRECHE"), 1, 5, 2);
    }
    TLGProdutos* m_produtos = nullptr;
};

TEST(CalculoMerenda, Formula)
{
    struct {
        int dias, semanas, refeicoes, alunos;
        double percapita;
        const char* total;
    } casos[] = {
        {5, 4, 1, 30, 150.5, "90.300,000"},
        {0, 4, 1, 30, 150.5, "0,000"},
        {5, 4, 0, 30, 150.5, "0,000"},
        {5, 4, 1, 30, 0, "0,000"},
        {5, 0, 1, 30, 150.5, "0,000"},
        {5, 4, 1, 0, 150.5, "0,000"},
        {5, 4, 1, 30, 999.999, "599.999,400"},
        // 7 x 52 x 3 x 12345678 is past 32 bits.
        {7, 52, 3, 12345678, 1, "13.481.480.376,000"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CalculoMerenda::FormatarTotal(
                      CalculoMerenda::Total(caso.dias, caso.semanas, caso.refeicoes, caso.alunos, caso.percapita)),
                  QString::fromLatin1(caso.total))
            << caso.total;
    // Eight-digit counts: past 64 bits, still the right magnitude and sign.
    const double maior = CalculoMerenda::Total(99999999, 99999999, 99999999, 99999999, 999.999);
    EXPECT_TRUE(std::isfinite(maior));
    EXPECT_NEAR(maior / 9.99999e34, 1.0, 1e-6);
    const double medio = CalculoMerenda::Total(99999999, 99999999, 99999999, 1, 1);
    EXPECT_NEAR(medio / 9.9999997e23, 1.0, 1e-9);
}

TEST_F(CalculoMerendaTeste, MarcasSeguemOProdutoEEntradasRefazemALista)
{
    TUICalculoMerenda janela;
    janela.show();
    EXPECT_EQ(Controle<QComboBox>(&janela, "CboPrograma")->count(), 2);
    Trocar(&janela, "EdtNumeroAlunos", QStringLiteral("3x0"));  // the letter refused
    Trocar(&janela, "EdtNumeroSemanas", QStringLiteral("4"));
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtNumeroAlunos")->text(), QStringLiteral("30"));

    EscolherPrograma(&janela, QStringLiteral("PNAE"));
    EXPECT_EQ(Linhas(&janela), (QStringList{QStringLiteral("ARROZ::90.300,000"), U8("FEIJÃO <CARIOCA>::0,000")}))
        << "the first programme starts with no tick";
    Marcar(&janela, 0);
    Marcar(&janela, 1);
    // Another programme: its products of the same names stay ticked.
    EscolherPrograma(&janela, QStringLiteral("CRECHE"));
    EXPECT_EQ(Linhas(&janela), (QStringList{U8("FEIJÃO <CARIOCA>:X:599.999,400"), QStringLiteral("SAL::1.200,000")}));
    // A tick set now is lost when a number changes: the list comes from the
    // ticks last taken.
    Marcar(&janela, 1);
    Trocar(&janela, "EdtNumeroSemanas", QStringLiteral("1"));
    EXPECT_EQ(Linhas(&janela), (QStringList{U8("FEIJÃO <CARIOCA>:X:149.999,850"), QStringLiteral("SAL::300,000")}));
    Trocar(&janela, "EdtNumeroAlunos", QString());
    EXPECT_EQ(Linhas(&janela), (QStringList{U8("FEIJÃO <CARIOCA>:X:0,000"), QStringLiteral("SAL::0,000")}))
        << "no students: every total 0";
}

TEST_F(CalculoMerendaTeste, DialogoDoProdutoMudaDiasERefeicoesSoNoCalculo)
{
    TUICalculoMerenda janela;
    janela.show();
    Trocar(&janela, "EdtNumeroAlunos", QStringLiteral("30"));
    Trocar(&janela, "EdtNumeroSemanas", QStringLiteral("4"));
    EscolherPrograma(&janela, QStringLiteral("PNAE"));
    Lista(&janela)->setCurrentItem(Lista(&janela)->topLevelItem(0));
    Responder<TUIProdutosCalculoMerenda>([](TUIProdutosCalculoMerenda* dialogo) {
        const auto texto = [dialogo](const char* campo) { return Controle<QLineEdit>(dialogo, campo)->text(); };
        EXPECT_EQ(texto("EdtProduto"), QStringLiteral("ARROZ"));
        EXPECT_EQ(texto("EdtPercapita"), QStringLiteral("150,500"));
        EXPECT_EQ(texto("EdtTotal"), QStringLiteral("90.300,000"));
        Trocar(dialogo, "EdtNumeroDias", QStringLiteral("3"));
        EXPECT_EQ(texto("EdtTotal"), QStringLiteral("54.180,000"));
        Trocar(dialogo, "EdtRefeicoesDia", QString());
        EXPECT_EQ(texto("EdtTotal"), QString()) << "no meals: an empty total";
        Clicar(dialogo, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Refeições/dia' é obrigatório.")});
        Trocar(dialogo, "EdtRefeicoesDia", QStringLiteral("2"));
        Clicar(dialogo, "BtnOk");
        return dialogo->result();
    });
    Clicar(&janela, "BtnAlterarProduto");
    EXPECT_EQ(Linhas(&janela).value(0), QStringLiteral("ARROZ::108.360,000"));
    EXPECT_EQ(Lista(&janela)->topLevelItem(0)->text(2), QStringLiteral("3"));
    EXPECT_EQ(Lista(&janela)->topLevelItem(0)->text(3), QStringLiteral("2"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT NUMERODIAS FROM TABPRODUTOSPROGRAMAS WHERE NOMEPROGRAMA = 'PNAE' AND "
                                    "PERCAPITA = 150.5")),
              5)
        << "nothing stored";
}

TEST_F(CalculoMerendaTeste, ImpressaoPerguntaRecusaEEscapa)
{
    TUICalculoMerenda janela;
    janela.show();
    Clicar(&janela, "BtnImprimir");
    EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Programa' é obrigatório.")});
    EscolherPrograma(&janela, QStringLiteral("PNAE"));
    Dialogos::LimparExibidos();
    Clicar(&janela, "BtnImprimir");
    EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Nº. alunos' é obrigatório.")});
    Trocar(&janela, "EdtNumeroAlunos", QStringLiteral("30"));
    Trocar(&janela, "EdtNumeroSemanas", QStringLiteral("4"));

    // A ticked product without a total: asked first; No prints nothing.
    Marcar(&janela, 0);
    Marcar(&janela, 1);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    Clicar(&janela, "BtnImprimir");
    EXPECT_EQ(Mensagens(), QStringList{U8("Existe(m) produto(s) selecionado(s) sem o valor total informado. Deseja "
                                          "imprimir o relatório assim mesmo?")});
    EXPECT_TRUE(m_abertos.isEmpty());
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Clicar(&janela, "BtnImprimir");
    ASSERT_EQ(m_abertos.size(), 1);
    QFile arquivo(PaginaImpressa());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromLatin1(arquivo.readAll());
    EXPECT_EQ(pagina.count(QStringLiteral("<tr class=\"Produto\">")), 2);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Programa:</b> PNAE")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("90.300,000&nbsp;G")));
    EXPECT_TRUE(pagina.contains(U8("FEIJÃO &lt;CARIOCA&gt;")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<CARIOCA>")));
    EXPECT_EQ(UltimaLinhaLog(), U8("IMPRESSÃO DO CÁLCULO DE MERENDA"));

    // Nothing ticked: an empty table, at once.
    Lista(&janela)->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    Lista(&janela)->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    Clicar(&janela, "BtnImprimir");
    ASSERT_EQ(m_abertos.size(), 2);
    EXPECT_EQ(janela.Calculo().ProgramasPercapita()->Quantidade(), 0);

    // A programme whose links are gone: no product, no page.
    Executar(QStringLiteral("DELETE FROM TABPRODUTOSPROGRAMAS WHERE NOMEPROGRAMA = 'PNAE'"));
    EscolherPrograma(&janela, QStringLiteral("PNAE"));
    Dialogos::LimparExibidos();
    Clicar(&janela, "BtnImprimir");
    EXPECT_EQ(Mensagens(),
              QStringList{U8("É necessário adicionar produtos no cálculo da merenda para realizar a impressão.")});
    EXPECT_EQ(m_abertos.size(), 2);
}

TEST_F(CalculoMerendaTeste, PaginaNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    TimbreComLogos();
    TUICalculoMerenda janela;
    janela.show();
    EscolherPrograma(&janela, QStringLiteral("PNAE"));
    Trocar(&janela, "EdtNumeroAlunos", QStringLiteral("30"));
    Trocar(&janela, "EdtNumeroSemanas", QStringLiteral("4"));
    Clicar(&janela, "BtnImprimir");
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_TRUE(PaginaCompleta(PaginaImpressa()));
}

TEST_F(CalculoMerendaTeste, FecharComProdutosPerguntaEOModulo39AbrePeloDespachante)
{
    {
        TUICalculoMerenda janela;
        janela.show();
        Trocar(&janela, "EdtNumeroAlunos", QStringLiteral("30"));
        EscolherPrograma(&janela, QStringLiteral("CRECHE"));
        Clicar(&janela, "BtnFechar");  // no answer: No
        EXPECT_TRUE(janela.isVisible());
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(&janela, "BtnFechar");
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(Mensagens().size(), 2);
    }

    // The dispatcher: the window over the products logic it creates and frees.
    TLGProdutos::Liberar();
    m_produtos = nullptr;
    int programas = -1;
    bool comProdutos = false;
    Responder<TUICalculoMerenda>([&](TUICalculoMerenda* janela) {
        programas = Controle<QComboBox>(janela, "CboPrograma")->count();
        comProdutos = TLGProdutos::Instancia() != nullptr;
        Clicar(janela, "BtnFechar");
        return janela->result();
    });
    RegistroModulos::Hospede(EnModulos::ModuloCalculoMerenda)->Abrir();
    EXPECT_EQ(programas, 2);
    EXPECT_TRUE(comProdutos);
    EXPECT_FALSE(TLGProdutos::Instancia());
    EXPECT_FALSE(TUICalculoMerenda::Aberta());
}
