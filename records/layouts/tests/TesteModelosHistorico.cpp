// What belongs to one model or a few: where each series is printed, the
// widths and rows that fill a grid, the absence percentages, the
// certificate, the pages of model 7 and the transfer's own series.
#include "SuporteLayouts.h"

#include "ClsAluno.h"
#include "PastaTeste.h"
#include "UntLGConfiguracoes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using M = EnModeloHistorico::Valores;

class ModelosHistorico : public TesteLayouts {
protected:
    QString Html(const THistorico& historico, M modelo, const THistorico* transferencia = nullptr) const
    {
        return Pagina(Impressao(historico, transferencia, modelo));
    }
};

int Contar(const QString& texto, const QString& parte)
{
    return texto.count(parte);
}

}  // namespace

TEST_F(ModelosHistorico, PercentualDeFaltasCortadoEmUmaCasa)
{
    const struct {
        const char* Modulo;
        const char* Faltas;
        const char* Dias;
        const char* Carga;
        const char* Resultado;
        const char* Celula;
    } casos[] = {
        {"I", "5", "200", "800", "APROVADO", "<td rowspan=\"3\">2,5</td>"},
        {"I", "7", "3", "800", "APROVADO", "<td rowspan=\"3\">233,3</td>"},
        {"II", "18", "200", "800", "APROVADO", "<td rowspan=\"3\">2,2</td>"},  // 2,25 cut, not rounded
        {"I", "5", "", "800", "APROVADO", "<td rowspan=\"3\">0,0</td>"},
        {"I", "5", "200", "800", "CURSANDO", "<td rowspan=\"3\">-</td><td class=\"ValorCampoResultado\""},
    };
    for (const auto& c : casos) {
        auto historico = Historico({1});
        TSerieHistorico* s = historico->ListaSeriesHistorico()->Item(0);
        s->SetModulo(QLatin1String(c.Modulo));
        s->SetTotalFalta(QLatin1String(c.Faltas));
        s->SetDiasLetivos(QLatin1String(c.Dias));
        s->SetTotalCargaHoraria(QLatin1String(c.Carga));
        s->SetResultadoFinal(QLatin1String(c.Resultado));
        EXPECT_TRUE(Html(*historico, M::ModeloFundamentalTorrilha).contains(QString::fromUtf8(c.Celula)))
            << c.Faltas << "/" << c.Dias << " " << c.Resultado;
    }
}

TEST_F(ModelosHistorico, PercentualDoModelo3EmDuasCasas)
{
    const struct {
        const char* Modulo;
        const char* Faltas;
        const char* Percentual;
    } casos[] = {{"I", "18", "9,00%"}, {"II", "18", "2,25%"}, {"I", "", "0,00%"}};
    for (const auto& c : casos) {
        auto historico = Historico({1});
        TSerieHistorico* s = historico->ListaSeriesHistorico()->Item(0);
        s->SetModulo(QLatin1String(c.Modulo));
        s->SetTotalFalta(QLatin1String(c.Faltas));
        EXPECT_TRUE(Html(*historico, M::ModeloFundamentalCafelda1ao5Ano)
                        .contains(QStringLiteral("<td class=\"TotalFaltasAnual\" colspan=\"3\">%1</td>")
                                      .arg(QLatin1String(c.Percentual))))
            << c.Modulo << " " << c.Faltas;
    }
}

TEST_F(ModelosHistorico, AreasDoModelo1PreenchemAsQuatorzeColunas)
{
    // 9 + 5 disciplines fill the 14 columns; 7 + 5 leave two to the last area.
    for (const auto& [primeira, segunda] : {std::pair{9, 5}, std::pair{7, 5}}) {
        auto historico = Historico({});
        TSerieHistorico* s = NovaSerie(*historico, 1);
        for (int d = 0; d < primeira + segunda; ++d)
            NovaDisciplina(*s, NomeDisciplina(d), QStringLiteral("8"),
                           d < primeira ? QStringLiteral("LINGUAGENS") : QStringLiteral("MATEMÁTICA"));
        const QString pagina = Html(*historico, M::ModeloFundamentalPicoredo);
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"Areas\" colspan=\"%1\">LINGUAGENS</td>").arg(primeira)));
        EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"Areas\" colspan=\"%1\">MATEMÁTICA</td>")
                                        .arg(segunda + 14 - primeira - segunda)));
    }
}

TEST_F(ModelosHistorico, GradeDoModelo3SempreComQuinzeLinhas)
{
    for (int disciplinas : {9, 15}) {
        auto historico = Historico({1, 2}, disciplinas);
        const QString pagina = Html(*historico, M::ModeloFundamentalCafelda1ao5Ano);
        // Named areas without items: the discipline cell follows the area's.
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"NomeDisciplina\">")), disciplinas);
        EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"AreaConhecimentoComDisciplina\" colspan=\"2\"></td>")),
                  15 - disciplinas);
    }
}

TEST_F(ModelosHistorico, SemAPrimeiraSerieCadaPosicaoMostraASeguinte)
{
    auto historico = Historico({1, 2, 3, 4, 5});
    historico->SetExibirPrimeiraSerie(false);
    // Model 5's first block is the second year; its last stays blank.
    QString pagina = Html(*historico, M::ModeloFundamentalTorrilha);
    const QRegularExpression blocos(QStringLiteral("<td class=\"ValorCampoSerie\" rowspan=\"3\">([^<]*)</td>"));
    QStringList nomes;
    for (auto it = blocos.globalMatch(pagina); it.hasNext();)
        nomes << it.next().captured(1);
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("2º ANO"), QStringLiteral("3º ANO"), QStringLiteral("4º ANO"),
                                  QStringLiteral("5º ANO"), QStringLiteral("&nbsp;")}));
    // Model 1's first year slot holds the second year's entry.
    pagina = Html(*historico, M::ModeloFundamentalPicoredo);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ValorCampoFaseResumo\">&nbsp;Fase Introdutória</td>"
                                               "<td class=\"Negrito\">1° ano</td><td>2018</td>")));
}

TEST_F(ModelosHistorico, CertificadoSoNoHistoricoDeQuemConcluiuONonoAno)
{
    const QString preenchido = QStringLiteral("Certificamos que:\t<strong>ANA CLARA</strong>");
    const QRegularExpression emBranco(QStringLiteral("Certificamos que: ?___"));
    auto concluiu = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto cursando = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    cursando->ListaSeriesHistorico()->Item(8)->SetSerieAprovada(false);
    const std::unique_ptr<THistorico> transferencia = Transferencia(9);
    for (M modelo : {M::ModeloFundamentalMarinco, M::ModeloFundamentalMarincoInt}) {
        const QString pagina = Html(*concluiu, modelo);
        EXPECT_TRUE(pagina.contains(preenchido)) << int(modelo);
        if (modelo == M::ModeloFundamentalMarincoInt) {
            EXPECT_TRUE(pagina.contains(QStringLiteral("</strong>, CONCLUIU o 9º ANO  CONCLUIU o Ensino Fundamental")));
        }
        EXPECT_TRUE(Html(*cursando, modelo).contains(emBranco)) << int(modelo);
        EXPECT_TRUE(Html(*concluiu, modelo, transferencia.get()).contains(emBranco)) << int(modelo);
    }
}

TEST_F(ModelosHistorico, Modelo7EspalhaAsSeriesEmTresDuasDuasEDuasTabelas)
{
    auto nove = Historico({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const QStringList paginas = Html(*nove, M::ModeloFundamentalMarincoInt).split(QStringLiteral("<div id=\"QuebraPagina\">"));
    ASSERT_EQ(paginas.size(), 5);
    QList<int> tabelas;
    for (int p = 1; p < paginas.size(); ++p)
        tabelas << Contar(paginas.at(p), QStringLiteral("<table class=\"TabelaSeries\">"));
    EXPECT_EQ(tabelas, (QList<int>{3, 2, 2, 2}));
    // Orders 6 to 9 have their workload and absence rows.
    EXPECT_EQ(Contar(paginas.join(QString()), QStringLiteral("<td class=\"LabelNota\">C.H.</td>")), 4);

    auto oito = Historico({1, 2, 3, 4, 5, 6, 7, 8});
    oito->SetQuantidadeSeries(8);
    const QString pagina = Html(*oito, M::ModeloFundamentalMarincoInt);
    EXPECT_EQ(Contar(pagina, QStringLiteral("<table class=\"TabelaSeries\">")), 8);
    EXPECT_EQ(Contar(pagina, QStringLiteral("<td class=\"LabelNota\">C.H.</td>")), 4);
}

TEST_F(ModelosHistorico, Modelo7AgrupaAsDisciplinasPorAreaEMarcaAsQueFaltamNaArea)
{
    auto historico = Historico({});
    TSerieHistorico* s = NovaSerie(*historico, 1);
    for (int d = 0; d < 12; ++d)
        NovaDisciplina(*s, NomeDisciplina(d), QStringLiteral("8"), QStringLiteral("LINGUAGENS"));
    for (int d = 12; d < 17; ++d)
        NovaDisciplina(*s, NomeDisciplina(d), QStringLiteral("8"), QStringLiteral("MATEMÁTICA"));
    QString pagina = Html(*historico, M::ModeloFundamentalMarincoInt);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeArea\" colspan=\"12\">LINGUAGENS</td>"
                                               "<td class=\"NomeArea\" colspan=\"5\">MATEMÁTICA</td>"
                                               "<td class=\"NomeArea\" colspan=\"3\">&nbsp;</td>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<td>*</td>")));

    // A name kept under two items of one area widens that area by a column,
    // and the column that falls to the area without a discipline of its
    // name is marked.
    auto duplicado = Historico({});
    TSerieHistorico* d = NovaSerie(*duplicado, 1);
    NovaDisciplina(*d, QStringLiteral("ARTE"), QStringLiteral("8"), QStringLiteral("LINGUAGENS"))
        ->SetNomeItemAreaConhecimento(QStringLiteral("A"));
    NovaDisciplina(*d, QStringLiteral("ARTE"), QStringLiteral("8"), QStringLiteral("LINGUAGENS"))
        ->SetNomeItemAreaConhecimento(QStringLiteral("B"));
    NovaDisciplina(*d, QStringLiteral("MATEMÁTICA"), QStringLiteral("9"), QStringLiteral("EXATAS"));
    pagina = Html(*duplicado, M::ModeloFundamentalMarincoInt);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>8,00</td><td>*</td>")));
}

TEST_F(ModelosHistorico, NaTransferenciaASeriePropriaMostraTracosNaGradeEValoresNoGuia)
{
    auto historico = Historico({1, 2, 3});
    const std::unique_ptr<THistorico> transferencia = Transferencia(4);
    const QString pagina = Html(*historico, M::ModeloFundamentalCafelda, transferencia.get());
    // The summary of the transfer's series: its name and dashes.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeSerieResumo\">4º ANO</td><td class=\"CampoResumo\">-</td>"
                                               "<td class=\"CampoResumo\">-</td><td class=\"CampoResumo\">-</td>")));
    // Its grades are in the guide: 6,0 below the period's 7,0.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"NomeDisciplinas\">LÍNGUA PORTUGUESA</td>"
                                               "<td class=\"NotaAbaixoMedia\">6,0</td><td>80</td><td>1</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("apurados até: <strong>15/06/2026</strong>")));
    // A record print of the same student leaves the guide blank.
    const QString registro = Html(*historico, M::ModeloFundamentalCafelda);
    EXPECT_FALSE(registro.contains(QStringLiteral("LÍNGUA PORTUGUESA</td><td class=")));
    EXPECT_TRUE(registro.contains(QStringLiteral("apurados até: <strong>&nbsp;</strong>")));
}

TEST_F(ModelosHistorico, AlunoEstrangeiroELinhaDeConclusao)
{
    m_aluno->SetPaisOrigem(QStringLiteral("PORTUGAL"));
    auto historico = Historico({1, 2});
    EXPECT_TRUE(Html(*historico, M::ModeloFundamentalMarinco).contains(QStringLiteral("país de origem: <strong>PORTUGAL</strong>")));
    QString pagina = Html(*historico, M::ModeloFundamentalFozendra);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ValorCampoNacionalidade\">PORTUGAL</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Concluiu no ano letivo de 2018 a(o) 2º série/ano do Ensino Fundamental")));
    for (int i = 0; i < 2; ++i)
        historico->ListaSeriesHistorico()->Item(i)->SetSerieAprovada(false);
    pagina = Html(*historico, M::ModeloFundamentalFozendra);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Concluiu no ano letivo de XXXX a(o) XX série/ano")));
}

TEST_F(ModelosHistorico, OpcoesLidasDasConfiguracoesDaInstalacaoEDaEstacao)
{
    Executar(QStringLiteral("INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (98, 'ZZ', 'ESTADO')"));
    Executar(QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (9800001, 98, 'VILA ZETA')"));
    TPastaTeste pasta;
    QByteArray custom = pasta.Ler(QStringLiteral("Custom.config"));
    custom.replace("<INSERIRTRACOSCAMPOSSEMNOTA HABILITADO=\"TRUE\"/>", "<INSERIRTRACOSCAMPOSSEMNOTA HABILITADO=\"FALSE\"/>");
    pasta.Gravar(QStringLiteral("Custom.config"), custom);
    pasta.Gravar(QStringLiteral("Configuracao.ini"), "[DOCUMENTOS]\nImprimirHistorico=0\nImprimirTransferencia=1\n");
    TLGConfiguracoes& config = TLGConfiguracoes::Criar();
    config.SetNomeSecretaria(QStringLiteral("SEMED"));
    config.SetCodigoMunicipioEmitente(9800001);
    config.SetCodigoUFEmitente(98);
    config.SetConectado(true);
    const TOpcoesLayoutHistorico opcoes = TOpcoesLayoutHistorico::DasConfiguracoes();
    TLGConfiguracoes::Liberar();
    EXPECT_FALSE(opcoes.TracosSemNota);
    EXPECT_FALSE(opcoes.DestacarNotasHistorico);
    EXPECT_TRUE(opcoes.DestacarNotasTransferencia);
    EXPECT_EQ(opcoes.NomeSecretaria, QStringLiteral("SEMED"));
    EXPECT_EQ(opcoes.Municipio, QStringLiteral("VILA ZETA"));
    EXPECT_EQ(opcoes.UF, QStringLiteral("ZZ"));
}
