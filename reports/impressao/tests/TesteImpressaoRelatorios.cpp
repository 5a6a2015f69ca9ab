// The report writers' common frame and the census critics list: the page
// as the browser gets it, its log line, its numbers and its failures.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsDialogos.h"
#include "ClsListaCriticas.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "SuporteAcesso.h"
#include "UntCaminhos.h"
#include "PaginaTeste.h"
#include "SuporteRelatorios.h"
#include "UntLGImpressaoRelatorios.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Unlike PaginaEscrita, keeps the date and time of the foot. A file that cannot be opened reads as
// empty text.
QString LerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Starts each test with no export file and no recorded dialogs, and collects in m_abertos the
// addresses that would have been opened. It inserts no school rows, because the critics are passed
// in memory.
class TesteImpressao : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        QFile::remove(CaminhoExportFile());
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        m_documentos.reset();
        TesteAdministrador::TearDown();
    }
    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

}  // namespace

TEST_F(TesteImpressao, ErrosEAlertasNumeradosCadaUmDesde1ComTextosEscapados)
{
    TListaCriticas criticas;
    // The value holds mark-up and the message a lone carriage return, to show below that the first
    // is escaped and the second becomes a line break.
    criticas.Adicionar(EnTipoCritica::Erro, U8("Alunos"), QString(), "5", QString(), "Nome", "<b>JOAO</b>",
                       U8("Primeira linha.\rSegunda linha."));
    criticas.Adicionar(EnTipoCritica::Alerta, U8("Alunos"), QString(), "5", QString(), "Data", "01/01/2012", "Alerta");
    criticas.Adicionar(EnTipoCritica::Erro, U8("Escolas"), QString(), "7", QString(), "CEP", "", U8("Sem CEP."));
    criticas.Adicionar(EnTipoCritica::Indefinido, U8("Escolas"), QString(), "7", QString(), "X", "", U8("Não sai."));
    TLGImpressaoRelatorios::ImprimirErrosCenso(criticas);

    // Stops here if no page was opened, since the checks below all read that page.
    ASSERT_EQ(m_abertos.size(), 1);
    const QString pagina = LerArquivo(CaminhoExportFile());
    EXPECT_TRUE(pagina.startsWith("<html>\r\n<STYLE TYPE=\"text/css\">")) << pagina.left(80).toStdString();
    EXPECT_TRUE(pagina.contains("<title>Erros da export")) << "the title line";
    EXPECT_FALSE(pagina.contains("Content-Language")) << "the critics list has no meta lines";
    // Of the four critics two are errors and one is an alert; the undefined one counts in neither
    // total.
    EXPECT_TRUE(pagina.contains("Total de erros: <b>2</b>"));
    EXPECT_TRUE(pagina.contains("Total de alertas: <b>1</b>"));
    // The page is read as Latin-1, where \xfa is "ú" and \xe3 is "ã". The errors come from
    // different modules, yet they are numbered 1 and 2 in one sequence, while the alert starts
    // again at 1.
    EXPECT_TRUE(pagina.contains(QString::fromLatin1("N\xfamero do erro 1")));
    EXPECT_TRUE(pagina.contains(QString::fromLatin1("N\xfamero do erro 2")));
    EXPECT_TRUE(pagina.contains(QString::fromLatin1("N\xfamero do alerta 1")));
    EXPECT_FALSE(pagina.contains(QString::fromLatin1("N\xe3o sai."))) << "an undefined critic is not printed";
    EXPECT_TRUE(pagina.contains("&lt;b&gt;JOAO&lt;/b&gt;")) << "data are text";
    EXPECT_TRUE(pagina.contains("Primeira linha.<br>Segunda linha."));
    // "Sem CEP." was added after the alert, so its place shows that the page groups by type and
    // does not follow the order of insertion.
    EXPECT_LT(pagina.indexOf("Sem CEP."), pagina.indexOf(">Alerta<")) << "errors first, then alerts";
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO RELATÓRIO DE ERROS DO CENSO ESCOLAR"));
    EXPECT_EQ(Mensagens(), QStringList());
    ImagensEntregues(pagina);
    EXPECT_TRUE(PaginaCompleta(CaminhoExportFile()));
}

TEST_F(TesteImpressao, ListaVaziaAindaImprimeOsTotaisZerados)
{
    TListaCriticas criticas;
    // An empty list still produces and opens a page, unlike a failure to write.
    TLGImpressaoRelatorios::ImprimirErrosCenso(criticas);
    const QString pagina = LerArquivo(CaminhoExportFile());
    EXPECT_TRUE(pagina.contains("Total de erros: <b>0</b>"));
    EXPECT_TRUE(pagina.contains("Total de alertas: <b>0</b>"));
    EXPECT_EQ(m_abertos.size(), 1);
}

TEST_F(TesteImpressao, FalhaAoGravarMostraOErroSemAbrirNemRegistrar)
{
    // A folder where the file should be: the page cannot be written.
    QDir().mkpath(CaminhoExportFile());
    // Read before the attempt, because the log may already hold lines; the last one must be the
    // same afterwards.
    const QString logAntes = UltimaLinhaLog();
    TLGImpressaoRelatorios::TPagina pagina;
    pagina.Titulo = QStringLiteral("Teste");
    pagina.Log = QStringLiteral("NAO DEVE APARECER");
    EXPECT_FALSE(TLGImpressaoRelatorios::Gravar(pagina));
    // Removed before the assertions, since a failed ASSERT leaves the test at once and the folder
    // would stay. QFile::remove in the next SetUp does not delete a folder.
    QDir(CaminhoExportFile()).removeRecursively();
    // An ASSERT, because the next check reads the first message.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith(U8("Ocorreu um erro inesperado ao tentar gerar o relatório. A operação não "
                                             "pôde ser realizada.\nDescrição do erro: ")))
        << Mensagens()[0].toStdString();
    EXPECT_EQ(m_abertos.size(), 0);
    EXPECT_EQ(UltimaLinhaLog(), logAntes);
}

TEST(ImpressaoRelatorios, NumerosNoFormatoBrasileiroQualquerQueSejaOLocal)
{
    // Holds the default locale of this moment. setDefault acts on the whole process, so it is put
    // back at the end for the tests that follow.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // In the US locale 1234 would read "1,234.00", so a result that followed the default would
    // fail. The fraction .125 is exact in binary, so -1234567.125 is a true tie and is expected to
    // round away from zero, to ",13".
    const struct {
        double Valor;
        int Decimais;
        const char* Texto;
    } casos[] = {{87.5, 2, "87,50"}, {1234, 2, "1.234,00"}, {-1234567.125, 2, "-1.234.567,13"}, {100, 0, "100"}};
    // EXPECT lets the loop go on after a mismatch, so the locale is still restored.
    for (const auto& c : casos)
        EXPECT_EQ(TLGImpressaoRelatorios::Numero(c.Valor, c.Decimais), c.Texto) << c.Valor;
    QLocale::setDefault(antes);
}

TEST(ImpressaoRelatorios, FormaCurtaComVirgulaQualquerQueSejaOLocal)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The short form drops trailing zeros: 87.5 gives "87,5" where Numero with two decimals gives
    // "87,50". 74.99 and 33.33 have no exact binary form and must still show just two decimals.
    const struct {
        double Valor;
        const char* Texto;
    } casos[] = {{87.5, "87,5"}, {100, "100"}, {74.99, "74,99"}, {0, "0"}, {33.33, "33,33"}};
    for (const auto& c : casos)
        EXPECT_EQ(TLGImpressaoRelatorios::NumeroCurto(c.Valor), c.Texto) << c.Valor;
    QLocale::setDefault(antes);
}
