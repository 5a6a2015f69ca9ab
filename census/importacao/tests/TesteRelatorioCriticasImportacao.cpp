// The import critics report as the browser gets it: one numbered block per
// critic, every value escaped, blank values as a blank cell, field names in
// capitals, the log line, the same page rewritten by the next report, and
// the error box (nothing opened, nothing logged) when the page cannot be
// written.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsCritica.h"
#include "ClsListaCriticas.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "PaginaTeste.h"
#include "SuporteImportacao.h"
#include "UntLGRelatorioCriticasImportacaoCenso.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class RelatorioCriticasImportacao : public TesteImportacao {
protected:
    QString Pagina() const
    {
        QFile pagina(m_documentos->Caminho("temp/ExportFile.htm"));
        EXPECT_TRUE(pagina.open(QIODevice::ReadOnly));
        return QString::fromLatin1(pagina.readAll());  // Windows-1252: the page's accents read the same
    }
    void SetUp() override
    {
        TesteImportacao::SetUp();
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    }
    void TearDown() override
    {
        m_documentos.reset();
        TesteImportacao::TearDown();
    }
    static QString Celula(const QString& valor)
    {
        return QStringLiteral("<td class=\"ColunaDescricao\">%1</td>").arg(valor);
    }

    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

TEST_F(RelatorioCriticasImportacao, UmBlocoPorCriticaComOsValoresEscapados)
{
    TListaCriticas criticas;
    criticas.Adicionar(EnTipoCritica::Erro, "Escolas", "00", "35000017", "COMPLEMENTO", "<script>&\"x\"", "7", "20",
                       U8("NÃO"), "Literal", U8("Valor do campo é inválido."), "35000017");
    criticas.Adicionar(EnTipoCritica::Erro, "", "", "", U8("Órgãos públicos"), "", "", "", "", "",
                       U8("Nenhum órgão <público>."), "35000017");
    const int logAntes = UltimoCodigoLog();
    TLGRelatorioCriticasImportacaoCenso(criticas).Gerar();

    ASSERT_EQ(m_abertos.size(), 1);
    const QString html = Pagina();
    EXPECT_TRUE(html.contains(U8("RELATÓRIO DE CRÍTICAS ENCONTRADAS NA IMPORTAÇÃO DO CENSO ESCOLAR")));
    EXPECT_TRUE(html.contains(U8("Número do Erro 1")));
    EXPECT_TRUE(html.contains(U8("Número do Erro 2")));
    for (const QString& celula : {Celula("Escolas"), Celula("00"), Celula("35000017"), Celula("COMPLEMENTO"),
                                  Celula("&lt;script&gt;&amp;&quot;x&quot;"), Celula("7"), Celula("20"),
                                  Celula(U8("ÓRGÃOS PÚBLICOS")),
                                  Celula(U8("Nenhum órgão &lt;público&gt;."))})
        EXPECT_TRUE(html.contains(celula)) << celula.toStdString();
    EXPECT_FALSE(html.contains("<script>")) << "nothing of the file is mark-up";
    // The second critic has no record: its record rows are blank cells.
    const QString segundo = html.mid(html.indexOf(U8("Número do Erro 2")));
    EXPECT_EQ(segundo.count(Celula("&nbsp;")), 7) << "module, record, code, value, line, size, required: all blank";
    EXPECT_EQ(LinhasLog(logAntes), QStringList{U8("VISUALIZAÇÃO DO RELATÓRIO DE CRÍTICAS DO CENSO ESCOLAR")});

    // The next report rewrites the same page.
    TListaCriticas outra;
    outra.Adicionar(EnTipoCritica::Erro, "Escolas", "10", "", "Todos", "", "9", "", "", "", "Outra.", "35000017");
    TLGRelatorioCriticasImportacaoCenso(outra).Gerar();
    EXPECT_EQ(m_abertos.size(), 2);
    EXPECT_FALSE(Pagina().contains(U8("Número do Erro 2")));
    EXPECT_TRUE(Pagina().contains(Celula("TODOS")));
}

// What the import did that is no error (a name it replaced) is an alert:
// errors and alerts are numbered each on their own, so the errors counted
// are the errors listed.
TEST_F(RelatorioCriticasImportacao, ErrosEAlertasNumeradosCadaUmAParte)
{
    TListaCriticas criticas;
    criticas.Adicionar(EnTipoCritica::Erro, "Escolas", "00", "35000017", "CEP", "x", "1", "8", U8("SIM"), "Literal",
                       U8("Valor do campo é inválido."), "35000017");
    criticas.Adicionar(EnTipoCritica::Alerta, "Alunos", "30", "ALU1", "NOME", "", "5", "", "", "",
                       U8("O nome gravado no banco de dados para a pessoa desta linha, PEDRO, foi trocado pelo nome "
                          "do arquivo, PEDRO SOUZA."),
                       "35000017");
    criticas.Adicionar(EnTipoCritica::Erro, "Turmas", "20", "", "Todos", "", "3", "", "", "", "Outra.", "35000017");
    TLGRelatorioCriticasImportacaoCenso(criticas).Gerar();
    ASSERT_EQ(m_abertos.size(), 1);
    const QString html = Pagina();
    EXPECT_EQ(html.count(U8("Número do Erro ")), 2);
    EXPECT_TRUE(html.contains(U8("Número do Erro 2")));
    EXPECT_EQ(html.count(U8("Número do Alerta ")), 1);
    const QString alerta = html.mid(html.indexOf(U8("Número do Alerta 1")));
    EXPECT_TRUE(alerta.left(alerta.indexOf(QStringLiteral("</table>"))).contains(U8("PEDRO SOUZA"))) << html.toStdString();
}

TEST_F(RelatorioCriticasImportacao, PaginaNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    m_documentos->TimbreComLogos();
    TListaCriticas criticas;
    criticas.Adicionar(EnTipoCritica::Erro, "Escolas", "00", "35000017", "COMPLEMENTO", "x", "7", "20", U8("NÃO"),
                       "Literal", U8("Valor do campo é inválido."), "35000017");
    TLGRelatorioCriticasImportacaoCenso(criticas).Gerar();
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_TRUE(PaginaCompleta(m_documentos->Caminho("temp/ExportFile.htm")));
}

TEST_F(RelatorioCriticasImportacao, PaginaQueNaoPodeSerGravadaMostraOErroSemAbrirNemRegistrar)
{
    // A folder where the page goes: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(m_documentos->Caminho("temp/ExportFile.htm")));
    TListaCriticas criticas;
    criticas.Adicionar(EnTipoCritica::Erro, "Escolas", "00", "", "NOME", "", "1", "", "", "", "x", "35000017");
    const int logAntes = UltimoCodigoLog();
    Dialogos::LimparExibidos();
    TLGRelatorioCriticasImportacaoCenso(criticas).Gerar();
    EXPECT_EQ(Mensagens(), QStringList{U8("Ocorreu um erro inesperado ao tentar gerar o relatório. A operação não "
                                          "pôde ser realizada.\nDescrição do erro: ")});
    EXPECT_TRUE(m_abertos.isEmpty());
    EXPECT_EQ(LinhasLog(logAntes), QStringList());
}

}  // namespace
